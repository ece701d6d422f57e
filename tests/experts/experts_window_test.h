#pragma once
// A main window with the markup and experts modules, whose expert windows run through a
// scripted dialog runner, over an empty program folder of the test's own.
#include <gtest/gtest.h>

#include <functional>

#include "app/main_window.h"
#include "app/markup_module.h"
#include "app/services.h"
#include "app/workspace.h"
#include "experts/expert_host.h"
#include "experts/experts_module.h"
#include "tests/support/fake_dialog_runner.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"

class ExpertsWindowTest : public ::testing::Test {
protected:
  // Fills the program folder and the services before the modules are installed.
  using Prepare = std::function<void(TempProgramDir& program, Services& services)>;

  explicit ExpertsWindowTest(const Prepare& prepare = {})
      : services(&prompter, &desktop), window(services) {
    if (prepare) prepare(program, services);
    installMarkupModule(services);
    module = installExpertsModule(services);
    host = static_cast<WorkspaceExpertHost*>(&module->host());
    host->setDialogRunner(&runner);
  }
  Workspace& ws() { return window.workspace(); }
  // A new document holding `text` with [from, to) selected.
  void open(const QString& text, int from, int to) {
    ws().newDocumentTab(Workspace::kNewDocument);
    EditorOperations ops = ws().active();
    ops.setText(text);
    ops.select(from, to);
  }
  QString text(int index) { return ws().operations(index).text(); }

  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  FakeDialogRunner runner;
  Services services;
  MainWindow window;
  WorkspaceExpertHost* host = nullptr;
  ExpertsModule* module = nullptr;
};
