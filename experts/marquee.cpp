/*
 * Writes the opening MARQUEE tag from MarqueeSettings, each ticked attribute in a fixed order, and
 * wraps a selection between that tag and kMarqueeEnd.
 */
#include "experts/marquee.h"

namespace {

QString number(int n) { return QString::number(n); }

}  // namespace

QString buildMarqueeStart(const MarqueeSettings& s) {
  // With only the default loop ticked the result is "<Marquee  loop=-1  >": the blank after the
  // name, loop's leading and trailing blanks, then the closing " >".
  QString text = QStringLiteral("<Marquee ");
  // The style text goes in as it is, with no blank added before the attributes that follow.
  if (s.styleOn) text += s.style;
  if (s.alignOn) text += QStringLiteral("align=") + s.align + QLatin1Char(' ');
  if (s.behaviorOn) text += QStringLiteral("behavior=") + s.behavior + QLatin1Char(' ');
  if (s.directionOn)
    text += s.directionLeft ? QStringLiteral("direction=left ") : QStringLiteral("direction=right ");
  if (s.amountOn) text += QStringLiteral("scrollamount=") + number(s.amount) + QLatin1Char(' ');
  if (s.marginsOn)
    text += QStringLiteral("hspace=") + number(s.hspace) + QStringLiteral(" vspace=") +
            number(s.vspace) + QLatin1Char(' ');
  // A blank after "=" and none after the colour, as the expert has always written it.
  if (s.colourOn) text += QStringLiteral("BGcolor= ") + s.colour;
  if (s.loopOn) text += QStringLiteral(" loop=") + number(s.loop) + QLatin1Char(' ');
  if (s.delayOn) text += QStringLiteral("scrolldelay=") + number(s.delay) + QLatin1Char(' ');
  if (s.heightOn)
    text += QStringLiteral("height=") + number(s.height) +
            (s.heightPercent ? QStringLiteral("% ") : QStringLiteral(" "));
  if (s.widthOn)
    text += QStringLiteral("width=") + number(s.width) +
            (s.widthPercent ? QStringLiteral("% ") : QStringLiteral(" "));
  if (s.scriptOn) text += s.script;
  return text + QStringLiteral(" >");
}

QString buildMarquee(const MarqueeSettings& settings, const QString& selection) {
  return buildMarqueeStart(settings) + selection + kMarqueeEnd;
}
