/*
 * Builds and runs a modal dialog for editing a script in a QScintilla control. The constructor
 * creates the editor first, then named actions; menus and toolbars look those actions up by object
 * name, so they must be built after them. Every text change goes through a short-lived
 * EditorOperations wrapper from ops(), and search and replace go through a FindReplace built per
 * call over the shared m_search state. Closing records an outcome and the text to return, which
 * result() reads after exec(); RunScriptEditor runs the dialog through exactly that order.
 */
#include "scripts/script_editor.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTime>
#include <QToolBar>
#include <QTreeWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstring>

#include "app/editor_operations.h"
#include "app/find_dialog.h"
#include "app/find_replace.h"
#include "app/html_lexer.h"
#include "app/markup_icons.h"
#include "app/replace_dialog.h"
#include "app/text_case.h"
#include "common/dialog_folders.h"
#include "common/program_dir.h"
#include "common/prompter.h"
#include "common/text_file.h"
#include "scripts/mega_clipboard.h"
#include "scripts/mega_slot_menu.h"
#include "scripts/quick_lists.h"
#include "scripts/script_editor_texts.h"
#include "scripts/script_expert.h"
#include "scripts/script_expert_dialog.h"
#include "scripts/script_library.h"
#include "scripts/script_tree_panel.h"
#include "scripts/snippet_panel.h"

namespace {

// Builds a QString from a UTF-8 literal, so the Polish captions in this file keep their letters.
QString s(const char* text) { return QString::fromUtf8(text); }

// The filters shared by the open and save dialogs for scripts, built once on first use.
const QStringList& scriptFilters() {
  static const QStringList filters{s("Skrypty (*.js *.vbs)"), s("Strony HTML (*.htm *.html)"),
                                   s("Pliki tekstowe (*.txt)"), s("Wszystkie pliki (*)")};
  return filters;
}

}  // namespace

// Fills a setup with the given snippets and with the library, index, script and experts locations
// from the program folder. The expert callbacks are left unset, so the window's constructor fills
// in its default script expert.
ScriptEditorSetup ScriptEditorSetup::forProgramFolder(const SnippetTree& snippets) {
  ScriptEditorSetup setup;
  setup.snippets = snippets;
  setup.libraryFolder = scriptlib::libraryPath();
  setup.indexFile = scriptlib::indexPath();
  setup.scriptFolder = programdir::file(scripteditor::kScriptFolder);
  setup.expertsFolder = programdir::file(kex::kFolder);
  return setup;
}

ScriptEditorWindow::ScriptEditorWindow(Prompter& prompter, MegaClipboard& megaSlots,
                                       ScriptEditorSetup setup, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_megaSlots(megaSlots), m_setup(std::move(setup)) {
  setObjectName(s("TForm7"));
  setWindowTitle(scripteditor::kTitleNew);
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  // Only the script expert gets a default. With no newWindowExpert, the "Nowe okno" toolbar action
  // stays disabled.
  if (!m_setup.scriptExpert) {
    m_setup.scriptExpert = [this](QWidget* parent) {
      return RunScriptExpert(m_prompter, m_setup.expertsFolder, parent);
    };
  }

  // The editor is created before anything that refers to it. The mega menu and the side panels
  // receive a getter that returns m_editor at call time.
  buildEditor();
  m_megaMenu = new MegaSlotMenu(m_megaSlots, [this] { return m_editor; }, this);
  // Actions must exist before buildMenus and buildToolbars, which find them through findChild by
  // their object names.
  buildActions();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(2);
  buildMenus();
  // buildMenus gives the bar the object name "menuGlowne", and it is looked up here by that name.
  layout->setMenuBar(findChild<QMenuBar*>(s("menuGlowne")));
  buildToolbars(layout);

  auto* split = new QSplitter(Qt::Horizontal, this);
  split->setObjectName(s("podzial"));
  split->addWidget(buildPages());
  split->addWidget(m_editor);
  split->setStretchFactor(0, 0);
  split->setStretchFactor(1, 1);
  // A starting split of 260 pixels for the side tabs and 640 for the editor; the stretch factors
  // give any extra width to the editor.
  split->setSizes({260, 640});
  layout->addWidget(split, 1);

  auto* buttons = new QHBoxLayout;
  auto button = [this, buttons](const QString& caption, const char* name, const QString& hint,
                                std::function<void()> run) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setStatusTip(hint);
    // With auto-default off, Enter typed in the editor does not press one of these buttons.
    b->setAutoDefault(false);
    buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, std::move(run));
    return b;
  };
  button(s("Wczyt&aj"), "wczytaj", s("Wczytaj z pliku"), [this] { load(); });
  button(s("&Zapisz"), "zapisz", QString(), [this] { save(); });
  button(s("&Kopiuj"), "kopiuj", s("Kopiuj do schowka"), [this] { copyWholeScript(); });
  buttons->addStretch();
  button(s("&Cofnij"), "cofnij", QString(), [this] { cancelAndClose(); });
  QPushButton* insert = button(s("&Wstaw"), "wstaw", QString(), [this] { insertAndClose(); });
  insert->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  layout->addLayout(buttons);

  // Built last because it connects to m_editor and opens its menu at the editor's position.
  buildContextMenu();
  resize(940, 660);
  // Centres the window on the available area of its screen; without a screen it keeps the default
  // position.
  if (QScreen* screen = this->screen())
    move(screen->availableGeometry().center() - rect().center());
  m_editor->installEventFilter(this);
  m_editor->setFocus();
}

