/*
 * Builds the HTML text of each form field kind and keeps the ordered list of the fields the forms
 * expert has chosen. Each class's text() starts from the tag opening its constructor gives to
 * TCForm, then adds one attribute per property; an optional attribute is added only when its On
 * flag is set. Values are inserted exactly as held. Kinds that share a base (radio with check box,
 * password with short text) differ only in the TYPE passed to the protected constructor.
 * FormElementList owns the elements through unique_ptr, creates them through forms::makeElement
 * and joins their texts in order.
 */
#include "experts/form_elements.h"

namespace {

// Opens an INPUT tag without closing it: type "Button" gives <INPUT TYPE="Button". The closing >
// comes from kEnd or from the element's own ending.
QString inputStart(const QString& type) {
  return QStringLiteral("<INPUT TYPE=\"") + type + QLatin1Char('"');
}

// An attribute whose value is written in double quotes (NAME, VALUE, SRC, ALIGN, TITLE).
QString quotedAttribute(const char* name, const QString& value) {
  // Example: ("NAME", "pole") gives ' NAME="pole"'. The leading space lets attributes be appended
  // one after another, and the value goes in as it is.
  return QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + value +
         QLatin1Char('"');
}

// An attribute whose value is written bare (the numbers and WRAP).
QString bare(const char* name, const QString& value) {
  // Example: ("SIZE", "20") gives ' SIZE=20'.
  return QLatin1Char(' ') + QLatin1String(name) + QLatin1Char('=') + value;
}

// Off gives an empty string even when an alignment text is held, so a chosen value is kept in the
// element but not written.
QString align(bool on, const QString& text) {
  return on ? quotedAttribute("ALIGN", text) : QString();
}

// Closes the tag, then adds a line break and a line feed; every INPUT kind uses it except the
// hidden field.
const QString kEnd = QStringLiteral("><BR>\n");

}  // namespace

TFButton::TFButton() : TCForm(kFormButton, inputStart(QStringLiteral("Button"))) {}

// With the defaults this gives <INPUT TYPE="Button" NAME="wpisz_nazwe" VALUE="wpisz_napis"><BR>
// followed by LF.
QString TFButton::text() const {
  return tagStart() + quotedAttribute("NAME", name) + quotedAttribute("VALUE", value) + align(alignOn, alignText) +
         kEnd;
}

TFCheckbox::TFCheckbox() : TFCheckbox(kFormCheckbox, QStringLiteral("Checkbox")) {}
TFCheckbox::TFCheckbox(int kind, const QString& type) : TCForm(kind, inputStart(type)) {}

// Shared by the check box and the radio button: checked=true comes after the alignment, and only
// when selected is set.
QString TFCheckbox::text() const {
  return tagStart() + quotedAttribute("NAME", name) + quotedAttribute("VALUE", value) + align(alignOn, alignText) +
         (selected ? QStringLiteral(" checked=true") : QString()) + kEnd;
}

TFRadio::TFRadio() : TFCheckbox(kFormRadio, QStringLiteral("Radio")) {}

TFTekst::TFTekst() : TFTekst(kFormText, QStringLiteral("Text")) {}
TFTekst::TFTekst(int kind, const QString& type) : TCForm(kind, inputStart(type)) {}

// MAXLENGTH comes before SIZE, and each is written bare only when its flag is on. For example,
// maxlength "10" gives MAXLENGTH=10.
QString TFTekst::text() const {
  return tagStart() + quotedAttribute("NAME", name) + quotedAttribute("VALUE", value) + align(alignOn, alignText) +
         (maxlengthOn ? bare("MAXLENGTH", maxlength) : QString()) +
         (sizeOn ? bare("SIZE", size) : QString()) + kEnd;
}

TFHaslo::TFHaslo() : TFTekst(kFormPassword, QStringLiteral("Password")) {}

TFHidden::TFHidden() : TCForm(kFormHidden, inputStart(QStringLiteral("Hidden"))) {}

QString TFHidden::text() const {
  // Unlike the other INPUT kinds, it has no alignment and ends with >\n, without <BR>.
  return tagStart() + quotedAttribute("NAME", name) + quotedAttribute("VALUE", value) + QStringLiteral(">\n");
}

TFImage::TFImage() : TCForm(kFormImage, inputStart(QStringLiteral("Image"))) {}

QString TFImage::text() const {
  return tagStart() + quotedAttribute("NAME", name) + quotedAttribute("VALUE", value) + quotedAttribute("SRC", source) +
         align(alignOn, alignText) + kEnd;
}

TFFile::TFFile() : TCForm(kFormFile, inputStart(QStringLiteral("File"))) {}

QString TFFile::text() const {
  return tagStart() + quotedAttribute("NAME", name) + align(alignOn, alignText) + kEnd;
}

TFLongtx::TFLongtx() : TCForm(kFormLongText, QStringLiteral("<TEXTAREA")) {}

