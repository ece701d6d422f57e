#pragma once
// The horizontal-line expert's text: an HR element that follows the selection.
#include <QString>

struct HorizontalLineSettings {
  bool alignOn = false;
  QString align;           // "center", "left", "right", or empty
  bool colourOn = false;
  QString colour;          // a colour name or #RRGGBB, written as it is
  bool shade = true;       // "Cień"; off writes noshade
  bool sizeOn = false;
  int size = 0;
  bool widthOn = false;
  int width = 0;
  bool widthPercent = false;  // "%" after the width (only with the width)

  bool operator==(const HorizontalLineSettings&) const = default;
};

// "<HR", then align, color, noshade, size, width in this order, then "> ".
QString buildHorizontalLine(const HorizontalLineSettings& settings);