ScriptEditorWindow::~ScriptEditorWindow() = default;

// The filter catches Esc before the editor itself handles the key, so a bare Esc closes the window
// through cancelAndClose even while the editor has focus. Esc with a modifier passes on unchanged.
bool ScriptEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  // The editor keeps the keys it knows; Esc closes the window from there too.
  if (watched == m_editor && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
      cancelAndClose();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// A new wrapper on each call; it holds no state of its own between calls.
EditorOperations ScriptEditorWindow::ops() const { return EditorOperations(m_editor); }

void ScriptEditorWindow::buildEditor() {
  m_editor = new QsciScintilla(this);
  m_editor->setObjectName(s("memo1"));
  // Windows line ends match the CP1250 text that writeTo saves.
  m_editor->setUtf8(true);
  m_editor->setEolMode(QsciScintilla::EolWindows);
  // Asks Scintilla to keep a UTF-16 index per line, so positions can be counted in UTF-16 units,
  // as QString uses.
  m_editor->SendScintilla(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX,
                          long(QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16));
  m_editor->setTabWidth(4);
  m_editor->setIndentationsUseTabs(true);
  m_editor->setMarginType(0, QsciScintilla::NumberMargin);
  // The margin is sized to fit four digits.
  m_editor->setMarginWidth(0, s("0000"));
  m_editor->setMarginLineNumbers(0, true);
  m_editor->setWrapMode(QsciScintilla::WrapNone);
  m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
  // Ctrl+U is "&Cofnij" of the menu and Esc closes the window: the control gives both up.
  for (const int key : {QKeyCombination(Qt::CTRL | Qt::Key_U).toCombined(), int(Qt::Key_Escape)})
    if (QsciCommand* command = m_editor->standardCommands()->boundTo(key)) {
      // A command may hold the key as its main or its alternate binding; only the slot that
      // matches is cleared, so the command's other binding stays.
      if (command->key() == key) command->setKey(0);
      if (command->alternateKey() == key) command->setAlternateKey(0);
    }

  const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  auto* script = new QsciLexerJavaScript(this);
  script->setDefaultFont(font);
  script->setFont(font, -1);
  m_scriptLexer = script;
  m_htmlLexer = new HtmlLexer(this);
  // With shared HTML colours, the HTML lexer follows them; otherwise it gets the same fixed-width
  // system font as the script lexer.
  if (m_setup.htmlColours)
    m_htmlLexer->follow(m_setup.htmlColours);
  else
    m_htmlLexer->setEditorFont(font);
  // Script colouring is the starting state, matching the checked "Składnia skryptów" action in
  // buildActions.
  m_editor->setLexer(m_scriptLexer);
}

// Creates a named action whose trigger runs `run`. A tooltip and status tip are set only for a
// non-empty hint. An action with a shortcut is also added to the window itself, so the key works
// anywhere in the window.
QAction* ScriptEditorWindow::action(const QString& caption, const char* name,
                                    std::function<void()> run, const QString& hint,
                                    const QKeySequence& key) {
  auto* a = new QAction(caption, this);
  a->setObjectName(QString::fromLatin1(name));
  if (!hint.isEmpty()) {
    a->setToolTip(hint);
    a->setStatusTip(hint);
  }
  if (!key.isEmpty()) {
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
  }
  connect(a, &QAction::triggered, this, std::move(run));
  return a;
}

void ScriptEditorWindow::buildActions() {
  // Menu "&Plik"
  action(s("&Nowy"), "actNowy", [this] { newScript(); }, s("Tworzy nowy skrypt"),
         QKeySequence(Qt::CTRL | Qt::Key_N));
  action(s("&Otwórz"), "actOtworz", [this] { load(); }, s("Wczytaj skrypt z dysku"));
  action(s("&Zapisz"), "actZapisz", [this] { save(); }, s("Zapis skrypt na dysku"));
  action(s("Zapisz jako..."), "actZapiszJako", [this] { saveAs(); },
         s("Zapisz skrypt pod nową nazwą"));
  action(s("Koniec"), "actKoniec", [this] { cancelAndClose(); }, s("Zakończ edycję skryptu"),
         QKeySequence(Qt::CTRL | Qt::Key_W));
  // Menu "&Edycja"
  action(s("&Powtórz"), "actPowtorz", [this] { m_editor->redo(); });
  // Ctrl+U is taken from the editor in buildEditor, so only this action reacts to it.
  action(s("&Cofnij"), "actCofnij", [this] { m_editor->undo(); }, QString(),
         QKeySequence(Qt::CTRL | Qt::Key_U));
  action(s("&Wytnij"), "actWytnij", [this] { m_editor->cut(); });
  action(s("&Kopiuj"), "actKopiuj", [this] { m_editor->copy(); });
  action(s("&Wklej"), "actWklej", [this] { m_editor->paste(); });
  // `true` inserts from the mega slots into the script, and `false` copies from the script into
  // them; see openMega.
  action(s("Z Vivezevorka..."), "actZVivezevorka", [this] { openMega(true); });
  action(s("Do Vivezevorka..."), "actDoVivezevorka", [this] { openMega(false); });
  action(s("Zamień na duże &litery"), "actDuze", [this] { upperCase(); });
  action(s("Zamień na &male litery"), "actMale", [this] { lowerCase(); });
  action(s("Litery Jak W &Tytule"), "actTytul", [this] { titleCase(); });
  action(s("Odnośnik"), "actOdnosnik", [this] { wrapLink(); });
  action(s("Obramowanie"), "actObramowanie", [this] { wrapFrame(); });
  action(s("Przycisk"), "actPrzycisk", [this] { wrapButton(); });
  action(s("Wstaw &godzinę"), "actGodzina", [this] { insertTime(); });
  action(s("Wstaw &datę"), "actData", [this] { insertDate(); });
  // Menu "&Wyszukiwanie"
  action(s("Znajdź"), "actZnajdz",
         [this] {
           FindDialog* d = findDialog();
           d->show();
           d->raise();
           d->activateWindow();
         },
         QString(), QKeySequence(Qt::CTRL | Qt::Key_F));
  action(s("Znajdź i zastąp"), "actZastap",
         [this] {
           ReplaceDialog* d = replaceDialog();
           d->show();
           d->raise();
           d->activateWindow();
         },
         QString(), QKeySequence(Qt::CTRL | Qt::Key_R));
  // Menu "&Ustawienia" > "&Kolorowanie"
  QAction* html = action(s("Składnia HTML"), "actSkladniaHtml",
                         [this] { setColouring(Colouring::Html); }, s("Koloruj według reguł HTML"));
  QAction* script = action(s("Składnia skryptów"), "actSkladniaSkryptow",
                           [this] { setColouring(Colouring::Script); },
                           s("Koloruj według reguł skryptów"));
  // The group makes the two colouring actions exclusive, so checking one unchecks the other.
  auto* group = new QActionGroup(this);
  for (QAction* a : {html, script}) {
    a->setCheckable(true);
    group->addAction(a);
  }
  script->setChecked(true);

  // Toolbars
  action(s("Cofnij"), "tbCofnij", [this] { m_editor->undo(); }, s("Cofnij"))
      ->setIcon(markupicons::picture(markupicons::Picture::Undo));
  action(s("Powtórz"), "tbPowtorz", [this] { m_editor->redo(); }, s("Powtórz"))
      ->setIcon(QIcon::fromTheme(s("edit-redo")));
  action(s("Wytnij"), "tbWytnij", [this] { m_editor->cut(); }, s("Wytnij"))
      ->setIcon(QIcon::fromTheme(s("edit-cut")));
  action(s("Kopiuj"), "tbKopiuj", [this] { m_editor->copy(); }, s("Kopiuj"))
      ->setIcon(QIcon::fromTheme(s("edit-copy")));
  action(s("Wklej"), "tbWklej", [this] { m_editor->paste(); }, s("Wklej"))
      ->setIcon(QIcon::fromTheme(s("edit-paste")));
  action(s("wstaw plik"), "tbWstawPlik", [this] { insertFileName(); }, s("wstaw nazwę pliku"));
  action(s("Klepko!"), "tbKlepko", [this] { runScriptExpert(); }, s("Klepko!"));
  QAction* newWindow =
      action(s("Nowe okno"), "tbNoweOkno", [this] { runNewWindowExpert(); }, s("Nowe okno"));
  // Enabled only when a new-window expert callback was supplied in the setup.
  newWindow->setEnabled(bool(m_setup.newWindowExpert));
  // Each template gets an action whose object name is its id. buildToolbars later looks up
  // template actions such as "szablonIf" by those ids, and the lambda copies the id pointer for
  // insertTemplate.
  for (const scripteditor::Template& t : scripteditor::templates()) {
    const char* id = t.id;
    action(t.caption, id, [this, id] { insertTemplate(id); }, t.hint);
  }
}

// Builds the main menu bar from actions already made by buildActions. The lambda `a` finds each
// one by object name, and the same action object can appear in a menu and be triggered by its
// shortcut.
void ScriptEditorWindow::buildMenus() {
  auto* bar = new QMenuBar(this);
  bar->setObjectName(s("menuGlowne"));
  auto a = [this](const char* name) { return findChild<QAction*>(QString::fromLatin1(name)); };
  QMenu* file = bar->addMenu(s("&Plik"));
  file->setObjectName(s("menuPlik"));
  for (const char* n : {"actNowy", "actOtworz", "actZapisz", "actZapiszJako"}) file->addAction(a(n));
  file->addSeparator();
  file->addAction(a("actKoniec"));
  QMenu* edit = bar->addMenu(s("&Edycja"));
  edit->setObjectName(s("menuEdycja"));
  for (const char* n : {"actPowtorz", "actCofnij"}) edit->addAction(a(n));
  edit->addSeparator();
  for (const char* n : {"actWytnij", "actKopiuj", "actWklej"}) edit->addAction(a(n));
  edit->addSeparator();
  for (const char* n : {"actZVivezevorka", "actDoVivezevorka"}) edit->addAction(a(n));
  edit->addSeparator();
  QMenu* selected = edit->addMenu(s("Zaznaczony tekst na..."));
  for (const char* n : {"actDuze", "actMale", "actTytul", "actOdnosnik", "actObramowanie", "actPrzycisk"})
    selected->addAction(a(n));
  QMenu* insert = edit->addMenu(s("Wstaw..."));
  for (const char* n : {"actGodzina", "actData"}) insert->addAction(a(n));
  QMenu* search = bar->addMenu(s("&Wyszukiwanie"));
  search->setObjectName(s("menuWyszukiwanie"));
  for (const char* n : {"actZnajdz", "actZastap"}) search->addAction(a(n));
  QMenu* settings = bar->addMenu(s("&Ustawienia"));
  settings->setObjectName(s("menuUstawienia"));
  QMenu* colouring = settings->addMenu(s("&Kolorowanie"));
  // Lets the hints of the colouring actions show as tooltips in this submenu.
  colouring->setToolTipsVisible(true);
  for (const char* n : {"actSkladniaHtml", "actSkladniaSkryptow"}) colouring->addAction(a(n));
}

// Lays out four toolbars in two rows above the splitter. The layout passed in is cast to
// QBoxLayout, so the caller must pass a box layout; the constructor passes its QVBoxLayout.
void ScriptEditorWindow::buildToolbars(QLayout* layout) {
  auto a = [this](const char* name) { return findChild<QAction*>(QString::fromLatin1(name)); };
  auto bar = [this](const char* name) {
    auto* t = new QToolBar(this);
    t->setObjectName(QString::fromLatin1(name));
    t->setIconSize(QSize(16, 16));
    t->setToolButtonStyle(Qt::ToolButtonFollowStyle);
    return t;
  };
  auto* rows = new QVBoxLayout;
  rows->setSpacing(0);
  auto* first = new QHBoxLayout;
  QToolBar* edit = bar("pasekEdycja");
  for (const char* n : {"tbCofnij", "tbPowtorz"}) edit->addAction(a(n));
  edit->addSeparator();
  for (const char* n : {"tbWytnij", "tbKopiuj", "tbWklej"}) edit->addAction(a(n));
  QToolBar* tools = bar("pasekNarzedzia");
  for (const char* n : {"tbWstawPlik", "szablonJS", "tbKlepko"}) tools->addAction(a(n));
  first->addWidget(edit);
  first->addWidget(tools);
  first->addStretch();
  auto* second = new QHBoxLayout;
  QToolBar* blocks = bar("pasekBloki");
  for (const char* n : {"szablonIf", "szablonWith", "szablonFor", "szablonFunkcja"})
    blocks->addAction(a(n));
  QToolBar* calls = bar("pasekWywolania");
  for (const char* n : {"tbNoweOkno", "szablonWrite", "szablonAlert", "szablonConfirm", "szablonPrompt"})
    calls->addAction(a(n));
  second->addWidget(blocks);
  second->addWidget(calls);
  second->addStretch();
  rows->addLayout(first);
  rows->addLayout(second);
  // Adding the rows at this point places them after the menu bar and before the splitter, which
  // the constructor adds next.
  static_cast<QBoxLayout*>(layout)->addLayout(rows);
  // Buttons without a picture show their caption.
  for (QToolBar* t : {edit, tools, blocks, calls})
    for (QAction* act : t->actions())
      if (act->icon().isNull())
        if (auto* b = qobject_cast<QToolButton*>(t->widgetForAction(act)))
          b->setToolButtonStyle(Qt::ToolButtonTextOnly);
}

// Builds the side tabs in this order: Obiekty, Skrypty, Snippety, Listy. It returns the tab widget
// so the constructor can put it into the splitter.
QWidget* ScriptEditorWindow::buildPages() {
  m_pages = new QTabWidget(this);
  m_pages->setObjectName(s("strony"));
  m_pages->setTabPosition(QTabWidget::West);
  m_pages->setMinimumWidth(220);

  m_objects = new QTreeWidget;
  m_objects->setObjectName(s("obiekty"));
  m_objects->setHeaderHidden(true);
  m_objects->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const QIcon objectIcon = style()->standardIcon(QStyle::SP_FileDialogListView);
  for (const scripteditor::BrowserObject& o : scripteditor::browserObjects()) {
    auto* item = new QTreeWidgetItem(m_objects, {o.name});
    item->setIcon(0, objectIcon);
    // Each object becomes a top-level item with its members as children. insertObject accepts a
    // double click on either level.
    for (const QString& member : o.members) new QTreeWidgetItem(item, {member});
  }
  connect(m_objects, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { insertObject(item); });
  m_pages->addTab(m_objects, s("Obiekty"));

  ScriptTreePanel::Folders folders{m_setup.libraryFolder, m_setup.indexFile};
  // The script panel and the snippet panel get the editor through a getter instead of a stored
  // pointer.
  m_scriptPanel = new ScriptTreePanel(m_prompter, [this] { return m_editor; },
                                      ScriptTreePanel::Place::ScriptEditor, folders);
  m_pages->addTab(m_scriptPanel, s("Skrypty"));

  m_snippetPanel = new SnippetPanel(m_prompter, [this] { return m_editor; }, false);
  m_snippetPanel->setTree(m_setup.snippets);
  m_pages->addTab(m_snippetPanel, s("Snippety"));

  auto* lists = new QWidget;
  lists->setObjectName(s("panelListy"));
  auto* ll = new QVBoxLayout(lists);
  ll->setContentsMargins(2, 2, 2, 2);
  m_list = new QListWidget(lists);
  m_list->setObjectName(s("listaSlow"));
  // Mouse tracking makes itemEntered fire on hover, so the row under the pointer becomes current
  // before it is clicked.
  m_list->setMouseTracking(true);
  ll->addWidget(m_list, 1);
  m_listChoice = new QComboBox(lists);
  m_listChoice->setObjectName(s("Listy"));
  m_listChoice->setPlaceholderText(s("Listy"));
  m_listChoice->addItems({s("Zdarzenia"), s("Słowa zarezerwowane"), s("Z pliku...")});
  // With no current index, the combo shows its "Listy" placeholder. QComboBox::activated also
  // fires when the same entry is chosen again, so a file can be loaded a second time.
  m_listChoice->setCurrentIndex(-1);
  ll->addWidget(m_listChoice);
  connect(m_listChoice, &QComboBox::activated, this, &ScriptEditorWindow::chooseList);
  connect(m_list, &QListWidget::itemEntered, m_list,
          [this](QListWidgetItem* item) { m_list->setCurrentItem(item); });
  connect(m_list, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { insertListItem(m_list->row(item)); });
  m_pages->addTab(lists, s("Listy"));
  return m_pages;
}

// The context menu offers a subset of the main menu's commands through separate actions. It opens
// at the position of the request, mapped from editor coordinates to global ones.
void ScriptEditorWindow::buildContextMenu() {
  m_contextMenu = new QMenu(this);
  m_contextMenu->setObjectName(s("menuKontekstowe"));
  auto add = [this](QMenu* menu, const QString& caption, const char* name,
                    std::function<void()> run) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, std::move(run));
  };
  add(m_contextMenu, s("Cofnij"), "ctxCofnij", [this] { m_editor->undo(); });
  add(m_contextMenu, s("Powtórz"), "ctxPowtorz", [this] { m_editor->redo(); });
  m_contextMenu->addSeparator();
  add(m_contextMenu, s("Wytnij"), "ctxWytnij", [this] { m_editor->cut(); });
  add(m_contextMenu, s("Kopiuj"), "ctxKopiuj", [this] { m_editor->copy(); });
  add(m_contextMenu, s("Wklej"), "ctxWklej", [this] { m_editor->paste(); });
  m_contextMenu->addSeparator();
  add(m_contextMenu, s("Z Vivezevorka"), "ctxZVivezevorka", [this] { openMega(true); });
  add(m_contextMenu, s("Do Vivezevorka"), "ctxDoVivezevorka", [this] { openMega(false); });
  m_contextMenu->addSeparator();
  QMenu* selected = m_contextMenu->addMenu(s("Zaznaczony tekst na..."));
  add(selected, s("Duże litery"), "ctxDuze", [this] { upperCase(); });
  add(selected, s("Małe litery"), "ctxMale", [this] { lowerCase(); });
  add(selected, s("Litery jak w tytule"), "ctxTytul", [this] { titleCase(); });
  add(selected, s("Odnośnik"), "ctxOdnosnik", [this] { wrapLink(); });
  add(selected, s("Przycisk"), "ctxPrzycisk", [this] { wrapButton(); });
  add(selected, s("Obramowanie"), "ctxObramowanie", [this] { wrapFrame(); });
  QMenu* insert = m_contextMenu->addMenu(s("Wstaw..."));
  add(insert, s("Datę"), "ctxData", [this] { insertDate(); });
  add(insert, s("Godzinę"), "ctxGodzina", [this] { insertTime(); });
  connect(m_editor, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { m_contextMenu->popup(m_editor->mapToGlobal(pos)); });
}

