/*
 * Exposes the open documents, panels and plug-in menus and toolbars to an automation client
 * through one method per call. Every public call first runs begin(), which records the operation
 * name and sets the error code to -1. It then checks for an active document or a valid index, acts
 * through the Workspace and the other services, and ends in done(), which clears the code, or
 * fail(), which keeps -1 and stores a message. Saves and questions can open dialogs that close
 * documents, so editors are held in QPointers and located again by indexOfEditor rather than by
 * their old index.
 */
#include "automation/automation.h"

#include <QAction>
#include <QDockWidget>
#include <QFileInfo>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <Qsci/qsciscintilla.h>

#include "app/command_registry.h"
#include "app/document_commands.h"
#include "app/editor_operations.h"
#include "app/extension_points.h"
#include "app/file_browser.h"
#include "app/long_lines.h"
#include "app/services.h"
#include "app/shell.h"
#include "app/workspace.h"
#include "common/prompter.h"
#include "common/text_lines.h"

const QString Automation::kWebAddress = QStringLiteral("https://vorna.pl/");
const QString Automation::kAuthorEmail = QStringLiteral("autor@vorna.pl");

namespace {

// Decodes a UTF-8 literal, so the Polish messages keep their diacritics.
QString s(const char* text) { return QString::fromUtf8(text); }

// Returned by every call whose hook, shell or panel is absent.
const QString kUnavailable = s("Ta część programu nie jest dostępna.");

// The document's text exactly as the editor holds it. EditorOperations::text() ends it with a
// line break for saving; a client reading the text must see no line the document lacks.
QString documentText(const EditorOperations& ops) { return ops.textRange(1, ops.length() + 1); }

}  // namespace

Automation::Automation(Services& services, QObject* parent)
    : QObject(parent), m_services(services) {}

// Hands out the code of the last call and resets it to 0, so a second read after the same call
// gives 0. A value of -1 means the call began but never reached done().
int Automation::readLastErrCode() { return std::exchange(m_lastErrCode, 0); }

// Every entry point calls this first. Until done() runs the code stays -1, so each failing path
// reports -1 without further work. Clearing m_error matters because the close calls test it after
// closeDocument.
void Automation::begin(const char* name) {
  m_lastOp = QString::fromLatin1(name);
  m_lastErrCode = -1;
  m_error.clear();
}

// Callers write `step && done()`, so the code turns 0 only when the step succeeded.
bool Automation::done() {
  m_lastErrCode = 0;
  return true;
}

// Leaves m_lastErrCode at the -1 set by begin() and returns false, so a caller can return its
// result directly.
bool Automation::fail(const QString& message) {
  m_error = message;
  return false;
}

bool Automation::needDocument() {
  if (m_services.workspace().hasActive()) return true;
  return fail(s("Nie ma otwartego dokumentu."));
}

// Indexes run from 0 to count-1. With three documents, 3 fails with a message naming 0 to 2; with
// none open, a separate message says so.
bool Automation::validIndex(int index) {
  const int count = m_services.workspace().count();
  if (index >= 0 && index < count) return true;
  if (count == 0)
    return fail(s("Nie ma dokumentu o numerze %1: żaden dokument nie jest otwarty.").arg(index));
  return fail(s("Nie ma dokumentu o numerze %1 (dokumenty mają numery od 0 do %2).")
                  .arg(index)
                  .arg(count - 1));
}

// Converts a client offset to an editor position. Valid offsets run from 1 to length+1, where
// length+1 stands just past the last character. It returns -1 after fail(), so callers test only
// for a negative value.
int Automation::locate(int offset) {
  EditorOperations ops = m_services.workspace().active();
  const int last = ops.length() + 1;
  if (offset < 1 || offset > last) {
    fail(s("Pozycja %1 leży poza tekstem dokumentu (od 1 do %2).").arg(offset).arg(last));
    return -1;
  }
  // An offset between the two characters of a line break stands for the end of its line.
  if (offset > 1 && ops.charAt(offset) == QLatin1Char('\n') &&
      ops.charAt(offset - 1) == QLatin1Char('\r'))
    return offset - 1;
  return offset;
}

