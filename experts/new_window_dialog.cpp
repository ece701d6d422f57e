/*
 * Builds the single-page "Nowe okno" window as a grid. The grid holds an address field with a
 * browse button, a name field, eight feature boxes in two columns, and width and height spin
 * boxes. browse() fills the address from a file dialog, written relative to the document path.
 * settings() and setSettings() copy every control to and from a NewWindowSettings value field by
 * field. Whether an unticked value is used is left to buildNewWindow.
 */
#include "experts/new_window_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/document_address.h"
#include "common/dialog_folders.h"
#include "common/prompter.h"
#include "experts/expert_controls.h"

namespace {

// Range 0 to 99999 in steps of 10, starting at 100 to match the width and height defaults of
// NewWindowSettings.
QSpinBox* sizeField(const QString& name, QWidget* parent) {
  auto* n = new QSpinBox(parent);
  n->setObjectName(name);
  n->setRange(0, 99999);
  n->setSingleStep(10);
  n->setValue(100);
  return n;
}

}  // namespace

NewWindowDialog::NewWindowDialog(Prompter& prompter, QWidget* parent)
    : ExpertWindow(QStringLiteral("TForm16win"), QStringLiteral("Nowe okno"), parent),
      m_prompter(prompter) {
  insertButton()->setText(QStringLiteral("Wstaw"));
  cancelButton()->setText(QStringLiteral("Cofnij"));
  experts::ignoreEscape(this);

  QVBoxLayout* pageLayout = addPage(QStringLiteral("Nowe okno"), QStringLiteral("noweOkno"));
  // There is only one page, so the tab bar is hidden while the page still goes through
  // ExpertWindow's tab widget.
  tabs()->tabBar()->hide();
  // The controls are parented to the page that owns the layout, so they are laid out and shown
  // with it.
  QWidget* page = pageLayout->parentWidget();
  auto* grid = new QGridLayout;
  pageLayout->addLayout(grid);

  m_addressOn =
      experts::namedCheckBox(QStringLiteral("Zawartość:"), QStringLiteral("chZawartosc"), page);
  m_address = new QLineEdit(page);
  m_address->setObjectName(QStringLiteral("zawartosc"));
  m_address->setMinimumWidth(260);
  m_browse = new QToolButton(page);
  m_browse->setObjectName(QStringLiteral("przegladaj"));
  m_browse->setText(QStringLiteral("..."));
  m_browse->setToolTip(QStringLiteral("Wybierz plik"));
  m_nameOn = experts::namedCheckBox(QStringLiteral("Tytuł:"), QStringLiteral("chTytul"), page);
  // The name box and its text start as in NewWindowSettings (nameOn true, "Tytuł okna"), so an
  // untouched window gives the same settings as a default-built value.
  m_nameOn->setChecked(true);
  m_name = new QLineEdit(QStringLiteral("Tytuł okna"), page);
  m_name->setObjectName(QStringLiteral("tytul"));

  m_toolbar =
      experts::namedCheckBox(QStringLiteral("Paski narzędzi"), QStringLiteral("toolbar"), page);
  m_scrollbars =
      experts::namedCheckBox(QStringLiteral("Belki przesuwu"), QStringLiteral("scrollbars"), page);
  m_status =
      experts::namedCheckBox(QStringLiteral("Pasek statusu"), QStringLiteral("status"), page);
  m_resizable =
      experts::namedCheckBox(QStringLiteral("Zmiana rozmiaru"), QStringLiteral("resizable"), page);
  m_location =
      experts::namedCheckBox(QStringLiteral("Lokalizacja"), QStringLiteral("location"), page);
  m_copyhistory =
      experts::namedCheckBox(QStringLiteral("Historia"), QStringLiteral("copyhistory"), page);
  m_menubar = experts::namedCheckBox(QStringLiteral("Menu"), QStringLiteral("menubar"), page);
  m_directories =
      experts::namedCheckBox(QStringLiteral("Katalogi"), QStringLiteral("directories"), page);
  m_widthOn =
      experts::namedCheckBox(QStringLiteral("Szerokość:"), QStringLiteral("chSzerokosc"), page);
  m_width = sizeField(QStringLiteral("szerokosc"), page);
  m_heightOn =
      experts::namedCheckBox(QStringLiteral("Wysokość:"), QStringLiteral("chWysokosc"), page);
  m_height = sizeField(QStringLiteral("wysokosc"), page);

  grid->addWidget(m_addressOn, 0, 0);
  grid->addWidget(m_address, 0, 1, 1, 2);
  grid->addWidget(m_browse, 0, 3);
  grid->addWidget(m_nameOn, 1, 0);
  grid->addWidget(m_name, 1, 1, 1, 2);
  QCheckBox* features[] = {m_toolbar, m_scrollbars, m_status,  m_resizable,
                           m_location, m_copyhistory, m_menubar, m_directories};
  // Feature i goes to row 2 + i/2 and column 1 + i%2: i=0 lands at (2,1), i=1 at (2,2) and i=7 at
  // (5,2). That fills rows 2 to 5, which is why width starts at row 6.
  for (int i = 0; i < 8; ++i) grid->addWidget(features[i], 2 + i / 2, 1 + i % 2);
  grid->addWidget(m_widthOn, 6, 0);
  grid->addWidget(m_width, 6, 1);
  grid->addWidget(m_heightOn, 7, 0);
  grid->addWidget(m_height, 7, 1);
  pageLayout->addStretch(1);

  // Only the four boxes that have a value field are tied to it; the feature boxes stand alone.
  experts::tickOnChange(m_addressOn, m_address);
  experts::tickOnChange(m_nameOn, m_name);
  experts::tickOnChange(m_widthOn, m_width);
  experts::tickOnChange(m_heightOn, m_height);
  connect(m_browse, &QToolButton::clicked, this, &NewWindowDialog::browse);
}

