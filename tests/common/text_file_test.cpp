#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include "common/text_file.h"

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
  EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList({"old.txt"}));
}

}  // namespace
