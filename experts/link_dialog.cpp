/*
 * Builds the "Nowy odsyłacz" window and moves its controls' state to and from LinkSettings, which
 * buildLink turns into the A element. The constructor fills the HTML page and adds a bookmark menu
 * only when bookmarks are found. It then adds the content box, the script and style tabs and the
 * description tab. Both chooseFile() and a bookmark entry end in setAddress().
 */
#include "experts/link_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/dialog_folders.h"
#include "common/prompter.h"
#include "experts/bookmarks.h"
#include "experts/code_panel.h"
#include "experts/expert_host.h"
#include "experts/panel_settings.h"
#include "experts/expert_controls.h"

namespace {

// The editable lists of this window start empty.
QComboBox* list(const QString& name, const QStringList& items, QWidget* parent) {
  return experts::namedList(name, items, true, parent);
}

// A long menu of bookmarks keeps its entries readable.
QString menuCaption(const Bookmark& b) {
  // Elides the title at its end to 400 pixels of the default font, so one long title cannot widen
  // the whole menu.
  QString caption = QFontMetrics(QFont()).elidedText(b.title, Qt::ElideRight, 400);
  // QMenu reads a single '&' as the mark of a shortcut letter, so each one is doubled to show
  // literally: "A & B" becomes "A && B".
  return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

LinkDialog::LinkDialog(ExpertHost& host, BookmarkSource* bookmarks, const QString& selection,
                       QWidget* parent)
    : ExpertWindow(QStringLiteral("TForm6"), QStringLiteral("Nowy odsyłacz [Link]"), parent),
      m_host(host) {
  cancelButton()->setText(QStringLiteral("Cofnij  [Esc]"));

  QVBoxLayout* pageLayout = addPage(QStringLiteral("HTML"), QStringLiteral("html"));
  QWidget* page = pageLayout->parentWidget();
  auto* grid = new QGridLayout;
  pageLayout->addLayout(grid);

  m_addressOn = experts::namedCheckBox(QStringLiteral("&Adres"), QStringLiteral("chAdres"), page);
  m_address = list(QStringLiteral("adres"),
                   {QString(), QStringLiteral("http://www"), QStringLiteral("file://"),
                    QStringLiteral("mailto:"), QStringLiteral("res://")},
                   page);
  // This text is none of the list's entries; it is the same text as the default address in
  // LinkSettings.
  m_address->setEditText(QStringLiteral("http://www.???"));
  m_address->setMinimumWidth(280);
  auto* file = new QPushButton(QStringLiteral("&Plik"), page);
  file->setObjectName(QStringLiteral("plik"));
  // Keeps "Plik" from becoming a default button that a press of Enter would trigger.
  file->setAutoDefault(false);
  m_nameOn = experts::namedCheckBox(QStringLiteral("&Nazwa"), QStringLiteral("chNazwa"), page);
  m_name = list(QStringLiteral("nazwa"), {}, page);
  m_targetOn = experts::namedCheckBox(QStringLiteral("C&el"), QStringLiteral("chCel"), page);
  m_target = list(QStringLiteral("cel"),
                  {QStringLiteral("_blank"), QStringLiteral("_top"), QStringLiteral("_self"),
                   QStringLiteral("_parent")},
                  page);

  grid->addWidget(m_addressOn, 0, 0);
  grid->addWidget(m_address, 0, 1);
  grid->addWidget(file, 0, 2);
  grid->addWidget(m_nameOn, 1, 0);
  grid->addWidget(m_name, 1, 1);
  grid->addWidget(m_targetOn, 2, 0);
  grid->addWidget(m_target, 2, 1);

  // "Ulubione" only when the user's browsers have bookmarks to offer.
  const QList<Bookmark> found = bookmarks ? bookmarks->bookmarks() : QList<Bookmark>();
  if (!found.isEmpty()) {
    m_favourites = new QToolButton(page);
    m_favourites->setObjectName(QStringLiteral("ulubione"));
    m_favourites->setText(QStringLiteral("&Ulubione"));
    m_favourites->setToolTip(QStringLiteral("Zakładki przeglądarki"));
    m_favourites->setPopupMode(QToolButton::InstantPopup);
    m_favourites->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menu = new QMenu(m_favourites);
    menu->setObjectName(QStringLiteral("zakladki"));
    for (const Bookmark& b : found) {
      QAction* action = menu->addAction(menuCaption(b));
      action->setToolTip(b.url);
      // The URL is copied into the lambda by value; found is a local list, so capturing b by
      // reference would dangle once the constructor returns.
      const QString url = b.url;
      connect(action, &QAction::triggered, this, [this, url] { setAddress(url); });
    }
    // Shows each entry's URL, set as its tool tip above, when the pointer rests on it; QMenu hides
    // action tool tips unless this is set.
    menu->setToolTipsVisible(true);
    m_favourites->setMenu(menu);
    grid->addWidget(m_favourites, 1, 2);
  }

  auto* contentGroup = new QGroupBox(QStringLiteral("Treść odsyłacza"), page);
  auto* contentLayout = new QVBoxLayout(contentGroup);
  m_content = new QPlainTextEdit(contentGroup);
  m_content->setObjectName(QStringLiteral("tresc"));
  m_content->setPlainText(selection);
  m_content->setMinimumHeight(110);
  contentLayout->addWidget(m_content);
  pageLayout->addWidget(contentGroup, 1);

  m_script = new experts::CodePanel(host, experts::CodePanel::Kind::Script,
                                    QStringLiteral("JavaScript"), experts::CodePanel::emptyLines(6));
  tabs()->addTab(m_script, QStringLiteral("Skrypt"));
  m_style = new experts::CodePanel(host, experts::CodePanel::Kind::Style, QStringLiteral("Styl"),
                                   experts::CodePanel::styleDesignText(5));
  tabs()->addTab(m_style, QStringLiteral("Styl"));
  addDescriptionTab(QStringLiteral("link.txt"));

  // Each check box follows edits of its own list, so a user who types an address need not tick
  // "Adres" by hand.
  experts::tickOnChange(m_addressOn, m_address);
  experts::tickOnChange(m_nameOn, m_name);
  experts::tickOnChange(m_targetOn, m_target);
  connect(file, &QPushButton::clicked, this, &LinkDialog::chooseFile);
}

LinkSettings LinkDialog::settings() const {
  LinkSettings s;
  s.addressOn = m_addressOn->isChecked();
  s.address = m_address->currentText();
  s.nameOn = m_nameOn->isChecked();
  s.name = m_name->currentText();
  s.targetOn = m_targetOn->isChecked();
  s.target = m_target->currentText();
  experts::readPanel(*m_script, s.scriptOn, s.script);
  experts::readPanel(*m_style, s.styleOn, s.style);
  s.content = m_content->toPlainText();
  return s;
}

void LinkDialog::setSettings(const LinkSettings& s) {
  // Texts first, boxes after: writing a text ticks its box through tickOnChange, and the boxes set
  // last then take the states stored in s.
  m_address->setEditText(s.address);
  m_name->setEditText(s.name);
  m_target->setEditText(s.target);
  m_content->setPlainText(s.content);
  m_addressOn->setChecked(s.addressOn);
  m_nameOn->setChecked(s.nameOn);
  m_targetOn->setChecked(s.targetOn);
  experts::writePanel(*m_script, s.scriptOn, s.script);
  experts::writePanel(*m_style, s.styleOn, s.style);
}

void LinkDialog::chooseFile() {
  FileDialogRequest request;
  request.title = QStringLiteral("Otwórz plik");
  request.filters = {QStringLiteral("Strony HTML (*.htm *.html)"),
                     QStringLiteral("Wszystkie pliki (*)")};
  const QString path = dialogfolders::openFile(m_host.prompter(), request, dialogfolders::Kind::Pages);
  // An empty path means the file dialog was left without a choice; the address and its box then
  // stay as they are.
  if (path.isEmpty()) return;
  // The host's addressFor, not the raw path, gives the address text.
  setAddress(m_host.addressFor(path));
}

void LinkDialog::setAddress(const QString& address) {
  m_address->setEditText(address);
  // buildLink writes href only when addressOn is set, so an address chosen from the menu or the
  // file dialog is written without a further tick.
  m_addressOn->setChecked(true);
}
