// The quick-help text: lines joined, very long lines shown in pieces that give the line back.
#include <gtest/gtest.h>

#include "tags/quick_help_text.h"
#include "tests/tags/qstring_printer.h"

namespace {

TEST(QuickHelpText, ShortLinesAreJoinedUnchanged) {
  EXPECT_EQ(quickhelp::textOf({}), "");
  EXPECT_EQ(quickhelp::textOf({"Znacznik A", "", "  wcięty"}), "Znacznik A\n\n  wcięty");
}

TEST(QuickHelpText, LongLinesArePiecesThatGiveTheLineBack) {
  const int n = quickhelp::kPieceLength;
  const QString words = QString("słowo ").repeated(n);          // breaks after spaces
  const QString solid = QString(n * 2 + 5, u'x');               // no space: cut at the limit
  const QString pair = QString(n - 1, u'y') + QString::fromUtf8("\xF0\x9F\x98\x80") + "z";
  for (const QString& line : {words, solid, pair}) {
    const QStringList pieces = quickhelp::textOf({"przed", line, "po"}).split(u'\n');
    ASSERT_GE(pieces.size(), 4);
    EXPECT_EQ(pieces.first(), "przed");
    EXPECT_EQ(pieces.last(), "po");
    EXPECT_EQ(pieces.mid(1, pieces.size() - 2).join(QString()), line);
    for (const QString& piece : pieces) {
      EXPECT_LE(piece.size(), n);
      EXPECT_FALSE(!piece.isEmpty() && piece.back().isHighSurrogate());
    }
  }
  // Pieces of a line with spaces end after a space.
  const QStringList pieces = quickhelp::textOf({words}).split(u'\n');
  for (int i = 0; i + 1 < pieces.size(); ++i) EXPECT_TRUE(pieces[i].endsWith(u' '));
}

}  // namespace
