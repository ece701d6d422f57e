/*
 * Puts a window over ScriptExpertWizard. Each button hands the current page's input to the wizard,
 * then showState() copies the wizard's title, info, caption, page and input back into the widgets.
 * The stack holds the welcome page and five question pages, added in Page enumeration order so
 * that indexOf maps a page to its stack index. The dialog accepts once the wizard finishes and
 * rejects on "&Cofnij" or Esc.
 */
#include "scripts/script_expert_dialog.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/prompter.h"

namespace {

using Page = ScriptExpertWizard::Page;

// The index of a page in the stack, in the order of the enumeration.
int indexOf(Page page) { return int(page); }

// Plain-text format, so markup inside an expert's question is shown literally; word wrap handles
// long questions.
QLabel* questionLabel(QWidget* page) {
  auto* label = new QLabel(page);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// Builds a question page: the label on top, then a row with the input stretched and the optional
// button to its right, then a stretch that pushes both up. The label is named after the page plus
// "Pytanie", e.g. "TekstPytanie", and is handed back through `question`.
QWidget* questionPage(const char* name, QLabel** question, QWidget* input, QWidget* button = nullptr) {
  auto* page = new QWidget;
  page->setObjectName(QString::fromLatin1(name));
  auto* layout = new QVBoxLayout(page);
  *question = questionLabel(page);
  (*question)->setObjectName(QString::fromLatin1(name) + QStringLiteral("Pytanie"));
  layout->addWidget(*question);
  auto* row = new QHBoxLayout;
  row->addWidget(input, 1);
  if (button) row->addWidget(button);
  layout->addLayout(row);
  layout->addStretch();
  return page;
}

}  // namespace

ScriptExpertDialog::ScriptExpertDialog(Prompter& prompter, const QString& expertsFolder,
                                       QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_wizard(expertsFolder) {
  setObjectName(QStringLiteral("EkspertSkryptow"));
  setWindowTitle(QStringLiteral("Ekspert skryptów"));
  resize(560, 400);

  auto* layout = new QVBoxLayout(this);
  auto* header = new QFrame(this);
  header->setObjectName(QStringLiteral("naglowek"));
  header->setAutoFillBackground(true);
  QPalette pal = header->palette();
  pal.setColor(QPalette::Window, QColor(0x33, 0x55, 0x88));
  pal.setColor(QPalette::WindowText, Qt::white);
  header->setPalette(pal);
  auto* headerLayout = new QVBoxLayout(header);
  m_title = new QLabel(header);
  m_title->setObjectName(QStringLiteral("tytul"));
  QFont big = m_title->font();
  big.setPointSizeF(big.pointSizeF() * 1.5);
  big.setBold(true);
  m_title->setFont(big);
  m_info = new QLabel(header);
  m_info->setObjectName(QStringLiteral("informacja"));
  headerLayout->addWidget(m_title);
  headerLayout->addWidget(m_info);
  layout->addWidget(header);

  m_pages = new QStackedWidget(this);
  m_pages->setObjectName(QStringLiteral("strony"));

  // "Powitanie"
  auto* welcome = new QWidget;
  welcome->setObjectName(QStringLiteral("Powitanie"));
  auto* wl = new QHBoxLayout(welcome);
  m_experts = new QListWidget(welcome);
  m_experts->setObjectName(QStringLiteral("listaEkspertow"));
  m_experts->setViewMode(QListView::ListMode);
  m_experts->setIconSize(QSize(24, 24));
  const QIcon icon = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
  // One item per expert file, in the wizard's sorted order. The list is not refreshed while the
  // window is open.
  for (const QString& name : m_wizard.experts()) new QListWidgetItem(icon, name, m_experts);
  wl->addWidget(m_experts, 2);
  auto* dl = new QVBoxLayout;
  dl->addWidget(new QLabel(QStringLiteral("Opis eksperta:"), welcome));
  m_description = new QPlainTextEdit(welcome);
  m_description->setObjectName(QStringLiteral("opisEksperta"));
  m_description->setReadOnly(true);
  dl->addWidget(m_description);
  wl->addLayout(dl, 3);
  m_pages->addWidget(welcome);

  // "Tekst", "Liczba", "Plik", "Kolor", "Font"
  m_text = new QLineEdit;
  m_text->setObjectName(QStringLiteral("poleTekst"));
  m_pages->addWidget(questionPage("Tekst", &m_questions[0], m_text));
  m_number = new QLineEdit;
  m_number->setObjectName(QStringLiteral("poleLiczba"));
  m_pages->addWidget(questionPage("Liczba", &m_questions[1], m_number));
  m_file = new QLineEdit;
  m_file->setObjectName(QStringLiteral("polePlik"));
  auto* browse = new QToolButton;
  browse->setObjectName(QStringLiteral("wybierzPlik"));
  browse->setText(QStringLiteral("..."));
  m_pages->addWidget(questionPage("Plik", &m_questions[2], m_file, browse));
  m_colour = new QComboBox;
  m_colour->setObjectName(QStringLiteral("poleKolor"));
  // The combo box is editable so that a "#RRGGBB" value, chosen or typed, is accepted besides the
  // sixteen names.
  m_colour->setEditable(true);
  m_colour->addItems(kex::colorNames());
  auto* chooseColour = new QToolButton;
  chooseColour->setObjectName(QStringLiteral("wybierzKolor"));
  chooseColour->setText(QStringLiteral("..."));
  chooseColour->setToolTip(QStringLiteral("Wybierz kolor"));
  m_pages->addWidget(questionPage("Kolor", &m_questions[3], m_colour, chooseColour));
  m_fonts = new QListWidget;
  m_fonts->setObjectName(QStringLiteral("listaFontow"));
  m_fonts->addItems(QFontDatabase::families());
  m_pages->addWidget(questionPage("Font", &m_questions[4], m_fonts));
  layout->addWidget(m_pages, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  m_back = new QPushButton(ScriptExpertWizard::kBackCaption, this);
  m_back->setObjectName(QStringLiteral("wstecz"));
  m_next = new QPushButton(ScriptExpertWizard::kNextCaption, this);
  m_next->setObjectName(QStringLiteral("dalej"));
  // Only "&Dalej" is default, and the others are not auto-default, so Enter keeps going to
  // "&Dalej" even while "&Wstecz" or "&Cofnij" has the focus.
  m_next->setDefault(true);
  auto* cancelButton = new QPushButton(ScriptExpertWizard::kCancelCaption, this);
  cancelButton->setObjectName(QStringLiteral("cofnij"));
  cancelButton->setAutoDefault(false);
  m_back->setAutoDefault(false);
  buttons->addWidget(m_back);
  buttons->addWidget(m_next);
  buttons->addSpacing(12);
  buttons->addWidget(cancelButton);
  layout->addLayout(buttons);

  // A click and the selection change may both fire for one item; picking twice only rereads the
  // same header.
  connect(m_experts, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { pick(item->text()); });
  // The keyboard picks too; the current item a list gets with the focus picks nothing.
  connect(m_experts, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> selected = m_experts->selectedItems();
    if (!selected.isEmpty()) pick(selected.first()->text());
  });
  connect(browse, &QToolButton::clicked, this, [this] {
    FileDialogRequest request;
    request.title = QStringLiteral("Otwórz plik");
    request.filters = {QStringLiteral("Wszystkie pliki (*)")};
    const QString path = m_prompter.openFileName(request);
    if (!path.isEmpty()) m_file->setText(path);
  });
  connect(chooseColour, &QToolButton::clicked, this, [this] {
    // QColor parses a name or "#RRGGBB" text; anything unparseable starts the chooser at white. A
    // chosen colour is written back as upper-case "#RRGGBB", and no choice leaves the text
    // unchanged.
    const QColor initial(m_colour->currentText());
    if (const auto colour = m_prompter.chooseColor(initial.isValid() ? initial : Qt::white))
      m_colour->setEditText(kex::colorValue(*colour));
  });
  connect(m_back, &QPushButton::clicked, this, &ScriptExpertDialog::back);
  connect(m_next, &QPushButton::clicked, this, &ScriptExpertDialog::next);
  connect(cancelButton, &QPushButton::clicked, this, &ScriptExpertDialog::cancel);

  showState();
}

QString ScriptExpertDialog::pageInput() const {
  switch (m_wizard.page()) {
    case Page::Powitanie: return QString();
    case Page::Tekst: return m_text->text();
    case Page::Liczba: return m_number->text();
    case Page::Plik: return m_file->text();
    case Page::Kolor: return m_colour->currentText();
    // With no current font, as after a name that matched no family, the answer is empty.
    case Page::Font: return m_fonts->currentItem() ? m_fonts->currentItem()->text() : QString();
  }
  return QString();
}

void ScriptExpertDialog::showState() {
  m_title->setText(m_wizard.title());
  m_info->setText(m_wizard.info());
  m_next->setText(m_wizard.nextCaption());
  m_back->setEnabled(m_wizard.backEnabled());
  m_pages->setCurrentIndex(indexOf(m_wizard.page()));
  // On the welcome page only the description changes; the question widgets keep their contents.
  if (m_wizard.page() == Page::Powitanie) {
    m_description->setPlainText(m_wizard.description());
    return;
  }
  const QString& value = m_wizard.input();
  switch (m_wizard.page()) {
    case Page::Powitanie: break;
    case Page::Tekst: m_text->setText(value); m_text->setFocus(); break;
    case Page::Liczba: m_number->setText(value); m_number->setFocus(); break;
    case Page::Plik: m_file->setText(value); m_file->setFocus(); break;
    case Page::Kolor: m_colour->setEditText(value); m_colour->setFocus(); break;
    case Page::Font: {
      // MatchFixedString ignores case, so "arial" selects "Arial". No match clears the current
      // item, and this page sets no focus.
      const QList<QListWidgetItem*> found = m_fonts->findItems(value, Qt::MatchFixedString);
      m_fonts->setCurrentItem(found.isEmpty() ? nullptr : found.first());
      if (!found.isEmpty()) m_fonts->scrollToItem(found.first());
      break;
    }
  }
  // The welcome page has no label, so the index is shifted by one: Kolor, at index 4, uses
  // m_questions[3].
  m_questions[indexOf(m_wizard.page()) - 1]->setText(m_wizard.question());
}

void ScriptExpertDialog::pick(const QString& fileName) {
  m_wizard.pick(fileName);
  showState();
}

void ScriptExpertDialog::next() {
  // The input is read before the wizard moves on, so it answers the question shown. A closed
  // wizard at this point has finished, so the dialog accepts without redrawing.
  m_wizard.next(pageInput());
  if (m_wizard.closed()) {
    accept();
    return;
  }
  showState();
}

void ScriptExpertDialog::back() {
  m_wizard.back(pageInput());
  showState();
}

void ScriptExpertDialog::cancel() {
  // The wizard's result is cleared before the dialog rejects.
  m_wizard.cancel();
  reject();
}

void ScriptExpertDialog::keyPressEvent(QKeyEvent* event) {
  // Plain Esc goes through cancel(), so the wizard ends as it does on "&Cofnij". Other keys,
  // including Esc with modifiers, get QDialog's handling.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    cancel();
    return;
  }
  QDialog::keyPressEvent(event);
}

QString RunScriptExpert(Prompter& prompter, const QString& expertsFolder, QWidget* parent) {
  // The dialog lives on the stack: exec() blocks until it is accepted or rejected, and the window
  // is destroyed when this function returns.
  ScriptExpertDialog dialog(prompter, expertsFolder, parent);
  dialog.exec();
  return dialog.result();
}
