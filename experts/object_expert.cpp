/*
 * Builds the text of one start tag from an ObjectSettings value, an OBJECT tag or an EMBED tag as
 * objectPage selects. Each ticked attribute is appended in a fixed order; unticked ones are left
 * out.
 */
#include "experts/object_expert.h"

namespace {

// Only standby, codebase, type and codetype go through this on the OBJECT tag; the other values
// are written bare.
QString quotedValue(const QString& value) { return QLatin1Char('"') + value + QLatin1Char('"'); }

QString buildObjectTag(const ObjectSettings& s) {
  QString text = QStringLiteral("<OBJECT ");
  const auto add = [&text](bool on, const char* name, const QString& value) {
    // Each attribute ends with a space, so the closing " >" leaves two spaces. For example, align
    // LEFT and height 50 give "<OBJECT align=LEFT height=50  >".
    if (on) text += QLatin1String(name) + QLatin1Char('=') + value + QLatin1Char(' ');
  };
  add(s.alignOn, "align", s.align);
  add(s.heightOn, "height", s.height);
  add(s.widthOn, "width", s.width);
  add(s.borderOn, "border", s.border);
  add(s.standbyOn, "standby", quotedValue(s.standby));
  add(s.vspaceOn, "vspace", s.vspace);
  add(s.hspaceOn, "hspace", s.hspace);
  add(s.codebaseOn, "codebase", quotedValue(s.codebase));
  add(s.typeOn, "type", quotedValue(s.type));
  add(s.codetypeOn, "codetype", quotedValue(s.codetype));
  add(s.classidOn, "classid", s.classid);
  add(s.dataOn, "data", s.data);
  add(s.nameOn, "name", s.name);
  // Script and style text are put inside the start tag as they are, the script followed by a
  // newline.
  if (s.scriptOn) text += s.script + QLatin1Char('\n');
  if (s.styleOn) text += s.style;
  return text + QStringLiteral(" >");
}

QString buildEmbedTag(const ObjectSettings& s) {
  QString text = QStringLiteral("<EMBED");
  const auto add = [&text](bool on, const char* name, const QString& value) {
    // Here the space comes before each attribute, so '>' follows the last value directly.
    if (on) text += QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + value;
  };
  add(s.embedSrcOn, "src", quotedValue(s.embedSrc));
  add(s.embedNameOn, "name", quotedValue(s.embedName));
  add(s.embedHeightOn, "height", QString::number(s.embedHeight));
  add(s.embedWidthOn, "width", QString::number(s.embedWidth));
  add(s.embedBorderOn, "border", QString::number(s.embedBorder));
  add(s.embedAlignOn, "align", quotedValue(s.embedAlign));
  // With music on, all three flags are always written as quoted "true" or "false". With autostart
  // alone ticked the tag gets autostart="true" hidden="false" loop="false". With music off none of
  // them appears.
  if (s.music) {
    const auto flag = [](bool on) { return on ? QStringLiteral("\"true\"") : QStringLiteral("\"false\""); };
    add(true, "autostart", flag(s.autostart));
    add(true, "hidden", flag(s.hidden));
    add(true, "loop", flag(s.loop));
  }
  return text + QLatin1Char('>');
}

}  // namespace

QString buildObject(const ObjectSettings& s) {
  return s.objectPage ? buildObjectTag(s) : buildEmbedTag(s);
}
