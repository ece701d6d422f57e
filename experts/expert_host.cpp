/*
 * Implements the expert host over the workspace. The active document, its path and its folder all
 * come from the workspace, while the base class always answers with the new-document path.
 */
#include "experts/expert_host.h"

#include <QDir>
#include <QFileInfo>

#include "app/document_address.h"
#include "app/workspace.h"

WorkspaceExpertHost::WorkspaceExpertHost(Workspace& workspace, std::function<Prompter&()> prompter,
                                         QString& dialogResult, QWidget* window)
    : m_workspace(workspace), m_prompter(std::move(prompter)), m_dialogResult(dialogResult),
      m_window(window) {}

std::optional<EditorOperations> WorkspaceExpertHost::activeDocument() {
  // With no active document the result is nullopt, which replaceSelection turns into false.
  if (!m_workspace.hasActive()) return std::nullopt;
  return m_workspace.active();
}

QString WorkspaceExpertHost::activeDocumentPath() {
  return m_workspace.hasActive() ? m_workspace.activePath() : Workspace::kNewDocument;
}

QString ExpertHost::activeDocumentPath() { return Workspace::kNewDocument; }

QString ExpertHost::addressFor(const QString& filePath) {
  // activeDocumentPath is virtual, so the workspace host's real path is the base for relative
  // addresses.
  return documentaddress::relativeTo(activeDocumentPath(), filePath);
}

QString WorkspaceExpertHost::activeDocumentFolder() {
  if (!m_workspace.hasActive() || m_workspace.isNeverSaved(m_workspace.activeIndex()))
    return QString();
  const QFileInfo file(m_workspace.activePath());
  // A saved document whose folder no longer exists also gives an empty folder.
  return file.absoluteDir().exists() ? file.absolutePath() : QString();
}