void NewWindowDialog::browse() {
  FileDialogRequest request;
  request.title = QStringLiteral("Otwórz");
  request.filters = {QStringLiteral("Strony HTML (*.htm *.html)"),
                     QStringLiteral("Wszystkie pliki (*)")};
  // An empty path is taken as no file chosen and leaves both the field and its box as they were.
  const QString path = dialogfolders::openFile(m_prompter, request, dialogfolders::Kind::Pages);
  if (path.isEmpty()) return;
  // With m_documentPath never set, the header's rule keeps the full path.
  m_address->setText(documentaddress::relativeTo(m_documentPath, path));
  // The box is ticked here as well, so the chosen page is used without a further click.
  m_addressOn->setChecked(true);
}

// Every field is read whether or not its box is ticked, so unticked text and sizes survive a round
// trip through setSettings.
NewWindowSettings NewWindowDialog::settings() const {
  NewWindowSettings s;
  s.addressOn = m_addressOn->isChecked();
  s.address = m_address->text();
  s.nameOn = m_nameOn->isChecked();
  s.name = m_name->text();
  s.toolbar = m_toolbar->isChecked();
  s.scrollbars = m_scrollbars->isChecked();
  s.status = m_status->isChecked();
  s.resizable = m_resizable->isChecked();
  s.location = m_location->isChecked();
  s.copyhistory = m_copyhistory->isChecked();
  s.menubar = m_menubar->isChecked();
  s.directories = m_directories->isChecked();
  s.widthOn = m_widthOn->isChecked();
  s.width = m_width->value();
  s.heightOn = m_heightOn->isChecked();
  s.height = m_height->value();
  return s;
}

void NewWindowDialog::setSettings(const NewWindowSettings& s) {
  // Values first, boxes last: setting a value ticks its box.
  m_address->setText(s.address);
  m_name->setText(s.name);
  m_width->setValue(s.width);
  m_height->setValue(s.height);
  // Because the boxes are set after all four values, the saved flag has the last word: addressOn
  // false with a non-empty address ends unticked even though writing the text ticked it.
  m_addressOn->setChecked(s.addressOn);
  m_nameOn->setChecked(s.nameOn);
  m_toolbar->setChecked(s.toolbar);
  m_scrollbars->setChecked(s.scrollbars);
  m_status->setChecked(s.status);
  m_resizable->setChecked(s.resizable);
  m_location->setChecked(s.location);
  m_copyhistory->setChecked(s.copyhistory);
  m_menubar->setChecked(s.menubar);
  m_directories->setChecked(s.directories);
  m_widthOn->setChecked(s.widthOn);
  m_heightOn->setChecked(s.heightOn);
}
