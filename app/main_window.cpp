#include "app/main_window.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/bar_layout_file.h"
#include "app/bar_placement.h"
#include "app/command_layout.h"
#include "app/command_registry.h"
#include "app/editor_keys.h"
#include "app/document_commands.h"
#include "app/extension_points.h"
#include "app/html_lexer.h"
#include "app/panel_dock.h"
#include "common/program_dir.h"
#include "common/prompter.h"
#include "common/start_trace.h"
#include "app/recent_files.h"
#include "app/services.h"
#include "app/session_keeper.h"
#include "app/shortcut_groups.h"
#include "app/workspace.h"

namespace {

struct PanelInfo {
  int key;
  const char* caption;     // toolbar caption
  const char* viewItem;    // its "&Widok" item
  const char* objectName;
};

// In the order of the "&Widok" menu.
const PanelInfo kPanels[] = {
    {1, "Główne opcje", "Pasek opcji głównych", "tlbGlowne"},
    {10, "Edycja", "Pasek Edycji", "tlbEdycja"},
    {0, "Tekst", "Pasek tekstu", "tlbTekst"},
    {2, "Eksperci", "Pasek ekspertów", "tlbEksperci"},
    {4, "Tabele", "Pasek tabel", "tlbTabele"},
    {6, "Listy", "Pasek list", "tlbListy"},
    {3, "Formularze", "Pasek formularzy", "tlbFormularze"},
    {5, "Skrypty", "Pasek skryptów", "tlbSkrypty"},
    {8, "Kolory", "Pasek kolorów", "tlbKolory"},
    {7, "Struktura dokumentu", "Pasek struktury", "tlbStruktura"},
    {9, "Fonty", "Pasek fontów", "tlbFonty"},
    {11, "Wtyczki", "Pasek wtyczek", "PlugBar"},
    {12, nullptr, "Podpowiedzi", "opispanel"},
};

// The version of the toolbar layout kept between runs; a layout of another version is not used.
constexpr int kBarLayoutVersion = 1;
// Room between a floating bar and the window or another bar.
constexpr int kBarGap = 6;
// A window manager's frame of common size, taken while the real one is not known yet.
constexpr int kTitleBar = 32;
constexpr int kFrameBorder = 4;

QString panelCommand(int key) { return QStringLiteral("view.tlb") + QString::number(key); }

const char* const kMenuCaptions[] = {"&Pliki",      "&Edycja", "&Widok",   "&HTML",
                                     "&Strona",     "&Narzędzia", "W&tyczki", "P&rojekt",
                                     "&Skróty",     "Po&moc"};

const char* const kSideTabs[] = {"Skrypty", "Otwarte", "Listy", "Pliki",
                                 "Tagi",    "Wtyczki", "Snippety"};
const char* const kMainTabs[] = {"Edytor", "Projekt", "Podgląd", "Statystyki"};

// The hint panel: one line, cut with an ellipsis where it does not fit, so that a long or
// multi-line hint never makes the status bar taller or the window wider.
class HintPanel : public QLabel {
public:
  explicit HintPanel(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Hints are plain text: "Dodawaj <BR> po ..." shows its <BR>, not a line break.
    setTextFormat(Qt::PlainText);
  }
  void setHint(const QString& text) {
    m_hint = text;
    refresh();
  }
  QString hint() const { return m_hint; }

protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    refresh();
  }

private:
  void refresh() {
    QString line = m_hint;
    for (QChar& c : line)
      if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
        c = QLatin1Char(' ');
    setText(fontMetrics().elidedText(line.simplified(), Qt::ElideRight, contentsRect().width()));
  }
  QString m_hint;
};

// The side panel's tabs with less room around their captions, so that all seven fit beside
// the document tabs at the window's default size.
class CompactTabStyle : public QProxyStyle {
public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_TabBarTabHSpace ? qMin(value, 10) : value;
  }
};

// The window's own commands: documents, editing, view and tabs.
QList<CommandRegistry::Row> windowCommandRows() {
  const int doc = CommandRegistry::NeedsDocument;
  const int changes = CommandRegistry::NeedsDocument | CommandRegistry::ChangesDocument;
  QList<CommandRegistry::Row> rows = {
      {"file.new", "Nowy    [zwykły]", "Nowy plik"},
      {"file.open", "Otwórz plik", "Otwórz plik"},
      {"file.save", "Zapisz plik", "Zapisz plik", doc},
      {"file.saveAs", "Zapisz jako", "", doc},
      {"file.saveAll", "Zapisz wszystkie", "Zapisz wszystkie otwarte dokumenty"},
      {"file.close", "Zamknij", "", doc},
      {"file.closeAll", "Zamknij wszystkie"},
      {"file.exit", "Zakończ program"},
      {"edit.undo", "Cofnij", "", changes},
      {"edit.redo", "Powtórz", "", changes},
      {"edit.cut", "Wytnij", "", changes},
      {"edit.copy", "Kopiuj", "", doc},
      {"edit.paste", "Wklej", "", changes},
      {"edit.selectAll", "Zaznacz w&szystko", "", doc},
      {"view.showAll", "Pokaż wszystko"},
      {"view.hideAll", "Ukryj wszystko"},
      {"tab.editor", "Edycja"},
      {"tab.project", "Projekt"},
      {"tab.preview", "Podgląd"},
      {"tab.statistics", "Statystyki"},
      {"tab.scripts", "Skrypty"},
      {"tab.files", "Pliki"},
      {"tab.snippets", "Snippety"},
      {"tab.open", "Otwarte"},
      {"tab.lists", "Listy"},
      {"tab.tags", "Tagi"},
      {"tab.plugins", "Wtyczki"},
      {"open.save", "Zapisz", "", doc},
      {"open.saveAs", "Zapisz jako...", "", doc},
      {"open.close", "Zamknij", "", doc},
  };
  for (const PanelInfo& p : kPanels)
    rows.append({panelCommand(p.key), QString::fromUtf8(p.viewItem), QString(),
                 CommandRegistry::Checkable});
  return rows;
}

