/*
 * Adapts MainWindow to ConfigurationTarget by working on its widgets directly. Browser paths and
 * panels pass straight through, and the font and token styles go to the colourer that all tabs
 * share. Group shortcuts live on the actions of each group menu, and templates and user tools
 * rebuild their menus from scratch. Settings not overridden here fall back to the base class's
 * versions, which do nothing.
 */
#include "config/main_window_target.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QVariant>

#include "config/color_value.h"
#include "app/html_lexer.h"
#include "app/main_window.h"
#include "app/shortcut_groups.h"
#include "config/template_menu.h"
#include "config/user_tool_runner.h"

namespace {

// Items 1 .. m-2 of a group menu are its commands, numbered from 0.
QAction* groupItem(const MainWindow& window, const QString& section, int index) {
  QMenu* menu = window.groupMenu(section);
  if (!menu) return nullptr;
  const QList<QAction*> actions = menu->actions();
  // A group menu holds a separator, its commands and a closing separator, so valid indices run
  // from 0 to size-3. With 5 actions, indices 0..2 map to actions 1..3, and index 3 is refused
  // because 4 >= 4.
  if (index < 0 || index + 1 >= actions.size() - 1) return nullptr;
  return actions.at(index + 1);
}

QKeySequence sequenceFor(int value) {
  const int combination = keyCombinationFromShortcutValue(value);
  // A value whose key combination converts to 0 gives an empty sequence, which removes the
  // shortcut.
  return combination ? QKeySequence(combination) : QKeySequence();
}

}  // namespace

void MainWindowTarget::setBrowserPath(int number, const QString& path) {
  m_window.setBrowserPath(number, path);
}

void MainWindowTarget::setPanelShown(int key, bool shown) { m_window.setPanelShown(key, shown); }

void MainWindowTarget::setEditorFont(const QString& family, int pointSize) {
  // A size of 0 or below falls back to 10 points. The TypeWriter hint steers Qt's font matching
  // toward a monospaced face when the family is not found.
  QFont font(family, pointSize > 0 ? pointSize : 10);
  font.setStyleHint(QFont::TypeWriter);
  // The colourer is shared by every document tab, so the font reaches all of them.
  m_window.syntax()->setEditorFont(font);
}

void MainWindowTarget::setClassStyle(HtmlTokenClass tokenClass, quint32 foreground,
                                     quint32 background, int style) {
  const QPalette palette = QApplication::palette();
  QColor fg = colorvalue::toQColor(foreground, palette);
  QColor bg = colorvalue::toQColor(background, palette);
  // A stored value that does not convert to a valid colour falls back to the application palette's
  // text or base colour. The style is cut to the bits in stylebits::kAll.
  if (!fg.isValid()) fg = palette.color(QPalette::Text);
  if (!bg.isValid()) bg = palette.color(QPalette::Base);
  m_window.syntax()->setClassStyle(tokenClass, fg, bg, style & stylebits::kAll);
}

int MainWindowTarget::groupCommandCount(const QString& section) const {
  QMenu* menu = m_window.groupMenu(section);
  // The two separators are not commands. A missing menu, or one with fewer than two actions,
  // counts 0.
  return menu ? std::max(0, int(menu->actions().size()) - 2) : 0;
}

QString MainWindowTarget::groupCommandCaption(const QString& section, int index) const {
  QAction* action = groupItem(m_window, section, index);
  return action && !action->isSeparator() ? action->text() : QString();
}

int MainWindowTarget::groupShortcut(const QString& section, int index) const {
  QAction* action = groupItem(m_window, section, index);
  if (!action || action->shortcut().isEmpty()) return 0;
  return shortcutValueFromKeySequence(action->shortcut()[0].toCombined());
}

void MainWindowTarget::setGroupShortcut(const QString& section, int index, int value) {
  if (QAction* action = groupItem(m_window, section, index)) action->setShortcut(sequenceFor(value));
}

void MainWindowTarget::setTemplates(const QList<TemplateEntry>& entries) {
  QMenu* menu = m_window.templatesMenu();
  menu->clear();  // deletes the items the menu made
  menu->addSeparator();
  MainWindow* window = &m_window;
  for (const TemplateEntry& entry : entries) {
    QAction* action = menu->addAction(entry.name);
    action->setShortcut(sequenceFor(entry.shortcut));
    action->setData(entry.text);
    action->setStatusTip(QStringLiteral("Wstaw szablon \"%1\"").arg(entry.name));
    // The window is the connection's context, so the slot goes away together with the window. The
    // template text is read from the action's data only when the action is triggered.
    QObject::connect(action, &QAction::triggered, window,
                     [window, action] { insertTemplate(*window, action->data().toString()); });
  }
}

void MainWindowTarget::setUserTools(const QList<UserTool>& tools) {
  QMenu* menu = m_window.userToolsMenu();
  menu->clear();  // deletes the items the menu made
  menu->addSeparator();
  MainWindow* window = &m_window;
  for (const UserTool& tool : tools) {
    QAction* action = menu->addAction(tool.name);
    action->setShortcut(sequenceFor(tool.shortcut));
    action->setStatusTip(tool.program);
    // The tool is captured by value, so the slot keeps its own copy after the tools list is gone.
    QObject::connect(action, &QAction::triggered, window,
                     [window, tool] { runUserTool(*window, tool); });
  }
}