// ---------------------------------------------------------------------------------------------
// The active document

bool Automation::GetActivSeltext(QString& a) {
  begin("GetActivSelText");
  if (!needDocument()) return false;
  a = m_services.workspace().active().selText();
  return done();
}

// Replaces the selection and reselects what was inserted. select(anchor, caret) puts the caret at
// the second argument.
bool Automation::SetActivSelText(const QString& a) {
  begin("SetActivSelText");
  if (!needDocument()) return false;
  EditorOperations ops = m_services.workspace().active();
  // Read before the replacement, because setSelText moves the selection.
  const int start = ops.selStart();
  ops.setSelText(a);
  // The inserted text stays selected with the caret at its start. Its length is taken from the
  // document, where every kind of line break became CR LF.
  ops.select(ops.caretPosition(), start);
  return done();
}

bool Automation::GetActivText(QString& a) {
  begin("GetActivText");
  if (!needDocument()) return false;
  a = documentText(m_services.workspace().active());
  return done();
}

bool Automation::SetActivText(const QString& a) {
  begin("SetActivText");
  if (!needDocument()) return false;
  // done() runs only when setDocumentText succeeded; a refusal leaves the message it set.
  return setDocumentText(m_services.workspace().activeIndex(), a) && done();
}

// Builds the question shown when a client's text has a line longer than longlines::kOfferAbove.
QString Automation::longLinesQuestion(const QString& path, qsizetype longest) {
  return s("Tekst podany dla dokumentu %1 ma wiersz długi na %2 znaków. Edytor pracuje z tak "
           "długimi wierszami bardzo wolno.\n\nPodzielić długie wiersze wewnątrz znaczników "
           "(przed znakiem „>”, po którym zaczyna się następny znacznik)? Strona wygląda w "
           "przeglądarce tak samo.")
      .arg(path)
      .arg(longest);
}

// Short texts go straight into the editor. For a long line the user is asked, and afterwards the
// document is reached through its editor pointer, not through `index`, since the dialog may have
// closed tabs and shifted indexes.
bool Automation::setDocumentText(int index, const QString& text) {
  Workspace& workspace = m_services.workspace();
  // A page of one enormous line would keep the window busy for minutes while the control lays
  // the line out: its long lines may be broken at tags first, as when such a file is opened.
  QByteArray bytes = text.toUtf8();
  // Measured on the UTF-8 bytes, the same form breakAtTags works on, so the threshold is judged as
  // for a file opened from disk.
  const qsizetype longest = longlines::longestLine(bytes);
  if (longest <= longlines::kOfferAbove) {
    workspace.operations(index).setText(text);
    return true;
  }
  // The QPointer turns null if the editor is destroyed while the dialog is open.
  const QPointer<QsciScintilla> document = workspace.editor(index);
  const QString path = workspace.path(index);
  const bool breakLines =
      m_services.prompter().askQuestion(s("Bardzo długi wiersz"), longLinesQuestion(path, longest),
                                        true, true, false) == Prompter::Yes;
  // The question is a dialog: the document may have been closed meanwhile.
  if (!document || workspace.indexOfEditor(document) < 0)
    return fail(DocumentCommands::closedDuringDialogMessage(path));
  // Built from the remembered editor, so the text lands in the document that was asked for even if
  // its index moved.
  EditorOperations ops(document);
  if (breakLines)
    ops.setText(QString::fromUtf8(longlines::breakAtTags(bytes)));
  else
    ops.setText(text);
  return true;
}

bool Automation::GetActivSelStart(int& a) {
  begin("GetActivSelStart");
  if (!needDocument()) return false;
  a = m_services.workspace().active().selStart();
  return done();
}

bool Automation::GetActivSelEnd(int& a) {
  begin("GetActivSelEnd");
  if (!needDocument()) return false;
  a = m_services.workspace().active().selEnd();
  return done();
}