QList<LayoutItem> filesMenuLayout() {
  return {{"file.new", "&Nowy    [zwykły]"},
          {"file.newWithExpert", "Nowy    [ekspert strony]"},
          {"file.open", "&Otwórz"},
          {"file.save", "&Zapisz"},
          {"file.saveAs", "Zapisz &jako..."},
          {"file.saveAll", "Z&apisz wszystkie"},
          {"file.close", "Za&mknij"},
          {"file.closeAll", "Zam&knij wszystkie"},
          commandlayout::separator(),
          {"file.exit", "&Koniec pracy"}};
}

QList<LayoutItem> mainToolbarLayout(const QStyle* style) {
  const auto icon = [style](QStyle::StandardPixmap p) { return style->standardIcon(p); };
  return {{"file.new", "Nowy plik", "Nowy plik", {}, icon(QStyle::SP_FileIcon)},
          {"file.newWithExpert", "Nowy dokument", "Nowy dokument", {},
           icon(QStyle::SP_FileDialogInfoView)},
          {"file.open", "Otwórz plik", "Otwórz plik", {}, icon(QStyle::SP_DialogOpenButton)},
          {"file.save", "Zapisz plik", "Zapisz plik", {}, icon(QStyle::SP_DialogSaveButton)},
          {"file.saveAll", "Zapisz wszystkie otwarte dokumenty",
           "Zapisz wszystkie otwarte dokumenty", {}, icon(QStyle::SP_DriveFDIcon)}};
}

QList<LayoutItem> viewMenuLayout() {
  QList<LayoutItem> items;
  for (const PanelInfo& p : kPanels) items.append({panelCommand(p.key)});
  items << commandlayout::separator() << LayoutItem{"view.showAll"} << LayoutItem{"view.hideAll"};
  return items;
}

QList<LayoutItem> openListMenuLayout() {
  return {{"open.save"},           {"open.saveAs"}, {"open.close"}, commandlayout::separator(),
          {"file.saveAll", "Zapisz wszystkie"}, {"file.closeAll", "Zamknij wszystkie"}};
}

QList<LayoutItem> editorMenuLayout() {
  const QString insert = QStringLiteral("Wstaw...");
  const QString selection = QStringLiteral("Zaznaczony tekst na");
  const QString file = QStringLiteral("Plik");
  return {{"edit.undo", "Cofnij"},
          {"edit.redo", "Powtórz"},
          commandlayout::separator(),
          {"edit.cut", "Wytnij"},
          {"edit.copy", "Kopiuj"},
          {"edit.paste", "Wklej"},
          commandlayout::separator(),
          {"mega.copy", "Do Vivezevorka..."},
          {"mega.paste", "Z Vivezevorka..."},
          commandlayout::separator(),
          {"edit.insertDate", "Datę", {}, insert},
          {"edit.insertTime", "Godzinę", {}, insert},
          {"text.lowerCase", "&małe litery", {}, selection},
          {"text.upperCase", "&DUŻE LITERY", {}, selection},
          {"text.titleCase", "&Litery Jak W Tytule", {}, selection},
          {"text.frame", "Obramowanie", {}, selection},
          {"text.link", "&Odnośnik", {}, selection},
          {"text.button", "&Przycisk", {}, selection},
          {"file.new", "Nowy", {}, file},
          {"file.save", "Zapisz", {}, file},
          {"file.saveAs", "Zapisz jako...", {}, file},
          {"file.open", "Otwórz", {}, file},
          {"file.close", "Zamknij", {}, file},
          {"preview.internal", "Podgląd"},
          {"project.addDocument", "Dodaj do projektu"}};
}

QWidget* emptyPage(const QString& name) {
  auto* page = new QWidget;
  page->setObjectName(name);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  return page;
}

}  // namespace

MainWindow::MainWindow(Services& services, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_commands(&services.commands()) {
  setObjectName(QStringLiteral("TForm1"));
  setWindowTitle(QStringLiteral("VORNA wersja 3.2"));
  setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks);
  m_syntax = new HtmlLexer(this);
  buildCentre();
  buildMenus();
  buildToolbars();
  buildStatusBar();
  defineWindowCommands();
  buildShortcutGroups();
  m_services.setWindowParts(this, m_workspace, m_documentCommands);
  m_services.provide<RecentFiles>(m_recentFiles);
  ExtensionPoints& points = m_services.extensions();
  points.addMenu(QStringLiteral("Main"), menu(MainMenu::Plugins));
  points.addMenu(QStringLiteral("Edit"), m_editorMenu);
  points.addMenu(QStringLiteral("Opens"), m_openMenu);
  points.addMenu(QStringLiteral("Szablony"), m_templatesMenu);
  points.addMenu(QStringLiteral("Własne"), m_userToolsMenu);
  points.addToolbar(QStringLiteral("PlugBar"), toolbar(Toolbar::Plugins));
  connect(&points, &ExtensionPoints::toolbarAdded, this, &MainWindow::addViewItem);
  qApp->installEventFilter(this);
  new EditorKeyRouting(m_services.commands(), this);
  resize(1180, 800);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  // The modules let go of their widgets now: QWidget's destructor deletes the children only after
  // this window's own members are gone, and nothing those children send then may reach a module.
  m_services.releaseWindowParts();
}

