#pragma once
// Colours as the configuration files store them: a 32-bit value, 0x00BBGGRR for a plain colour,
// 0x80000000 + n for the desktop's colour of element n, 0x1FFFFFFF for "none". Written as an
// identifier ("clNavy", "clWindow") where there is one, otherwise "$" and eight upper-case
// hexadecimal digits.
#include <QColor>
#include <QPalette>
#include <QString>
#include <optional>

namespace colorvalue {

constexpr quint32 kSystemBase = 0x80000000u;
constexpr int kSystemColorCount = 25;
constexpr quint32 kNone = 0x1FFFFFFFu;
constexpr quint32 kBlack = 0x000000u;
constexpr quint32 kWhite = 0xFFFFFFu;

// An identifier (any letter case) or an integer ("123", "$00FF0000", "0xFF"); nullopt for
// anything else.
std::optional<quint32> parse(const QString& text);
// The identifier when the value has one, otherwise "$" + eight hex digits.
QString toText(quint32 value);

bool isSystemColor(quint32 value);
// The colour to paint with: plain colours by their bytes, system colours from the palette.
// "None" gives an invalid QColor: the caller keeps its own default.
QColor toQColor(quint32 value, const QPalette& palette);
// A plain colour value for a chosen colour (alpha dropped).
quint32 fromQColor(const QColor& color);

}  // namespace colorvalue

// The style bits of a token class.
namespace stylebits {
constexpr int kBold = 1;
constexpr int kItalic = 2;
constexpr int kUnderline = 4;
constexpr int kStrikeOut = 8;
constexpr int kAll = kBold | kItalic | kUnderline | kStrikeOut;
}  // namespace stylebits
