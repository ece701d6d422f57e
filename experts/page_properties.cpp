/*
 * Builds the HTML text of the page properties expert from a PageSettings value. buildPageHead
 * concatenates the parts in a fixed order: the HTML and HEAD start, the META lines, the BODY start
 * tag with its attributes, and the BGSOUND line. Each part is written only when its On flag is
 * set, and its text is inserted as given. buildPage then puts the selection between that head and
 * the closing BODY and HTML tags.
 */
#include "experts/page_properties.h"

#include "common/text_lines.h"

namespace {

using textlines::kCrLf;

// Wraps the text in double quotes as it is; quotes inside the text are left unchanged.
QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

QString metaName(const char* name, const QString& content) {
  return QStringLiteral("<META NAME=") + quoted(QLatin1String(name)) + QStringLiteral(" CONTENT=") +
         quoted(content) + QLatin1Char('>') + kCrLf;
}

}  // namespace

QString buildPageHead(const PageSettings& s) {
  QString t = QStringLiteral("<HTML>\r\n<HEAD>\r\n<META name=\"generator\" content=\"VORNA\">\r\n");
  if (s.charsetOn)
    t += QStringLiteral("<META http-equiv=\"Content-type\" content=\"text/html; charset=") +
         s.charset + QStringLiteral("\">") + kCrLf;
  if (s.authorOn) t += metaName("Author", s.author);
  if (s.keywordsOn) t += metaName("KeyWords", s.keywords);
  // With delayOn, delay "20" and address "a.htm", this gives CONTENT="20; URL=a.htm". Without
  // delayOn it gives CONTENT="URL=a.htm".
  if (s.refreshOn) {
    t += QStringLiteral("<META HTTP-EQUIV=\"refresh\" CONTENT=\"");
    if (s.delayOn) t += s.delay + QStringLiteral("; ");
    t += QStringLiteral("URL=") + s.address + QStringLiteral("\">") + kCrLf;
  }
  if (s.descriptionOn) t += metaName("Description", s.description);
  // The BODY tag is opened here and closed further down. Each attribute in between ends with CR
  // LF, so the tag spans several lines.
  t += QStringLiteral("</HEAD>\r\n<BODY ");
  if (s.backgroundOn) t += QStringLiteral("Background=") + s.background + kCrLf;
  if (s.backgroundColourOn)
    t += QStringLiteral("BGColor=") + quoted(s.backgroundColour) + QLatin1Char(' ') + kCrLf;
  if (s.textColourOn) t += QStringLiteral("Text=") + quoted(s.textColour) + QLatin1Char(' ') + kCrLf;
  if (s.watermark) t += QStringLiteral("BGproperties=fixed") + kCrLf;
  if (s.linkColoursOn) {
    t += QStringLiteral(" alink=") + quoted(s.activeLink) + kCrLf;
    t += QStringLiteral(" link=") + quoted(s.link) + QStringLiteral(" vlink=") +
         quoted(s.visitedLink) + QLatin1Char(' ') + kCrLf;
  }
  // Unlike the other attributes, the margins get no line end; the closing ">" or the script
  // follows directly.
  if (s.marginsOn)
    t += QStringLiteral(" Leftmargin= ") + QString::number(s.leftMargin) +
         QStringLiteral(" topmargin= ") + QString::number(s.topMargin);
  // The panel's text keeps every line end of its own, the last one too; this one follows it.
  if (s.scriptOn) t += s.script + kCrLf;
  if (s.styleOn) t += s.style;
  t += QStringLiteral(">") + kCrLf;
  // The loop value is written unquoted, so the default gives loop=-1.
  if (s.soundOn)
    t += QStringLiteral("<BGSOUND src=") + quoted(s.sound) + QStringLiteral(" loop=") + s.loop +
         QStringLiteral(" >") + kCrLf;
  return t;
}

QString buildPage(const PageSettings& s, const QString& selection) {
  return buildPageHead(s) + selection + QStringLiteral("</BODY>\r\n</HTML>");
}