// The script given to the editor is loaded, not a change made in it.
void ScriptEditorWindow::setScript(const QString& text) { ops().loadText(text); }

const SnippetTree& ScriptEditorWindow::snippets() const { return m_snippetPanel->tree(); }

// When the outcome is ClosedByBox, both the text and the snippets stay default-constructed.
// Otherwise the text is m_result, which cancelAndClose has emptied, and the snippets are the
// panel's current tree.
ScriptEditorResult ScriptEditorWindow::result() const {
  ScriptEditorResult r;
  if (m_outcome == Outcome::ClosedByBox) return r;
  r.text = m_result;
  r.snippets = m_snippetPanel->tree();
  return r;
}

// Replaces the selection with itself plus `text`, so the inserted text follows the selection and
// nothing is lost. With "ab" selected, after("x") leaves "abx".
void ScriptEditorWindow::after(const QString& text) {
  EditorOperations o = ops();
  o.setSelText(o.selText() + text);
}

// With "ab" selected, around("<B>", "</B>") gives "<B>ab</B>". With no selection, only the two
// tags are inserted.
void ScriptEditorWindow::around(const QString& prefix, const QString& suffix) {
  EditorOperations o = ops();
  o.setSelText(prefix + o.selText() + suffix);
}

// An unknown id does nothing. Only the "szablonAlert" template moves focus back to the editor
// afterwards.
void ScriptEditorWindow::insertTemplate(const char* id) {
  const scripteditor::Template* t = scripteditor::templateById(id);
  if (!t) return;
  EditorOperations o = ops();
  o.setSelText(scripteditor::apply(*t, o.selText()));
  if (std::strcmp(id, "szablonAlert") == 0) m_editor->setFocus();
}

