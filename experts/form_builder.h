#pragma once
// The forms expert's text: a FORM that mails its data to an address, its fields, and a reset and
// a submit button, between two comment lines. The form's own lines end with CR LF, the fields'
// texts with LF.
#include <QString>

class FormElementList;

// The settings of the tab "Właściwości formularza".
struct FormSettings {
  QString address = QStringLiteral("Wpisz adres pocztowy");
  bool post = true;            // "Metoda": "Post", else "Get"
  bool targetOn = false;       // "Okno docelowe"
  QString target = QStringLiteral("_self");
  bool plainText = false;      // "Wysyłaj jako plain tekst"
  QString resetCaption = QStringLiteral("Zresetuj");
  bool resetAlignOn = false;
  QString resetAlign;
  QString submitCaption = QStringLiteral("Wyślij dane");
  bool submitAlignOn = false;
  QString submitAlign;

  bool operator==(const FormSettings&) const = default;
};

namespace forms {

// The target windows offered by "Okno docelowe", in order.
const QStringList& targets();

// The whole form; the address always follows "mailto:".
QString buildForm(const FormSettings& settings, const FormElementList& elements);

}  // namespace forms
