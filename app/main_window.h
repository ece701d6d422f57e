#pragma once
// The main window `TForm1`: menu bar with its ten menus, dockable toolbars, the main tabs, the
// side panel of seven tabs, the document tabs with the "Edycja" toolbar and the quick-help
// panel, and the status bar. It is one module over Services: it builds its widgets, the
// workspace, the document commands and the recent files, hands them to Services as the window
// surface (app/shell.h), and defines the commands of documents, view and tabs. Other modules
// see only Services; this header is for the composition root (vorna/) and its tests.
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <map>

#include "app/shell.h"

class CommandRegistry;
class DocumentCommands;
class HtmlLexer;
class QLabel;
class QListWidget;
class QMenu;
class QSplitter;
class QTabWidget;
class PanelDock;
class QToolBar;
class RecentFiles;
class Services;
class Workspace;

class MainWindow : public QMainWindow, public Shell {
  Q_OBJECT
public:
  explicit MainWindow(Services& services, QWidget* parent = nullptr);
  ~MainWindow() override;

  Services& services() const { return m_services; }
  CommandRegistry& commands() const { return *m_commands; }
  Workspace& workspace() const { return *m_workspace; }
  DocumentCommands& documentCommands() const { return *m_documentCommands; }
  RecentFiles& recentFiles() const { return *m_recentFiles; }
  HtmlLexer* syntax() const override { return m_syntax; }

  QWidget* widget() override { return this; }
  QMenu* menu(MainMenu which) const override;
  // The menu of a shortcut group, by its section name ("Podstawowe", "Edycja", "Tekst", ...).
  QMenu* groupMenu(const QString& section) const;
  // "Szablony" under "&Skróty" and "&Własne" under "&Narzędzia", rebuilt by the configuration.
  QMenu* templatesMenu() const { return m_templatesMenu; }
  QMenu* userToolsMenu() const { return m_userToolsMenu; }
  QMenu* editorContextMenu() const { return m_editorMenu; }
  QToolBar* toolbar(Toolbar which) const override;
  QTabWidget* sidePanel() const { return m_sidePanel; }
  QWidget* sidePage(SideTab which) const override;
  QTabWidget* mainTabs() const { return m_mainTabs; }
  QWidget* mainPage(MainTab which) const override;
  QWidget* quickHelpPanel() const override { return m_quickHelp; }

  void setStatusText(int panel, const QString& text) override;
  QString statusText(int panel) const override;
  void addStatusWidget(QWidget* widget) override;

  bool isPanelShown(int key) const override;
  void setPanelShown(int key, bool shown) override;
  // The "&Widok" command: flips the visibility and the check mark.
  void togglePanel(int key);
  // "Pokaż wszystko" / "Ukryj wszystko": every panel and every toolbar extension point.
  void showAllPanels(bool shown);
  QToolBar* createToolbar(const QString& name, const QString& caption, int position) override;

  QString browserPath(int number) const override;   // 1..3
  void setBrowserPath(int number, const QString& path) override;

  // The start-up sequence after the window exists: script tree, recent files, hints,
  // configuration, file browser, tag list, tip, first documents, plug-ins, snippets.
  // `releaseSplash` runs where the splash window is released. The recovery question comes
  // after it returns, from the event loop.
  void startUp(const QStringList& arguments, const std::function<void()>& releaseSplash = {});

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
  void onDocumentCountChanged(int count);
  void addViewItem(const QString& name, QToolBar* toolbar);
  // The dock of a built-in toolbar other than "Edycja".
  PanelDock* dockOf(Toolbar which) const;
  // Toolbars at the first show: where the user left them in the last run, or (the first
  // time) the floating ones beside the window; every swatch of "Kolory" in view.
  void arrangeBars();
  bool restoreBarLayout();
  void placeFloatingBarsBesideWindow();
  void keepColoursWhole();
  void keepFloatingBarsOnScreen();
  void watchScreens();
  QRect expectedFrame() const;

  Services& m_services;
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
  QLabel* m_statusPanels[3] = {};
  QString m_browsers[3];
  QMenu* m_openMenu = nullptr;
  bool m_arrangedBars = false;
};
