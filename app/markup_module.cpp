/*
 * Builds the markup editing module over Services. The constructor first declares its command rows
 * in the CommandRegistry and binds each id to a handler. It then creates the popup menus some of
 * those commands open, fills the built-in toolbars and adds entries to the Files and Edit menus.
 * Handlers look up the workspace's active document each time they run and wrap it in a short-lived
 * MarkupCommands or FindReplace around the Services prompter. The find and replace dialogs are
 * created on first use and share one search state, m_search, so positions carry from one search to
 * the next.
 */
#include "app/markup_module.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QToolBar>

#include "app/command_layout.h"
#include "app/command_registry.h"
#include "app/document_printer.h"
#include "app/editor_operations.h"
#include "app/find_dialog.h"
#include "app/find_replace.h"
#include "app/html_lexer.h"
#include "app/services.h"
#include "app/shell.h"
#include "app/markup_commands.h"
#include "app/markup_icons.h"
#include "app/markup_table.h"
#include "app/replace_dialog.h"
#include "app/workspace.h"

using markupicons::Picture;

namespace {

// One toolbar button: a caption shown when there is no picture, the hint, and the picture.
struct Button {
  // This is a raw pointer, so its bytes have to outlive the fill call. Literals do; the colour
  // swatch ids are kept alive in a QByteArray list by buildToolbars.
  const char* id;
  const char* caption;
  const char* hint;
  QIcon icon = QIcon();
};

QIcon pic(Picture p) { return markupicons::picture(p); }
// Expert buttons get a short text label on a pale yellow box instead of a drawn picture.
QIcon expert(const char* text) { return markupicons::label(QString::fromUtf8(text), QColor(0xFF, 0xF0, 0xC8)); }

// Gets an action for each button from the registry's place() and appends it to the shell's toolbar
// in list order.
void fill(Services& services, Toolbar which, const QList<Button>& buttons) {
  QToolBar* bar = services.shell().toolbar(which);
  for (const Button& b : buttons) {
    QAction* a = services.commands().place(QString::fromLatin1(b.id), QString::fromUtf8(b.caption),
                                         QString::fromUtf8(b.hint), b.icon);
    bar->addAction(a);
  }
}

}  // namespace

void installMarkupModule(Services& services) {
  // The module is handed to Services with provide. Its QObject parent is the same Services, set in
  // the constructor.
  services.provide<MarkupModule>(new MarkupModule(services));
}

MarkupModule::MarkupModule(Services& services) : QObject(&services), m_services(services) {
  setObjectName(QStringLiteral("modulZnacznikow"));
  defineCommands();
  buildPopups();
  buildToolbars();
  buildMenus();
}

// Every row takes one or more of the flags defined at the top, except edit.find and edit.replace,
// which carry none.
QList<CommandRegistry::Row> MarkupModule::commandRows() {
  const int doc = CommandRegistry::NeedsDocument;
  const int changes = CommandRegistry::NeedsDocument | CommandRegistry::ChangesDocument;
  QList<CommandRegistry::Row> rows = {
      {"markup.generateTable", "Generuj tabelę", "Generuj tabelę", changes},
      {"markup.heading", "Nagłówek", "Wstaw nagłówek wybranego stopnia", doc},
      {"markup.textTags", "+", "Znaczniki tekstowe", doc},
      {"markup.generateList", "Generuj listę", "Generuj listę", doc},
      {"markup.jsTemplates", "Szablony JavaScript", "", doc},
      {"markup.vbsTemplates", "Szablony VBScript", "", doc},
      {"text.upperCase", "Zamień na duże litery", "Zamień zaznaczony tekst na duże litery", changes},
      {"text.lowerCase", "Zamień na małe litery", "Zamień zaznaczony tekst na małe litery", changes},
      {"text.titleCase", "&Jak W Tytule", "Zamień pierwsze litery na duże", changes},
      {"edit.insertTime", "Wstaw godzinę", "Wstaw aktualną godzinę", changes},
      {"edit.find", "Znajdź", "Znajdź wyrażenie..."},
      {"edit.replace", "Znajdź i zastąp", "Znajdź podane wyrażenie i zastąp je innym"},
      {"edit.gotoTop", "Idź na górę dokumentu", "Idź do góry", doc},
      {"edit.gotoBottom", "Idź na dół dokumentu", "Idź na dół", doc},
      {"file.print", "&Drukuj", "Drukuj aktywny dokument", doc},
      {"edit.toggleSyntax", "Kolorowanie składni", "Włącz/wyłącz kolorowanie składni", doc, 16471},
  };
  // The insertion table and the list generators: each row of them is a command.
  for (const MarkupCommand& command : markup::commands()) rows.append({command.id, {}, {}, changes});
  // List generator rows keep their caption. Insertion table rows are appended with an empty
  // caption and hint.
  for (const markup::ListCommand& list : markup::listCommands())
    rows.append({list.id, list.caption, {}, changes});
  return rows;
}