QMenu* MainWindow::menu(MainMenu which) const { return m_menus.at(which); }

QMenu* MainWindow::groupMenu(const QString& section) const {
  for (const auto& [name, menu] : m_groupMenus)
    if (name.compare(section, Qt::CaseInsensitive) == 0) return menu;
  return nullptr;
}

QToolBar* MainWindow::toolbar(Toolbar which) const { return m_toolbars.at(which); }
PanelDock* MainWindow::dockOf(Toolbar which) const {
  return static_cast<PanelDock*>(m_toolbars.at(which)->parent());
}
QWidget* MainWindow::sidePage(SideTab which) const { return m_sidePages.at(which); }
QWidget* MainWindow::mainPage(MainTab which) const { return m_mainPages.at(which); }

// ---------------------------------------------------------------------------------------------
// Layout

void MainWindow::buildCentre() {
  m_mainTabs = new QTabWidget(this);
  m_mainTabs->setObjectName(QStringLiteral("glowne"));
  for (int i = 0; i < 4; ++i) {
    QWidget* page = emptyPage(QStringLiteral("zakladka%1").arg(i));
    m_mainPages[MainTab(i)] = page;
    m_mainTabs->addTab(page, QString::fromUtf8(kMainTabs[i]));
  }
  QWidget* editorPage = m_mainPages[MainTab::Editor];

  m_sideSplitter = new QSplitter(Qt::Horizontal, editorPage);
  m_sidePanel = new QTabWidget(m_sideSplitter);
  m_sidePanel->setObjectName(QStringLiteral("boczne"));
  for (int i = 0; i < 7; ++i) {
    QWidget* page = emptyPage(QStringLiteral("boczna%1").arg(i));
    m_sidePages[SideTab(i)] = page;
    m_sidePanel->addTab(page, QString::fromUtf8(kSideTabs[i]));
  }

  auto* right = new QWidget(m_sideSplitter);
  auto* rightLayout = new QHBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->setSpacing(0);
  auto* editBar = new QToolBar(QStringLiteral("Edycja"), right);
  editBar->setObjectName(QStringLiteral("tlbEdycja"));
  editBar->setOrientation(Qt::Vertical);
  editBar->setIconSize(QSize(20, 20));
  m_toolbars[Toolbar::Edit] = editBar;
  rightLayout->addWidget(editBar);

  auto* docSplitter = new QSplitter(Qt::Vertical, right);
  m_documentTabs = new QTabWidget(docSplitter);
  m_documentTabs->setObjectName(QStringLiteral("Pagina2"));
  m_documentTabs->setDocumentMode(true);
  m_documentTabs->setUsesScrollButtons(true);
  m_quickHelp = emptyPage(QStringLiteral("opispanel"));
  m_quickHelp->setParent(docSplitter);
  m_quickHelp->setMinimumHeight(40);
  docSplitter->addWidget(m_documentTabs);
  docSplitter->addWidget(m_quickHelp);
  docSplitter->setStretchFactor(0, 5);
  docSplitter->setStretchFactor(1, 1);
  docSplitter->setSizes({600, 110});
  rightLayout->addWidget(docSplitter, 1);

  m_sideSplitter->addWidget(m_sidePanel);
  m_sideSplitter->addWidget(right);
  m_sideSplitter->setStretchFactor(1, 1);
  // The side panel is as wide as its seven tabs, none of them behind scroll buttons.
  auto* compactTabs = new CompactTabStyle;
  compactTabs->setParent(m_sidePanel->tabBar());
  m_sidePanel->tabBar()->setStyle(compactTabs);
  const int sideWidth = qMax(250, m_sidePanel->tabBar()->sizeHint().width() + 4);
  m_sideSplitter->setSizes({sideWidth, 1150 - sideWidth});
  editorPage->layout()->addWidget(m_sideSplitter);
  setCentralWidget(m_mainTabs);

  // "Otwarte": the list of open documents.
  m_openList = new QListWidget(m_sidePages[SideTab::Open]);
  m_openList->setObjectName(QStringLiteral("pliki"));
  m_openList->setToolTip(QStringLiteral("Lista otwartych plików"));
  m_openList->setContextMenuPolicy(Qt::CustomContextMenu);
  m_sidePages[SideTab::Open]->layout()->addWidget(m_openList);

  m_workspace = new Workspace(m_documentTabs, m_openList, this);
  m_workspace->setLexer(m_syntax);
  connect(m_workspace, &Workspace::countChanged, this, &MainWindow::onDocumentCountChanged);
  connect(m_workspace, &Workspace::activeChanged, this, [this] {
    if (QWidget* editor = m_workspace->activeEditor()) editor->setFocus();
  });
  connect(m_workspace, &Workspace::editorCreated, this, [this](QsciScintilla* editor) {
    connect(editor, &QWidget::customContextMenuRequested, editor,
            [this, editor](const QPoint& pos) { m_editorMenu->popup(editor->mapToGlobal(pos)); });
  });
}

