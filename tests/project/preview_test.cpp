/*
 * Checks the preview files written for a browser. Unsaved text goes to a temporary file beside the
 * document, and a document never saved goes to a private per-user folder under TMPDIR. The fixture
 * points TMPDIR at its own temporary folder and restores the old value afterwards. A fake desktop
 * records which URLs and programs would be opened, so the tests can check the arguments a browser
 * would get and that a write failure starts nothing.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include "project/preview.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/test_files.h"

using namespace preview;

namespace {

class Preview : public ::testing::Test {
protected:
  // The members are built before this body runs, so the redirection only affects lookups made once
  // the test is under way.
  Preview() {
    m_oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
  }
  ~Preview() override { qputenv("TMPDIR", m_oldTmp); }
  QString file(const QString& name) { return dir.filePath(name); }
  // The expected private path: a folder under TMPDIR named with the current user's id, holding the
  // fixed temporary name.
  QString privateFile() { return tmp.path() + QStringLiteral("/vorna-%1/_vorna_tmp.html").arg(::getuid()); }

  QTemporaryDir dir, tmp;
  PreviewFiles files;
  FakeDesktopServices desktop;
  QByteArray m_oldTmp;
};

// The unsaved text is written beside the document under the fixed temporary name. The saved
// document keeps its own contents.
TEST_F(Preview, TemporaryFileBesideTheDocumentWhichStaysUntouched) {
  writeFile(file("site/index.html"), "<P>zapisane\r\n");
  const QByteArray unsaved = "<P>niezapisane \xB9\r\n<P>druga\r\n";
  QString error;
  const QString path = files.write(file("site/index.html"), unsaved, &error);
  EXPECT_EQ(path, file("site/_vorna_tmp.html"));
  EXPECT_EQ(readFile(path), unsaved);
  EXPECT_EQ(readFile(file("site/index.html")), "<P>zapisane\r\n");
  EXPECT_EQ(files.lastPath(), path);
  EXPECT_EQ(tempPathFor(file("site/index.html")), path);
}

// The untitled name has no folder, so the file goes to the private folder, which must be created
// with mode 0700.
TEST_F(Preview, NeverSavedDocumentGoesToAPrivateFolderOfTheUser) {
  QString error;
  const QString path = files.write("nowy dokument", "<P>x\r\n", &error);
  ASSERT_EQ(path, privateFile()) << error.toStdString();
  EXPECT_EQ(tempPathFor("nowy dokument"), privateFile());
  struct stat st;
  ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(readFile(path), "<P>x\r\n");
}

// A symlink sitting where the private folder should be is refused, and nothing is written into the
// folder it points to. A real folder with mode 0777 there is refused as well.
TEST_F(Preview, AFolderPutInThePrivateFoldersPlaceIsRefused) {
  QTemporaryDir elsewhere;
  const QString folder = tmp.path() + QStringLiteral("/vorna-%1").arg(::getuid());
  ASSERT_TRUE(QFile::link(elsewhere.path(), folder));
  QString error;
  EXPECT_TRUE(files.write("nowy dokument", "x", &error).isEmpty());
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath(kTempName)));
  QFile::remove(folder);
  QDir().mkdir(folder);
  ::chmod(QFile::encodeName(folder).constData(), 0777);
  EXPECT_TRUE(files.write("nowy dokument", "x", &error).isEmpty());
}

// Only the path of the most recent write is remembered, so deleteLast removes the second file and
// leaves the first. A second call, after that file is already gone, must pass quietly.
TEST_F(Preview, OnlyTheLastTemporaryFileIsDeleted) {
  writeFile(file("a/x.htm"), "");
  writeFile(file("b/y.htm"), "");
  QString error;
  const QString first = files.write(file("a/x.htm"), "1", &error);
  const QString second = files.write(file("b/y.htm"), "2", &error);
  ASSERT_FALSE(first.isEmpty());
  ASSERT_FALSE(second.isEmpty());
  files.deleteLast();
  EXPECT_TRUE(QFileInfo::exists(first));
  EXPECT_FALSE(QFileInfo::exists(second));
  files.deleteLast();   // already gone: nothing to report
}

// The folder and file names contain spaces, yet the browser receives the temporary path as one
// single argument.
TEST_F(Preview, BrowsersGetTheTemporaryFileAsOneArgument) {
  QString error;
  const QString doc = file("moja strona/a b.htm");
  writeFile(doc, "");
  EXPECT_TRUE(files.openInDefaultBrowser(doc, "x", desktop, &error));
  ASSERT_EQ(desktop.openedUrls.size(), 1);
  EXPECT_EQ(desktop.openedUrls[0], QUrl::fromLocalFile(file("moja strona/_vorna_tmp.html")));

  EXPECT_TRUE(files.openInBrowser(2, "/usr/bin/firefox", doc, "x", desktop, &error));
  ASSERT_EQ(desktop.started.size(), 1);
  EXPECT_EQ(desktop.started[0].program, "/usr/bin/firefox");
  EXPECT_EQ(desktop.started[0].arguments, QStringList{file("moja strona/_vorna_tmp.html")});

  // A browser setting that is only blanks gives an error naming the browser number and starts
  // nothing: the started list stays at one entry.
  EXPECT_FALSE(files.openInBrowser(3, "  ", doc, "x", desktop, &error));
  EXPECT_EQ(error, u8("Przeglądarka #3 nie jest ustawiona. Podaj ją w konfiguracji programu."));
  EXPECT_EQ(desktop.started.size(), 1);

  // The internal preview rewrites the same temporary file with the new text and returns its URL.
  EXPECT_EQ(files.internalPreviewUrl(doc, "y", &error),
            QUrl::fromLocalFile(file("moja strona/_vorna_tmp.html")));
  EXPECT_EQ(readFile(file("moja strona/_vorna_tmp.html")), "y");
  EXPECT_EQ(fileInFolderUrl(file("k"), "a.htm"), QUrl::fromLocalFile(file("k/a.htm")));
}

// The document's folder does not exist, so the write fails. No browser is opened, no preview URL
// is returned and no last path is recorded.
TEST_F(Preview, AFileThatCannotBeWrittenStartsNothing) {
  QString error;
  EXPECT_FALSE(files.openInDefaultBrowser(file("nie/ma/a.htm"), "x", desktop, &error));
  EXPECT_TRUE(error.startsWith(u8("Nie mogę zapisać pliku"))) << error.toStdString();
  EXPECT_TRUE(desktop.openedUrls.isEmpty());
  EXPECT_TRUE(files.internalPreviewUrl(file("nie/ma/a.htm"), "x", &error).isEmpty());
  EXPECT_TRUE(files.lastPath().isEmpty());
}

}  // namespace
