#include <gtest/gtest.h>

#include "common/cp1250.h"

namespace {

TEST(Cp1250Utf8, EveryByteSurvivesTheWayThroughUtf8) {
  QByteArray all;
  for (int i = 0; i < 256; ++i)
    if (i != '\r' && i != '\n') all.append(char(i));
  const QByteArray utf8 = cp1250::toUtf8WithCrLf(all);
  EXPECT_EQ(QString::fromUtf8(utf8), cp1250::decode(all));
  EXPECT_EQ(cp1250::fromUtf8(utf8.constData(), utf8.size()), all);
}

TEST(Cp1250Utf8, LineBreaksBecomeCrLf) {
  struct Case {
    QByteArray in;
    QByteArray out;
  } cases[] = {
      {"a\nb", "a\r\nb"},        {"a\rb", "a\r\nb"},     {"a\r\nb", "a\r\nb"},
      {"\n\r", "\r\n\r\n"},      {"a\r", "a\r\n"},       {"\r\n\r\n", "\r\n\r\n"},
      {"\n\n", "\r\n\r\n"},      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(cp1250::toUtf8WithCrLf(c.in), c.out) << c.in.toStdString();
}

TEST(Cp1250Utf8, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  const QByteArray utf8 = QString::fromUtf8("ż€中😀").toUtf8();
  EXPECT_EQ(cp1250::fromUtf8(utf8.constData(), utf8.size()), QByteArray("\xbf\x80??"));
  const QByteArray broken("a\xc5" "b", 3);
  EXPECT_EQ(cp1250::fromUtf8(broken.constData(), broken.size()), "a?b");
}

}  // namespace