// With a selection from 5 to 10, a new start of 3 gives select(10, 3): 3 to 10 with the caret at
// 3. A start of 12 gives select(12, 12), an empty selection at 12.
bool Automation::SetActivSelStart(int a) {
  begin("SetActivSelStart");
  if (!needDocument()) return false;
  const int position = locate(a);
  if (position < 0) return false;
  EditorOperations ops = m_services.workspace().active();
  // The caret goes to the new start; the end stays unless the start passed it.
  ops.select(qMax(ops.selEnd(), position), position);
  return done();
}

// With a selection from 5 to 10 and the caret at 5, an end of 8 gives select(8, 5). An end of 2
// makes start 2 and gives an empty selection at 2. With the caret at 10, an end of 8 gives
// select(5, 8).
bool Automation::SetActivSelEnd(int a) {
  begin("SetActivSelEnd");
  if (!needDocument()) return false;
  const int position = locate(a);
  if (position < 0) return false;
  EditorOperations ops = m_services.workspace().active();
  const int start = qMin(ops.selStart(), position);
  // The caret stays at the start when it stood there; otherwise it is the end that moves.
  if (ops.caretPosition() == ops.selStart())
    ops.select(position, start);
  else
    ops.select(start, position);
  return done();
}

// Goes through the registered edit.undo command first, so whatever that command does around
// undoing also happens. The editor's own undo is used only when the command does not report Done.
bool Automation::ActivUndo() {
  begin("ActivUndo");
  if (!needDocument()) return false;
  if (m_services.commands().trigger(QStringLiteral("edit.undo")) != CommandRegistry::Status::Done)
    m_services.workspace().active().undo();
  return done();
}

bool Automation::ActivRedo() {
  begin("ActivRedo");
  if (!needDocument()) return false;
  EditorOperations ops = m_services.workspace().active();
  // Calls the editor directly; the viewport is repainted afterwards so the restored text shows at
  // once.
  ops.redo();
  ops.editor()->viewport()->update();
  return done();
}

// ---------------------------------------------------------------------------------------------
// Open documents

bool Automation::GetOpenCount(int& a) {
  begin("GetOpenCount");
  a = m_services.workspace().count();
  return done();
}

bool Automation::GetOpenText(int nr, QString& a) {
  begin("GetOpenText");
  if (!validIndex(nr)) return false;
  a = documentText(m_services.workspace().operations(nr));
  return done();
}

bool Automation::SetOpenText(int nr, const QString& a) {
  begin("SetOpenText");
  if (!validIndex(nr)) return false;
  return setDocumentText(nr, a) && done();
}

// Paths in tab order, joined with CR LF. A never-saved document appears as
// Workspace::kNewDocument.
bool Automation::GetOpenList(QString& a) {
  begin("GetOpenList");
  QStringList paths;
  const Workspace& workspace = m_services.workspace();
  for (int i = 0; i < workspace.count(); ++i) paths << workspace.path(i);
  a = textlines::joinCrLf(paths);
  return done();
}

bool Automation::ActivGetName(QString& a) {
  begin("ActivGetName");
  if (!needDocument()) return false;
  a = m_services.workspace().activePath();
  return done();
}

bool Automation::SetActiv(int index) {
  begin("SetActiv");
  if (!validIndex(index)) return false;
  m_services.workspace().setActive(index);
  return done();
}

// The kNewDocument name creates an empty, never-saved tab and reads nothing. Any other name gets a
// tab first and is then loaded into it, with the long-line offer of an interactive open.
bool Automation::OpenFile(const QString& a) {
  begin("OpenFile");
  Workspace& workspace = m_services.workspace();
  if (a == Workspace::kNewDocument) {
    workspace.newDocumentTab(a);
    return done();
  }
  const int index = workspace.newDocumentTab(a);
  QString error;
  // A page with a very long line is offered to be broken, as when the user opens it.
  const auto offer = [this, &a](qsizetype longest) {
    return m_services.documents().offerBreakingLines(a, longest);
  };
  const QPointer<QsciScintilla> document = workspace.editor(index);
  // On failure the tab is removed through its editor pointer, because the long-line question may
  // have shifted indexes. The error text from loadFile is what the client sees.
  if (!workspace.loadFile(index, a, &error, offer)) {
    // A tab for a file that could not be read would only invite saving an empty text over it.
    if (document) workspace.remove(workspace.indexOfEditor(document));
    return fail(error);
  }
  return done();
}