void MainWindow::buildMenus() {
  for (int i = 0; i < 10; ++i)
    m_menus[MainMenu(i)] = menuBar()->addMenu(QString::fromUtf8(kMenuCaptions[i]));
  m_menus[MainMenu::Plugins]->addSeparator();

  m_recentMenu = new QMenu(QStringLiteral("Ostatnio otwierane"), this);
  m_recentMenu->setObjectName(QStringLiteral("MnuReOpen"));
  m_recentFiles = new RecentFiles(m_recentMenu, this);
  m_documentCommands =
      new DocumentCommands(*m_workspace, *m_recentFiles, m_services.prompterSlot(), this);
  connect(m_recentFiles, &RecentFiles::openRequested, this,
          [this](const QString& path) { m_documentCommands->openInNewTab(path); });
  connect(m_recentFiles, &RecentFiles::missingFile, this,
          [this](const QString& message) { m_services.prompter().showMessage(message); });
  connect(m_recentFiles, &RecentFiles::writeFailed, this,
          [this](const QString& message) { m_services.prompter().showMessage(message); });

  m_templatesMenu = new QMenu(QStringLiteral("Szablony"), this);
  m_templatesMenu->setObjectName(QStringLiteral("Szablony"));
  m_userToolsMenu = new QMenu(QStringLiteral("&Własne"), this);
  m_userToolsMenu->setObjectName(QStringLiteral("Wlasne"));
  m_editorMenu = new QMenu(this);
  m_editorMenu->setObjectName(QStringLiteral("menuEdytora"));
}

void MainWindow::buildToolbars() {
  for (const PanelInfo& p : kPanels) {
    if (p.key == kQuickHelpPanelKey || p.key == int(Toolbar::Edit)) continue;
    const Qt::Orientation orientation =
        p.key == int(Toolbar::Colors) || p.key == int(Toolbar::Plugins) ? Qt::Vertical
                                                                        : Qt::Horizontal;
    auto* dock = new PanelDock(QString::fromUtf8(p.caption), QString::fromLatin1(p.objectName),
                               orientation, this);
    m_toolbars[Toolbar(p.key)] = dock->toolbar();
  }
  // Two rows above the editor: the main options, text and tables; scripts, experts and fonts.
  addDockWidget(Qt::TopDockWidgetArea, dockOf(Toolbar::Main), Qt::Vertical);
  addDockWidget(Qt::TopDockWidgetArea, dockOf(Toolbar::Scripts), Qt::Vertical);
  splitDockWidget(dockOf(Toolbar::Main), dockOf(Toolbar::Text), Qt::Horizontal);
  splitDockWidget(dockOf(Toolbar::Text), dockOf(Toolbar::Tables), Qt::Horizontal);
  splitDockWidget(dockOf(Toolbar::Scripts), dockOf(Toolbar::Experts), Qt::Horizontal);
  splitDockWidget(dockOf(Toolbar::Experts), dockOf(Toolbar::Fonts), Qt::Horizontal);
  addDockWidget(Qt::LeftDockWidgetArea, dockOf(Toolbar::Colors), Qt::Horizontal);
  splitDockWidget(dockOf(Toolbar::Colors), dockOf(Toolbar::Plugins), Qt::Vertical);
  connect(dockOf(Toolbar::Colors), &QDockWidget::dockLocationChanged, this,
          &MainWindow::keepColoursWhole);
  connect(dockOf(Toolbar::Colors), &QDockWidget::topLevelChanged, this,
          &MainWindow::keepColoursWhole);
  for (Toolbar t : {Toolbar::Lists, Toolbar::Structure, Toolbar::Forms}) {
    addDockWidget(Qt::RightDockWidgetArea, dockOf(t));
    dockOf(t)->setFloating(true);
  }
  for (auto& [which, bar] : m_toolbars) {
    auto* dock = qobject_cast<QDockWidget*>(bar->parent());
    if (!dock) continue;
    const int key = int(which);
    // Closing a floating toolbar with its close box clears its check mark.
    connect(dock, &QDockWidget::visibilityChanged, this, [this, dock, key] {
      if (!static_cast<PanelDock*>(dock)->isShown())
        m_commands->setChecked(panelCommand(key), false);
    });
  }
}

void MainWindow::buildStatusBar() {
  const int widths[3] = {70, 70, 250};
  const char* const texts[3] = {"Wiersz:", "Znak:", ""};
  // The caret panels hold their caption and a number of up to seven digits, unclipped.
  const char* const widest[2] = {"Wiersz :8888888", "Znak: 8888888"};
  for (int i = 0; i < 3; ++i) {
    m_statusPanels[i] = i == 2 ? new HintPanel(this) : new QLabel(QString::fromUtf8(texts[i]), this);
    m_statusPanels[i]->setObjectName(QStringLiteral("panel%1").arg(i));
    m_statusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (i < 2) {
      QLabel* label = m_statusPanels[i];
      const int room = label->fontMetrics().horizontalAdvance(QString::fromLatin1(widest[i])) +
                       2 * (label->frameWidth() + label->margin()) + 6;
      m_statusPanels[i]->setFixedWidth(qMax(widths[i], room));
    } else {
      m_statusPanels[i]->setMinimumWidth(widths[i]);
    }
    statusBar()->addWidget(m_statusPanels[i], i == 2 ? 1 : 0);
  }
  statusBar()->setToolTip(QStringLiteral("To jest pasek podpowiedzi"));
  statusBar()->setSizeGripEnabled(true);
}

