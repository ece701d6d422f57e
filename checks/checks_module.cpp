/*
 * Adds three checks to the command registry: the links of the active page, the links of all
 * project pages, and the markup of the active page. It also places them in the Tools menu when
 * there is a shell. Each check copies what it needs on the window's thread and hands a lambda to
 * the shared check window, which runs it off that thread. When the user chooses a finding,
 * openFinding() brings its page forward in a tab and moves the caret to the finding's line.
 */
#include "checks/checks_module.h"

#include <QFileInfo>
#include <QMenu>
#include <Qsci/qsciscintilla.h>

#include "app/command_layout.h"
#include "app/document_commands.h"
#include "app/services.h"
#include "app/shell.h"
#include "app/workspace.h"
#include "app/check_window.h"
#include "common/prompter.h"

namespace checks {

namespace {

// These command ids are used in three places: the declared rows, the handlers bound in
// installChecksModule(), and the menu layout.
const QString kLinks = QStringLiteral("check.links");
const QString kProjectLinks = QStringLiteral("check.projectLinks");
const QString kPage = QStringLiteral("check.page");

QString pathOf(const Workspace& ws, int index) {
  // A never-saved document gives an empty path. titleFor() shows that as the new-document name,
  // and openFinding() matches it only through the remembered editor.
  return ws.isNeverSaved(index) ? QString() : ws.path(index);
}

QString titleFor(const QString& command, const QString& path) {
  // For example, "Sprawdź stronę" with path "/x/index.html" gives "Sprawdź stronę - index.html".
  return command + QLatin1String(" - ") +
         (path.isEmpty() ? Workspace::kNewDocument : QFileInfo(path).fileName());
}

// The editor's bytes (UTF-8) copied at once; decoding them is left to the check's thread, so
// a 50 MB page costs the window one copy of memory.
QByteArray documentBytes(QsciScintilla* editor) {
  const long length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  const auto* bytes = reinterpret_cast<const char*>(
      editor->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
  // The character pointer looks straight into the editor's buffer, so the bytes are copied at
  // once, before any later edit can move them. A null pointer or a zero length gives an empty
  // array.
  return bytes && length > 0 ? QByteArray(bytes, qsizetype(length)) : QByteArray();
}

// The text as the editor gives it: a last line without its break gets CR LF.
QString documentText(const QByteArray& bytes) {
  QString text = QString::fromUtf8(bytes);
  // For example, "abc" becomes "abc\r\n", while "abc\n" and an empty text stay as they are.
  if (!text.isEmpty() && !text.endsWith(u'\n') && !text.endsWith(u'\r'))
    text += QLatin1String("\r\n");
  return text;
}

// After the calendar expert in "Narzędzia", else at its end.
void placeMenuItems(Services& services) {
  QMenu* tools = services.shell().menu(MainMenu::Tools);
  if (!tools) return;
  QMenu staging;
  commandlayout::fillMenu(services.commands(), &staging,
                          {{kLinks, QStringLiteral("Sprawdź &odnośniki")},
                           {kProjectLinks, QStringLiteral("Sprawdź odnośniki &projektu")},
                           {kPage, QStringLiteral("Sprawdź st&ronę")}});
  QAction* before = nullptr;
  const QList<QAction*> items = tools->actions();
  // For each anchor command, the loop keeps the action that follows that command's last placement
  // in Tools. If the placement is the menu's last item, or the anchor is absent, before stays null
  // and the next anchor is tried.
  for (const QString& after : {QStringLiteral("expert.calendar"), QStringLiteral("tools.calculator")}) {
    const QList<QAction*> placed = services.commands().placements(after);
    for (int i = 0; i < items.size(); ++i)
      if (placed.contains(items[i])) before = items.value(i + 1);
    if (before) break;
  }
  // A null before makes both inserts append at the end of the menu.
  tools->insertSeparator(before);
  for (QAction* a : staging.actions()) tools->insertAction(before, a);
}

}  // namespace

ChecksModule::ChecksModule(Services& services, CheckSources sources, QObject* parent)
    : QObject(parent), m_services(services), m_sources(std::move(sources)) {}

QList<CommandRegistry::Row> ChecksModule::commandRows() {
  // The project-links row has no NeedsDocument flag, because it reads the project's pages rather
  // than the active tab.
  return {
      {kLinks, QStringLiteral("Sprawdź odnośniki"),
       QStringLiteral("Sprawdza adresy plików w dokumencie i waży stronę"),
       CommandRegistry::NeedsDocument},
      {kProjectLinks, QStringLiteral("Sprawdź odnośniki projektu"),
       QStringLiteral("Sprawdza adresy plików na wszystkich stronach projektu")},
      {kPage, QStringLiteral("Sprawdź stronę"),
       QStringLiteral("Sprawdza znaczniki dokumentu: zamknięcia, atrybuty, ALT, etykiety, nagłówki"),
       CommandRegistry::NeedsDocument},
  };
}

void ChecksModule::run(const QString& title, CheckWindow::Work work) {
  sharedCheckWindow(m_services).run(title, std::move(work),
                                    [this](const Finding& f) { openFinding(f); });
}

void ChecksModule::checkActiveDocument(const QString& title, DocumentCheck check) {
  Workspace& ws = m_services.workspace();
  // With no active tab the command does nothing and shows no message.
  if (!ws.hasActive()) return;
  const int index = ws.activeIndex();
  const QString path = pathOf(ws, index);
  const QByteArray bytes = documentBytes(ws.editor(index));
  // The editor and path are remembered so that openFinding() can return to this tab, even when it
  // was never saved and its findings carry an empty file.
  m_checkedEditor = ws.editor(index);
  m_checkedPath = path;
  run(titleFor(title, path),
      [bytes, path, check](const std::atomic<bool>& cancel, CheckWindow::Progress&) {
        return check(documentText(bytes), path, cancel);
      });
}

void ChecksModule::checkLinks() {
  const TransferTimes times = m_sources.transferTimes;
  checkActiveDocument(QStringLiteral("Sprawdź odnośniki"),
                      [times](const QString& text, const QString& path,
                              const std::atomic<bool>& cancel) {
                        // text.size() counts the UTF-16 units of the decoded text, including any
                        // added CR LF, not the bytes of the file.
                        return linkReport(text, path, text.size(), times, &cancel);
                      });
}

void ChecksModule::checkProjectLinks() {
  // An unset projectPages source is treated the same as a project without pages.
  const QStringList pages = m_sources.projectPages ? m_sources.projectPages() : QStringList();
  if (pages.isEmpty()) {
    m_services.prompter().showTitledMessage(QStringLiteral("Sprawdź odnośniki projektu"),
                                            QStringLiteral("W projekcie nie ma stron do sprawdzenia."));
    return;
  }
  // No single editor is checked here, so openFinding() looks pages up only by file path.
  m_checkedEditor = nullptr;
  m_checkedPath.clear();
  const TransferTimes times = m_sources.transferTimes;
  run(QStringLiteral("Sprawdź odnośniki projektu"),
      [pages, times](const std::atomic<bool>& cancel, CheckWindow::Progress& progress) {
        // The page count is set before the report starts, so the done counter can be shown against
        // a total.
        progress.total.store(int(pages.size()));
        return projectLinkReport(pages, times, &cancel, &progress.done);
      });
}

void ChecksModule::checkPage() {
  const AttributeLookup attributes = m_sources.attributes;
  checkActiveDocument(QStringLiteral("Sprawdź stronę"),
                      [attributes](const QString& text, const QString& path,
                                   const std::atomic<bool>& cancel) {
                        return pageReport(text, path, attributes, &cancel);
                      });
}

void ChecksModule::openFinding(const Finding& finding) {
  Workspace& ws = m_services.workspace();
  int index = -1;
  // indexOfEditor is tried first, so that a finding from the checked document goes back to that
  // very tab.
  if (m_checkedEditor && finding.file == m_checkedPath) index = ws.indexOfEditor(m_checkedEditor);
  if (index < 0 && !finding.file.isEmpty()) {
    const QString wanted = QFileInfo(finding.file).absoluteFilePath();
    for (int i = 0; i < ws.count() && index < 0; ++i)
      if (!ws.isNeverSaved(i) && QFileInfo(ws.path(i)).absoluteFilePath() == wanted) index = i;
    // After opening the page in a new tab, that tab is taken to be the active one.
    if (index < 0 && m_services.documents().openInNewTab(finding.file)) index = ws.activeIndex();
  }
  if (index < 0) return;
  ws.setActive(index);
  QsciScintilla* editor = ws.editor(index);
  const int line = qBound(0, finding.line - 1, qMax(0, editor->lines() - 1));
  editor->setCursorPosition(line, 0);
  editor->ensureLineVisible(line);
  editor->setFocus();
}

ChecksModule* installChecksModule(Services& services, CheckSources sources) {
  // The module is parented to services, so it is destroyed with them.
  auto* module = new ChecksModule(services, std::move(sources), &services);
  CommandRegistry& c = services.commands();
  // The rows are declared before the handlers are bound to their ids.
  c.declare(ChecksModule::commandRows());
  c.define(kLinks, [module] { module->checkLinks(); });
  c.define(kProjectLinks, [module] { module->checkProjectLinks(); });
  c.define(kPage, [module] { module->checkPage(); });
  // Without a shell, for example with no main window, the commands exist but no menu items are
  // added.
  if (services.hasShell()) placeMenuItems(services);
  return module;
}

}  // namespace checks