// Only SaveStatus::Failed counts as failure; every other status returns success.
bool Automation::SaveAll() {
  begin("SaveAll");
  if (m_services.documents().saveAll() == SaveStatus::Failed)
    return fail(s("Nie udało się zapisać wszystkich dokumentów."));
  return done();
}

// The first argument is not read. b is 1 when the document has a real path after the save, and 0
// when it is still never-saved.
bool Automation::ActivSave(int, int& b) {
  begin("ActivSave");
  if (!needDocument()) return false;
  Workspace& workspace = m_services.workspace();
  const QPointer<QsciScintilla> document = workspace.activeEditor();
  const QString path = workspace.activePath();
  const SaveStatus status = m_services.documents().saveDocument(document);
  if (status == SaveStatus::Gone) return fail(DocumentCommands::closedDuringDialogMessage(path));
  if (status == SaveStatus::Failed) return fail(s("Nie udało się zapisać dokumentu."));
  b = workspace.isNeverSaved(workspace.indexOfEditor(document)) ? 0 : 1;
  return done();
}

// Writes the active document to `a`. Only b == 1 makes `a` the document's path; any other value
// leaves the path as it was, so the write is a copy.
bool Automation::ActivSaveAs(const QString& a, int& b) {
  begin("ActivSaveAs");
  if (!needDocument()) return false;
  Workspace& workspace = m_services.workspace();
  const int index = workspace.activeIndex();
  QString error;
  if (!workspace.saveToFile(index, a, &error)) return fail(error);
  if (b == 1) workspace.setPath(index, a);
  return done();
}

// Brings the document to the front so the save acts on the visible tab, then restores the
// previously active tab if it still exists. On Gone it records the message but leaves the return
// to the caller.
SaveStatus Automation::saveShown(int index) {
  Workspace& workspace = m_services.workspace();
  // Both documents are followed by their editors: the save may open a dialog, during which
  // documents may be closed and the others' indexes move.
  const QPointer<QsciScintilla> remembered = workspace.activeEditor();
  const QPointer<QsciScintilla> document = workspace.editor(index);
  const QString path = workspace.path(index);
  workspace.setActive(index);
  const SaveStatus status = m_services.documents().saveDocument(document);
  if (remembered && workspace.indexOfEditor(remembered) >= 0)
    workspace.setActive(workspace.indexOfEditor(remembered));
  if (status == SaveStatus::Gone) fail(DocumentCommands::closedDuringDialogMessage(path));
  return status;
}

// b is always 0 on success.
bool Automation::SaveFile(int& a, int& b) {
  begin("SaveFile");
  if (!validIndex(a)) return false;
  const SaveStatus status = saveShown(a);
  if (status == SaveStatus::Gone) return false;
  if (status == SaveStatus::Failed) return fail(s("Nie udało się zapisać dokumentu."));
  b = 0;
  return done();
}

// As ActivSaveAs, but for the document at index `a`; c == 1 adopts the new path.
bool Automation::SaveFileAs(int a, const QString& b, int c) {
  begin("SaveFileAs");
  if (!validIndex(a)) return false;
  Workspace& workspace = m_services.workspace();
  QString error;
  if (!workspace.saveToFile(a, b, &error)) return fail(error);
  if (c == 1) workspace.setPath(a, b);
  return done();
}

