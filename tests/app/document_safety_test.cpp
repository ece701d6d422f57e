// Documents and the recent-files list against bad input and faults: characters outside the code
// page, full disks, pipes and devices given as documents, short reads, a list that cannot be
// written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

#include "app/document_commands.h"
#include "app/main_window.h"
#include "app/recent_files.h"
#include "app/services.h"
#include "app/workspace.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/file_faults.h"
#include "tests/support/temp_program_dir.h"

namespace {

class DocumentSafetyTest : public ::testing::Test {
protected:
  DocumentSafetyTest() : services(&prompter, &desktop), window(services) {
    window.recentFiles().setFile(program.file("dane/mrulist.ini"));
  }

  Workspace& ws() { return window.workspace(); }
  DocumentCommands& docs() { return window.documentCommands(); }
  QString writeFile(const QString& name, const QByteArray& bytes) {
    program.writeFile("strony/" + name, bytes);
    return program.file("strony/" + name);
  }
  // A document of `path` whose text is then replaced.
  void openWithText(const QString& path, const QString& text) {
    ASSERT_TRUE(docs().openInNewTab(path));
    ws().active().setText(text);
  }

  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
};

// € and “ ” are Windows-1250 characters (0x80, 0x93, 0x94) and are saved as such; an emoji and
// a CJK letter are not: the save asks first, naming the first one and the count, and writes
// one numeric reference per character on "&Tak".
TEST_F(DocumentSafetyTest, CharactersOutsideTheCodePageAreAskedAboutAndWrittenAsReferences) {
  const QString path = writeFile("z.html", "old");
  openWithText(path, QString::fromUtf8("€ “a” x"));
  EXPECT_EQ(docs().save(), SaveStatus::Saved);
  EXPECT_TRUE(prompter.questions.isEmpty());
  EXPECT_EQ(program.readFile("strony/z.html"), QByteArray("\x80 \x93" "a\x94 x\r\n"));

  ws().active().setText(QString::fromUtf8("€ 😀 中\n😀"));
  prompter.questionAnswers << Prompter::Yes;
  EXPECT_EQ(docs().save(), SaveStatus::Saved);
  ASSERT_EQ(prompter.questions.size(), 1);
  const FakePrompter::Question& q = prompter.questions[0];
  EXPECT_EQ(q.caption, "Znaki spoza Windows-1250");
  EXPECT_EQ(q.message,
            "Dokument " + path + QString::fromUtf8(
                "\nzawiera znaki, których nie ma w stronie kodowej Windows-1250:\n"
                "pierwszy to „😀” (U+1F600), a wszystkich jest 3.\n"
                "Czy zapisać je jako kody HTML (na przykład &#128512;)?\n"
                "„Cofnij” przerywa zapisywanie."));
  EXPECT_TRUE(q.yes);
  EXPECT_FALSE(q.no);
  EXPECT_TRUE(q.cancel);
  EXPECT_EQ(program.readFile("strony/z.html"),
            QByteArray("\x80 &#128512; &#20013;\r\n&#128512;\r\n"));
  // The text in the editor stays as it was.
  EXPECT_EQ(ws().active().text(), QString::fromUtf8("€ 😀 中\r\n😀\r\n"));
}

TEST_F(DocumentSafetyTest, CancellingTheCharacterQuestionSavesNothingAndKeepsTheTab) {
  const QString path = writeFile("z.html", "old");
  openWithText(path, QString::fromUtf8("Жук"));
  prompter.questionAnswers << Prompter::Cancel;
  EXPECT_EQ(docs().save(), SaveStatus::Cancelled);
  EXPECT_EQ(program.readFile("strony/z.html"), "old");
  // "Zamknij" with "&Tak": the save was not made, so the document stays open.
  prompter.questionAnswers << Prompter::Yes << Prompter::Cancel;
  docs().close();
  EXPECT_EQ(ws().count(), 1);
  // The exit question's "&Tak" does not end the program either, nor report success.
  prompter.messages.clear();
  prompter.questionAnswers << Prompter::Yes << Prompter::Cancel;
  EXPECT_FALSE(docs().confirmExit());
  EXPECT_TRUE(prompter.messages.isEmpty());
  EXPECT_EQ(program.readFile("strony/z.html"), "old");
}

// A full disk through the writer's seam and, where the test may mount one, for real: the save
// says so, the old file keeps its bytes, "Zapisz wszystkie" stops without its closing message
// and the exit question keeps the program running.
TEST_F(DocumentSafetyTest, FullDiskKeepsTheOldFileAndTheProgram) {
  const QString path = writeFile("a.html", "<P>stary</P>\r\n");
  openWithText(path, "<P>nowy tekst</P>");
  {
    FaultScope full(diskFullAfter(4));
    EXPECT_EQ(docs().save(), SaveStatus::Failed);
    EXPECT_EQ(docs().saveAll(), SaveStatus::Failed);
    prompter.questionAnswers << Prompter::Yes;
    EXPECT_FALSE(docs().confirmExit());
  }
  const QString message = "Nie mogę zapisać pliku " + path + ": brak miejsca na dysku.";
  EXPECT_EQ(prompter.messages, QStringList({message, message, message}));
  EXPECT_EQ(program.readFile("strony/a.html"), "<P>stary</P>\r\n");
  EXPECT_EQ(allEntries(program.file("strony")), QStringList({"a.html"}));

  SmallFileSystem fs(64);
  if (!fs.mounted()) GTEST_SKIP() << "no permission to mount a small file system";
  const QString onFs = fs.path() + "/b.html";
  {
    QFile f(onFs);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<P>stary</P>\r\n");
  }
  fs.fill();
  prompter.messages.clear();
  openWithText(onFs, QString(20000, u'x'));
  EXPECT_EQ(docs().save(), SaveStatus::Failed);
  EXPECT_EQ(prompter.messages,
            QStringList({"Nie mogę zapisać pliku " + onFs + ": brak miejsca na dysku."}));
  QFile f(onFs);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("<P>stary</P>\r\n"));
}

