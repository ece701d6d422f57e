// Installs every module library into the main window, in menu order.
#include "vorna/vorna_modules.h"

#include "app/main_window.h"
#include "app/markup_module.h"
#include "app/workspace.h"
#include "config/config_module.h"
#include "experts/experts_module.h"
#include "scripts/scripts_module.h"
#include "tags/tags_module.h"

void installModules(MainWindow& window) {
  installMarkupModule(window);
  installConfigModule(window);
  installTagsModule(window);
  installScriptsModule(window);
  auto host = std::make_unique<WorkspaceExpertHost>(
      window.workspace(), [&window]() -> Prompter& { return window.prompter(); },
      window.dialogResult(), &window);
  new ExpertsModule(std::move(host), window.commands(), &window);
}
