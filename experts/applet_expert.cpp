/*
 * Turns AppletSettings into the text of an APPLET element, and gives the code and name fields'
 * values from a chosen file path.
 */
#include "experts/applet_expert.h"

QString buildApplet(const AppletSettings& s) {
  QString text = QStringLiteral("<APPLET");
  // The lambda appends " name=value" only when its flag is true. The value is written as given,
  // without quotes or escaping.
  const auto add = [&text](bool on, const char* name, const QString& value) {
    if (on) text += QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + value;
  };
  add(s.codeOn, "code", s.code);
  add(s.codebaseOn, "codebase", s.codebase);
  add(s.altOn, "alt", s.alt);
  // Align needs both its box and a chosen entry. An empty text, such as the dialog's starting
  // choice, writes no attribute.
  add(s.alignOn && !s.align.isEmpty(), "align", s.align);
  add(s.heightOn, "height", s.height);
  add(s.widthOn, "width", s.width);
  add(s.hspaceOn, "hspace", s.hspace);
  add(s.vspaceOn, "vspace", s.vspace);
  add(s.nameOn, "name", s.name);
  text += QStringLiteral(" >");
  // Browsers take an applet's parameters from PARAM elements inside the APPLET element.
  if (s.parametersOn && !s.parameters.isEmpty()) {
    for (const AppletParameter& p : s.parameters)
      text += QStringLiteral("\r\n<PARAM name=\"") + p.name + QStringLiteral("\" value=\"") +
              p.value + QStringLiteral("\">");
    // This line break puts the closing tag on its own line after the last PARAM.
    text += QStringLiteral("\r\n");
  }
  return text + QStringLiteral("</APPLET>");
}

QString appletCodeFromPath(const QString& path) {
  // Either slash counts as a separator. For "a/b\Clock.class", '/' is at 1 and '\' at 3, so the
  // result is "Clock.class". With neither slash, both searches give -1 and mid(0) returns the
  // whole path.
  const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  return path.mid(slash + 1);
}

QString appletNameFromCode(const QString& code) {
  const qsizetype dot = code.lastIndexOf(QLatin1Char('.'));
  // "Clock.class" gives "Clock", while ".class", whose dot is at 0, is returned unchanged, so the
  // name is never empty unless the code is.
  return dot > 0 ? code.left(dot) : code;
}
