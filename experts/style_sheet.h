#pragma once
// The style editor's text: CSS declarations from the properties that are switched on, written
// either as a style attribute for the tag being written or as a STYLE element with one rule.
#include <QColor>
#include <QString>
#include <QStringList>

// The unit lists: "%", "cm", "px", "em", "ex", "pt", "in", "pc".
const QStringList& styleUnits();

struct StyleSettings {
  enum class Insertion { IntoTag, Declaration };

  // "Tło"
  bool backgroundColourOn = false;
  QColor backgroundColour = Qt::white;
  bool transparent = false;  // a second background-color declaration after the colour
  bool backgroundImageOn = false;
  QString backgroundImage;
  bool repeatOn = false;
  QString repeat;
  bool backgroundPositionOn = false;
  QString positionX = QStringLiteral("0");
  QString positionXUnit = QStringLiteral("%");
  QString positionY = QStringLiteral("0");
  QString positionYUnit = QStringLiteral("%");

  // "Pozycja"
  bool positionOn = false;
  QString position = QStringLiteral("absolute");
  int top = 0;
  QString topUnit;
  int left = 0;
  QString leftUnit;
  bool zIndexOn = false;
  int zIndex = 0;
  bool visibilityOn = false;
  QString visibility;
  bool widthOn = false;
  int width = 0;
  QString widthUnit;
  bool heightOn = false;
  int height = 0;
  QString heightUnit;

  // "Font"
  bool fontOn = false;
  QString font;
  bool fontStyleOn = false;
  QString fontStyle;
  bool fontSizeOn = false;
  QString fontSize;
  QString fontSizeUnit;
  bool fontWeightOn = false;
  QString fontWeight;
  bool colourOn = false;
  QColor colour = Qt::black;
  bool variantOn = false;
  QString variant;

  // "Tekst"
  bool wordSpacingOn = false;
  int wordSpacing = 0;
  QString wordSpacingUnit;
  bool letterSpacingOn = false;
  int letterSpacing = 0;
  QString letterSpacingUnit;
  bool indentOn = false;
  int indent = 0;
  QString indentUnit;
  bool alignOn = false;
  QString align = QStringLiteral("center");
  bool verticalAlignOn = false;
  QString verticalAlign;
  bool transformOn = false;
  QString transform;
  bool whiteSpaceOn = false;
  QString whiteSpace;
  bool blink = false;
  bool underline = false;
  bool overline = false;
  bool lineThrough = false;
  bool noDecoration = false;
  bool shadowOn = false;
  QColor shadow = Qt::white;

  // "Ramki"
  bool borderWidthOn = false;
  int borderWidth = 0;
  QString borderWidthUnit;
  bool borderStyleOn = false;
  QString borderStyle;
  bool borderColourOn = false;
  QColor borderColour = Qt::white;

  // "Opcje"
  Insertion insertion = Insertion::IntoTag;
  QString selector;

  bool operator==(const StyleSettings&) const = default;
};

// One line per switched-on property: a blank, the name, ": ", the value, ";" and CR LF, page by
// page in the order "Tekst", "Font", "Tło", "Pozycja", "Ramki".
QString buildStyleDeclarations(const StyleSettings& settings);

// The whole result: ` style="DECLARATIONS "` and CR LF, or a STYLE element of type text/css
// holding `SELECTOR {DECLARATIONS}`.
QString buildStyle(const StyleSettings& settings);