// A save into the kernel's /proc, a folder that takes no new files and whose files no one may
// write, says why it failed, never that the file does not exist: a new name chosen in the save
// dialog, and a file of the folder opened as a document and saved.
TEST_F(DocumentSafetyTest, ASaveThatCannotBeWrittenSaysWhy) {
  const QString existing = "/proc/version";
  if (!QFileInfo(existing).isFile()) GTEST_SKIP() << "no /proc on this system";
  const QByteArray before = [&] {
    QFile f(existing);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  const auto message = [](const QString& path, const char* reason) {
    return "Nie mogę zapisać pliku " + path + ": " + QString::fromUtf8(reason) + ".";
  };

  ws().newDocumentTab(Workspace::kNewDocument);
  ws().active().setText("<P>nowy</P>");
  prompter.saveAnswers << "/proc/strona.html";
  EXPECT_EQ(docs().saveAs(), SaveStatus::Failed);
  ASSERT_TRUE(docs().openInNewTab(existing));
  EXPECT_EQ(docs().save(), SaveStatus::Failed);
  // Root may open the file for writing and learns only from its mode that no one may write it.
  const char* readOnly = ::geteuid() == 0 ? "plik jest tylko do odczytu" : "brak uprawnień";
  EXPECT_EQ(prompter.messages,
            QStringList({message("/proc/strona.html", "w tym folderze nie można tworzyć plików"),
                         message(existing, readOnly)}))
      << prompter.messages.join('\n').toStdString();
  EXPECT_TRUE(ws().isNeverSaved(0));
  QFile f(existing);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before);
}