void MarkupModule::defineCommands() {
  CommandRegistry& c = m_services.commands();
  // All rows are declared in one call before any handler below is bound.
  c.declare(commandRows());
  Workspace& w = m_services.workspace();
  // This is a factory, not one shared object: each run gets a new MarkupCommands around the
  // prompter Services returns at that moment.
  const auto commands = [this] { return MarkupCommands(m_services.prompter()); };

  for (const MarkupCommand& row : markup::commands()) {
    // A pointer into the table is captured, so the rows of markup::commands() must stay at the
    // same addresses for as long as the commands can run.
    const MarkupCommand* command = &row;
    c.define(row.id, [&w, commands, command] {
      // active() is called when the command fires, so it acts on whichever document is active
      // then. The workspace is captured by reference and must outlive the registry's handlers.
      EditorOperations ops = w.active();
      commands().run(*command, ops);
    });
  }
  c.define("markup.generateTable", [&w, commands] {
    EditorOperations ops = w.active();
    commands().generateTable(ops);
  });
  for (const markup::ListCommand& list : markup::listCommands()) {
    // The kind is copied out, so the handler holds no reference into the list table.
    const markup::ListKind kind = list.kind;
    c.define(list.id, [&w, commands, kind] {
      EditorOperations ops = w.active();
      commands().generateList(kind, ops);
    });
  }
  // Pairs each command id with the object name of a popup. openPopup finds popups by that name, so
  // these names must match the ones given to makeMenu in buildPopups.
  const std::pair<const char*, const char*> popups[] = {
      {"markup.heading", "menuNaglowki"},       {"markup.textTags", "menuZnaczniki"},
      {"markup.generateList", "menuListy"},     {"markup.jsTemplates", "menuSzablonyJS"},
      {"markup.vbsTemplates", "menuSzablonyVBS"}};
  for (const auto& [id, menu] : popups) {
    const QString name = QString::fromLatin1(menu);
    // The popup is looked up each time the command fires. That is why it can be defined before
    // buildPopups runs; until the menu exists, openPopup does nothing.
    c.define(id, [this, name] { openPopup(name); });
  }

  Services* services = &m_services;
  // Turns a MarkupCommands member into a handler. Each run builds its own MarkupCommands around
  // the prompter Services returns at that moment.
  const auto onActive = [&w, services](void (MarkupCommands::*f)(EditorOperations&)) {
    return [&w, f, services] {
      EditorOperations ops = w.active();
      MarkupCommands m(services->prompter());
      (m.*f)(ops);
    };
  };
  c.define("text.upperCase", onActive(&MarkupCommands::upperCase));
  c.define("text.lowerCase", onActive(&MarkupCommands::lowerCase));
  c.define("text.titleCase", onActive(&MarkupCommands::titleCase));
  c.define("edit.insertTime", onActive(&MarkupCommands::insertTime));

  c.define("edit.find", [this] {
    FindDialog* d = findDialog();
    // The dialog is created once and reused. Show, raise and activate bring that same dialog to
    // the front on every trigger.
    d->show(), d->raise(), d->activateWindow();
  });
  c.define("edit.replace", [this] {
    ReplaceDialog* d = replaceDialog();
    d->show(), d->raise(), d->activateWindow();
  });
  c.define("edit.gotoTop", [&w] {
    EditorOperations ops = w.active();
    // Caret positions start at 1 here: 1 is the start of the text and length() + 1 is past its
    // end. For a 10-character document, that end is 11.
    ops.setCaretPosition(1);
    // ensureCursorVisible scrolls the editor so that the moved caret is in view.
    ops.editor()->ensureCursorVisible();
  });
  c.define("edit.gotoBottom", [&w] {
    EditorOperations ops = w.active();
    ops.setCaretPosition(ops.length() + 1);
    ops.editor()->ensureCursorVisible();
  });
  c.define("file.print", [this, &w] {
    documentprinter::printOnDefaultPrinter(w.active(), m_services.prompter());
  });
  c.define("edit.toggleSyntax", [this] { toggleSyntax(); });
}

