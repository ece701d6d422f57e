/*
 * The forms expert window has four pages: the form's properties, the element editor, the generated
 * code and the description. The rows of the "Wybrane" list match m_elements one for one. Adding,
 * removing and selecting always change both at the same row. Selecting a row runs the loaders of
 * that kind's property page and shows it. Each control then writes straight into the current
 * element through writable<E>(). writableElement gives null while a page is loading and after a
 * removal, so those writes are dropped. The code tab calls formText each time it is shown.
 */
#include "experts/form_dialog.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <vector>

#include "app/html_lexer.h"
#include "common/prompter.h"
#include "experts/expert_host.h"
#include "experts/image_picker.h"
#include "experts/expert_controls.h"

// A property page: its controls in a grid, and how each control is filled from an element.
struct FormDialog::Page {
  // Created as a child of m_pane, which owns it; the Page struct itself is owned by m_pages.
  QWidget* widget = nullptr;
  QGridLayout* grid = nullptr;
  // The next free grid row. Code that places widgets in the grid directly must advance it itself.
  int row = 0;
  // One loader per control, run in the order the controls were added.
  std::vector<std::function<void(const TCForm&)>> loaders;

  void load(const TCForm& element) const {
    for (const auto& loader : loaders) loader(element);
  }
  // Puts a row of a caption control and a value control.
  void addRow(QWidget* caption, QWidget* value) {
    // A null caption leaves column 0 of the row empty, and the row still advances.
    if (caption) grid->addWidget(caption, row, 0);
    if (value) grid->addWidget(value, row, 1);
    ++row;
  }
  // For a value made of several widgets, such as a line edit with a "..." button.
  void addRow(QWidget* caption, QLayout* value) {
    grid->addWidget(caption, row, 0);
    grid->addLayout(value, row, 1);
    ++row;
  }
};

