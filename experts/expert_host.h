#pragma once
// What an expert needs of the program: the active document, the prompter, the dialog runner,
// the result text of returning dialogs and the window the experts stand over.
// WorkspaceExpertHost provides them over the workspace; tests give it a scripted runner.
#include <QString>
#include <functional>
#include <optional>

#include "app/editor_operations.h"
#include "common/dialog_runner.h"

class Prompter;
class QWidget;
class Workspace;

class ExpertHost {
public:
  virtual ~ExpertHost() = default;
  // The editor operations of the active document; nothing while no document is open.
  virtual std::optional<EditorOperations> activeDocument() = 0;
  virtual Prompter& prompter() = 0;
  virtual DialogRunner& dialogs() = 0;
  // `dialogResult`: what the last returning dialog gave; empty means nothing was chosen.
  virtual QString& dialogResult() = 0;
  // The parent of the expert windows.
  virtual QWidget* window() = 0;
  // The path of the active document: "nowy dokument" while it was never saved, as while no
  // document is open.
  virtual QString activeDocumentPath();
  // The address a chosen file gets in the active document: relative to its folder once it has
  // one (see documentaddress::relativeTo).
  QString addressFor(const QString& filePath);
  // The folder of the active document, where the experts' file choices start; empty while no
  // document is open or the active one was never saved.
  virtual QString activeDocumentFolder() { return QString(); }

  // The editors behind the "&Edytor" buttons of the script and style panels: each takes the
  // panel's text and gives the edited text, empty when nothing was chosen. Unset while the
  // program has no such editor; the modules that own the editors set them.
  using PanelEditor = std::function<QString(const QString& text, QWidget* parent)>;
  PanelEditor scriptEditor;
  PanelEditor styleEditor;
};

class WorkspaceExpertHost : public ExpertHost {
public:
  // The prompter is asked for at each use, so that a prompter installed later is the one used.
  WorkspaceExpertHost(Workspace& workspace, std::function<Prompter&()> prompter,
                      QString& dialogResult, QWidget* window);

  // Null puts the screen back.
  void setDialogRunner(DialogRunner* runner) { m_runner = runner ? runner : &m_screen; }

  std::optional<EditorOperations> activeDocument() override;
  Prompter& prompter() override { return m_prompter(); }
  DialogRunner& dialogs() override { return *m_runner; }
  QString& dialogResult() override { return m_dialogResult; }
  QWidget* window() override { return m_window; }
  QString activeDocumentPath() override;
  QString activeDocumentFolder() override;

private:
  Workspace& m_workspace;
  std::function<Prompter&()> m_prompter;
  QString& m_dialogResult;
  QWidget* m_window;
  ScreenDialogRunner m_screen;
  DialogRunner* m_runner = &m_screen;
};