void MarkupModule::buildPopups() {
  CommandRegistry& c = m_services.commands();
  const auto makeMenu = [this](const char* name) {
    // Each popup is parented to the shell window, so Qt deletes it along with that window.
    auto* m = new QMenu(m_services.shell().widget());
    m->setObjectName(QString::fromLatin1(name));
    // The menu is kept in m_popups so that popup() can find it by the object name set here.
    m_popups << m;
    return m;
  };
  QMenu* headings = makeMenu("menuNaglowki");
  // Adds six entries, H1 to H6, each placed under the id markup::headingCommandId returns for its
  // level.
  for (int level = 1; level <= 6; ++level)
    headings->addAction(c.place(markup::headingCommandId(level), QStringLiteral("H%1").arg(level)));
  QMenu* tags = makeMenu("menuZnaczniki");
  for (const QString& tag : markup::textTags())
    tags->addAction(c.place(markup::textTagCommandId(tag), tag));
  QMenu* lists = makeMenu("menuListy");
  for (const markup::ListCommand& l : markup::listCommands()) lists->addAction(c.place(l.id, l.caption));
  QMenu* js = makeMenu("menuSzablonyJS");
  for (const markup::TemplateItem& t : markup::javaScriptTemplates())
    js->addAction(c.place(t.id, t.caption));
  QMenu* vb = makeMenu("menuSzablonyVBS");
  for (const markup::TemplateItem& t : markup::vbScriptTemplates())
    vb->addAction(c.place(t.id, t.caption));
}

QMenu* MarkupModule::popup(const QString& name) const {
  for (QMenu* m : m_popups)
    if (m->objectName() == name) return m;
  return nullptr;
}

void MarkupModule::openPopup(const QString& name) {
  if (QMenu* m = popup(name)) m->popup(QCursor::pos());
}

