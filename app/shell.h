#pragma once
// The window surface as modules see it: menus, toolbars, side and main pages, the quick-help
// panel, the status bar, the visibility of the toolbars and panels, the shared colourer and the
// browser paths. The main window implements it and hands it to the other modules through
// Services; no module needs the main window's own header.
#include <QString>

class HtmlLexer;
class QMenu;
class QToolBar;
class QWidget;

// The top-level menus, in menu-bar order.
enum class MainMenu { Files, Edit, View, Html, Page, Tools, Plugins, Project, Shortcuts, Help };

// Toolbars numbered like their "tlbN" configuration keys; 12 is the quick-help panel.
enum class Toolbar {
  Text = 0, Main = 1, Experts = 2, Forms = 3, Tables = 4, Scripts = 5, Lists = 6,
  Structure = 7, Colors = 8, Fonts = 9, Edit = 10, Plugins = 11
};
constexpr int kQuickHelpPanelKey = 12;
constexpr int kPanelCount = 13;

// Side tabs in their order.
enum class SideTab { Scripts, Open, Lists, Files, Tags, Plugins, Snippets };
enum class MainTab { Editor, Project, Preview, Statistics };

// Where a toolbar made at run time goes: 0 floating, 1 top, 2 left, 3 above the document tabs,
// 4 right, 5 bottom; anything else makes it without showing it.
enum class ToolbarPosition { Floating = 0, Top, Left, Middle, Right, Bottom };

class Shell {
public:
  virtual ~Shell() = default;

  // The parent of dialogs and pop-up menus.
  virtual QWidget* widget() = 0;
  virtual QMenu* menu(MainMenu which) const = 0;
  virtual QToolBar* toolbar(Toolbar which) const = 0;
  virtual QWidget* sidePage(SideTab which) const = 0;
  virtual QWidget* mainPage(MainTab which) const = 0;
  // `opispanel`, under the document tabs; modules put the quick help into its layout.
  virtual QWidget* quickHelpPanel() const = 0;

  // Status bar: 0 "Wiersz:", 1 "Znak:", 2 the hint panel.
  virtual void setStatusText(int panel, const QString& text) = 0;
  virtual QString statusText(int panel) const = 0;
  // A widget kept at the right end of the status bar.
  virtual void addStatusWidget(QWidget* widget) = 0;

  // Visibility of the toolbars and the quick-help panel by configuration key number 0..12,
  // with the check marks of their "&Widok" items.
  virtual bool isPanelShown(int key) const = 0;
  virtual void setPanelShown(int key, bool shown) = 0;

  // A docking toolbar made at run time with its caption. It is published as a toolbar
  // extension point under `name`, gets its own "&Widok" item, and "Pokaż wszystko" /
  // "Ukryj wszystko" show and hide it with the built-in ones. `position` as ToolbarPosition.
  virtual QToolBar* createToolbar(const QString& name, const QString& caption, int position) = 0;

  // The HTML colourer shared by every document tab.
  virtual HtmlLexer* syntax() const = 0;
  // Browsers #1..#3 of the preview commands.
  virtual QString browserPath(int number) const = 0;
  virtual void setBrowserPath(int number, const QString& path) = 0;
};
