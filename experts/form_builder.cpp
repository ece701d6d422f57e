/*
 * Builds the forms expert's HTML text. buildForm opens a FORM tag from the FormSettings, copies
 * the element list's own text unchanged, then adds a reset and a submit INPUT, and closes the form
 * between two comment lines. Attribute values go between double quotes as given.
 */
#include "experts/form_builder.h"

#include <QStringList>

#include "common/text_lines.h"
#include "experts/form_elements.h"

namespace forms {

namespace {

using textlines::kCrLf;

// Returns ` NAME="value"` with a leading space, so attributes can be chained straight after a tag
// name or after another attribute.
QString formAttribute(const char* name, const QString& value) {
  return QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + value +
         QLatin1Char('"');
}

// ALIGN is written only when alignOn is set. For example, RESET with "Zresetuj" and alignment off
// gives <INPUT TYPE="RESET" VALUE="Zresetuj"><BR> and CR LF.
QString button(const char* type, const QString& caption, bool alignOn, const QString& align) {
  return QStringLiteral("<INPUT TYPE=\"") + QLatin1String(type) + QLatin1Char('"') +
         formAttribute("VALUE", caption) + (alignOn ? formAttribute("ALIGN", align) : QString()) +
         QStringLiteral("><BR>") + kCrLf;
}

}  // namespace

// Built on the first call and shared after that; index 0, "_self", matches FormSettings' default
// target.
const QStringList& targets() {
  static const QStringList values = {QStringLiteral("_self"), QStringLiteral("_top"),
                                     QStringLiteral("_blank"), QStringLiteral("_parent")};
  return values;
}

QString buildForm(const FormSettings& s, const FormElementList& elements) {
  QString out = QStringLiteral("<!-- Formularz wstawiony z programu \"VORNA\"  -->") + kCrLf;
  out += QStringLiteral("<FORM");
  // When plain text is chosen, enctype comes before ACTION.
  if (s.plainText) out += formAttribute("enctype", QStringLiteral("text/plain"));
  // An empty address still gives ACTION="mailto:".
  out += formAttribute("ACTION", QStringLiteral("mailto:") + s.address);
  out += formAttribute("METHOD", s.post ? QStringLiteral("POST") : QStringLiteral("GET"));
  if (s.targetOn) out += formAttribute("TARGET", s.target);
  out += QStringLiteral("><BR>") + kCrLf;
  out += elements.text();
  out += button("RESET", s.resetCaption, s.resetAlignOn, s.resetAlign);
  out += button("SUBMIT", s.submitCaption, s.submitAlignOn, s.submitAlign);
  out += QStringLiteral("</FORM>") + kCrLf;
  out += QStringLiteral("<!-- Koniec formularza -->") + kCrLf;
  return out;
}

}  // namespace forms