void MarkupModule::buildToolbars() {
  fill(m_services, Toolbar::Text,
       {{"markup.paragraph", "P", "Paragraf"},
        {"markup.b", "B", "Pogrubienie"},
        {"markup.i", "I", "Kursywa"},
        {"markup.u", "U", "Podkreślenie"},
        {"markup.s", "S", "Przekreślenie"},
        {"markup.divLeft", "Do lewej", "Równaj do lewej", pic(Picture::AlignLeft)},
        {"markup.center", "Centruj", "Centruj", pic(Picture::AlignCenter)},
        {"markup.divRight", "Do prawej", "Równaj do prawej", pic(Picture::AlignRight)},
        {"markup.comment", "!", "Komentarz"},
        {"markup.email", "E-mail", "Odnośnik do poczty", pic(Picture::Email)},
        {"markup.heading", "H1", "Wstaw nagłówek wybranego stopnia"},
        {"markup.textTags", "+", "Znaczniki tekstowe"},
        {"expert.hr", "HR", "Linia pozioma"},
        {"expert.text", "Ekspert tekstu", "Ekspert tekstu", expert("Tx")},
        {"expert.specialChars", "$#", "Tablica znaków"}});
  fill(m_services, Toolbar::Fonts,
       {{"markup.fontName", "F*", "nazwa czcionki"},
        {"markup.fontColor", "Kolor czcionki", "kolor czcionki", pic(Picture::FontColour)},
        {"markup.fontSize", "Fx", "Wielkość czcionki"},
        {"markup.fontBigger", "F+", "zwiększ rozmiar czcionki o 1"},
        {"markup.fontSmaller", "F-", "Zmniejsz rozmiar czcionki o 1"},
        {"expert.font", "F", "Ekspert fontów"}});
  fill(m_services, Toolbar::Tables,
       {{"markup.table", "TABLE", "Wstaw znacznik table"},
        {"markup.tr", "TR", ""},
        {"markup.th", "TH", ""},
        {"markup.td", "TD", ""},
        {"markup.generateTable", "Generuj", "Generuj tabelę"},
        {"expert.table", "Ekspert tabel", "Ekspert tabel", expert("Tab")}});
  fill(m_services, Toolbar::Lists,
       {{"markup.dd", "DD", "Wstaw znacznik DD"},
        {"markup.dt", "DT", ""},
        {"markup.ol", "OL", ""},
        {"markup.ul", "UL", ""},
        {"markup.li", "LI", ""},
        {"markup.ulSquare", "kwadracik", "", pic(Picture::BulletSquare)},
        {"markup.ulDisc", "Kółeczko", "", pic(Picture::BulletDisc)},
        {"markup.ulCircle", "Okrąg", "", pic(Picture::BulletCircle)},
        {"markup.generateList", "L", "Generuj listę"}});
  fill(m_services, Toolbar::Forms,
       {{"markup.form", "Form", "Znacznik  FORM"},
        {"markup.inputText", "Text", "Pole wpisywania tekstu  [Text]", pic(Picture::TextField)},
        {"markup.select", "Select", "Lista rozwijana  [Select]", pic(Picture::SelectList)},
        {"markup.checkbox", "Checkbox", "Pole zaznaczenia  [Checkbox]", pic(Picture::Checkbox)},
        {"markup.password", "Password", "Pole wpisywania hasła  [Password]", pic(Picture::Password)},
        {"markup.radio", "Radio", "Pole grupuwe  [Radio]", pic(Picture::Radio)},
        {"markup.textarea", "Textarea", "Pole wpisywania tekstu  [Textarea]", pic(Picture::TextArea)},
        {"markup.reset", "zresetuj", "Przycisk resetujący formularz"},
        {"markup.submit", "wyślij", "Przycisk wysyłający formularz"},
        {"expert.forms", "Konstruktor formularzy", "Konstruktor formularzy", expert("Frm")}});
  fill(m_services, Toolbar::Structure,
       {{"markup.skeleton", "Szkielet", "Wstawia szkielet strony", pic(Picture::Skeleton)},
        {"markup.charsetIso", "ISO", "Wstaw deklarację strony kodowej ISO"},
        {"markup.charsetWindows", "CP", "Wstaw deklarację strony kodowej windows CP-1250"},
        {"markup.keywords", "Słowa kluczowe", "Wstaw słowa kluczowe", pic(Picture::Keywords)},
        {"markup.author", "Autor", "Wstaw informację o autorze", pic(Picture::Author)},
        {"markup.refresh", "Przekierowanie",
         "Wstaw adres pod który przekierowywany będzie internauta", pic(Picture::Redirect)}});
  fill(m_services, Toolbar::Scripts,
       {{"markup.jsDeclaration", "JS", "Wstaw skrypt Javy"},
        {"markup.vbsDeclaration", "VB", "Wstaw skrtypt VB"},
        {"markup.jsTemplates", "JS", ""},
        {"markup.vbsTemplates", "VB", ""},
        {"scripts.editor", "Edytor Javascript", "Edytor Javascript", expert("Ed")},
        {"expert.klepko", "Klepko!", "Klepko!", expert("Kl!")}});
  QList<Button> swatches;
  QList<QByteArray> ids;  // keeps the ids' bytes alive for the Button table
  // Ids are converted in a first pass, and the Button entries take their constData pointers in a
  // second pass, once the list is complete.
  for (const markup::ColourSwatch& s : markup::colourSwatches()) ids << s.id.toLatin1();
  // Index i of ids matches index i of colourSwatches(), because both loops walk the same list in
  // order.
  for (int i = 0; i < markup::colourSwatches().size(); ++i) {
    const markup::ColourSwatch& s = markup::colourSwatches()[i];
    // The empty caption means each swatch button shows only its square in the swatch's shown
    // colour.
    swatches << Button{ids[i].constData(), "", "Wstaw kolor", markupicons::swatch(s.shown)};
  }
  fill(m_services, Toolbar::Colors, swatches);
  fill(m_services, Toolbar::Experts,
       {{"expert.text", "Tekst", "Formatowanie tekstu", expert("Tx")},
        {"expert.page", "Strona", "Właściwości strony", expert("Str")},
        {"expert.image", "Obraz", "wstaw obrazek", expert("Img")},
        {"scripts.editor", "JavaScript", "edytor Javascript", expert("JS")},
        {"expert.object", "Obiekt", "wstawia obiekt", expert("Obj")},
        {"expert.applet", "Aplet", "wstaw aplet Javy", expert("Apl")},
        {"expert.table", "Tabele", "Edytor tabel", expert("Tab")},
        {"expert.frames", "Ramki", "konstruktor ramek", expert("Ram")},
        {"expert.forms", "Formularze", "konstruktor formularzy", expert("Frm")},
        {"expert.klepko", "Klepko!", "Klepko!", expert("Kl!")},
        {"expert.link", "Odnośnik", "wstaw odnośnik", expert("A")},
        {"expert.hr", "Linia HR", "Linia HR", expert("HR")},
        {"expert.marquee", "Marquee", "animacja Marquee", expert("Mq")},
        {"expert.style", "Styl", "edytor stylu", expert("CSS")},
        {"expert.font", "Font", "Font", expert("Fnt")},
        {"expert.color", "Kolor", "Kolory", pic(Picture::ColourDialog)}});
  fill(m_services, Toolbar::Edit,
       {{"edit.redo", "</", "Zamknij znacznik"},
        {"markup.greaterThan", ">", "Wstaw znak '>'"},
        {"edit.paste", "wklej", "wklej"},
        {"edit.copy", "kopuj", "kopuj"},
        {"edit.cut", "wytnij", "wytnij"},
        {"edit.undo", "Cofnij", "Cofnij", pic(Picture::Undo)},
        {"edit.gotoBottom", "Na dół", "Idź na dół", pic(Picture::GoDown)},
        {"edit.gotoTop", "Do góry", "Idź do góry", pic(Picture::GoUp)},
        {"mega.paste", "Z Vivezevorka", "Wstaw z Vivezevorka", pic(Picture::MegaPaste)},
        {"mega.copy", "Do Vivezevorka", "Kopiuj do Vivezevorka", pic(Picture::MegaCopy)},
        {"edit.toggleSyntax", "Kolorowanie", "Włącz/wyłącz kolorowanie składni",
         pic(Picture::Syntax)}});
  fill(m_services, Toolbar::Main, {{"file.print", "Drukuj", "Drukuj", pic(Picture::Print)}});
}

