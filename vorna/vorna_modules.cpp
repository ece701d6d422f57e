// The composition root of vorna: every module library over one Services, in menu order.
#include "vorna/vorna_modules.h"

#include <QPointer>

#include "app/file_browser.h"
#include "app/markup_module.h"
#include "app/recovery_keeper.h"
#include "app/services.h"
#include "config/config_module.h"
#include "config/user_tool_runner.h"
#include "experts/expert_host.h"
#include "experts/experts_module.h"
#include "project/project.h"
#include "project/project_module.h"
#include "scripts/scripts_module.h"
#include "tags/tags_module.h"

void installModules(Services& services) {
  installRecovery(services);
  installFileBrowser(services);
  installMarkupModule(services);
  installConfigModule(services);
  installTagsModule(services);
  installScriptsModule(services);
  installProjectModule(services);
  // User tools of kind 3 get the project's entries.
  QPointer<Project> project = services.find<Project>();
  setProjectFilesSource([project] { return project ? project->userToolFiles() : QStringList(); });
  ExpertsModule* experts = installExpertsModule(services);
  // The script panels of the experts open the script editor.
  QPointer<ScriptsModule> scripts = services.find<ScriptsModule>();
  experts->host().scriptEditor = [scripts](const QString& text, QWidget*) {
    return scripts ? scripts->editScript(text) : QString();
  };
  // The script editor's "Nowe okno" is the new-window expert, writing into the editor's text.
  if (scripts)
    scripts->setNewWindowExpert(
        [experts](QWidget* parent) { return experts->newWindowCall(parent); });
}
