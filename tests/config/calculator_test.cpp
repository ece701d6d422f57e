/*
 * Drives Calculator with key strings, one character per key, and checks the display, the error
 * state and locale formatting. Each key case starts from a fresh calculator set to the C locale,
 * so the decimal separator is '.'.
 */
#include "config/calculator.h"

#include <gtest/gtest.h>

// Operators apply left to right without precedence: "2+3*4=" gives 5*4 = 20. '%' after "200+10"
// shows 10% of 200 = 20, and '=' then adds it to give 220. A second '.' is ignored, so "1..5*2="
// is 1.5*2 = 3. "2*=" reuses the shown 2. Results show at most 15 significant digits, which turns
// 0.1+0.2 into 0.3.
TEST(Calculator, KeySequences) {
  const struct {
    const char* keys;
    const char* display;
  } cases[] = {
      {"12+30=", "42"},        {"2+3*4=", "20"},      {"7/2=", "3.5"},      {"1/3=", "0.333333333333333"},
      {"5-8=", "-3"},          {"3.5n", "-3.5"},      {"200+10%", "20"},    {"200+10%=", "220"},
      {"16r", "4"},            {"123b", "12"},        {"9+e4=", "13"},      {"1..5*2=", "3"},
      {"2*=", "4"},            {"0.1+0.2=", "0.3"},   {"5+-3=", "2"},       {"1c", "0"},
      {"99999999*99999999=", "9.9999998e+15"},
  };
  for (const auto& c : cases) {
    Calculator calc;
    calc.setLocale(QLocale::c());
    calc.pressAll(QString::fromLatin1(c.keys));
    EXPECT_EQ(calc.display(), QString::fromLatin1(c.display)) << c.keys;
  }
}

// The default locale is kept here; the error text does not depend on it.
TEST(Calculator, DivisionByZeroIsAnErrorUntilCleared) {
  Calculator calc;
  calc.pressAll("5/0=");
  EXPECT_TRUE(calc.hasError());
  EXPECT_EQ(calc.display(), QStringLiteral("Błąd"));
  calc.pressAll("3+");
  // Once in error, digits and operators leave the error standing until 'c' clears it.
  EXPECT_TRUE(calc.hasError());
  calc.pressAll("c3+4=");
  EXPECT_FALSE(calc.hasError());
  EXPECT_EQ(calc.value(), 7);
}

TEST(Calculator, FormatUsesTheLocaleSeparatorWithoutGrouping) {
  const QLocale polish(QLocale::Polish, QLocale::Poland);
  EXPECT_EQ(Calculator::format(3.5, polish), QStringLiteral("3,5"));
  EXPECT_EQ(Calculator::format(1234567, polish), QStringLiteral("1234567"));
  // Negative zero shows as plain "0".
  EXPECT_EQ(Calculator::format(-0.0, polish), QStringLiteral("0"));
  EXPECT_EQ(Calculator::format(0.25, QLocale::c()), QStringLiteral("0.25"));
  Calculator calc;
  calc.setLocale(polish);
  calc.pressAll("7/2=");
  EXPECT_EQ(calc.display(), QStringLiteral("3,5"));
}