// When saving, the index is looked up again after the save because dialogs may have moved it. The
// outcome reaches callers only through m_error, which they test.
void Automation::closeDocument(int index, bool save) {
  Workspace& workspace = m_services.workspace();
  if (save) {
    const QPointer<QsciScintilla> document = workspace.editor(index);
    const SaveStatus status = saveShown(index);
    if (status == SaveStatus::Gone) return;
    index = workspace.indexOfEditor(document);
    // A document whose save did not happen is kept: closing it would lose its text.
    if (status != SaveStatus::Saved || workspace.isNeverSaved(index)) {
      fail(s("Dokument „%1” nie został zapisany, więc pozostał otwarty.")
               .arg(workspace.path(index)));
      return;
    }
  }
  // Example: active tab 3, closing tab 1 leaves tab 2 active, since the tab's index dropped by
  // one. Closing the active tab itself leaves the choice to Workspace::remove.
  const int active = workspace.activeIndex();
  workspace.remove(index);
  // The tab that was active stays active (its index moves down when a tab before it went).
  if (active != index && workspace.count() > 0)
    workspace.setActive(active > index ? active - 1 : active);
}

// b == 0 closes without saving and b == 1 saves first. Any other value leaves the document open
// and still succeeds. c is always set to 0.
bool Automation::ActivClose(int&, int& b, int& c) {
  begin("ActivClose");
  if (!needDocument()) return false;
  if (b == 0 || b == 1) {
    closeDocument(m_services.workspace().activeIndex(), b == 1);
    if (!m_error.isEmpty()) return false;
  }
  c = 0;
  return done();
}

// The same as ActivClose, but for the document at index `a`.
bool Automation::Closefile(int a, int& b, int& c) {
  begin("CloseFile");
  if (!validIndex(a)) return false;
  if (b == 0 || b == 1) {
    closeDocument(a, b == 1);
    if (!m_error.isEmpty()) return false;
  }
  c = 0;
  return done();
}

// a == 0 removes every document without saving, from the last to the first so the indexes still to
// be removed never shift. a == 1 leaves the closing to DocumentCommands. Other values close
// nothing, and b reports whether any document remains.
bool Automation::CloseAll(int& a, int& b) {
  begin("CloseAll");
  Workspace& workspace = m_services.workspace();
  if (a == 0) {
    for (int i = workspace.count() - 1; i >= 0; --i) workspace.remove(i);
  } else if (a == 1) {
    m_services.documents().closeAll();
  }
  b = workspace.count() > 0 ? 1 : 0;
  return done();
}

// Prefers the registered file.exit command. Only when it does not report Done is the shell window
// closed directly; without a shell the call fails.
bool Automation::CloseProgram(int&, int&) {
  begin("CloseProgram");
  if (m_services.commands().trigger(QStringLiteral("file.exit")) !=
      CommandRegistry::Status::Done) {
    if (!m_services.hasShell()) return fail(kUnavailable);
    m_services.shell().widget()->close();
  }
  return done();
}

// ---------------------------------------------------------------------------------------------
// Workspace and panels

bool Automation::GetProjectList(QString& a, QString&) {
  begin("GetProjectList");
  if (!m_hooks.projectList) return fail(kUnavailable);
  a = textlines::joinCrLf(m_hooks.projectList());
  return done();
}

// An empty string becomes an empty list instead of being passed to textlines::split.
bool Automation::SetProjectList(const QString& a) {
  begin("SetProjectList");
  if (!m_hooks.setProjectList) return fail(kUnavailable);
  m_hooks.setProjectList(a.isEmpty() ? QStringList() : textlines::split(a));
  return done();
}

bool Automation::getListItems(QString& result) {
  begin("GetListItems");
  if (!m_hooks.listItems) return fail(kUnavailable);
  result = textlines::joinCrLf(m_hooks.listItems());
  return done();
}

bool Automation::setListItems(const QString& value) {
  begin("SetListItems");
  if (!m_hooks.setListItems) return fail(kUnavailable);
  m_hooks.setListItems(value.isEmpty() ? QStringList() : textlines::split(value));
  return done();
}

