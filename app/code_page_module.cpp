/*
 * Builds the code page menu and the status-bar button that opens it, and passes each choice in it
 * to DocumentFormatCommands for the active document. The module is a child of Services and listens
 * to the workspace: a change of the active document or of the count refreshes the button, and a
 * format change of the active document also puts the commands' warning in the status bar. Whether
 * the menu's entries are enabled, and which line end is ticked, is settled each time the menu is
 * about to show.
 */
#include "app/code_page_module.h"

#include <QActionGroup>
#include <QMenu>
#include <QToolButton>

#include "app/document_format_commands.h"
#include "app/services.h"
#include "app/shell.h"
#include "app/workspace.h"

using codepages::CodePage;
using codepages::LineEnd;

namespace {

// This order is the order of the entries in both submenus.
constexpr CodePage kPages[] = {CodePage::Windows1250, CodePage::Iso8859_2, CodePage::Utf8};
constexpr LineEnd kLineEnds[] = {LineEnd::CrLf, LineEnd::Lf, LineEnd::Cr};

class CodePageModule : public QObject {
public:
  explicit CodePageModule(Services& services)
      : QObject(&services),
        m_workspace(services.workspace()),
        m_commands(services.workspace(), services.prompterSlot()),
        m_shell(services.shell()) {
    m_menu = new QMenu(QStringLiteral("Strona &kodowa"), m_shell.widget());
    m_menu->setObjectName(QStringLiteral("codePageMenu"));
    fillMenu();
    QMenu* page = m_shell.menu(MainMenu::Page);
    page->addSeparator();
    page->addMenu(m_menu);

    m_button = new QToolButton(m_shell.widget());
    m_button->setObjectName(QStringLiteral("codePageButton"));
    m_button->setAutoRaise(true);
    // InstantPopup opens the menu on any press, since the button has no action of its own.
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setMenu(m_menu);
    m_button->setToolTip(QStringLiteral("Strona kodowa i końce wierszy dokumentu"));
    m_shell.addStatusWidget(m_button);

    connect(&m_workspace, &Workspace::activeChanged, this, [this] { showActive(); });
    connect(&m_workspace, &Workspace::countChanged, this, [this] { showActive(); });
    // Format changes of other documents are ignored, because the button shows only the active one.
    connect(&m_workspace, &Workspace::formatChanged, this, [this](int index) {
      if (index != m_workspace.activeIndex()) return;
      showActive();
      const QString warning = m_commands.disagreementText(index);
      if (!warning.isEmpty()) m_shell.setStatusText(2, warning);
    });
    // The workspace is disconnected when the window closes, so its signals stop reaching the menu
    // and button made over that window.
    connect(&services, &Services::windowClosing, this, [this] { m_workspace.disconnect(this); });
    showActive();
  }

private:
  void fillMenu() {
    QMenu* reopen = m_menu->addMenu(QStringLiteral("&Otwórz ponownie jako"));
    QMenu* convert = m_menu->addMenu(QStringLiteral("&Konwertuj na"));
    for (const CodePage page : kPages) {
      reopen->addAction(codepages::name(page), this, [this, page] {
        if (m_workspace.hasActive()) m_commands.reopenAs(m_workspace.activeIndex(), page);
      });
      convert->addAction(codepages::name(page), this, [this, page] {
        if (m_workspace.hasActive()) m_commands.convertTo(m_workspace.activeIndex(), page);
      });
    }
    // UTF-8 with a byte order mark is offered only as a conversion; reopening has no such entry.
    convert->addAction(QStringLiteral("UTF-8 z BOM"), this, [this] {
      if (m_workspace.hasActive()) m_commands.convertTo(m_workspace.activeIndex(), CodePage::Utf8, true);
    });
    m_menu->addSeparator();
    // The group makes the three line-end entries exclusive; each keeps its LineEnd as int data, so
    // aboutToShow can tick the document's current one.
    auto* ends = new QActionGroup(m_menu);
    for (const LineEnd end : kLineEnds) {
      QAction* action = m_menu->addAction(QStringLiteral("Końce wierszy ") + codepages::lineEndName(end));
      action->setCheckable(true);
      action->setData(int(end));
      ends->addAction(action);
      connect(action, &QAction::triggered, this, [this, end] {
        if (m_workspace.hasActive()) m_commands.setLineEnd(m_workspace.activeIndex(), end);
      });
    }
    // With no active document every entry of the top menu, submenus included, is disabled and the
    // ticks are left as they were.
    connect(m_menu, &QMenu::aboutToShow, this, [this, ends] {
      const bool active = m_workspace.hasActive();
      for (QAction* action : m_menu->actions()) action->setEnabled(active);
      if (!active) return;
      const LineEnd current = m_workspace.format(m_workspace.activeIndex()).lineEnd;
      for (QAction* action : ends->actions()) action->setChecked(action->data().toInt() == int(current));
    });
  }

  void showActive() {
    const bool active = m_workspace.hasActive();
    m_button->setVisible(active);
    if (active) m_button->setText(m_commands.statusText(m_workspace.activeIndex()));
  }

  Workspace& m_workspace;
  DocumentFormatCommands m_commands;
  Shell& m_shell;
  QMenu* m_menu = nullptr;
  QToolButton* m_button = nullptr;
};

}  // namespace

// Without a shell there is no menu or status bar to build on; the module is parented to services,
// which then owns it.
void installCodePageModule(Services& services) {
  if (!services.hasShell()) return;
  new CodePageModule(services);
}
