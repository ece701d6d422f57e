/*
 * Turns an AppletSession into HTML text. appletLine writes the opening APPLET element from the
 * description's folder, its first file and the ticked attributes. buildAppletCode adds one PARAM
 * line for each included parameter, then the closing tag and, when asked, an HTML and BODY frame,
 * and joins every line with CR LF. Quoted values pass through quoted, and a File parameter keeps
 * only its file name through fileNamePart.
 */
#include "ostrel/applet_code.h"

#include <QStringList>

namespace ostrel {

namespace {

const QChar kQuote = QLatin1Char('"');

// A value between double quotes: a double quote inside it would end the attribute early.
QString quoted(QString value) {
  value.replace(kQuote, QStringLiteral("&quot;"));
  return kQuote + value + kQuote;
}

QString appletLine(const AppletSession& session) {
  const AppletDescription& d = session.description();
  // codebase and code are written unquoted; files.value(0) gives an empty string when there are no
  // files.
  QString line = QStringLiteral("<APPLET codebase=") + d.dir + QStringLiteral(" code=") +
                 d.files.value(0);
  // Attribute order in the element differs from the order of the description.
  struct Written {
    AttributeIndex index;
    const char* prefix;
    bool quoted;
  };
  // Only alt is quoted, and each prefix starts with the space that separates it from the attribute
  // before.
  static const Written order[] = {
      {AttrAlt, " alt=", true},        {AttrAlign, " align=", false},
      {AttrHeight, " height=", false}, {AttrWidth, " width=", false},
      {AttrId, " ID=", false},         {AttrHspace, " hspace=", false},
      {AttrVspace, " vspace=", false}};
  for (const Written& w : order) {
    const AttributeSetting& a = session.attributes()[w.index];
    // An unticked attribute is left out, prefix and all.
    if (!a.ticked) continue;
    line += QLatin1String(w.prefix);
    line += w.quoted ? quoted(a.text) : a.text;
  }
  return line + QLatin1Char('>');
}

}  // namespace

QString fileNamePart(const QString& path) {
  // When there is no separator, cut stays -1 and mid(0) gives the whole path. For example,
  // "C:\a/b.class" cuts at the '/' at index 4 and gives "b.class".
  int cut = -1;
  for (QChar sep : {QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char(':')})
    cut = std::max(cut, static_cast<int>(path.lastIndexOf(sep)));
  return path.mid(cut + 1);
}

QString buildAppletCode(const AppletSession& session) {
  QStringList lines;
  if (session.addHtml()) lines << QStringLiteral("<HTML>") << QStringLiteral("<BODY>");
  lines << appletLine(session);
  const QList<ParamDescription>& params = session.description().params;
  for (int i = 0; i < params.size(); ++i) {
    if (!session.included(i)) continue;
    QString v = session.value(i);
    // A File parameter writes only the file name part of the path chosen.
    if (params[i].type == ParamType::File) v = fileNamePart(v);
    lines << QStringLiteral("<PARAM name=") + params[i].name + QStringLiteral(" value=") +
                 quoted(v) + QLatin1Char('>');
  }
  lines << QStringLiteral("</APPLET>");
  if (session.addHtml()) lines << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
  // The CR LF added after the join makes the last line end like the others.
  return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

}  // namespace ostrel