void ScriptEditorWindow::newScript() {
  // One undoable step, so that a script replaced by mistake comes back.
  EditorOperations o = ops();
  o.selectAll();
  o.setSelText(scripteditor::newScriptText());
}

void ScriptEditorWindow::insertFileName() {
  FileDialogRequest request;
  request.title = s("Otwórz plik");
  request.filters = {s("Wszystkie pliki (*)")};
  const QString path = m_prompter.openFileName(request);
  // The chosen path is inserted with the platform's native separators; a cancelled dialog inserts
  // nothing.
  if (!path.isEmpty()) after(QDir::toNativeSeparators(path));
}

void ScriptEditorWindow::runScriptExpert() {
  // Unless the setup supplied its own expert, this is the default set in the constructor, so it
  // always has a callable here.
  const QString text = m_setup.scriptExpert(this);
  if (!text.isEmpty()) after(text);
}

void ScriptEditorWindow::runNewWindowExpert() {
  if (!m_setup.newWindowExpert) return;
  const QString text = m_setup.newWindowExpert(this);
  if (!text.isEmpty()) after(text);
}

void ScriptEditorWindow::upperCase() {
  EditorOperations o = ops();
  const QString selected = o.selText();
  if (!selected.isEmpty()) o.setSelText(textcase::upper(selected));
}