// The result always holds exactly ten texts: a shorter list is padded with empty strings and a
// longer one cut to its first ten.
bool Automation::GetMegaItems(QStringList& a) {
  begin("GetMegaItems");
  if (!m_hooks.megaSlots) return fail(kUnavailable);
  QStringList texts = m_hooks.megaSlots();
  while (texts.size() < 10) texts << QString();
  a = texts.mid(0, 10);
  return done();
}

// Only a list of exactly ten texts is accepted; any other size fails without touching the slots.
bool Automation::SetMegaItems(const QStringList& a) {
  begin("SetMegaItems");
  if (!m_hooks.setMegaSlots) return fail(kUnavailable);
  if (a.size() != 10)
    return fail(s("Schowek ma dziesięć miejsc, a podano %1 tekstów.").arg(a.size()));
  m_hooks.setMegaSlots(a);
  return done();
}

bool Automation::GetFileList(QString& a) {
  begin("GetFileList");
  FileBrowser* browser = m_services.find<FileBrowser>();
  if (!browser) return fail(kUnavailable);
  a = browser->chosen();
  return done();
}

bool Automation::GetDirName(QString& a) {
  begin("GetDirName");
  FileBrowser* browser = m_services.find<FileBrowser>();
  if (!browser) return fail(kUnavailable);
  // Gives an empty folder while no file is chosen in the browser.
  a = browser->chosen().isEmpty() ? QString() : browser->folder();
  return done();
}

bool Automation::SetDir(const QString& a) {
  begin("SetDir");
  FileBrowser* browser = m_services.find<FileBrowser>();
  if (!browser) return fail(kUnavailable);
  // An empty path is passed on unchecked; a non-empty one must name an existing folder.
  if (!a.isEmpty() && !QFileInfo(a).isDir()) return fail(s("Nie ma folderu „%1”.").arg(a));
  browser->setFolder(a);
  return done();
}

// The three configured browsers are numbered 1 to 3.
bool Automation::GetBrowsers(QString& a, QString& b, QString& c) {
  begin("GetBrowsers");
  if (!m_services.hasShell()) return fail(kUnavailable);
  a = m_services.shell().browserPath(1);
  b = m_services.shell().browserPath(2);
  c = m_services.shell().browserPath(3);
  return done();
}

bool Automation::GetPath(QString& a) {
  begin("GetPath");
  a = m_services.programFolder();
  return done();
}

bool Automation::GetExecutor(QString& a) {
  begin("GetExecutor");
  a = QStringLiteral("Vorna");
  return done();
}

bool Automation::GetWebAdress(QString& a) {
  begin("GetWebAdress");
  a = kWebAddress;
  return done();
}

bool Automation::GetAutorEmail(QString& a) {
  begin("GetAutorEmail");
  a = kAuthorEmail;
  return done();
}

bool Automation::HideAll() {
  begin("HideAll");
  m_services.commands().trigger(QStringLiteral("view.hideAll"));
  return done();
}

bool Automation::ShowAll() {
  begin("ShowAll");
  m_services.commands().trigger(QStringLiteral("view.showAll"));
  return done();
}

bool Automation::ViewActivInternal() {
  begin("ViewActivInternal");
  m_services.commands().trigger(QStringLiteral("tab.preview"));
  return done();
}

// ---------------------------------------------------------------------------------------------
// Dialogs that return a text

bool Automation::GetScript(QString& a) {
  // `a` is both the text handed to the script editor and its result. The result is also kept in
  // dialogResult so other parts can read it.
  begin("GetScript");
  if (!m_hooks.scriptEditor) return fail(kUnavailable);
  m_services.dialogResult().text = m_hooks.scriptEditor(a);
  a = m_services.dialogResult().text;
  return done();
}

bool Automation::GetStyl(QString& a) {
  begin("GetStyl");
  if (!m_hooks.styleEditor) return fail(kUnavailable);
  // Clearing first leaves the shared text empty while the dialog is open.
  m_services.dialogResult().text.clear();
  m_services.dialogResult().text = m_hooks.styleEditor();
  a = m_services.dialogResult().text;
  return done();
}

