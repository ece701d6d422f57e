/*
 * Reads the session file once at construction, applies its zoom at once and keeps its page list
 * for restoreDocuments; save rebuilds the state from the workspace each time. installSessionModule
 * publishes the keeper under its own type, adds the zoom commands to the View menu and registers
 * saving as a close hook. The constructor needs the workspace already set in Services, because
 * EditorZoom is given it.
 */
#include "app/session_keeper.h"

#include <QFileInfo>
#include <QMenu>
#include <Qsci/qsciscintilla.h>

#include "app/command_registry.h"
#include "app/document_commands.h"
#include "app/editor_zoom.h"
#include "app/services.h"
#include "app/shell.h"
#include "app/workspace.h"

SessionKeeper::SessionKeeper(Services& services, QString file)
    : QObject(&services),
      m_services(services),
      m_file(std::move(file)),
      m_loaded(sessionfile::read(m_file)),
      m_zoom(new EditorZoom(services.workspace(), this)) {
  m_zoom->setLevel(m_loaded.zoom);
}

int SessionKeeper::restoreDocuments() {
  if (!m_reopen) return 0;
  Workspace& workspace = m_services.workspace();
  int opened = 0;
  int front = -1;
  for (int i = 0; i < m_loaded.documents.size(); ++i) {
    const SessionDocument& document = m_loaded.documents[i];
    if (!QFileInfo(document.path).isFile()) continue;
    // A page that fails to open is skipped and not counted; after a success the active index is
    // taken as the tab just opened.
    if (!m_services.documents().openInNewTab(document.path)) continue;
    ++opened;
    const int index = workspace.activeIndex();
    if (QsciScintilla* editor = workspace.editor(index)) {
      const int line = std::min(document.line, editor->lines()) - 1;
      editor->setCursorPosition(std::max(0, line), 0);
      editor->ensureLineVisible(std::max(0, line));
    }
    if (i == m_loaded.active) front = index;
  }
  // Set after the loop, since the loop reads activeIndex after each opening as the tab just
  // opened.
  if (front >= 0) workspace.setActive(front);
  return opened;
}

SessionState SessionKeeper::current() const {
  SessionState state;
  state.zoom = m_zoom->level();
  const Workspace& workspace = m_services.workspace();
  for (int i = 0; i < workspace.count(); ++i) {
    // A page never saved has no file to come back from; the recovery keeps its text.
    if (workspace.isNeverSaved(i)) continue;
    // The index counts only kept pages, so it stays right when never-saved pages before it are
    // skipped.
    if (i == workspace.activeIndex()) state.active = int(state.documents.size());
    state.documents.append({QFileInfo(workspace.path(i)).absoluteFilePath(),
                            workspace.operations(i).caretLine()});
  }
  return state;
}

bool SessionKeeper::save(QString* error) const { return sessionfile::write(m_file, current(), error); }

void installSessionModule(Services& services) {
  auto* keeper = new SessionKeeper(services, sessionfile::path());
  services.provide(keeper);
  CommandRegistry& commands = services.commands();
  keeper->zoom().defineCommands(commands);
  QMenu* view = services.shell().menu(MainMenu::View);
  view->addSeparator();
  for (const char* id : {"view.zoomIn", "view.zoomOut", "view.zoomReset"})
    view->addAction(commands.place(QString::fromLatin1(id)));
  // Not kept is only a convenience lost: it never holds the window open.
  services.addCloseHook([keeper] { keeper->save(); });
}
