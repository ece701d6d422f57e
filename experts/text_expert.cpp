/*
 * Turns a TextSettings into the start and end text placed around the selection: one tag for the
 * paragraph, font or heading mode, or a run of inline tags and DIVs for the last mode. The ticked
 * style and script panel texts go raw into the start tag, or into DIVs of their own in the last
 * mode. textSamplePointSize gives the dialog's sample a point size for an HTML font size.
 */
#include "experts/text_expert.h"

const QStringList& textOtherTags() {
  // This order is both the order of the dialog's list and the order in which the tags are written.
  static const QStringList names{"B",   "BIG", "BLINK",  "CENTER", "COMMENT", "DIV",
                                 "I",   "NOBR", "PRE",   "S",      "SMALL",   "STRIKE",
                                 "STRONG", "SUB", "SUP", "U",      "WBR"};
  return names;
}

namespace {

// The panels inside a start tag: each ticked one after a blank, style first.
QString panels(const TextSettings& s) {
  QString text;
  if (s.styleOn) text += QLatin1Char(' ') + s.style;
  if (s.scriptOn) text += QLatin1Char(' ') + s.script;
  return text;
}

}  // namespace

TextWrap buildText(const TextSettings& s) {
  TextWrap wrap;
  switch (s.mode) {
    case TextMode::Paragraph:
      wrap.start = QStringLiteral("<P");
      // Paragraph mode leaves the end empty; e.g. alignment center gives <P align=center>.
      if (s.paragraphAlignOn) wrap.start += QStringLiteral(" align=") + s.paragraphAlign;
      wrap.start += panels(s) + QLatin1Char('>');
      break;
    case TextMode::Font:
      wrap.start = QStringLiteral("<FONT");
      if (s.fontColourOn) wrap.start += QStringLiteral(" color=") + s.fontColour;
      if (s.fontSizeOn) wrap.start += QStringLiteral(" size=") + QString::number(s.fontSize);
      // Attributes come in the order color, size, face, and only face is quoted, e.g. <FONT
      // color=red size=3 face="Arial">.
      if (s.fontNameOn) wrap.start += QStringLiteral(" face=\"") + s.fontName + QLatin1Char('"');
      wrap.start += panels(s) + QLatin1Char('>');
      wrap.end = QStringLiteral("</FONT>");
      break;
    case TextMode::Heading: {
      const QString level = QString::number(s.headingLevel);
      wrap.start = QStringLiteral("<H") + level;
      if (s.headingAlignOn) wrap.start += QStringLiteral(" align=") + s.headingAlign;
      wrap.start += panels(s) + QLatin1Char('>');
      wrap.end = QStringLiteral("</H") + level + QLatin1Char('>');
      break;
    }
    case TextMode::Other:
      // The end tags follow in the order of the start tags.
      for (const QString& name : textOtherTags()) {
        if (!s.otherTags.contains(name)) continue;
        wrap.start += QLatin1Char('<') + name + QLatin1Char('>');
        wrap.end += QStringLiteral("</") + name + QLatin1Char('>');
      }
      // In this mode there is no single start tag to hold the panels, so each ticked one gets its
      // own DIV after the named tags.
      if (s.styleOn) {
        wrap.start += QStringLiteral("<DIV ") + s.style + QLatin1Char('>');
        wrap.end += QStringLiteral("</DIV>");
      }
      if (s.scriptOn) {
        wrap.start += QStringLiteral("<DIV ") + s.script + QLatin1Char('>');
        wrap.end += QStringLiteral("</DIV>");
      }
      break;
  }
  return wrap;
}

int textSamplePointSize(int htmlSize) {
  static const int points[] = {7, 9, 12, 14, 18, 24, 36};
  // Sizes outside 1 to 7 are clamped, so 0 gives 7 points and 9 gives 36.
  if (htmlSize < 1) return points[0];
  if (htmlSize > 7) return points[6];
  return points[htmlSize - 1];
}