bool Automation::Pytaj(QString& a, QString& b, int c, int d, int e, int& f) {
  begin("Pytaj");
  const int answer = m_services.prompter().askQuestion(a, b, c != 0, d != 0, e != 0);
  // Any answer other than Yes or No, for example a closed dialog, is reported as Cancel.
  f = answer == Prompter::Yes || answer == Prompter::No ? answer : int(Prompter::Cancel);
  return done();
}

// Accepts the call and does nothing else.
bool Automation::RunExpert(QString&, QString&) {
  begin("RunExpert");
  return done();
}

// ---------------------------------------------------------------------------------------------
// Menus and toolbars for plug-ins

bool Automation::CreateMenuItem(const QString& where, const QString& funcname,
                                const QString& dllname, const QString& shorcut, const QString&,
                                const QString&) {
  // Only the menus in kPluginMenus take plug-in items. For any other name the action is owned by
  // this object, appears in no menu and is counted in m_unplacedItems. The last two arguments are
  // not read.
  begin("CreateMenuItem");
  QMenu* menu = m_services.extensions().menu(where);
  // The templates and user tools have menus of their own that plug-ins do not reach.
  static const QStringList kPluginMenus = {"Main", "Dir", "File", "Edit", "List", "Opens", "Mega"};
  if (!kPluginMenus.contains(where)) menu = nullptr;
  auto* item = new QAction(menu ? static_cast<QObject*>(menu) : this);
  // The caption is the function name exactly: an "&" in it is shown, not taken for a mnemonic.
  item->setText(QString(funcname).replace(QLatin1Char('&'), QStringLiteral("&&")));
  item->setStatusTip(dllname);
  item->setToolTip(dllname);
  item->setData(QStringList{dllname, funcname});
  // Only a sequence of one recognised key combination is given to the item; an empty, multi-key or
  // unparsable shortcut leaves it without a key.
  const QKeySequence key = QKeySequence::fromString(shorcut, QKeySequence::PortableText);
  if (!shorcut.isEmpty() && key.count() == 1 && key[0].key() != Qt::Key_unknown)
    giveKey(item, key[0].toCombined(), dllname, funcname);
  connect(item, &QAction::triggered, this, [this, dllname, funcname] {
    if (m_hooks.callPlugin) m_hooks.callPlugin(dllname, funcname);
  });
  if (menu)
    menu->addAction(item);
  else
    ++m_unplacedItems;
  return done();
}

// A free key becomes the item's shortcut and is claimed in the registry under the function name. A
// taken key stays with its owner, and m_refusedKeys limits the message to one per key combination
// for all plug-ins together.
void Automation::giveKey(QAction* item, int combination, const QString& dllname,
                         const QString& funcname) {
  CommandRegistry& commands = m_services.commands();
  const QString owner = commands.commandForKey(combination);
  if (owner.isEmpty()) {
    item->setShortcut(QKeySequence(combination));
    commands.claimKey(combination, funcname);
    return;
  }
  // Two items with one key would both stay silent: the key stays where it is, and the author
  // of the plug-in is told once which item keeps it.
  if (m_refusedKeys.contains(combination)) return;
  m_refusedKeys.insert(combination);
  const CommandRegistry::Row* row = commands.row(owner);
  // The owner's caption loses its '&' marks; the command id is used when the registry has no row
  // for it.
  const QString keeper = row ? QString(row->caption).remove(QLatin1Char('&')) : owner;
  m_services.prompter().showMessage(
      QStringLiteral("Wtyczka %1 chce dla „%2” klawisza %3, który ma już „%4”. "
                     "Polecenie wtyczki zostaje bez klawisza.")
          .arg(dllname, funcname, QKeySequence(combination).toString(QKeySequence::NativeText),
               keeper));
}

// Fills the registry on first use: the built-in PlugBar takes slot 0, so toolbars created by
// plug-ins start at 1.
void Automation::ensureRegistry() {
  if (!m_toolbars.isEmpty()) return;
  m_toolbars << QPointer<QToolBar>(m_services.extensions().toolbar(QStringLiteral("PlugBar")));
}