void MarkupModule::buildMenus() {
  CommandRegistry& c = m_services.commands();
  const auto s = [](const char* text) { return QString::fromUtf8(text); };

  // "&Drukuj" of "&Pliki" goes after the file commands, before the recent files.
  QMenu* files = m_services.shell().menu(MainMenu::Files);
  QAction* print = c.place("file.print", s("&Drukuj"), s("Drukuj aktywny dokument"));
  // Print goes before the first separator in the Files menu. With no separator, before stays null,
  // and insertAction then appends print at the end.
  QAction* firstSeparator = nullptr;
  for (QAction* a : files->actions())
    if (a->isSeparator()) {
      firstSeparator = a;
      break;
    }
  files->insertAction(firstSeparator, print);

  // The rows of editMenuLayout are added to the Edit menu in order, separators included.
  commandlayout::fillMenu(c, m_services.shell().menu(MainMenu::Edit), editMenuLayout());
}

// The fourth field places the case and wrapping rows under "Zaznaczony tekst na". titleCase and
// the rows after it are given no such field.
QList<LayoutItem> MarkupModule::editMenuLayout() {
  const QString selection = QStringLiteral("Zaznaczony tekst na");
  return {
      {"edit.undo", "&Cofnij", "Cofnij ostatnia operację"},
      {"edit.redo", "&Powtórz", "Powtórz ostatnią operację"},
      commandlayout::separator(),
      {"edit.cut", "W&ytnij"},
      {"edit.copy", "&Kopiuj"},
      {"edit.paste", "&Wklej"},
      {"edit.selectAll", "Zaznacz w&szystko", "Zaznacza cały tekst dokumentu"},
      commandlayout::separator(),
      {"edit.find", "&Znajdź", "Znajdź wyrażenie..."},
      {"edit.replace", "Znajdź i zastą&p", "Znajdź podane wyrażenie i zastąp je innym"},
      commandlayout::separator(),
      {"text.upperCase", "&DUŻE LITERY", "Zamień zaznaczony tekst na duże litery", selection},
      {"text.lowerCase", "&małe litery", "Zamień zaznaczony tekst na małe litery", selection},
      {"text.frame", "O&bramowanie", {}, selection},
      {"text.link", "&Odnośnik", {}, selection},
      {"text.button", "&Przycisk", {}, selection},
      {"text.titleCase", "&Jak W Tytule", "Zamień pierwsze litery na duże"},
      commandlayout::separator(),
      {"edit.insertTime", "Wstaw godzinę", "Wstaw aktualną godzinę"},
      {"edit.insertDate", "Wstaw datę", "Wstaw wybraną datę"},
      commandlayout::separator(),
  };
}

