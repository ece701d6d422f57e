/*
 * Assembles the A element's text from LinkSettings; only ticked parts are written, in a fixed
 * order.
 */
#include "experts/link_expert.h"

namespace {

QString attribute(const QString& name, const QString& value) {
  // Gives ' href="x.htm" ', so a tag with only an address and the content "hi" reads <A
  // href="x.htm" >hi</A>.
  return QLatin1Char(' ') + name + QStringLiteral("=\"") + value + QStringLiteral("\" ");
}

}  // namespace

QString buildLink(const LinkSettings& s) {
  QString text = QStringLiteral("<A");
  if (s.addressOn) text += attribute(QStringLiteral("href"), s.address);
  if (s.nameOn) text += attribute(QStringLiteral("name"), s.name);
  if (s.targetOn) text += attribute(QStringLiteral("target"), s.target);
  if (s.scriptOn) text += QLatin1Char(' ') + s.script;
  if (s.styleOn) text += QLatin1Char(' ') + s.style;
  return text + QLatin1Char('>') + s.content + QStringLiteral("</A>");
}