void ScriptEditorWindow::lowerCase() {
  EditorOperations o = ops();
  const QString selected = o.selText();
  if (!selected.isEmpty()) o.setSelText(textcase::lower(selected));
}

void ScriptEditorWindow::titleCase() {
  EditorOperations o = ops();
  const QString selected = o.selText();
  // Needs at least two characters, so a single selected letter is left as it is.
  if (selected.size() > 1) o.setSelText(textcase::title(selected));
}

void ScriptEditorWindow::wrapLink() {
  // The address entered is put inside the href quotes as typed.
  const QString address = m_prompter.inputBox(s("Zaznaczony tekst zamień na odnośnik"),
                                              s("Podaj adres:"), s("www.adres"));
  around(s("<A href=\"") + address + s("\">"), s("</A>"));
}

void ScriptEditorWindow::wrapFrame() { around(s("<TABLE border=2><TR><TD>"), s("</TD></TR></TABLE>")); }

void ScriptEditorWindow::wrapButton() { around(s("<BUTTON>"), s("</BUTTON>")); }

void ScriptEditorWindow::insertDate() {
  // Uses the system locale's short format, so the inserted form depends on the user's settings.
  after(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

void ScriptEditorWindow::insertTime() {
  after(QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat));
}

// Copies the whole script to the clipboard and then restores the old anchor and caret separately,
// so the original selection and its direction come back.
void ScriptEditorWindow::copyWholeScript() {
  const long anchor = m_editor->SendScintilla(QsciScintillaBase::SCI_GETANCHOR);
  const long caret = m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
  m_editor->selectAll();
  m_editor->copy();
  m_editor->SendScintilla(QsciScintillaBase::SCI_SETSEL, anchor, caret);
}

void ScriptEditorWindow::openMega(bool insert) {
  m_megaMenu->openAt(insert ? MegaClipboard::InsertIntoScript : MegaClipboard::CopyFromScript);
}

// Created once and then reused. Its callbacks build a fresh FindReplace over m_search each time,
// so the search state carries over between calls.
FindDialog* ScriptEditorWindow::findDialog() {
  if (!m_findDialog) {
    m_findDialog = new FindDialog(this);
    m_findDialog->onFindNext = [this] { findNext(); };
    m_findDialog->onClosed = [this] { FindReplace(m_search, m_prompter).findDialogClosed(); };
  }
  return m_findDialog;
}

ReplaceDialog* ScriptEditorWindow::replaceDialog() {
  if (!m_replaceDialog) {
    m_replaceDialog = new ReplaceDialog(this);
    m_replaceDialog->onFindNext = [this] { findNextForReplace(); };
    m_replaceDialog->onReplace = [this] { replace(); };
    m_replaceDialog->onReplaceAll = [this] { replaceAll(); };
  }
  return m_replaceDialog;
}

void ScriptEditorWindow::findNext() {
  EditorOperations o = ops();
  FindReplace search(m_search, m_prompter);
  // Focus returns to the editor only when a match was found; otherwise the find dialog keeps
  // focus.
  if (search.findNext(o, findDialog()->text(), findDialog()->matchCase())) {
    activateWindow();
    m_editor->setFocus();
  }
}

void ScriptEditorWindow::findNextForReplace() {
  EditorOperations o = ops();
  FindReplace search(m_search, m_prompter);
  if (search.findNextForReplace(o, replaceDialog()->text(), replaceDialog()->matchCase())) {
    activateWindow();
    m_editor->setFocus();
  }
}

void ScriptEditorWindow::replace() {
  EditorOperations o = ops();
  FindReplace(m_search, m_prompter).replace(o, replaceDialog()->replacement());
}

void ScriptEditorWindow::replaceAll() {
  EditorOperations o = ops();
  // The find dialog takes over the text; its position is where replacing starts.
  findDialog()->setText(replaceDialog()->text());
  FindReplace(m_search, m_prompter)
      .replaceAll(o, replaceDialog()->text(), replaceDialog()->replacement(),
                  replaceDialog()->matchCase());
}

// Switches the editor between the two lexers. It also checks the matching action, so the menu
// stays correct even when this is called from outside the menu.
void ScriptEditorWindow::setColouring(Colouring colouring) {
  m_colouring = colouring;
  m_editor->setLexer(colouring == Colouring::Html ? static_cast<QsciLexer*>(m_htmlLexer)
                                                  : m_scriptLexer);
  const char* name = colouring == Colouring::Html ? "actSkladniaHtml" : "actSkladniaSkryptow";
  if (QAction* a = findChild<QAction*>(QString::fromLatin1(name))) a->setChecked(true);
}

QString ScriptEditorWindow::startFolder() const {
  // Where the last script was chosen; before the first, the program's script folder.
  const QString last = dialogfolders::last(dialogfolders::Kind::Scripts);
  if (!last.isEmpty()) return last;
  // The folder is created on first use, so the file dialog can open in it.
  if (!m_setup.scriptFolder.isEmpty()) QDir().mkpath(m_setup.scriptFolder);
  return m_setup.scriptFolder;
}

void ScriptEditorWindow::setFileName(const QString& path) {
  m_fileName = path;
  setWindowTitle(scripteditor::kTitlePrefix + QDir::toNativeSeparators(path));
}

// Returns false when the dialog is cancelled or the file cannot be read; the script and the file
// name are then unchanged. On success, the file becomes the target of later saves and appears in
// the title.
bool ScriptEditorWindow::load() {
  FileDialogRequest request;
  request.title = s("Otwórz plik");
  request.filters = scriptFilters();
  request.directory = startFolder();
  const QString path = dialogfolders::openFile(m_prompter, request, dialogfolders::Kind::Scripts);
  if (path.isEmpty()) return false;
  const textfile::ReadResult read = textfile::read(path);
  if (!read.ok) {
    m_prompter.showMessage(read.error);
    return false;
  }
  // One undoable step: a script replaced by a load by mistake comes back.
  EditorOperations o = ops();
  o.selectAll();
  o.setSelText(read.text);
  o.setCaretPosition(1);
  setFileName(path);
  return true;
}

bool ScriptEditorWindow::writeTo(const QString& path) {
  QString error;
  // The text is written as CP1250 bytes. The file name and title change only after a successful
  // write, so a failed "save as" keeps the previous target.
  if (!textfile::writeBytes(path, ops().textCp1250(), &error)) {
    m_prompter.showMessage(error);
    return false;
  }
  setFileName(path);
  return true;
}

bool ScriptEditorWindow::save() {
  // A script that was never loaded or saved has no name, so saving falls back to asking for one.
  if (m_fileName.isEmpty()) return saveAs();
  return writeTo(m_fileName);
}

bool ScriptEditorWindow::saveAs() {
  FileDialogRequest request;
  request.title = s("Zapisz plik");
  request.filters = scriptFilters();
  // A name typed without an extension gets ".js".
  request.defaultSuffix = s("js");
  request.directory = startFolder();
  const QString path = dialogfolders::saveFile(m_prompter, request, dialogfolders::Kind::Scripts);
  if (path.isEmpty()) return false;
  return writeTo(path);
}

// The text is taken before accept() so that result() can return it once exec() has returned.
void ScriptEditorWindow::insertAndClose() {
  m_result = ops().text();
  m_outcome = Outcome::Inserted;
  accept();
}

void ScriptEditorWindow::cancelAndClose() {
  // The text is cleared so that a cancelled session returns an empty text even if m_result held
  // something earlier.
  m_result.clear();
  m_outcome = Outcome::Cancelled;
  reject();
}

void ScriptEditorWindow::insertObject(QTreeWidgetItem* item) {
  // Inserts the item's caption in lower case, for example "Window" as "window".
  if (item) after(item->text(0).toLower());
}

// Indexes follow the combo entries: 0 for events, 1 for reserved words, 2 to read from a file. A
// cancelled dialog, a failed read or any other index returns early and leaves the current list as
// it was.
void ScriptEditorWindow::chooseList(int index) {
  QStringList items;
  if (index == 0) {
    items = scripteditor::eventNames();
  } else if (index == 1) {
    items = scripteditor::reservedWords();
  } else if (index == 2) {
    FileDialogRequest request;
    request.title = s("Otwórz plik");
    request.filters = {s("Pliki tekstowe (*.txt)"), s("Wszystkie pliki (*)")};
    const QString path = m_prompter.openFileName(request);
    if (path.isEmpty()) return;
    QString error;
    if (!quicklists::load(path, &items, &error)) {
      m_prompter.showMessage(error);
      return;
    }
  } else {
    return;
  }
  m_list->clear();
  m_list->addItems(items);
}

void ScriptEditorWindow::insertListItem(int row) {
  // Clicks on a row outside the list's range are ignored.
  if (row >= 0 && row < m_list->count()) after(m_list->item(row)->text());
}

// Handles a bare Esc that reaches the dialog itself, for example from the side panels, and routes
// it through cancelAndClose instead of QDialog's plain reject(), so the outcome and text are set
// first.
void ScriptEditorWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    cancelAndClose();
    return;
  }
  QDialog::keyPressEvent(event);
}

ScriptEditorResult RunScriptEditor(Prompter& prompter, MegaClipboard& megaSlots,
                                   ScriptEditorSetup setup, const QString& initialText,
                                   QWidget* parent) {
  ScriptEditorWindow window(prompter, megaSlots, std::move(setup), parent);
  // The initial text is loaded before exec(), so it is the starting content and not an undoable
  // edit.
  window.setScript(initialText);
  window.exec();
  // exec() blocks until one of the closing paths has run, so result() reads the final outcome.
  return window.result();
}
