#pragma once
// The main window `TForm1`: menu bar with its ten menus, dockable toolbars, the main tabs, the
// side panel of seven tabs, the document tabs with the "Edycja" toolbar and the quick-help
// panel, and the status bar. Modules fill menus, toolbars and side pages through the accessors
// below and register their start-up steps; the window itself owns the workspace commands.
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <map>

class CommandRegistry;
class DesktopServices;
class DocumentCommands;
class FileBrowser;
class HtmlLexer;
class Prompter;
class QLabel;
class QListWidget;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class RecentFiles;
class Workspace;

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

// Start-up steps that other modules provide, run in this order around the window's own steps.
enum class StartupStep { ScriptTree, Configuration, TagList, TipOfTheDay, Plugins, Snippets };

class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  MainWindow(Prompter* prompter, DesktopServices* desktop, QWidget* parent = nullptr);
  ~MainWindow() override;

  CommandRegistry& commands() const { return *m_commands; }
  Workspace& workspace() const { return *m_workspace; }
  DocumentCommands& documentCommands() const { return *m_documentCommands; }
  RecentFiles& recentFiles() const { return *m_recentFiles; }
  Prompter& prompter() const { return *m_prompter; }
  void setPrompter(Prompter* prompter);
  DesktopServices& desktop() const { return *m_desktop; }
  void setDesktopServices(DesktopServices* desktop) { m_desktop = desktop; }
  HtmlLexer* syntax() const { return m_syntax; }

  QMenu* menu(MainMenu which) const;
  // The menu of a shortcut group, by its section name ("Podstawowe", "Edycja", "Tekst", ...).
  QMenu* groupMenu(const QString& section) const;
  // "Szablony" under "&Skróty" and "&Własne" under "&Narzędzia", rebuilt by the configuration.
  QMenu* templatesMenu() const { return m_templatesMenu; }
  QMenu* userToolsMenu() const { return m_userToolsMenu; }
  QMenu* editorContextMenu() const { return m_editorMenu; }
  QToolBar* toolbar(Toolbar which) const;
  QTabWidget* sidePanel() const { return m_sidePanel; }
  QWidget* sidePage(SideTab which) const;
  QTabWidget* mainTabs() const { return m_mainTabs; }
  QWidget* mainPage(MainTab which) const;
  // `opispanel`, under the document tabs; modules put the quick help into its layout.
  QWidget* quickHelpPanel() const { return m_quickHelp; }
  FileBrowser* fileBrowser() const { return m_fileBrowser; }

  // Status bar: 0 "Wiersz:", 1 "Znak:", 2 the hint panel.
  void setStatusText(int panel, const QString& text);
  QString statusText(int panel) const;

  // Visibility of the toolbars and the quick-help panel by configuration key number 0..12.
  bool isPanelShown(int key) const;
  void setPanelShown(int key, bool shown);
  // The "&Widok" command: flips the visibility and the check mark.
  void togglePanel(int key);
  void showAllPanels(bool shown);

  QString browserPath(int number) const;   // 1..3
  void setBrowserPath(int number, const QString& path);
  // The result text of returning dialogs; empty means nothing was chosen.
  QString& dialogResult() { return m_dialogResult; }

  void setStartupStep(StartupStep step, std::function<void()> run);
  // The start-up sequence after the window exists: script tree, recent files, hints,
  // configuration, file browser, tag list, tip, first documents, plug-ins, snippets.
  // `releaseSplash` runs where the splash window is released.
  void startUp(const QStringList& arguments, const std::function<void()>& releaseSplash = {});
  // Work done at every close request before the exit question (snippets, preview file).
  void addCloseHook(std::function<void()> hook);

  // The activation request of a second copy: restore when minimised, otherwise raise.
  void activateFromOutside();
  // Opens a path in a new tab (the second copy's "OpenFile").
  void openFromOutside(const QString& path);

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildMenus();
  void buildToolbars();
  void buildCentre();
  void buildStatusBar();
  void buildShortcutGroups();
  void defineWindowCommands();
  void openFirstDocuments(const QStringList& arguments);
  void runStep(StartupStep step);
  void onDocumentCountChanged(int count);
  // Brings the floating toolbars that are shown up over the window again.
  void raiseFloatingToolbars();

  Prompter* m_prompter;
  DesktopServices* m_desktop;
  CommandRegistry* m_commands;
  Workspace* m_workspace = nullptr;
  DocumentCommands* m_documentCommands = nullptr;
  RecentFiles* m_recentFiles = nullptr;
  HtmlLexer* m_syntax = nullptr;
  std::map<MainMenu, QMenu*> m_menus;
  std::map<QString, QMenu*> m_groupMenus;
  std::map<Toolbar, QToolBar*> m_toolbars;
  std::map<SideTab, QWidget*> m_sidePages;
  std::map<MainTab, QWidget*> m_mainPages;
  std::map<StartupStep, std::function<void()>> m_steps;
  QList<std::function<void()>> m_closeHooks;
  QMenu* m_templatesMenu = nullptr;
  QMenu* m_userToolsMenu = nullptr;
  QMenu* m_recentMenu = nullptr;
  QMenu* m_editorMenu = nullptr;
  QTabWidget* m_sidePanel = nullptr;
  QTabWidget* m_mainTabs = nullptr;
  QTabWidget* m_documentTabs = nullptr;
  QListWidget* m_openList = nullptr;
  QWidget* m_quickHelp = nullptr;
  QSplitter* m_sideSplitter = nullptr;
  FileBrowser* m_fileBrowser = nullptr;
  QLabel* m_statusPanels[3] = {};
  QString m_browsers[3];
  QString m_dialogResult;
  bool m_placedFloatingBars = false;
};
