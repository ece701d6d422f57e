#include "experts/expert_host.h"

#include "app/workspace.h"

WorkspaceExpertHost::WorkspaceExpertHost(Workspace& workspace, std::function<Prompter&()> prompter,
                                         QString& dialogResult, QWidget* window)
    : m_workspace(workspace), m_prompter(std::move(prompter)), m_dialogResult(dialogResult),
      m_window(window) {}

std::optional<EditorOperations> WorkspaceExpertHost::activeDocument() {
  if (!m_workspace.hasActive()) return std::nullopt;
  return m_workspace.active();
}