// Pipes, devices and sockets given as documents (from the open dialog, the command line or the
// recent-files menu) are refused with a message and no tab; the test cannot hang.
TEST_F(DocumentSafetyTest, PipesAndDevicesAreNotOpened) {
  const QString fifo = program.file("strony/pipe.html");
  QDir().mkpath(program.file("strony"));
  ASSERT_TRUE(makeFifo(fifo));
  FifoWatchdog watchdog(fifo, 30);
  struct Case {
    QString path;
    QString reason;
  };
  const Case cases[] = {{fifo, "to jest potok (FIFO), nie zwykły plik"},
                        {"/dev/zero", "to jest urządzenie, nie zwykły plik"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const QString message = "Nie mogę odczytać pliku " + c.path + ": " + c.reason + ".";
    prompter.messages.clear();
    prompter.openAnswers << c.path;
    docs().open();
    window.startUp({c.path});
    // Listed by the open dialog; reopened from the menu it is refused the same way.
    window.recentFiles().openItem(0);
    EXPECT_EQ(prompter.messages, QStringList({message, message, message}));
    EXPECT_EQ(ws().count(), 0);
  }
  EXPECT_FALSE(watchdog.fired());
}

TEST_F(DocumentSafetyTest, AShortReadGivesNoTab) {
  const QString path = writeFile("dlugi.html", QByteArray(1000, 'a'));
  textfile::Faults shortRead;
  shortRead.readStopsAfter = 100;
  FaultScope scope(shortRead);
  EXPECT_FALSE(docs().openInNewTab(path));
  EXPECT_EQ(ws().count(), 0);
  EXPECT_EQ(prompter.messages,
            QStringList({"Nie mogę odczytać pliku " + path +
                         ": odczyt urwał się po 100 z 1000 bajtów."}));
}

// A recent-files list that cannot be written keeps its entries in memory and says so once.
TEST_F(DocumentSafetyTest, RecentListThatCannotBeWrittenKeepsItsEntries) {
  const QString a = writeFile("a.html", "a");
  const QString b = writeFile("b.html", "b");
  program.writeFile("dane/mrulist.ini", a.toUtf8() + "\r\n");
  window.recentFiles().read();
  {
    FaultScope full(diskFullAfter(0));
    window.recentFiles().addFile(b);
    window.recentFiles().addFile(a);
    window.recentFiles().addFile(b);
  }
  EXPECT_EQ(window.recentFiles().entries(), QStringList({b, a}));
  ASSERT_EQ(prompter.messages.size(), 1);
  EXPECT_EQ(prompter.messages[0],
            "Nie mogę zapisać pliku " + program.file("dane/mrulist.ini") +
                ": brak miejsca na dysku.\nLista ostatnio otwieranych plików będzie pamiętana "
                "tylko do zamknięcia programu.");
  EXPECT_EQ(program.readFile("dane/mrulist.ini"), a.toUtf8() + "\r\n");
  // Once the disk has room again the list reaches the file.
  window.recentFiles().addFile(a);
  EXPECT_EQ(program.readFile("dane/mrulist.ini"), (a + "\r\n" + b + "\r\n").toUtf8());
  EXPECT_EQ(prompter.messages.size(), 1);
}

// mrulist.ini replaced by a pipe or a link to /dev/zero: read as no list, without hanging.
TEST_F(DocumentSafetyTest, RecentListFileThatIsAPipeOrADeviceReadsAsNoList) {
  QDir().mkpath(program.file("dane"));
  const QString list = program.file("dane/mrulist.ini");
  ASSERT_TRUE(makeFifo(list));
  {
    FifoWatchdog watchdog(list, 30);
    window.recentFiles().read();
    EXPECT_FALSE(watchdog.fired());
  }
  EXPECT_TRUE(window.recentFiles().entries().isEmpty());
  QFile::remove(list);
  ASSERT_TRUE(QFile::link("/dev/zero", list));
  window.recentFiles().read();
  EXPECT_TRUE(window.recentFiles().entries().isEmpty());
}

}  // namespace