void MainWindow::setStatusText(int panel, const QString& text) {
  if (panel == 2) static_cast<HintPanel*>(m_statusPanels[2])->setHint(text);
  else if (panel >= 0 && panel < 2) m_statusPanels[panel]->setText(text);
}

void MainWindow::addStatusWidget(QWidget* widget) { statusBar()->addPermanentWidget(widget); }

QString MainWindow::statusText(int panel) const {
  if (panel == 2) return static_cast<HintPanel*>(m_statusPanels[2])->hint();
  return panel >= 0 && panel < 2 ? m_statusPanels[panel]->text() : QString();
}

// ---------------------------------------------------------------------------------------------
// Commands of the window itself: documents, view, tabs.

void MainWindow::defineWindowCommands() {
  CommandRegistry& c = *m_commands;
  DocumentCommands& d = *m_documentCommands;
  c.declare(windowCommandRows());
  c.define("file.new", [&d] { d.newDocument(); });
  c.define("file.open", [&d] { d.open(); });
  c.define("file.save", [&d] { d.save(); });
  c.define("file.saveAs", [&d] { d.saveAs(); });
  c.define("file.saveAll", [&d] { d.saveAll(); });
  c.define("file.close", [&d] { d.close(); });
  c.define("file.closeAll", [&d] { d.closeAll(); });
  c.define("file.exit", [this] { close(); });
  c.define("edit.undo", [this] { m_workspace->active().undo(); });
  c.define("edit.redo", [this] { m_workspace->active().redo(); });
  c.define("edit.cut", [this] { m_workspace->active().cut(); });
  c.define("edit.copy", [this] { m_workspace->active().copy(); });
  c.define("edit.paste", [this] { m_workspace->active().paste(); });
  c.define("edit.selectAll", [this] { m_workspace->active().selectAll(); });

  // The "&Widok" items and the show/hide commands.
  for (const PanelInfo& p : kPanels) {
    const int key = p.key;
    c.define(panelCommand(key), [this, key] { togglePanel(key); });
    c.setChecked(panelCommand(key), true);
  }
  c.define("view.showAll", [this] { showAllPanels(true); });
  c.define("view.hideAll", [this] { showAllPanels(false); });

  // Tabs brought to the front.
  const QList<QPair<QString, int>> mainTabs = {
      {"tab.editor", 0}, {"tab.project", 1}, {"tab.preview", 2}, {"tab.statistics", 3}};
  for (const auto& [id, index] : mainTabs) {
    const int i = index;
    c.define(id, [this, i] { m_mainTabs->setCurrentIndex(i); });
  }
  const QList<QPair<QString, SideTab>> sideTabs = {
      {"tab.scripts", SideTab::Scripts}, {"tab.files", SideTab::Files},
      {"tab.snippets", SideTab::Snippets}, {"tab.open", SideTab::Open},
      {"tab.lists", SideTab::Lists},     {"tab.tags", SideTab::Tags},
      {"tab.plugins", SideTab::Plugins}};
  for (const auto& [id, tab] : sideTabs) {
    const int i = int(tab);
    c.define(id, [this, i] {
      m_mainTabs->setCurrentIndex(0);
      m_sidePanel->setCurrentIndex(i);
    });
  }

  // The commands of the menu of `pliki` act on the selected document.
  const auto onSelected = [this](auto run) {
    return [this, run] {
      const int row = m_openList->currentRow();
      if (row < 0) return;
      m_workspace->setActive(row);
      run();
    };
  };
  c.define("open.save", onSelected([&d] { d.save(); }));
  c.define("open.saveAs", onSelected([&d] { d.saveAs(); }));
  c.define("open.close", onSelected([&d] { d.close(); }));

  commandlayout::fillMenu(c, menu(MainMenu::Files), filesMenuLayout());
  // The recent files go after the file commands' separator.
  QMenu* files = menu(MainMenu::Files);
  QAction* exitItem = files->actions().last();
  files->insertMenu(exitItem, m_recentMenu);
  files->insertSeparator(exitItem);
  commandlayout::fillToolbar(c, toolbar(Toolbar::Main), mainToolbarLayout(style()));
  commandlayout::fillMenu(c, menu(MainMenu::View), viewMenuLayout());

  m_openMenu = new QMenu(m_openList);
  m_openMenu->setObjectName(QStringLiteral("menuOtwarte"));
  commandlayout::fillMenu(c, m_openMenu, openListMenuLayout());
  connect(m_openList, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    QListWidgetItem* item = m_openList->itemAt(pos);
    if (item) m_openList->setCurrentItem(item);
    const bool selected = item != nullptr || m_openList->currentRow() >= 0;
    for (const char* id : {"open.save", "open.saveAs", "open.close"})
      m_commands->setEnabled(QString::fromLatin1(id), selected);
    m_openMenu->popup(m_openList->viewport()->mapToGlobal(pos));
  });

  m_sidePanel->setCurrentIndex(int(SideTab::Files));

  // The editor's context menu offers the commands that exist; its items come alive as the
  // modules define their commands.
  commandlayout::fillMenu(c, m_editorMenu, editorMenuLayout(), commandlayout::Undefined::Hidden);
}

