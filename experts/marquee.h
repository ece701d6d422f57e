#pragma once
// The marquee expert's text: a MARQUEE element around the selection.
#include <QString>

struct MarqueeSettings {
  bool alignOn = false;
  QString align;               // "center", "left", "right", or typed
  bool behaviorOn = false;
  QString behavior;            // "scroll", "slide", "alternate", or typed
  bool directionOn = false;
  bool directionLeft = false;  // "w lewo"; otherwise "w prawo"
  bool amountOn = false;
  int amount = 0;              // "Odległość"
  bool marginsOn = false;
  int hspace = 0;              // "lewy:"
  int vspace = 0;              // "górny:"
  bool colourOn = false;
  QString colour = QStringLiteral("kolor");  // a colour name or #RRGGBB, written as it is
  bool loopOn = true;
  int loop = -1;
  // The delay, height and width of the scrolling area.
  bool delayOn = false;
  int delay = -1;
  bool heightOn = false;
  int height = 0;
  bool heightPercent = false;
  bool widthOn = false;
  int width = 0;
  bool widthPercent = false;
  // The panels' texts, each line followed by CR LF.
  bool styleOn = false;
  QString style = QStringLiteral("\r\n\r\n\r\n\r\n\r\nstyle=\" \"\r\n");
  bool scriptOn = false;
  QString script = QStringLiteral("\r\n\r\n\r\n\r\n\r\n\r\n\r\n");

  bool operator==(const MarqueeSettings&) const = default;
};

// "<Marquee ", the style text, the ticked attributes, the script text, " >".
QString buildMarqueeStart(const MarqueeSettings& settings);
inline const QString kMarqueeEnd = QStringLiteral("</MARQUEE>");
// The selection wrapped in the element.
QString buildMarquee(const MarqueeSettings& settings, const QString& selection);