QString TFLongtx::text() const {
  // There is no NAME attribute. The start text sits on its own lines between the opening and
  // closing tags, so the result always ends with "\n</TEXTAREA><BR>\n".
  return tagStart() + (rowsOn ? bare("ROWS", rows) : QString()) +
         (colsOn ? bare("COLS", cols) : QString()) + (wrapOn ? bare("WRAP", wrap) : QString()) +
         (titleOn ? quotedAttribute("TITLE", title) : QString()) + align(alignOn, alignText) +
         QStringLiteral(">\n") + startText + QStringLiteral("\n</TEXTAREA><BR>\n");
}

TFLista::TFLista() : TCForm(kFormList, QStringLiteral("<SELECT")) {}

QString TFLista::text() const {
  QString out = tagStart() + (multiple ? QStringLiteral(" MULTIPLE") : QString()) +
                (sizeOn ? bare("SIZE", size) : QString()) +
                (titleOn ? quotedAttribute("TITLE", title) : QString()) + align(alignOn, alignText) +
                QStringLiteral(">\n");
  // Each option line is written as held, one per line; an empty list gives a SELECT with no
  // options.
  for (const QString& line : options) out += line + QLatin1Char('\n');
  return out + QStringLiteral("</SELECT><BR>\n");
}

namespace forms {

std::unique_ptr<TCForm> makeElement(int kind) {
  switch (kind) {
    case kFormButton: return std::make_unique<TFButton>();
    case kFormCheckbox: return std::make_unique<TFCheckbox>();
    case kFormRadio: return std::make_unique<TFRadio>();
    case kFormText: return std::make_unique<TFTekst>();
    case kFormPassword: return std::make_unique<TFHaslo>();
    case kFormHidden: return std::make_unique<TFHidden>();
    case kFormImage: return std::make_unique<TFImage>();
    case kFormFile: return std::make_unique<TFFile>();
    case kFormLongText: return std::make_unique<TFLongtx>();
    case kFormList: return std::make_unique<TFLista>();
    default: return nullptr;
  }
}

QString buttonCaption(int kind) {
  static const QStringList captions = {
      QStringLiteral("Przycisk"),    QStringLiteral("Pole zaznaczenia"),
      QStringLiteral("Pole grupowe"), QStringLiteral("Tekst krótki"),
      QStringLiteral("Pole hasła"),  QStringLiteral("Pole ukryte"),
      QStringLiteral("Obrazek"),     QStringLiteral("Plik"),
      QStringLiteral("Tekst długi"), QStringLiteral("Lista rozwijana"),
  };
  // QStringList::value gives an empty string for a kind outside 0 to 9, so an unknown kind gets an
  // empty caption.
  return captions.value(kind);
}

QString listCaption(int kind) {
  // The password's list entry reads differently from its button.
  return kind == kFormPassword ? QStringLiteral("Pola hasła") : buttonCaption(kind);
}

const QStringList& alignments() {
  static const QStringList values = {
      QStringLiteral("left"),     QStringLiteral("center"),    QStringLiteral("right"),
      QStringLiteral("justify"),  QStringLiteral("top"),       QStringLiteral("middle"),
      QStringLiteral("bottom"),   QStringLiteral("absmiddle"), QStringLiteral("absbottom"),
      QStringLiteral("texttop"),  QStringLiteral("baseline"),
  };
  return values;
}

const QStringList& wrapValues() {
  static const QStringList values = {QStringLiteral("OFF"), QStringLiteral("VIRTUAL"),
                                     QStringLiteral("PHYSICAL")};
  return values;
}

QString optionLine(const QString& description) {
  return QStringLiteral("<OPTION>") + description;
}

// Drops eight characters, the length of "<OPTION>", so "<OPTION>Opcja1" gives "Opcja1". The prefix
// is not checked: a line not made by optionLine still loses its first eight characters, and a
// shorter line gives an empty string.
QString optionForEditing(const QString& line) { return line.mid(8); }

}  // namespace forms

TCForm* FormElementList::at(int index) const {
  // An index out of range gives null instead of reaching into the vector.
  if (index < 0 || index >= count()) return nullptr;
  return m_elements[size_t(index)].get();
}

TCForm* FormElementList::append(int kind) {
  std::unique_ptr<TCForm> element = forms::makeElement(kind);
  // An unknown kind leaves the list unchanged.
  if (!element) return nullptr;
  m_elements.push_back(std::move(element));
  return m_elements.back().get();
}

void FormElementList::remove(int index) {
  if (index < 0 || index >= count()) return;
  // Erasing destroys the element, so any pointer to it taken from at or append is no longer valid.
  m_elements.erase(m_elements.begin() + index);
}

QString FormElementList::text() const {
  QString out;
  // Each element text ends with LF, so every element starts on a line of its own.
  for (const auto& element : m_elements) out += element->text();
  return out;
}