FindDialog* MarkupModule::findDialog() {
  // The dialog is created on first use and parented to the shell window. Closing it resets the
  // shared search position to 1, so the next search starts from the top of the document.
  if (!m_findDialog) {
    m_findDialog = new FindDialog(m_services.shell().widget());
    m_findDialog->onFindNext = [this] { findNext(); };
    m_findDialog->onClosed = [this] { m_search.findPosition = 1; };
  }
  return m_findDialog;
}

ReplaceDialog* MarkupModule::replaceDialog() {
  if (!m_replaceDialog) {
    m_replaceDialog = new ReplaceDialog(m_services.shell().widget());
    // The replace dialog's Find Next goes through findNextForReplace, not findNext, but both work
    // on the same m_search.
    m_replaceDialog->onFindNext = [this] { findNextForReplace(); };
    m_replaceDialog->onReplace = [this] { replace(); };
    m_replaceDialog->onReplaceAll = [this] { replaceAll(); };
  }
  return m_replaceDialog;
}

void MarkupModule::focusEditor(const EditorOperations& ops) {
  // The main window is activated before the editor takes focus, which takes focus back from the
  // dialog that started the search.
  m_services.shell().widget()->activateWindow();
  ops.editor()->setFocus();
}

void MarkupModule::findNext() {
  Workspace& w = m_services.workspace();
  // There is no check on m_findDialog because findNext is bound in this file only as that dialog's
  // own callback. Without an active document, the search is skipped.
  if (!w.hasActive()) return;
  EditorOperations ops = w.active();
  // FindReplace is rebuilt on every call around the lasting m_search, so the search position
  // carries over between calls while the helper itself is temporary.
  FindReplace search(m_search, m_services.prompter());
  if (search.findNext(ops, m_findDialog->text(), m_findDialog->matchCase())) focusEditor(ops);
}

void MarkupModule::findNextForReplace() {
  Workspace& w = m_services.workspace();
  if (!w.hasActive()) return;
  EditorOperations ops = w.active();
  FindReplace search(m_search, m_services.prompter());
  // The editor gets focus only when a match is found. Otherwise focus stays with the replace
  // dialog.
  if (search.findNextForReplace(ops, m_replaceDialog->text(), m_replaceDialog->matchCase()))
    focusEditor(ops);
}

void MarkupModule::replace() {
  Workspace& w = m_services.workspace();
  if (!w.hasActive()) return;
  EditorOperations ops = w.active();
  // Only the replacement text is passed in. What gets replaced is left to the FindReplace helper
  // working on the shared m_search.
  FindReplace(m_search, m_services.prompter()).replace(ops, m_replaceDialog->replacement());
}

void MarkupModule::replaceAll() {
  Workspace& w = m_services.workspace();
  if (!w.hasActive()) return;
  // The find dialog takes over the text; its position is where replacing starts.
  findDialog()->setText(m_replaceDialog->text());
  // The active document is looked up after the text is copied into the find dialog. Replace All
  // then works on that document with the replace dialog's text, replacement and case setting.
  EditorOperations ops = w.active();
  FindReplace(m_search, m_services.prompter())
      .replaceAll(ops, m_replaceDialog->text(), m_replaceDialog->replacement(),
                  m_replaceDialog->matchCase());
}

void MarkupModule::toggleSyntax() {
  QsciScintilla* editor = m_services.workspace().activeEditor();
  // With no active editor there is nothing to toggle.
  if (!editor) return;
  // A set lexer is removed, and an editor without one gets back the colourer the workspace keeps
  // for it. The toggle therefore affects only the active editor.
  editor->setLexer(editor->lexer() ? nullptr : Workspace::colourerOf(editor));
}
