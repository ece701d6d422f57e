/*
 * Tests the tips helpers: the fixed list of eleven texts, and how start takes the first position
 * from the first line of the file or from the given fallback. It also covers wrap-around stepping,
 * and how finish either saves the next position or deletes the file.
 */
#include "config/tips.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include "tests/support/temp_program_dir.h"

TEST(Tips, ElevenTextsWithTheFixedFirstOne) {
  ASSERT_EQ(tips::texts().size(), 11);
  EXPECT_EQ(tips::texts()[0], QStringLiteral("Naciśnięcie klawisz F1 przeniesie Cię do pomocy do programu"));
  EXPECT_TRUE(tips::texts()[5].contains(QStringLiteral("(domyślnie CTRL+SHIFT+E)")));
}

TEST(Tips, StartFromTheFile) {
  // The first line is read with its surrounding whitespace trimmed and must be 0 to 10. Anything
  // else, including 11, negative numbers, text or an empty file, gives 0. A file that exists
  // always leaves the box ticked.
  const struct {
    const char* content;
    int position;
  } cases[] = {{"3\r\nt\r\n", 3}, {"10\r\nt\r\n", 10}, {"11\r\nt\r\n", 0},  {"-4\r\nt\r\n", 0},
               {"abc\r\nt\r\n", 0}, {"", 0},           {"7", 7},             {" 5 \nt\n", 5}};
  for (const auto& c : cases) {
    TempProgramDir dir(TempProgramDir::Empty);
    dir.writeFile("dane/tips.kfn", c.content);
    const tips::Start s = tips::start(dir.file("dane/tips.kfn"), 6);
    EXPECT_EQ(s.position, c.position) << c.content;
    EXPECT_TRUE(s.ticked);
  }
}

TEST(Tips, WithoutTheFileStartsAtTheRandomTipUnticked) {
  TempProgramDir dir(TempProgramDir::Empty);
  // With no file, the fallback 6 is used as given and the box starts unticked.
  const tips::Start s = tips::start(dir.file("dane/tips.kfn"), 6);
  EXPECT_EQ(s.position, 6);
  EXPECT_FALSE(s.ticked);
  // Two hundred draws check that randomPosition stays within 0 to 9.
  for (int i = 0; i < 200; ++i) {
    const int r = tips::randomPosition();
    EXPECT_GE(r, 0);
    EXPECT_LE(r, 9);
  }
}

TEST(Tips, ArrowsWrapAround) {
  EXPECT_EQ(tips::next(0), 1);
  EXPECT_EQ(tips::next(10), 0);
  EXPECT_EQ(tips::previous(0), 10);
  EXPECT_EQ(tips::previous(5), 4);
}

TEST(Tips, ClosingTickedWritesNextPositionUntickedDeletes) {
  TempProgramDir dir(TempProgramDir::Empty);
  const QString path = dir.file("dane/tips.kfn");
  dir.writeFile("dane/x", "");
  ASSERT_TRUE(tips::finish(path, 10, true, nullptr));
  // A ticked close stores the position plus one, so 10 becomes 11, followed by a line "t".
  EXPECT_EQ(dir.readFile("dane/tips.kfn"), QByteArray("11\r\nt\r\n"));
  // The next start after the last tip shows the first one.
  EXPECT_EQ(tips::start(path, 3).position, 0);
  // An unticked close removes the file instead of writing it.
  ASSERT_TRUE(tips::finish(path, 2, false, nullptr));
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_TRUE(tips::finish(path, 2, false, nullptr));  // nothing to delete is fine
}

TEST(Tips, UnwritableFileIsReportedByName) {
  TempProgramDir dir(TempProgramDir::Empty);
  // A file inside tips.kfn makes that path a folder, so finish cannot write it.
  dir.writeFile("dane/tips.kfn/x", "");
  QString error;
  EXPECT_FALSE(tips::finish(dir.file("dane/tips.kfn"), 1, true, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("tips.kfn"))) << error.toStdString();
}
