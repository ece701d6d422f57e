#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include "common/file_error.h"
#include "common/text_file.h"
#include "tests/support/file_faults.h"

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class TextFileTest : public ::testing::Test {
protected:
  QString file(const QString& name) const { return m_dir.path() + '/' + name; }
  void put(const QString& name, const QByteArray& bytes) const {
    QFile f(file(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray bytesOf(const QString& name) const {
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir m_dir;
};

TEST_F(TextFileTest, ReadDecodesWindows1250AndKeepsLineEnds) {
  put("a.txt", QByteArray("Za\xBF\xF3\xB3\xE6\r\ng\xEA\x9Cl\xB9\nend"));
  const textfile::ReadResult r = textfile::read(file("a.txt"));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.text, QStringLiteral("Zażółć\r\ngęślą\nend"));
  EXPECT_TRUE(r.error.isEmpty());
  bool ok = false;
  EXPECT_EQ(textfile::readLines(file("a.txt"), &ok),
            QStringList({"Zażółć", "gęślą", "end"}));
  EXPECT_TRUE(ok);
}

TEST_F(TextFileTest, ReadFailuresNameTheFileInPolish) {
  QDir(m_dir.path()).mkdir("folder");
  put("locked.txt", "x");
  QFile::setPermissions(file("locked.txt"), QFileDevice::Permissions());
  const bool rootReadsAnything = QFile(file("locked.txt")).open(QIODevice::ReadOnly);

  struct Case {
    QString name;
    QString reason;
  };
  QList<Case> cases = {{"missing.txt", "plik nie istnieje"},
                       {"folder", "to jest folder, nie plik"}};
  if (!rootReadsAnything) cases.append(Case{"locked.txt", "brak uprawnień"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const textfile::ReadResult r = textfile::read(file(c.name));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.text.isEmpty());
    EXPECT_EQ(r.error, "Nie mogę odczytać pliku " + file(c.name) + ": " + c.reason + ".");
    bool ok = true;
    EXPECT_TRUE(textfile::readLines(file(c.name), &ok).isEmpty());
    EXPECT_FALSE(ok);
  }
}

TEST_F(TextFileTest, WritesEncodeAndEndEveryLineWithCrLf) {
  ASSERT_TRUE(textfile::writeLines(file("l.txt"), {"ąę", "", "x"}));
  EXPECT_EQ(bytesOf("l.txt"), QByteArray("\xB9\xEA\r\n\r\nx\r\n"));
  ASSERT_TRUE(textfile::writeText(file("t.txt"), QStringLiteral("Łódź\n\u0416")));
  EXPECT_EQ(bytesOf("t.txt"), QByteArray("\xA3\xF3" "d\x9F\n?"));
  const QByteArray raw("\x00\x81\xFF", 3);
  ASSERT_TRUE(textfile::writeBytes(file("b.bin"), raw));
  EXPECT_EQ(bytesOf("b.bin"), raw);
  // Replacing keeps nothing of the longer old content.
  ASSERT_TRUE(textfile::writeBytes(file("b.bin"), "z"));
  EXPECT_EQ(bytesOf("b.bin"), QByteArray("z"));
}

TEST_F(TextFileTest, FailedWriteLeavesOldFileAndNamesIt) {
  put("old.txt", "old content");
  // A path below a plain file cannot be created, whoever runs the test.
  const QString blocked = file("old.txt") + "/inner.txt";
  QString error;
  EXPECT_FALSE(textfile::writeText(blocked, "new", &error));
  EXPECT_TRUE(error.startsWith("Nie mogę zapisać pliku " + blocked + ": ")) << error.toStdString();
  EXPECT_EQ(bytesOf("old.txt"), QByteArray("old content"));

  // A folder in the way of the target stays a folder.
  QDir(m_dir.path()).mkdir("dir");
  EXPECT_FALSE(textfile::writeLines(file("dir"), {"x"}, &error));
  EXPECT_EQ(error, "Nie mogę zapisać pliku " + file("dir") + ": to jest folder, nie plik.");
  EXPECT_TRUE(QFileInfo(file("dir")).isDir());

  // Nothing half-written is left beside the target.
  EXPECT_EQ(allEntries(m_dir.path()), QStringList({"dir", "old.txt"}));
}

// Pipes, devices and sockets are refused by their kind, before anything opens them: a pipe
// without a writer would block the open for good and /dev/zero would never end.
TEST_F(TextFileTest, SpecialFilesAreRefusedWithoutOpeningThem) {
  ASSERT_TRUE(makeFifo(file("pipe")));
  ASSERT_TRUE(makeSocket(file("sock")));
  QFile::link("/dev/zero", file("zero-link"));
  struct Case {
    QString path;
    QString reason;
  };
  const Case cases[] = {
      {file("pipe"), "to jest potok (FIFO), nie zwykły plik"},
      {"/dev/zero", "to jest urządzenie, nie zwykły plik"},
      {file("zero-link"), "to jest urządzenie, nie zwykły plik"},
      {file("sock"), "to jest gniazdo, nie zwykły plik"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    textfile::ReadResult r;
    ASSERT_TRUE(returnsWithin(20, [&] { r = textfile::read(c.path); }, [&] {
      // Frees a reader stuck on opening the pipe.
      QFile(c.path).open(QIODevice::ReadWrite);
    }));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "Nie mogę odczytać pliku " + c.path + ": " + c.reason + ".");
    EXPECT_EQ(textfile::unreadableReason(c.path), c.reason);
  }
  // Written onto, a pipe stays a pipe and gets nothing.
  QString error;
  EXPECT_FALSE(textfile::writeText(file("pipe"), "x", &error));
  EXPECT_EQ(error, "Nie mogę zapisać pliku " + file("pipe") +
                       ": to jest potok (FIFO), nie zwykły plik.");
  EXPECT_EQ(QFileInfo(file("pipe")).isFile(), false);
}

TEST_F(TextFileTest, FilesBeyondTheLimitAreRefused) {
  put("big.txt", QByteArray(3 * 1024 * 1024 + 1, 'x'));
  const textfile::BytesResult r = textfile::readBytes(file("big.txt"), 3 * 1024 * 1024);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.bytes.isEmpty());
  EXPECT_EQ(r.error, "Nie mogę odczytać pliku " + file("big.txt") +
                         ": plik jest za duży (4 MB, można otworzyć najwyżej 3 MB).");
  EXPECT_TRUE(textfile::readBytes(file("big.txt"), 4 * 1024 * 1024).ok);
  EXPECT_EQ(textfile::kMaxFileBytes, 512LL * 1024 * 1024);
}

// A read that ends early or fails gives no text at all: a shortened document saved later would
// overwrite the whole original.
TEST_F(TextFileTest, ShortOrFailedReadsAreErrors) {
  put("ten.txt", "0123456789");
  struct Case {
    textfile::Faults faults;
    QString reason;
  };
  textfile::Faults shortRead;
  shortRead.readStopsAfter = 3;
  textfile::Faults failedRead;
  failedRead.readErrno = EIO;
  failedRead.readAfter = 4;
  const Case cases[] = {{shortRead, "odczyt urwał się po 3 z 10 bajtów"},
                        {failedRead, "błąd wejścia/wyjścia urządzenia"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason.toStdString());
    FaultScope scope(c.faults);
    const textfile::ReadResult r = textfile::read(file("ten.txt"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.text.isEmpty());
    const QString message = "Nie mogę odczytać pliku " + file("ten.txt") + ": " + c.reason + ".";
    EXPECT_EQ(r.error, message);
    // Read in pieces, the read fails the same way once it reaches the fault.
    textfile::PieceReader reader(file("ten.txt"));
    ASSERT_TRUE(reader.openChecked());
    QByteArray got;
    for (QByteArray piece; !(piece = reader.read(2)).isEmpty();) got += piece;
    EXPECT_LT(got.size(), 10);
    EXPECT_TRUE(QByteArray("0123456789").startsWith(got)) << got.constData();
    EXPECT_FALSE(reader.atEnd());
    EXPECT_EQ(reader.error(), message);
  }
  EXPECT_EQ(textfile::read(file("ten.txt")).text, "0123456789");
}

// The piece reader gives the file's bytes in any pieces, seeks back, and refuses what the whole
// reader refuses with the same message.
TEST_F(TextFileTest, PieceReaderReadsInPiecesAndRefusesTheSame) {
  QByteArray bytes;
  for (int i = 0; i < 3000; ++i) bytes += QByteArray::number(i) + "\xB9\r\n";
  put("page.html", bytes);
  textfile::PieceReader reader(file("page.html"));
  QString error;
  ASSERT_TRUE(reader.openChecked(&error)) << error.toStdString();
  EXPECT_EQ(reader.size(), bytes.size());
  QByteArray read;
  while (!reader.atEnd()) read += reader.read(1000);
  EXPECT_EQ(read, bytes);
  ASSERT_TRUE(reader.seek(0));
  EXPECT_EQ(reader.readAll(), bytes);
  EXPECT_TRUE(reader.error().isEmpty());

  ASSERT_TRUE(makeFifo(file("pipe")));
  for (const QString& path : {file("pipe"), file("brak.html"), QString("/dev/zero"), m_dir.path()}) {
    textfile::PieceReader refused(path);
    ASSERT_TRUE(returnsWithin(20, [&] { EXPECT_FALSE(refused.openChecked(&error)); },
                              [&] { QFile(path).open(QIODevice::ReadWrite); }));
    EXPECT_EQ(error, textfile::readBytes(path).error);
    EXPECT_EQ(refused.error(), error);
    EXPECT_FALSE(refused.isOpen());
  }
}

// The writer's fault seam: the write or the final sync fails as on a full disk. The old file
// keeps its bytes and nothing else is left in the folder.
TEST_F(TextFileTest, FailingWritesKeepTheOldFile) {
  struct Case {
    textfile::Faults faults;
    QString reason;
  };
  textfile::Faults syncFails;
  syncFails.syncErrno = EIO;
  textfile::Faults quota = diskFullAfter(0);
  quota.writeErrno = EDQUOT;
  const Case cases[] = {{diskFullAfter(0), "brak miejsca na dysku"},
                        {diskFullAfter(5), "brak miejsca na dysku"},
                        {syncFails, "błąd wejścia/wyjścia urządzenia"},
                        {quota, "przekroczony przydział miejsca na dysku"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason.toStdString());
    put("page.html", "<P>old</P>\r\n");
    QString error;
    {
      FaultScope scope(c.faults);
      EXPECT_FALSE(textfile::writeLines(file("page.html"), {"<P>new and longer</P>"}, &error));
    }
    EXPECT_EQ(error, "Nie mogę zapisać pliku " + file("page.html") + ": " + c.reason + ".");
    EXPECT_EQ(bytesOf("page.html"), QByteArray("<P>old</P>\r\n"));
    EXPECT_EQ(allEntries(m_dir.path()), QStringList({"page.html"}));
  }
  // Without the fault the same write goes through.
  ASSERT_TRUE(textfile::writeLines(file("page.html"), {"<P>new and longer</P>"}));
  EXPECT_EQ(bytesOf("page.html"), QByteArray("<P>new and longer</P>\r\n"));
}

// The same on a real file system that is full.
TEST_F(TextFileTest, FullFileSystemKeepsTheOldFile) {
  SmallFileSystem fs(64);
  if (!fs.mounted()) GTEST_SKIP() << "no permission to mount a small file system";
  const QString page = fs.path() + "/page.html";
  ASSERT_TRUE(textfile::writeLines(page, {"old"}));
  fs.fill();
  QString error;
  EXPECT_FALSE(textfile::writeBytes(page, QByteArray(16 * 1024, 'n'), &error));
  EXPECT_EQ(error, "Nie mogę zapisać pliku " + page + ": brak miejsca na dysku.");
  QFile f(page);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("old\r\n"));
  EXPECT_EQ(allEntries(fs.path()), QStringList({".filler", "page.html"}));
}

// Saving keeps who owns the file, its group and its permission bits: a page shared with a
// group stays shared.
TEST_F(TextFileTest, WritingKeepsOwnerGroupAndMode) {
  put("shared.html", "old");
  const QByteArray name = QFile::encodeName(file("shared.html"));
  ASSERT_EQ(::chmod(name.constData(), 0664), 0);
  gid_t group = ::getegid();
  if (const struct group* users = ::getgrnam("users"); users && ::geteuid() == 0) {
    if (::chown(name.constData(), uid_t(-1), users->gr_gid) == 0) group = users->gr_gid;
  }
  ASSERT_TRUE(textfile::writeText(file("shared.html"), "new"));
  struct stat st {};
  ASSERT_EQ(::stat(name.constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  EXPECT_EQ(st.st_gid, group);
  EXPECT_EQ(st.st_uid, ::geteuid());
  EXPECT_EQ(bytesOf("shared.html"), QByteArray("new"));
  if (group == ::getegid()) GTEST_SKIP() << "the group could not be changed; mode checked only";
}

// A file made read-only is not replaced (whoever may write anything, as root may, is let through).
TEST_F(TextFileTest, ReadOnlyFilesAreNotReplaced) {
  put("ro.html", "old");
  ASSERT_EQ(::chmod(QFile::encodeName(file("ro.html")).constData(), 0444), 0);
  const bool mayWriteAnything = ::access(QFile::encodeName(file("ro.html")).constData(), W_OK) == 0;
  QString error;
  const bool written = textfile::writeText(file("ro.html"), "new", &error);
  if (mayWriteAnything) {
    EXPECT_TRUE(written);
    GTEST_SKIP() << "running with the right to write any file";
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(error, "Nie mogę zapisać pliku " + file("ro.html") + ": brak uprawnień.");
  EXPECT_EQ(bytesOf("ro.html"), QByteArray("old"));
}

TEST_F(TextFileTest, NewFilesFollowTheUmaskAndLinksStay) {
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(textfile::writeText(file("new.html"), "x"));
  ::umask(mask);
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(file("new.html")).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);

  // Through a link the file it points to is replaced; the link stays a link.
  put("target.html", "old");
  ASSERT_TRUE(QFile::link(file("target.html"), file("link.html")));
  ASSERT_TRUE(textfile::writeText(file("link.html"), "new"));
  EXPECT_TRUE(QFileInfo(file("link.html")).isSymLink());
  EXPECT_EQ(bytesOf("target.html"), QByteArray("new"));
}

// A file with a second name (a hard link) is written in place: both names keep showing one
// file with the new bytes, shorter or longer. A file with one name is still replaced whole by
// the checked copy (a new inode), as before.
TEST_F(TextFileTest, HardLinkedFilesAreWrittenInPlace) {
  const auto inode = [this](const QString& name) {
    struct stat st {};
    return ::stat(QFile::encodeName(file(name)).constData(), &st) == 0 ? st.st_ino : ino_t(0);
  };
  put("a.html", "<P>old and long</P>");
  ASSERT_EQ(::chmod(QFile::encodeName(file("a.html")).constData(), 0640), 0);
  ASSERT_EQ(::link(QFile::encodeName(file("a.html")).constData(),
                   QFile::encodeName(file("b.html")).constData()), 0);
  ASSERT_TRUE(QFile::link(file("b.html"), file("c.html")));
  const ino_t linked = inode("a.html");
  const struct {
    const char* name;
    QByteArray bytes;
  } writes[] = {{"a.html", "<P>new</P>"}, {"b.html", QByteArray(10 << 20, 'x')},
                {"c.html", "<P>through the symbolic link</P>"}};
  for (const auto& w : writes) {
    SCOPED_TRACE(w.name);
    QString error;
    ASSERT_TRUE(textfile::writeBytes(file(w.name), w.bytes, &error)) << error.toStdString();
    EXPECT_EQ(bytesOf("a.html"), w.bytes);
    EXPECT_EQ(bytesOf("b.html"), w.bytes);
    EXPECT_EQ(inode("a.html"), linked);
    EXPECT_EQ(inode("b.html"), linked);
    EXPECT_EQ(QFileInfo(file("a.html")).permissions() & 0x7777,
              QFileInfo(file("b.html")).permissions() & 0x7777);
    EXPECT_EQ(allEntries(m_dir.path()), QStringList({"a.html", "b.html", "c.html"}));
  }
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(file("a.html")).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  put("single.html", "old");
  const ino_t single = inode("single.html");
  ASSERT_TRUE(textfile::writeText(file("single.html"), "new"));
  EXPECT_NE(inode("single.html"), single);
  EXPECT_EQ(bytesOf("single.html"), QByteArray("new"));
}

// When the in-place step fails, the message says so and names the temporary file that holds
// the whole new content, which stays for the user.
TEST_F(TextFileTest, AFailedInPlaceWriteKeepsTheCompleteCopy) {
  put("a.html", "old");
  ASSERT_EQ(::link(QFile::encodeName(file("a.html")).constData(),
                   QFile::encodeName(file("b.html")).constData()), 0);
  textfile::Faults faults;
  faults.inPlaceErrno = ENOSPC;
  QString error;
  {
    FaultScope scope(faults);
    EXPECT_FALSE(textfile::writeBytes(file("a.html"), "new content", &error));
  }
  QStringList left = allEntries(m_dir.path());
  left.removeAll("a.html");
  left.removeAll("b.html");
  ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString();
  const QString copy = m_dir.path() + '/' + left.first();
  EXPECT_EQ(error, "Nie mogę zapisać pliku " + file("a.html") +
                       ": brak miejsca na dysku; cała nowa treść jest w pliku " + copy + ".");
  EXPECT_EQ(bytesOf(left.first()), QByteArray("new content"));
}

TEST(FileError, SystemErrorsArePolishSentences) {
  const QPair<int, QString> cases[] = {
      {ENOENT, "plik nie istnieje"},        {EACCES, "brak uprawnień"},
      {ENOSPC, "brak miejsca na dysku"},    {EROFS, "dysk jest tylko do odczytu"},
      {EISDIR, "to jest folder, nie plik"}, {12345, "błąd systemu nr 12345"}};
  for (const auto& [errnum, reason] : cases) EXPECT_EQ(fileerror::reason(errnum), reason);
  EXPECT_EQ(fileerror::cannotWrite("/a/b.html", fileerror::reason(EACCES)),
            "Nie mogę zapisać pliku /a/b.html: brak uprawnień.");
}

}  // namespace