void MainWindow::buildShortcutGroups() {
  QMenu* html = menu(MainMenu::Html);
  QMenu* shortcuts = menu(MainMenu::Shortcuts);
  for (const ShortcutGroup& group : shortcutGroups()) {
    QMenu* parent = group.parentMenu == QStringLiteral("&HTML") ? html : shortcuts;
    QMenu* m = parent->addMenu(group.menuCaption);
    m->setObjectName(QStringLiteral("grupa_") + group.section);
    m->addSeparator();
    for (int i = 0; i < group.items.size(); ++i) {
      const ShortcutGroupItem& item = group.items[i];
      if (item.commandId.isEmpty()) {
        // The experts' menu closes with a separator inside its numbered range and one empty item.
        m_commands->addEmptyGroupSlot(group.section, i);
        m->addSeparator();
        m->addAction(QString())->setVisible(false);
        continue;
      }
      m->addAction(m_commands->placeInGroup(group.section, i, item.commandId, item.caption));
    }
    if (!group.items.last().commandId.isEmpty()) m->addSeparator();
    m_groupMenus[group.section] = m;
  }
  shortcuts->addSeparator();
  shortcuts->addMenu(m_templatesMenu);
  menu(MainMenu::Tools)->addMenu(m_userToolsMenu);
}

// ---------------------------------------------------------------------------------------------
// Panels

bool MainWindow::isPanelShown(int key) const {
  if (key == kQuickHelpPanelKey) return !m_quickHelp->isHidden();
  const QToolBar* bar = m_toolbars.at(Toolbar(key));
  if (key == int(Toolbar::Edit)) return !bar->isHidden();
  return static_cast<PanelDock*>(bar->parent())->isShown();
}

void MainWindow::setPanelShown(int key, bool shown) {
  if (key < 0 || key >= kPanelCount) return;
  QWidget* widget = key == kQuickHelpPanelKey ? m_quickHelp
                    : key == int(Toolbar::Edit)
                        ? static_cast<QWidget*>(m_toolbars.at(Toolbar::Edit))
                        : static_cast<QWidget*>(m_toolbars.at(Toolbar(key))->parent());
  widget->setVisible(shown);
  // A floating toolbar that was already shown may stand behind other windows: bring it up.
  if (shown && widget->isWindow()) widget->raise();
  m_commands->setChecked(panelCommand(key), shown);
}

void MainWindow::togglePanel(int key) { setPanelShown(key, !isPanelShown(key)); }

void MainWindow::showAllPanels(bool shown) {
  for (const PanelInfo& p : kPanels) setPanelShown(p.key, shown);
  // Toolbars made at run time; "PlugBar" is the built-in "Wtyczki" done above.
  const ExtensionPoints& points = m_services.extensions();
  for (const QString& name : points.toolbarNames()) {
    QToolBar* bar = points.toolbar(name);
    if (!bar || bar == m_toolbars.at(Toolbar::Plugins)) continue;
    static_cast<QWidget*>(bar->parent())->setVisible(shown);
    m_commands->setChecked(QStringLiteral("view.toolbar.") + name, shown);
  }
}

QToolBar* MainWindow::createToolbar(const QString& name, const QString& caption, int position) {
  auto* dock = new PanelDock(caption, QStringLiteral("tlb_") + name, Qt::Horizontal, this);
  const std::pair<int, Qt::DockWidgetArea> areas[] = {
      {int(ToolbarPosition::Top), Qt::TopDockWidgetArea},
      {int(ToolbarPosition::Left), Qt::LeftDockWidgetArea},
      {int(ToolbarPosition::Middle), Qt::TopDockWidgetArea},
      {int(ToolbarPosition::Right), Qt::RightDockWidgetArea},
      {int(ToolbarPosition::Bottom), Qt::BottomDockWidgetArea}};
  bool placed = false;
  for (const auto& [where, area] : areas)
    if (where == position) {
      addRunTimeDock(area, dock);
      placed = true;
    }
  if (position == int(ToolbarPosition::Floating)) {
    addDockWidget(Qt::TopDockWidgetArea, dock);
    dock->setFloating(true);
    dock->move(geometry().topLeft() + QPoint(200, 200));
    placed = true;
  }
  // A widget added to a window that is already shown stays hidden until told otherwise.
  dock->setVisible(placed);

  m_services.extensions().addToolbar(name, dock->toolbar());
  return dock->toolbar();
}

bool MainWindow::fitsScreen(const QSize& allowed) {
  layout()->invalidate();
  const QSize least = minimumSizeHint();
  return least.width() <= allowed.width() && least.height() <= allowed.height();
}

QSize MainWindow::roomOnScreen() {
  const QScreen* screen = this->screen();
  // A window already larger than a small screen may keep its size, but not grow.
  return (screen ? screen->availableGeometry().size() : QSize(1024, 768))
      .expandedTo(minimumSizeHint());
}