namespace {

// Added to m_pane before any property page, so the pane shows it until an element is selected.
const QString kIntroduction = QStringLiteral(
    "Opis Eksperta Formularzy\n"
    "Z lewej strony znajduje się lista elementów\n"
    "formularza, które możesz wstawić na stronę.\n"
    "Kliknij na wybranym elemencie, a zostanie on\n"
    "dodany do listy wybranych elementów.\n"
    "Z prawej strony umieszczony jest wykaz\n"
    "właściwości wybranego elementu\n"
    " - możesz je w prosty sposób zmieniać.\n"
    "Wpisz tylko wymagane parametry i gotowe.");

// The titles of the property pages, by kind.
const char* const kPageTitles[kFormElementKinds] = {
    "Przycisk",       "Pole zaznaczenia", "Pole grupowe", "Tekst krótki",
    "Pole wpisywania hasła", "Pole ukryte", "Obrazek",    "Plik",
    "Tekst długi  [ Wieloliniowy ]", "Lista rozwijana"};

// Editable lists accept text that is not among the items; fixed lists do not.
QComboBox* choiceList(const QStringList& items, const QString& name, QWidget* parent,
                      bool editable = false) {
  return experts::namedList(name, items, editable, parent);
}

// Known text selects its entry. An editable list shows unknown text as typed, e.g. a frame name
// "ramka1" in the target list. A fixed list given unknown text gets index -1, which means no entry
// and empty current text.
void showInList(QComboBox* list, const QString& text) {
  const int index = list->findText(text);
  if (index >= 0 || !list->isEditable())
    list->setCurrentIndex(index);
  else
    list->setEditText(text);
}

// With autoDefault off, these buttons do not turn into the default button when they take focus.
QPushButton* button(const QString& caption, const QString& name, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

// A small picture of each kind for the list of chosen elements.
QIcon kindIcon(int kind) {
  // Drawn at 32×32; the list shows it scaled to 16 in the small and list views. A kind outside the
  // known cases gives a fully transparent icon.
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(40, 60, 110);
  const QColor paper(250, 250, 245);
  p.setPen(QPen(ink, 2));
  p.setBrush(paper);
  QFont font;
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  // The input-box shape shared by the text, password, hidden and list icons.
  const QRectF field(3, 9, 26, 14);
  switch (kind) {
    case kFormButton:
      p.setBrush(QColor(215, 220, 230));
      p.drawRoundedRect(QRectF(2, 8, 28, 16), 4, 4);
      p.drawText(QRectF(2, 8, 28, 16), Qt::AlignCenter, QStringLiteral("OK"));
      break;
    case kFormCheckbox:
      p.drawRect(QRectF(6, 6, 20, 20));
      p.drawPolyline(QPolygonF({QPointF(10, 16), QPointF(14, 21), QPointF(22, 10)}));
      break;
    case kFormRadio:
      p.drawEllipse(QRectF(6, 6, 20, 20));
      p.setBrush(ink);
      p.drawEllipse(QRectF(12, 12, 8, 8));
      break;
    case kFormText:
      p.drawRect(field);
      p.drawText(field.adjusted(3, 0, 0, 0), Qt::AlignVCenter, QStringLiteral("ab"));
      break;
    case kFormPassword:
      p.drawRect(field);
      p.drawText(field, Qt::AlignCenter, QStringLiteral("***"));
      break;
    case kFormHidden:
      p.setPen(QPen(ink, 2, Qt::DotLine));
      p.setBrush(Qt::NoBrush);
      p.drawRect(field);
      break;
    case kFormImage: {
      p.drawRect(QRectF(3, 5, 26, 22));
      QPainterPath hills;
      hills.moveTo(4, 26);
      hills.lineTo(12, 14);
      hills.lineTo(18, 21);
      hills.lineTo(22, 17);
      hills.lineTo(28, 26);
      p.setBrush(QColor(90, 150, 90));
      p.drawPath(hills);
      p.setBrush(QColor(230, 180, 40));
      p.setPen(Qt::NoPen);
      p.drawEllipse(QRectF(20, 8, 6, 6));
      break;
    }
    case kFormFile:
      p.drawPolygon(QPolygonF({QPointF(7, 3), QPointF(20, 3), QPointF(26, 9), QPointF(26, 29),
                               QPointF(7, 29)}));
      p.drawLine(QPointF(11, 14), QPointF(22, 14));
      p.drawLine(QPointF(11, 19), QPointF(22, 19));
      p.drawLine(QPointF(11, 24), QPointF(19, 24));
      break;
    case kFormLongText:
      p.drawRect(QRectF(3, 3, 26, 26));
      // Draws three text lines at y 9, 14 and 19.
      for (int y = 9; y <= 23; y += 5) p.drawLine(QPointF(7, y), QPointF(y == 23 ? 17 : 25, y));
      break;
    case kFormList:
      p.drawRect(field);
      p.setBrush(ink);
      p.drawPolygon(QPolygonF({QPointF(19, 14), QPointF(26, 14), QPointF(22.5, 19)}));
      p.drawLine(QPointF(17, 10), QPointF(17, 22));
      break;
    default:
      break;
  }
  return QIcon(pixmap);
}

}  // namespace

// The pages are added in this order: form properties, elements, code, then the description tab.
FormDialog::FormDialog(ExpertHost& host, QWidget* parent)
    : ExpertWindow(QStringLiteral("Tform_Form1"), QStringLiteral("Ekspert formularzy"), parent),
      m_host(host) {
  buildFormPage();
  buildElementsPage();

  QVBoxLayout* codeLayout = addPage(QStringLiteral("Kod"), QStringLiteral("kod"));
  // The page widget that addPage made is the parent of the layout.
  m_code = new QsciScintilla(codeLayout->parentWidget());
  m_code->setObjectName(QStringLiteral("kodFormularza"));
  m_code->setUtf8(true);
  // Width zero hides margin 1.
  m_code->setMarginWidth(1, 0);
  m_code->setLexer(new HtmlLexer(m_code));
  codeLayout->addWidget(m_code);
  // The text is built afresh each time the tab is shown; "&Wstaw" never reads it back.
  QWidget* codePage = codeLayout->parentWidget();
  // Compares tab widgets rather than indexes, so the check does not depend on the tab's position.
  connect(tabs(), &QTabWidget::currentChanged, this, [this, codePage](int index) {
    if (tabs()->widget(index) == codePage) m_code->setText(formText());
  });

  addDescriptionTab(QStringLiteral("formularze.txt"));
}

FormDialog::~FormDialog() {
  // Page structs are not QObjects, so nothing else frees them. Their widgets are children of
  // m_pane and are freed with it.
  qDeleteAll(m_pages);
}

void FormDialog::buildFormPage() {
  QVBoxLayout* layout =
      addPage(QStringLiteral("Właściwości formularza"), QStringLiteral("wlasciwosci"));
  QWidget* page = layout->parentWidget();
  auto* title = new QLabel(QStringLiteral("Ekspert Formularzy"), page);
  QFont titleFont = title->font();
  titleFont.setBold(true);
  // The title is 1.3 times the default size.
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
  title->setFont(titleFont);
  layout->addWidget(title);

  // The reset and submit groups are alike.
  const auto buttonGroup = [page](const QString& caption, const QString& name,
                                  const QString& design, QLineEdit*& text, QCheckBox*& alignOn,
                                  QComboBox*& align) {
    // Both groups are built alike. Their controls go back through the reference parameters into
    // the m_reset* and m_submit* fields.
    auto* group = new QGroupBox(caption, page);
    group->setObjectName(name);
    auto* grid = new QGridLayout(group);
    text = new QLineEdit(design, group);
    // The line edit's name comes from the group name: "reset" gives rs_text, and any other name
    // gives sb_text.
    text->setObjectName(name == QLatin1String("reset") ? QStringLiteral("rs_text")
                                                         : QStringLiteral("sb_text"));
    alignOn =
        experts::namedCheckBox(QStringLiteral("Wyrównanie"), QStringLiteral("chWyrownanie"), group);
    align = choiceList(forms::alignments(), QStringLiteral("wyrownanie"), group);
    auto* label = new QLabel(QStringLiteral("Napis"), group);
    label->setBuddy(text);
    grid->addWidget(label, 0, 0);
    grid->addWidget(text, 0, 1);
    grid->addWidget(alignOn, 1, 0);
    grid->addWidget(align, 1, 1);
    grid->setColumnStretch(1, 1);
    experts::tickOnChange(alignOn, align);
    return group;
  };
  layout->addWidget(buttonGroup(QStringLiteral("Przycisk wymazujący  [reset]"),
                                QStringLiteral("reset"), QStringLiteral("Zresetuj"),
                                m_resetCaption, m_resetAlignOn, m_resetAlign));
  layout->addWidget(buttonGroup(QStringLiteral("Przycisk wysyłający  [submit]"),
                                QStringLiteral("submit"), QStringLiteral("Wyślij dane"),
                                m_submitCaption, m_submitAlignOn, m_submitAlign));

  auto* form = new QGroupBox(QStringLiteral("Właściwości formularza"), page);
  form->setObjectName(QStringLiteral("formularz"));
  auto* grid = new QGridLayout(form);
  auto* methodLabel = new QLabel(QStringLiteral("Metoda"), form);
  m_get = new QRadioButton(QStringLiteral("Get"), form);
  m_get->setObjectName(QStringLiteral("get"));
  m_post = new QRadioButton(QStringLiteral("Post"), form);
  m_post->setObjectName(QStringLiteral("post"));
  // Post is checked at the start, which matches FormSettings' default post = true.
  m_post->setChecked(true);
  auto* methods = new QHBoxLayout;
  methods->addWidget(m_get);
  methods->addWidget(m_post);
  methods->addStretch(1);
  auto* addressLabel = new QLabel(QStringLiteral("Adres"), form);
  // This default text matches FormSettings' default address.
  m_address = new QLineEdit(QStringLiteral("Wpisz adres pocztowy"), form);
  m_address->setObjectName(QStringLiteral("Edit1"));
  m_address->setMinimumWidth(260);
  addressLabel->setBuddy(m_address);
  m_targetOn =
      experts::namedCheckBox(QStringLiteral("Okno docelowe"), QStringLiteral("chOkno"), form);
  // Any name may be typed as well: the target may be a frame of the page.
  m_target = choiceList(forms::targets(), QStringLiteral("fr_targ"), form, true);
  // Index 0 is "_self", the FormSettings default.
  m_target->setCurrentIndex(0);
  m_plainText =
      experts::namedCheckBox(QStringLiteral("Wysyłaj jako plain tekst"),
                             QStringLiteral("plainTekst"), form);
  m_plainText->setToolTip(QStringLiteral("enctype=\"text/plain\""));
  grid->addWidget(methodLabel, 0, 0);
  grid->addLayout(methods, 0, 1);
  grid->addWidget(addressLabel, 1, 0);
  grid->addWidget(m_address, 1, 1);
  grid->addWidget(m_targetOn, 2, 0);
  grid->addWidget(m_target, 2, 1);
  // The plain-text box spans both columns.
  grid->addWidget(m_plainText, 3, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  experts::tickOnChange(m_targetOn, m_target);
  layout->addWidget(form);
  layout->addStretch(1);
}

void FormDialog::buildElementsPage() {
  // The page has three columns side by side: buttons that add each kind, the list of chosen
  // elements, and the property pane, which takes the spare width.
  QVBoxLayout* layout = addPage(QStringLiteral("Elementy formularza"), QStringLiteral("elementy"));
  QWidget* page = layout->parentWidget();
  auto* row = new QHBoxLayout;
  layout->addLayout(row);

  auto* kinds = new QGroupBox(QStringLiteral("Elementy"), page);
  kinds->setObjectName(QStringLiteral("grupaElementy"));
  auto* kindsLayout = new QVBoxLayout(kinds);
  // One button per kind from 0 to kFormElementKinds - 1, named by number; e.g. rodzaj3 adds kind
  // 3.
  for (int kind = 0; kind < kFormElementKinds; ++kind) {
    QPushButton* b = button(forms::buttonCaption(kind), QStringLiteral("rodzaj%1").arg(kind), kinds);
    b->setIcon(kindIcon(kind));
    b->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 8px;"));
    // kind is captured by value, so each button adds its own kind.
    connect(b, &QPushButton::clicked, this, [this, kind] { addElement(kind); });
    kindsLayout->addWidget(b);
    m_kindButtons << b;
  }
  kindsLayout->addStretch(1);
  row->addWidget(kinds);

  auto* chosen = new QGroupBox(QStringLiteral("Wybrane"), page);
  chosen->setObjectName(QStringLiteral("grupaWybrane"));
  auto* chosenLayout = new QVBoxLayout(chosen);
  auto* tools = new QHBoxLayout;
  QPushButton* remove = button(QStringLiteral("Usuń element"), QStringLiteral("usunElement"), chosen);
  connect(remove, &QPushButton::clicked, this, &FormDialog::removeSelectedElement);
  tools->addWidget(remove);
  tools->addStretch(1);
  m_list = new QListWidget(chosen);
  m_list->setObjectName(QStringLiteral("wybrane"));
  m_list->setToolTip(QStringLiteral("Lista wybranych elementów formularza"));
  m_list->setMinimumWidth(190);
  // Static movement stops items from being dragged. A drag would reorder rows without reordering
  // m_elements, and rows index into m_elements.
  m_list->setMovement(QListView::Static);
  m_list->setResizeMode(QListView::Adjust);
  m_list->setIconSize(QSize(16, 16));
  const auto viewButton = [&](const QString& caption, const QString& name, const QString& hint,
                              std::function<void()> apply) {
    auto* b = new QToolButton(chosen);
    b->setText(caption);
    b->setObjectName(name);
    b->setToolTip(hint);
    connect(b, &QToolButton::clicked, this, apply);
    tools->addWidget(b);
  };
  viewButton(QStringLiteral("Duże"), QStringLiteral("duzeIkony"), QStringLiteral("Duże ikony"),
             [this] {
               // Icon view uses 32-pixel icons in 88×64 cells with wrapped captions.
               m_list->setViewMode(QListView::IconMode);
               m_list->setIconSize(QSize(32, 32));
               m_list->setGridSize(QSize(88, 64));
               m_list->setWordWrap(true);
               // Switching to IconMode sets Qt's movement to Free, so Static has to be set again
               // after it.
               m_list->setMovement(QListView::Static);
             });
  viewButton(QStringLiteral("Małe"), QStringLiteral("maleIkony"), QStringLiteral("Małe ikony"),
             [this] {
               m_list->setViewMode(QListView::ListMode);
               // An empty grid size turns off the fixed cells left over from the icon view.
               m_list->setGridSize(QSize());
               m_list->setIconSize(QSize(16, 16));
               // Small icons flow left to right and wrap into columns; the "Lista" view below
               // instead stacks them in a single column.
               m_list->setFlow(QListView::LeftToRight);
               m_list->setWrapping(true);
             });
  viewButton(QStringLiteral("Lista"), QStringLiteral("lista"), QStringLiteral("Lista"), [this] {
    m_list->setViewMode(QListView::ListMode);
    m_list->setGridSize(QSize());
    m_list->setIconSize(QSize(16, 16));
    m_list->setFlow(QListView::TopToBottom);
    m_list->setWrapping(false);
  });
  chosenLayout->addLayout(tools);
  chosenLayout->addWidget(m_list, 1);
  row->addWidget(chosen);
  // Every change of the current row, including to -1, goes to selectElement, unless a
  // QSignalBlocker is active.
  connect(m_list, &QListWidget::currentRowChanged, this, &FormDialog::selectElement);

  auto* properties = new QGroupBox(QStringLiteral("Właściwości"), page);
  properties->setObjectName(QStringLiteral("grupaWlasciwosci"));
  auto* propertiesLayout = new QVBoxLayout(properties);
  m_pane = new QStackedWidget(properties);
  m_pane->setObjectName(QStringLiteral("wlasciwosciElementu"));
  propertiesLayout->addWidget(m_pane);
  row->addWidget(properties, 1);

  auto* introduction = new QLabel(kIntroduction, m_pane);
  introduction->setObjectName(QStringLiteral("opisEksperta"));
  introduction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pane->addWidget(introduction);
  // Built after the introduction, so the pages follow it in m_pane.
  buildPropertyPages();
}

// selectElement indexes m_pages by element kind, so the pages must be made in kind order, one
// each: button, checkbox, radio, text, password, hidden, image, file, long text, list. The titles
// in kPageTitles follow the same order.
void FormDialog::buildPropertyPages() {
  // Each page has a bold title over a two-column grid (caption, value). A stretch keeps the rows
  // at the top.
  const auto newPage = [this](int kind) {
    auto* page = new Page;
    page->widget = new QWidget(m_pane);
    page->widget->setObjectName(QStringLiteral("strona%1").arg(kind));
    auto* layout = new QVBoxLayout(page->widget);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QString::fromUtf8(kPageTitles[kind]), page->widget);
    title->setObjectName(QStringLiteral("tytul"));
    QFont font = title->font();
    font.setBold(true);
    title->setFont(font);
    layout->addWidget(title);
    page->grid = new QGridLayout;
    page->grid->setColumnStretch(1, 1);
    layout->addLayout(page->grid);
    layout->addStretch(1);
    m_pane->addWidget(page->widget);
    m_pages << page;
    return page;
  };

  // Each control is filled from the element when it is selected, and writes into it at once.
  const auto text = [this]<class E>(Page* page, const QString& caption, const QString& name,
                                    QString E::*field) {
    // E is the element type of the page's kind. The loader casts the selected element to E, so a
    // page may only bind fields of its own kind's type.
    auto* edit = new QLineEdit(page->widget);
    edit->setObjectName(name);
    auto* label = new QLabel(caption, page->widget);
    label->setBuddy(edit);
    page->addRow(label, edit);
    page->loaders.push_back(
        [edit, field](const TCForm& e) { edit->setText(static_cast<const E&>(e).*field); });
    // setText during a load emits textChanged too. writable<E>() then finds no element while
    // m_loading is set, so nothing is written back.
    connect(edit, &QLineEdit::textChanged, this, [this, field](const QString& value) {
      if (E* e = writable<E>()) e->*field = value;
    });
    return edit;
  };
  const auto tick = [this]<class E>(Page* page, const QString& caption, const QString& name,
                                    bool E::*field) {
    // Fires toggled on load as setChecked does, and goes through the same writable<E>() gate.
    QCheckBox* b = experts::namedCheckBox(caption, name, page->widget);
    page->loaders.push_back(
        [b, field](const TCForm& e) { b->setChecked(static_cast<const E&>(e).*field); });
    connect(b, &QCheckBox::toggled, this, [this, field](bool on) {
      if (E* e = writable<E>()) e->*field = on;
    });
    return b;
  };
  const auto boxAndText = [&]<class E>(Page* page, const QString& caption, const QString& name,
                                       bool E::*on, QString E::*field) {
    // The check box is named "ch" plus the edit's name, e.g. "dlugosc" gives chdlugosc.
    QCheckBox* b = tick(page, caption, QStringLiteral("ch") + name, on);
    auto* edit = new QLineEdit(page->widget);
    edit->setObjectName(name);
    page->addRow(b, edit);
    page->loaders.push_back(
        [edit, field](const TCForm& e) { edit->setText(static_cast<const E&>(e).*field); });
    connect(edit, &QLineEdit::textChanged, this, [this, field](const QString& value) {
      if (E* e = writable<E>()) e->*field = value;
    });
  };
  const auto boxAndList = [&]<class E>(Page* page, const QString& caption, const QString& name,
                                       const QStringList& items, bool E::*on, QString E::*field) {
    // The list is fixed, so a stored value that is not among the items shows as no entry.
    QCheckBox* b = tick(page, caption, QStringLiteral("ch") + name, on);
    QComboBox* list = choiceList(items, name, page->widget);
    page->addRow(b, list);
    page->loaders.push_back(
        [list, field](const TCForm& e) { showInList(list, static_cast<const E&>(e).*field); });
    // currentTextChanged also fires when a load sets the index. Outside loading, every choice is
    // written into the element's field.
    connect(list, &QComboBox::currentTextChanged, this, [this, field](const QString& value) {
      if (E* e = writable<E>()) e->*field = value;
    });
  };
  // Every alignment row reuses the same items and the object names wyrownanie and chwyrownanie, so
  // these names repeat across pages.
  const auto alignment = [&]<class E>(Page* page, bool E::*on, QString E::*field) {
    boxAndList(page, QStringLiteral("Wyrównanie"), QStringLiteral("wyrownanie"),
               forms::alignments(), on, field);
  };

  {
    Page* p = newPage(kFormButton);
    text(p, QStringLiteral("Nazwa:"), QStringLiteral("nazwa"), &TFButton::name);
    text(p, QStringLiteral("Napis:"), QStringLiteral("napis"), &TFButton::value);
    alignment(p, &TFButton::alignOn, &TFButton::alignText);
  }
  for (int kind : {kFormCheckbox, kFormRadio}) {
    Page* p = newPage(kind);
    text(p, QStringLiteral("Nazwa"), QStringLiteral("nazwa"), &TFCheckbox::name);
    text(p, QStringLiteral("Napis"), QStringLiteral("napis"), &TFCheckbox::value);
    // The tick goes into the value column, with no caption beside it.
    p->addRow(nullptr, tick(p, QStringLiteral("Zaznaczenie"), QStringLiteral("zaznaczenie"),
                            &TFCheckbox::selected));
    alignment(p, &TFCheckbox::alignOn, &TFCheckbox::alignText);
  }
  for (int kind : {kFormText, kFormPassword}) {
    Page* p = newPage(kind);
    text(p, QStringLiteral("Nazwa"), QStringLiteral("nazwa"), &TFTekst::name);
    text(p, QStringLiteral("Napis"), QStringLiteral("napis"), &TFTekst::value);
    boxAndText(p, QStringLiteral("Długość"), QStringLiteral("dlugosc"), &TFTekst::sizeOn,
               &TFTekst::size);
    boxAndText(p, QStringLiteral("Maks. długość"), QStringLiteral("maksDlugosc"),
               &TFTekst::maxlengthOn, &TFTekst::maxlength);
    alignment(p, &TFTekst::alignOn, &TFTekst::alignText);
  }
  {
    Page* p = newPage(kFormHidden);
    text(p, QStringLiteral("Nazwa"), QStringLiteral("nazwa"), &TFHidden::name);
    text(p, QStringLiteral("Wartość"), QStringLiteral("wartosc"), &TFHidden::value);
  }
  {
    Page* p = newPage(kFormImage);
    text(p, QStringLiteral("Name"), QStringLiteral("nazwa"), &TFImage::name);
    text(p, QStringLiteral("Wartość"), QStringLiteral("wartosc"), &TFImage::value);
    // Kept as a field so pickSource can fill it in.
    m_source = new QLineEdit(p->widget);
    m_source->setObjectName(QStringLiteral("zrodlo"));
    QPushButton* pick = button(QStringLiteral("..."), QStringLiteral("wybierzObrazek"), p->widget);
    pick->setToolTip(QStringLiteral("Wybierz obrazek"));
    pick->setMaximumWidth(32);
    connect(pick, &QPushButton::clicked, this, &FormDialog::pickSource);
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(m_source, 1);
    sourceRow->addWidget(pick);
    auto* label = new QLabel(QStringLiteral("Żródło"), p->widget);
    label->setBuddy(m_source);
    p->addRow(label, sourceRow);
    QLineEdit* source = m_source;
    p->loaders.push_back(
        [source](const TCForm& e) { source->setText(static_cast<const TFImage&>(e).source); });
    // This also catches text set by pickSource, which writes the picked address into the current
    // image element.
    connect(m_source, &QLineEdit::textChanged, this, [this](const QString& value) {
      if (auto* e = writable<TFImage>()) e->source = value;
    });
    alignment(p, &TFImage::alignOn, &TFImage::alignText);
  }
  {
    Page* p = newPage(kFormFile);
    text(p, QStringLiteral("Nazwa"), QStringLiteral("nazwa"), &TFFile::name);
    alignment(p, &TFFile::alignOn, &TFFile::alignText);
  }
  {
    Page* p = newPage(kFormLongText);
    boxAndText(p, QStringLiteral("Liczba wierszy"), QStringLiteral("wiersze"), &TFLongtx::rowsOn,
               &TFLongtx::rows);
    boxAndText(p, QStringLiteral("Liczba kolumn"), QStringLiteral("kolumny"), &TFLongtx::colsOn,
               &TFLongtx::cols);
    boxAndList(p, QStringLiteral("Zawijanie wierszy"), QStringLiteral("zawijanie"),
               forms::wrapValues(), &TFLongtx::wrapOn, &TFLongtx::wrap);
    boxAndText(p, QStringLiteral("Opis"), QStringLiteral("opisPola"), &TFLongtx::titleOn,
               &TFLongtx::title);
    alignment(p, &TFLongtx::alignOn, &TFLongtx::alignText);
    // The starting text is placed below the rows, with its label and editor each spanning both
    // columns. Because addRow is not used here, the row counter is advanced by hand.
    auto* start = new QPlainTextEdit(p->widget);
    start->setObjectName(QStringLiteral("tekstPoczatkowy"));
    start->setTabChangesFocus(true);
    start->setFixedHeight(80);
    auto* label = new QLabel(QStringLiteral("Tekst początkowy"), p->widget);
    label->setBuddy(start);
    p->grid->addWidget(label, p->row++, 0, 1, 2);
    p->grid->addWidget(start, p->row++, 0, 1, 2);
    p->loaders.push_back([start](const TCForm& e) {
      start->setPlainText(static_cast<const TFLongtx&>(e).startText);
    });
    // QPlainTextEdit::textChanged carries no text, so the editor is read back directly.
    connect(start, &QPlainTextEdit::textChanged, this, [this, start] {
      if (auto* e = writable<TFLongtx>()) e->startText = start->toPlainText();
    });
  }
  {
    Page* p = newPage(kFormList);
    // The "multiple" tick spans both columns on a row of its own.
    p->grid->addWidget(tick(p, QStringLiteral("Pozwól wybierać kilku opcji naraz"),
                            QStringLiteral("wielokrotny"), &TFLista::multiple),
                       p->row++, 0, 1, 2);
    boxAndText(p, QStringLiteral("Wysokość"), QStringLiteral("wysokosc"), &TFLista::sizeOn,
               &TFLista::size);
    boxAndText(p, QStringLiteral("Opis"), QStringLiteral("opisPola"), &TFLista::titleOn,
               &TFLista::title);
    // Kept as a field for the add, remove and change option handlers. Nothing writes this widget's
    // text back into the element; those handlers update the element's options and the widget
    // together.
    m_options = new QListWidget(p->widget);
    m_options->setObjectName(QStringLiteral("opcje"));
    m_options->setFixedHeight(90);
    auto* optionButtons = new QVBoxLayout;
    QPushButton* add = button(QStringLiteral("Dodaj"), QStringLiteral("dodajOpcje"), p->widget);
    QPushButton* remove = button(QStringLiteral("Usuń"), QStringLiteral("usunOpcje"), p->widget);
    QPushButton* change = button(QStringLiteral("Zmień"), QStringLiteral("zmienOpcje"), p->widget);
    connect(add, &QPushButton::clicked, this, &FormDialog::addOption);
    connect(remove, &QPushButton::clicked, this, &FormDialog::removeOption);
    connect(change, &QPushButton::clicked, this, &FormDialog::changeOption);
    optionButtons->addWidget(add);
    optionButtons->addWidget(remove);
    optionButtons->addWidget(change);
    optionButtons->addStretch(1);
    auto* optionsRow = new QHBoxLayout;
    optionsRow->addWidget(m_options, 1);
    optionsRow->addLayout(optionButtons);
    auto* label = new QLabel(QStringLiteral("Opcje"), p->widget);
    label->setBuddy(m_options);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    p->addRow(label, optionsRow);
    QListWidget* options = m_options;
    // On each selection the widget is refilled from the element's stored option lines.
    p->loaders.push_back([options](const TCForm& e) {
      options->clear();
      options->addItems(static_cast<const TFLista&>(e).options);
    });
    alignment(p, &TFLista::alignOn, &TFLista::alignText);
  }
}

// Reads the controls as they are now. post is true unless Get is checked, and the target is the
// list's current or typed text.
FormSettings FormDialog::settings() const {
  FormSettings s;
  s.address = m_address->text();
  s.post = !m_get->isChecked();
  s.targetOn = m_targetOn->isChecked();
  s.target = m_target->currentText();
  s.plainText = m_plainText->isChecked();
  s.resetCaption = m_resetCaption->text();
  s.resetAlignOn = m_resetAlignOn->isChecked();
  s.resetAlign = m_resetAlign->currentText();
  s.submitCaption = m_submitCaption->text();
  s.submitAlignOn = m_submitAlignOn->isChecked();
  s.submitAlign = m_submitAlign->currentText();
  return s;
}

// A target that is not in the list is shown as typed, because m_target is editable. An alignment
// that is not in the fixed list leaves no entry chosen.
void FormDialog::setSettings(const FormSettings& s) {
  // Values first, boxes last: choosing a value ticks its box.
  m_address->setText(s.address);
  (s.post ? m_post : m_get)->setChecked(true);
  showInList(m_target, s.target);
  m_resetCaption->setText(s.resetCaption);
  showInList(m_resetAlign, s.resetAlign);
  m_submitCaption->setText(s.submitCaption);
  showInList(m_submitAlign, s.submitAlign);
  m_targetOn->setChecked(s.targetOn);
  m_plainText->setChecked(s.plainText);
  m_resetAlignOn->setChecked(s.resetAlignOn);
  m_submitAlignOn->setChecked(s.submitAlignOn);
}

// Rebuilt from the current controls and m_elements on every call.
QString FormDialog::formText() const { return forms::buildForm(settings(), m_elements); }

void FormDialog::addElement(int kind) {
  // When append refuses the kind, no row is added, so the list rows stay matched to m_elements.
  if (!m_elements.append(kind)) return;
  // The new item is added without a parent; addItem gives it to m_list.
  auto* item = new QListWidgetItem(kindIcon(kind), forms::listCaption(kind));
  // Adding leaves the selection and the pane as they are.
  const QSignalBlocker blocker(m_list);
  m_list->addItem(item);
}

void FormDialog::removeSelectedElement() {
  // Removing needs both a current element and a current row.
  const int row = m_list->currentRow();
  if (!m_current || row < 0) return;
  // Cleared first, so controls left on the pane from the deleted element's page write into
  // nothing.
  m_current = nullptr;
  {
    // The pane keeps the deleted element's page; nothing becomes selected in its place.
    const QSignalBlocker blocker(m_list);
    delete m_list->takeItem(row);
    // This runs under the blocker, so selectElement is not called and m_current stays null.
    m_list->setCurrentRow(-1);
    m_list->clearSelection();
  }
  // The element is removed at the same row as the item, which keeps the rows and m_elements
  // matched.
  m_elements.remove(row);
}

void FormDialog::selectElement(int row) {
  // When at gives null, the current element is cleared and the pane is left showing what it showed
  // before.
  TCForm* element = m_elements.at(row);
  m_current = element;
  if (!element) return;
  // While set, writableElement returns null, so the change signals fired by the loaders do not
  // write into the element being shown.
  m_loading = true;
  m_pages[element->kind()]->load(*element);
  m_pane->setCurrentWidget(m_pages[element->kind()]->widget);
  m_loading = false;
}

// Null during a load, and null after a removal until another row is selected.
TCForm* FormDialog::writableElement() const { return m_loading ? nullptr : m_current; }

void FormDialog::addOption() {
  // Works only when the current element is a list and no load is running.
  auto* list = writable<TFLista>();
  if (!list) return;
  const std::optional<QString> answer = m_host.prompter().inputQuery(
      QStringLiteral("Nowa opcja"), QStringLiteral("Podaj opis opcji"), QString());
  // A cancelled prompt gives no value and adds nothing.
  if (!answer) return;
  // The answer is stored as forms::optionLine makes it, and the widget shows that stored line, not
  // the raw answer.
  list->options << forms::optionLine(*answer);
  m_options->addItem(list->options.last());
}

void FormDialog::removeOption() {
  auto* list = writable<TFLista>();
  const int row = m_options->currentRow();
  // A current row can remain after the selection is cleared, so a visibly selected item is also
  // required. The row must also lie within the element's options.
  if (!list || row < 0 || row >= list->options.size() || !m_options->item(row)->isSelected())
    return;
  list->options.removeAt(row);
  // The widget item and the option are removed at the same row, which keeps them matched.
  delete m_options->takeItem(row);
}

void FormDialog::changeOption() {
  auto* list = writable<TFLista>();
  const int row = m_options->currentRow();
  if (!list || row < 0 || row >= list->options.size() || !m_options->item(row)->isSelected())
    return;
  const std::optional<QString> answer =
      m_host.prompter().inputQuery(QStringLiteral("Zmiana opcji"),
                                   QStringLiteral("Podaj nową opcję"),
                                   forms::optionForEditing(list->options[row]));
  if (!answer) return;
  list->options[row] = forms::optionLine(*answer);
  m_options->item(row)->setText(list->options[row]);
}

void FormDialog::pickSource() {
  // An empty path means nothing was picked. Otherwise the field gets the host's address for the
  // path, and its textChanged handler stores that address in the element.
  const QString path = experts::pickImage(m_host);
  if (!path.isEmpty()) m_source->setText(m_host.addressFor(path));
}
