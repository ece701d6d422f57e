/*
 * Turns StyleSettings into CSS text. Declarations skips each property that is switched off and
 * appends the others as single lines. buildStyleDeclarations writes them in a fixed order, and
 * buildStyle wraps the result as a style attribute or a STYLE element with one rule.
 */
#include "experts/style_sheet.h"

#include "app/html_colour.h"

const QStringList& styleUnits() {
  // Built once on first call and shared by every unit list, whose entries come from this order.
  static const QStringList units{
      QStringLiteral("%"),  QStringLiteral("cm"), QStringLiteral("px"), QStringLiteral("em"),
      QStringLiteral("ex"), QStringLiteral("pt"), QStringLiteral("in"), QStringLiteral("pc")};
  return units;
}

namespace {

class Declarations {
public:
  // Every line begins with a blank and ends with a semicolon and CR LF. An empty value still
  // writes the name, for example " repeat: ;".
  void add(bool on, const char* name, const QString& value) {
    if (!on) return;
    m_text += QLatin1Char(' ') + QLatin1String(name) + QStringLiteral(": ") + value +
              QStringLiteral(";\r\n");
  }
  // A number and its unit are joined without a blank; an empty unit writes nothing.
  void add(bool on, const char* name, int number, const QString& unit) {
    // For example, 12 and "px" give "12px", while 0 and "" give "0".
    add(on, name, QString::number(number) + unit);
  }
  void add(bool on, const char* name, const QColor& colour) {
    // The colour text comes from htmlColourText.
    add(on, name, htmlColourText(colour));
  }
  QString text() const { return m_text; }

private:
  QString m_text;
};

}  // namespace

// Each ticked decoration flag writes its own text-decoration line, so underline and overline give
// two lines.
QString buildStyleDeclarations(const StyleSettings& s) {
  Declarations d;
  // "Tekst"
  d.add(s.wordSpacingOn, "word-spacing", s.wordSpacing, s.wordSpacingUnit);
  d.add(s.letterSpacingOn, "letter-spacing", s.letterSpacing, s.letterSpacingUnit);
  d.add(s.indentOn, "text-indent", s.indent, s.indentUnit);
  d.add(s.alignOn, "text-align", s.align);
  d.add(s.verticalAlignOn, "vertical-align", s.verticalAlign);
  d.add(s.transformOn, "text-transform", s.transform);
  d.add(s.whiteSpaceOn, "white-space", s.whiteSpace);
  d.add(s.blink, "text-decoration", QStringLiteral("blink"));
  d.add(s.underline, "text-decoration", QStringLiteral("underline"));
  d.add(s.overline, "text-decoration", QStringLiteral("overline"));
  d.add(s.lineThrough, "text-decoration", QStringLiteral("line-through"));
  d.add(s.noDecoration, "text-decoration", QStringLiteral("none"));
  d.add(s.shadowOn, "text-shadow", s.shadow);
  // "Font"
  d.add(s.fontOn, "font-family", s.font);
  d.add(s.fontStyleOn, "font-style", s.fontStyle);
  // A keyword such as "large" is written as typed. A number gets its unit joined on, so "12" and
  // "pt" give "12pt".
  d.add(s.fontSizeOn, "font-size", s.fontSize + s.fontSizeUnit);
  d.add(s.fontWeightOn, "font-weight", s.fontWeight);
  d.add(s.colourOn, "color", s.colour);
  d.add(s.variantOn, "font-variant", s.variant);
  // "Tło": "Przeźroczyste" adds its declaration after the colour's own.
  d.add(s.backgroundColourOn, "background-color", s.backgroundColour);
  // This line needs both the colour box and "Przeźroczyste" ticked. "Przeźroczyste" alone writes
  // nothing.
  d.add(s.backgroundColourOn && s.transparent, "background-color", QStringLiteral("transparent"));
  d.add(s.backgroundImageOn, "background-image", s.backgroundImage);
  d.add(s.repeatOn, "background-repeat", s.repeat);
  // For example, "0", "%", "50" and "%" give "0% 50%".
  d.add(s.backgroundPositionOn, "background-position",
        s.positionX + s.positionXUnit + QLatin1Char(' ') + s.positionY + s.positionYUnit);
  // "Pozycja": the place is one line of three declarations.
  d.add(s.positionOn, "position",
        s.position + QStringLiteral("; top: ") + QString::number(s.top) + s.topUnit +
            QStringLiteral("; left: ") + QString::number(s.left) + s.leftUnit);
  // Unlike the other numbers here, z-index has no unit.
  d.add(s.zIndexOn, "z-index", QString::number(s.zIndex));
  d.add(s.visibilityOn, "visibility", s.visibility);
  d.add(s.widthOn, "width", s.width, s.widthUnit);
  d.add(s.heightOn, "height", s.height, s.heightUnit);
  // "Ramki"
  d.add(s.borderWidthOn, "border-width", s.borderWidth, s.borderWidthUnit);
  d.add(s.borderStyleOn, "border-style", s.borderStyle);
  d.add(s.borderColourOn, "border-color", s.borderColour);
  return d.text();
}

// For the attribute, a single declaration gives a blank, ` style="`, the declaration line, a blank
// and `"`, then CR LF.
QString buildStyle(const StyleSettings& s) {
  const QString declarations = buildStyleDeclarations(s);
  // The selector is used only for a declaration, and the attribute form ignores it.
  if (s.insertion == StyleSettings::Insertion::IntoTag)
    return QStringLiteral(" style=\"") + declarations + QStringLiteral(" \"\r\n");
  // Two CRs after the rule: a line end and an empty line in the editor.
  return QStringLiteral("<STYLE TYPE=\"text/css\">\r\n") + s.selector + QStringLiteral(" {") +
         declarations + QStringLiteral("}\r\r</STYLE>\r\n");
}