// Bars made at run time line up along their dock area. One that would make the window larger
// than the screen starts a new line (a row at the top or bottom, a column at the sides); where
// that does not fit either, it shares the place of the line's last bar as a tab. So however
// many bars plug-ins make, the window stays within the screen and every bar can be reached.
void MainWindow::addRunTimeDock(Qt::DockWidgetArea area, PanelDock* dock) {
  const bool across = area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
  const QSize room = roomOnScreen();
  // A hidden bar takes no room: the bar shows while it is measured.
  dock->setVisible(true);
  QPointer<PanelDock>& last = m_lastRunTimeDock[area];
  // A bar the user has moved elsewhere no longer marks the line.
  if (last && (last->isFloating() || dockWidgetArea(last) != area)) last = nullptr;
  if (last) splitDockWidget(last, dock, across ? Qt::Horizontal : Qt::Vertical);
  else addDockWidget(area, dock);
  if (!fitsScreen(room)) {
    removeDockWidget(dock);
    addDockWidget(area, dock, across ? Qt::Vertical : Qt::Horizontal);
    dock->setVisible(true);
    if (!fitsScreen(room) && last) {
      removeDockWidget(dock);
      tabifyDockWidget(last, dock);
      dock->setVisible(true);
      return;  // the line goes on from its last bar
    }
  }
  last = dock;
  // Its buttons come later and may widen it: measured again then.
  dock->toolbar()->installEventFilter(this);
}

// A bar that its buttons made too large for the screen shares the place of another bar of its
// area as a tab.
void MainWindow::keepRunTimeDockOnScreen(PanelDock* dock) {
  if (!dock || dock->isFloating()) return;
  const Qt::DockWidgetArea area = dockWidgetArea(dock);
  const QSize screen =
      this->screen() ? this->screen()->availableGeometry().size() : QSize(1024, 768);
  if (fitsScreen(screen)) return;
  for (PanelDock* other : findChildren<PanelDock*>()) {
    if (other == dock || other->isFloating() || dockWidgetArea(other) != area ||
        !other->objectName().startsWith(QLatin1String("tlb_")) || !other->isVisible())
      continue;
    removeDockWidget(dock);
    tabifyDockWidget(other, dock);
    dock->setVisible(true);
    if (m_lastRunTimeDock[area] == dock) m_lastRunTimeDock[area] = other;
    return;
  }
}

void MainWindow::addViewItem(const QString& name, QToolBar* toolbar) {
  auto* dock = qobject_cast<PanelDock*>(toolbar->parent());
  if (!dock || toolbar == m_toolbars.at(Toolbar::Plugins)) return;
  const QString id = QStringLiteral("view.toolbar.") + name;
  m_commands->define(id, [this, dock, id] {
    dock->setVisible(!dock->isShown());
    m_commands->setChecked(id, dock->isShown());
  }, CommandRegistry::Checkable);
  m_commands->setChecked(id, dock->isShown());
  connect(dock, &QDockWidget::visibilityChanged, this, [this, dock, id] {
    if (!dock->isShown()) m_commands->setChecked(id, false);
  });
  // After the built-in items, before the separator of "Pokaż wszystko".
  QMenu* view = menu(MainMenu::View);
  QAction* before = nullptr;
  for (QAction* a : view->actions())
    if (a->isSeparator()) {
      before = a;
      break;
    }
  view->insertAction(before, m_commands->place(id, dock->windowTitle()));
}

QString MainWindow::browserPath(int number) const {
  return number >= 1 && number <= 3 ? m_browsers[number - 1] : QString();
}