// Gives null for an index out of range or for a toolbar already destroyed.
QToolBar* Automation::toolbarAt(int index) const {
  return index >= 0 && index < m_toolbars.size() ? m_toolbars.at(index).data() : nullptr;
}

// The new toolbar's id is the current registry size. Because PlugBar holds 0, plug-ins can create
// toolbars 1 to kMaxToolbars, and the next call is refused.
bool Automation::CreateToolbar(int position, const QString& name, int& tlb_id) {
  begin("CreateToolbar");
  if (!m_services.hasShell()) return fail(kUnavailable);
  ensureRegistry();
  const int index = int(m_toolbars.size());
  if (index > kMaxToolbars) {
    const QString refusal =
        s("Wtyczki utworzyły już tyle pasków narzędzi, ile program pozwala (%1); pasek „%2” "
          "nie powstanie.")
            .arg(kMaxToolbars)
            .arg(name);
    // The user hears it once; every refused call returns it to its caller.
    if (!std::exchange(m_toldToolbarLimit, true)) m_services.prompter().showMessage(refusal);
    return fail(refusal);
  }
  QToolBar* bar =
      m_services.shell().createToolbar(QStringLiteral("Plugin%1").arg(index), name, position);
  m_toolbars << QPointer<QToolBar>(bar);
  tlb_id = index;
  return done();
}

// A toolbar docked at a side of the window is as wide as its dock area: the area widens so that
// a button with a long caption shows whole.
void Automation::fitDock(QToolBar* bar) {
  // Works only for a toolbar held in a dock of a main window, docked at the left or right, not
  // floating.
  auto* dock = qobject_cast<QDockWidget*>(bar->parentWidget());
  auto* window = dock ? qobject_cast<QMainWindow*>(dock->parentWidget()) : nullptr;
  if (!window || dock->isFloating()) return;
  const Qt::DockWidgetArea area = window->dockWidgetArea(dock);
  if (area != Qt::LeftDockWidgetArea && area != Qt::RightDockWidgetArea) return;
  // The 8 pixels are a margin around the toolbar's width. The minimum only grows, so a narrower
  // bar never shrinks the area.
  const int needed = bar->sizeHint().width() + 8;
  if (dock->minimumWidth() < needed) dock->setMinimumWidth(needed);
}

// Toolbar 0 is the shared PlugBar. The glyph is used only when it names an existing file that
// loads as a picture; otherwise the button shows text alone. The last two arguments are not read.
bool Automation::CreateButton(int tlb_id, const QString& glyph, const QString& dllname,
                              const QString& funcname, const QString&, const QString&) {
  begin("CreateButton");
  ensureRegistry();
  if (tlb_id < 0 || tlb_id >= m_toolbars.size())
    return fail(s("Nie ma paska wtyczek o numerze %1 (paski mają numery od 0 do %2).")
                    .arg(tlb_id)
                    .arg(m_toolbars.size() - 1));
  QToolBar* bar = m_toolbars.at(tlb_id);
  if (!bar) return fail(s("Pasek wtyczek o numerze %1 już nie istnieje.").arg(tlb_id));
  auto* action = new QAction(bar);
  action->setText(QString(funcname).replace(QLatin1Char('&'), QStringLiteral("&&")));
  action->setIconText(action->text());
  action->setToolTip(dllname);
  action->setStatusTip(dllname);
  action->setData(QStringList{dllname, funcname});
  if (!glyph.isEmpty() && QFileInfo(glyph).isFile()) {
    const QPixmap picture(glyph);
    if (!picture.isNull()) action->setIcon(QIcon(picture));
  }
  connect(action, &QAction::triggered, this, [this, dllname, funcname] {
    if (m_hooks.callPlugin) m_hooks.callPlugin(dllname, funcname);
  });
  bar->addAction(action);
  // Styled only when the toolbar shows the action as a tool button; the caption goes under the
  // icon.
  if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
    button->setObjectName(QStringLiteral("pluginButton"));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
  }
  fitDock(bar);
  return done();
}
