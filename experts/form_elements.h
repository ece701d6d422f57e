#pragma once
// The fields of a form as the forms expert holds them: one record per field, of ten kinds, each
// with its own properties and its own text. Texts and numbers are held exactly as typed and
// written unchanged; every element text ends with a single line feed.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The ten kinds, in the order of the expert's buttons.
enum FormElementKind {
  kFormButton = 0,
  kFormCheckbox = 1,
  kFormRadio = 2,
  kFormText = 3,
  kFormPassword = 4,
  kFormHidden = 5,
  kFormImage = 6,
  kFormFile = 7,
  kFormLongText = 8,
  kFormList = 9,
};
constexpr int kFormElementKinds = 10;

// The base of every element: its kind and the opening of its tag.
class TCForm {
public:
  virtual ~TCForm() = default;
  int kind() const { return m_kind; }
  const QString& tagStart() const { return m_tagStart; }
  // The element's text in the form, ending with LF.
  virtual QString text() const = 0;

protected:
  TCForm(int kind, QString tagStart) : m_kind(kind), m_tagStart(std::move(tagStart)) {}

private:
  int m_kind;
  QString m_tagStart;
};

// Kind 0, "Przycisk".
class TFButton : public TCForm {
public:
  TFButton();
  QString text() const override;

  QString name = QStringLiteral("wpisz_nazwe");
  QString value = QStringLiteral("wpisz_napis");
  QString alignText;
  bool alignOn = false;
};

// Kind 1, "Pole zaznaczenia".
class TFCheckbox : public TCForm {
public:
  TFCheckbox();
  QString text() const override;

  QString name = QStringLiteral("wpisz_nazwe");
  QString value = QStringLiteral("wpisz_napis");
  bool selected = false;
  bool alignOn = false;
  QString alignText;

protected:
  TFCheckbox(int kind, const QString& type);
};

// Kind 2, "Pole grupowe": a check box's fields for a radio button.
class TFRadio : public TFCheckbox {
public:
  TFRadio();
};

// Kind 3, "Tekst krótki".
class TFTekst : public TCForm {
public:
  TFTekst();
  QString text() const override;

  QString name = QStringLiteral("wpisz_nazwe");
  QString value = QStringLiteral("wpisz_napis");
  bool maxlengthOn = false;
  QString maxlength = QStringLiteral("0");
  bool sizeOn = false;
  QString size = QStringLiteral("0");
  bool alignOn = false;
  QString alignText;

protected:
  TFTekst(int kind, const QString& type);
};

// Kind 4, "Pole hasła": a short text's fields for a password.
class TFHaslo : public TFTekst {
public:
  TFHaslo();
};

// Kind 5, "Pole ukryte".
class TFHidden : public TCForm {
public:
  TFHidden();
  QString text() const override;

  QString name = QStringLiteral("wpisz_nazwe");
  QString value = QStringLiteral("wpisz_napis");
};

// Kind 6, "Obrazek": a picture that sends the form.
class TFImage : public TCForm {
public:
  TFImage();
  QString text() const override;

  QString name = QStringLiteral("wpisz_nazwe");
  QString value = QStringLiteral("wpisz_napis");
  bool alignOn = false;
  QString alignText;
  QString source = QStringLiteral("Podaj_adres");
};

// Kind 7, "Plik".
class TFFile : public TCForm {
public:
  TFFile();
  QString text() const override;

  QString name = QStringLiteral("wpisz_nazwe");
  bool alignOn = false;
  QString alignText;
};

// Kind 8, "Tekst długi": a TEXTAREA; it has no name.
class TFLongtx : public TCForm {
public:
  TFLongtx();
  QString text() const override;

  bool rowsOn = false;
  QString rows;
  bool colsOn = false;
  QString cols;
  bool wrapOn = false;
  QString wrap;
  bool titleOn = false;
  QString title;
  // The text the field starts with; its line breaks are kept as they are.
  QString startText = QStringLiteral("Hej!\nNapisz tu coś o sobie!");
  bool alignOn = false;
  QString alignText;
};

// Kind 9, "Lista rozwijana": a SELECT; it has no name.
class TFLista : public TCForm {
public:
  TFLista();
  QString text() const override;

  bool multiple = false;
  bool sizeOn = false;
  QString size;
  bool titleOn = false;
  QString title;
  QStringList options = {QStringLiteral("<OPTION>Opcja1")};
  bool alignOn = false;
  QString alignText;
};

namespace forms {

// A new element of a kind (0 to 9) with its defaults; null for any other number.
std::unique_ptr<TCForm> makeElement(int kind);
// The caption of a kind's button, and of its entries in the list of chosen elements.
QString buttonCaption(int kind);
QString listCaption(int kind);

// The eleven alignment values offered everywhere in the forms expert.
const QStringList& alignments();
// The values of the long text's "Zawijanie wierszy".
const QStringList& wrapValues();

// The options of a list are lines "<OPTION>" + description.
QString optionLine(const QString& description);
// What "Zmień" offers for editing: the line without its first eight characters.
QString optionForEditing(const QString& line);

}  // namespace forms

// The chosen elements in the order of the form; deleting an entry destroys its element.
class FormElementList {
public:
  int count() const { return int(m_elements.size()); }
  TCForm* at(int index) const;
  // Appends a new element of the kind with its defaults; returns it (null for an unknown kind).
  TCForm* append(int kind);
  // Destroys the element at the index; an index out of range does nothing.
  void remove(int index);
  // The element texts in order.
  QString text() const;

private:
  std::vector<std::unique_ptr<TCForm>> m_elements;
};