void MainWindow::setBrowserPath(int number, const QString& path) {
  if (number >= 1 && number <= 3) m_browsers[number - 1] = path;
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void MainWindow::startUp(const QStringList& arguments, const std::function<void()>& releaseSplash) {
  m_services.runStartupStep(StartupStep::ScriptTree);
  {
    starttrace::Step traced("recent files");
    m_recentFiles->setFile(programdir::file(QStringLiteral("dane/mrulist.ini")));
    m_recentFiles->read();
  }
  if (releaseSplash) releaseSplash();
  m_services.runStartupStep(StartupStep::Configuration);
  m_services.runStartupStep(StartupStep::FileBrowser);
  m_services.runStartupStep(StartupStep::TagList);
  m_services.runStartupStep(StartupStep::TipOfTheDay);
  {
    starttrace::Step traced("first documents");
    openFirstDocuments(arguments);
  }
  m_services.runStartupStep(StartupStep::Plugins);
  m_services.runStartupStep(StartupStep::Snippets);
  // Typing goes to the document from the first key.
  if (QWidget* editor = m_workspace->activeEditor()) editor->setFocus();
  // Documents a crashed copy left unsaved are offered once the window is complete and the
  // program serves others: while the question waits for the user, automation calls and the
  // files of later copies are already answered.
  QTimer::singleShot(0, this, [this] { m_services.runStartupStep(StartupStep::Recovery); });
}

void MainWindow::openFirstDocuments(const QStringList& arguments) {
  while (m_workspace->count() > 0) m_workspace->remove(0);
  // The pages of the last session come first (only when the setting asks for them), then the
  // files named on the command line.
  SessionKeeper* session = m_services.find<SessionKeeper>();
  const int restored = session ? session->restoreDocuments() : 0;
  if (arguments.isEmpty()) {
    if (restored == 0) m_documentCommands->newDocument();
    return;
  }
  for (const QString& path : arguments) m_documentCommands->openInNewTab(path);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (m_arrangedBars) return;
  m_arrangedBars = true;
  arrangeBars();
}

void MainWindow::arrangeBars() {
  // The swatches are in by now.
  keepColoursWhole();
  if (!restoreBarLayout()) placeFloatingBarsBesideWindow();
  keepFloatingBarsOnScreen();
  watchScreens();
}

bool MainWindow::restoreBarLayout() {
  const QByteArray saved = barlayout::read();
  if (saved.isEmpty()) return false;
  bool shown[kPanelCount];
  for (int key = 0; key < kPanelCount; ++key) shown[key] = isPanelShown(key);
  if (!restoreState(saved, kBarLayoutVersion)) return false;
  // Only the places are kept: which bars show at start is the configuration's business.
  for (int key = 0; key < kPanelCount; ++key) setPanelShown(key, shown[key]);
  return true;
}

// The bars that float at start stand in one row under the window (or above it, or in a
// column beside it), covering nothing of it. Where the screen has no room around the window,
// they are docked at its bottom instead, side by side.
void MainWindow::placeFloatingBarsBesideWindow() {
  QList<PanelDock*> bars;
  QList<QSize> sizes;
  for (Toolbar t : {Toolbar::Lists, Toolbar::Structure, Toolbar::Forms}) {
    PanelDock* dock = dockOf(t);
    if (!dock->isFloating()) continue;
    dock->layAcross();
    bars << dock;
    sizes << dock->size();
  }
  const QScreen* screen = this->screen();
  const auto corners =
      screen ? barplacement::besideWindow(screen->availableGeometry(), expectedFrame(), sizes,
                                          kBarGap)
             : std::nullopt;
  if (corners) {
    for (qsizetype i = 0; i < bars.size(); ++i) bars[i]->move(corners->at(i));
    return;
  }
  PanelDock* previous = nullptr;
  for (PanelDock* dock : bars) {
    dock->setFloating(false);
    if (previous) splitDockWidget(previous, dock, Qt::Horizontal);
    else addDockWidget(Qt::BottomDockWidgetArea, dock);
    previous = dock;
  }
}

// "Kolory" shares its dock with other bars ("Wtyczki", the bars of plug-ins): docked upright,
// it keeps the length of all its swatches, so that none hides behind the overflow arrow.
void MainWindow::keepColoursWhole() {
  PanelDock* colours = dockOf(Toolbar::Colors);
  const bool upright =
      !colours->isFloating() && colours->toolbar()->orientation() == Qt::Vertical;
  const QWidget* grip = colours->titleBarWidget();
  const int length =
      colours->toolbar()->sizeHint().height() + (grip ? grip->sizeHint().height() : 0);
  colours->setMinimumHeight(upright ? length : 0);
}

void MainWindow::keepFloatingBarsOnScreen() {
  for (PanelDock* dock : findChildren<PanelDock*>()) dock->keepOnScreen();
}

// A screen taken away or made smaller while the program runs leaves no bar out of reach.
void MainWindow::watchScreens() {
  const auto watch = [this](QScreen* screen) {
    connect(screen, &QScreen::availableGeometryChanged, this,
            &MainWindow::keepFloatingBarsOnScreen, Qt::QueuedConnection);
  };
  for (QScreen* screen : QGuiApplication::screens()) watch(screen);
  connect(qApp, &QGuiApplication::screenAdded, this, watch);
  connect(qApp, &QGuiApplication::screenRemoved, this, &MainWindow::keepFloatingBarsOnScreen,
          Qt::QueuedConnection);
}

// The window's frame on the screen. Until the window manager has framed the window, its frame
// is not known: it starts where the window was placed and is taken to hold a title bar and
// borders of a common size.
QRect MainWindow::expectedFrame() const {
  const QRect frame = frameGeometry();
  if (frame != geometry()) return frame;
  return QRect(frame.topLeft(), frame.size() + QSize(2 * kFrameBorder, kTitleBar + 2 * kFrameBorder));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A hook that failed (the snippets could not be written) has shown its message: the window
  // stays open so that nothing is lost.
  if (!m_services.runCloseHooks() || !m_documentCommands->confirmExit()) {
    event->ignore();
    return;
  }
  event->accept();
  m_closed = true;
  // The program ends with its window, whatever other top-level windows (floating bars, the
  // web engine's) are still about, and also when the window was closed before the event loop
  // ran (a plug-in closing the program at its start): the quit waits in the queue for it.
  QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
  // Where the user left the toolbars, for the next run. Not kept is only a convenience lost:
  // it never holds the program open.
  barlayout::write(saveState(kBarLayoutVersion));
}

void MainWindow::activateFromOutside() {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

void MainWindow::openFromOutside(const QString& path) { m_documentCommands->openInNewTab(path); }

void MainWindow::onDocumentCountChanged(int count) { m_commands->setDocumentOpen(count > 0); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ActionAdded &&
      watched->objectName().startsWith(QLatin1String("tlb_"))) {
    QPointer<PanelDock> dock = qobject_cast<PanelDock*>(watched->parent());
    // After the button is in and the bar has taken its size.
    QTimer::singleShot(0, this, [this, dock] { keepRunTimeDockOnScreen(dock); });
  }
  // The hint of whatever is under the mouse goes to the third status panel.
  if (event->type() == QEvent::StatusTip && watched != this) {
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    if (!tip.isEmpty()) {
      setStatusText(2, tip);
      // Shown by the panel alone: the status bar's own passing message would cover the line
      // and column panels.
      if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) return true;
    }
  } else if (event->type() == QEvent::Enter && watched->isWidgetType()) {
    const QString tip = static_cast<QWidget*>(watched)->toolTip();
    if (!tip.isEmpty() && static_cast<QWidget*>(watched)->window() == this) setStatusText(2, tip);
  }
  return QMainWindow::eventFilter(watched, event);
}
