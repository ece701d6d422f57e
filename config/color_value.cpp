/*
 * Converts colour settings between their INI text and a 32-bit value, either a name from kNamed or
 * any integer IniFile::parseInteger accepts. Plain colours keep red in the low byte, green in the
 * next and blue in the third. A value whose top byte equals kSystemBase names a desktop element,
 * which is looked up in the current QPalette through kSystemRoles. kNone gives an invalid QColor.
 * toText reverses parse and prefers a name over the number.
 */
#include "config/color_value.h"

#include <limits>

#include "common/ini_file.h"

namespace colorvalue {
namespace {

// The order of the table matters: parse takes the first name that matches and toText the first
// value that matches.
struct Named {
  const char* name;
  quint32 value;
};

// The desktop elements are numbered kSystemBase + 0 to + 24, in the same order as the rows of
// kSystemRoles.
const Named kNamed[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x000080}, {"clGreen", 0x008000},
    {"clOlive", 0x008080},  {"clNavy", 0x800000},   {"clPurple", 0x800080},
    {"clTeal", 0x808000},   {"clGray", 0x808080},   {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},    {"clLime", 0x00FF00},   {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clScrollBar", kSystemBase + 0},        {"clBackground", kSystemBase + 1},
    {"clActiveCaption", kSystemBase + 2},    {"clInactiveCaption", kSystemBase + 3},
    {"clMenu", kSystemBase + 4},             {"clWindow", kSystemBase + 5},
    {"clWindowFrame", kSystemBase + 6},      {"clMenuText", kSystemBase + 7},
    {"clWindowText", kSystemBase + 8},       {"clCaptionText", kSystemBase + 9},
    {"clActiveBorder", kSystemBase + 10},    {"clInactiveBorder", kSystemBase + 11},
    {"clAppWorkSpace", kSystemBase + 12},    {"clHighlight", kSystemBase + 13},
    {"clHighlightText", kSystemBase + 14},   {"clBtnFace", kSystemBase + 15},
    {"clBtnShadow", kSystemBase + 16},       {"clGrayText", kSystemBase + 17},
    {"clBtnText", kSystemBase + 18},         {"clInactiveCaptionText", kSystemBase + 19},
    {"clBtnHighlight", kSystemBase + 20},    {"cl3DDkShadow", kSystemBase + 21},
    {"cl3DLight", kSystemBase + 22},         {"clInfoText", kSystemBase + 23},
    {"clInfoBk", kSystemBase + 24},
    {"clNone", kNone},
};

// The palette entry that plays the part of each desktop element, by element number.
struct SystemRole {
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};
// Indexed by the element number, the low 24 bits of a system value. Several elements share one
// palette role, for example Active Button.
const SystemRole kSystemRoles[kSystemColorCount] = {
    {QPalette::Active, QPalette::Button},           // scroll bar
    {QPalette::Active, QPalette::Window},           // desktop background
    {QPalette::Active, QPalette::Highlight},        // active caption
    {QPalette::Inactive, QPalette::Mid},            // inactive caption
    {QPalette::Active, QPalette::Window},           // menu
    {QPalette::Active, QPalette::Base},             // window
    {QPalette::Active, QPalette::Shadow},           // window frame
    {QPalette::Active, QPalette::WindowText},       // menu text
    {QPalette::Active, QPalette::Text},             // window text
    {QPalette::Active, QPalette::HighlightedText},  // caption text
    {QPalette::Active, QPalette::Button},           // active border
    {QPalette::Inactive, QPalette::Button},         // inactive border
    {QPalette::Active, QPalette::Dark},             // application work space
    {QPalette::Active, QPalette::Highlight},        // highlight
    {QPalette::Active, QPalette::HighlightedText},  // highlight text
    {QPalette::Active, QPalette::Button},           // button face
    {QPalette::Active, QPalette::Mid},              // button shadow
    {QPalette::Disabled, QPalette::Text},           // grey text
    {QPalette::Active, QPalette::ButtonText},       // button text
    {QPalette::Inactive, QPalette::WindowText},     // inactive caption text
    {QPalette::Active, QPalette::Light},            // button highlight
    {QPalette::Active, QPalette::Shadow},           // 3D dark shadow
    {QPalette::Active, QPalette::Midlight},         // 3D light
    {QPalette::Active, QPalette::ToolTipText},      // tooltip text
    {QPalette::Active, QPalette::ToolTipBase},      // tooltip background
};

}  // namespace

std::optional<quint32> parse(const QString& text) {
  const QString trimmed = text.trimmed();
  // Names are matched without regard to case after trimming, so " CLRED " parses. They are tried
  // before numbers.
  for (const Named& n : kNamed)
    if (trimmed.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) return n.value;
  // Negative numbers down to the qint32 minimum are accepted and wrap in the cast, so -1 becomes
  // 0xFFFFFFFF. Anything that needs more than 32 bits is rejected.
  const std::optional<qint64> number = IniFile::parseInteger(trimmed);
  if (!number || *number < std::numeric_limits<qint32>::min() ||
      *number > std::numeric_limits<quint32>::max())
    return std::nullopt;
  return quint32(*number);
}

QString toText(quint32 value) {
  for (const Named& n : kNamed)
    if (n.value == value) return QLatin1String(n.name);
  // Without a name the value is written as "$" and eight upper-case hex digits: 0x12AB gives
  // "$000012AB".
  return QStringLiteral("$%1").arg(value, 8, 16, QLatin1Char('0')).toUpper();
}

bool isSystemColor(quint32 value) {
  // Both parts must hold: the top byte is kSystemBase and the element number is inside the table.
  return (value & 0xFF000000u) == kSystemBase && (value & 0xFFFFFFu) < kSystemColorCount;
}

QColor toQColor(quint32 value, const QPalette& palette) {
  if (value == kNone) return QColor();
  if ((value & 0xFF000000u) == kSystemBase) {
    const quint32 index = value & 0xFFFFFFu;
    // A system value beyond the table shows black, and kSystemRoles is never read past its end.
    if (index >= kSystemColorCount) return QColor(Qt::black);
    const SystemRole& r = kSystemRoles[index];
    return palette.color(r.group, r.role);
  }
  // The low byte is red, as in the named table.
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

quint32 fromQColor(const QColor& color) {
  // toRgb() converts colours kept in other forms such as HSV. Alpha is dropped and the top byte of
  // the result is always zero.
  const QColor rgb = color.toRgb();
  return quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16);
}

}  // namespace colorvalue
