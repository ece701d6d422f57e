// The composition root of vorna: every module library over one Services, in menu order.
#include "vorna/vorna_modules.h"

#include <QFileInfo>
#include <QPointer>

#include "app/code_page_module.h"
#include "app/file_browser.h"
#include "app/find_in_files.h"
#include "app/markup_module.h"
#include "app/recovery_keeper.h"
#include "app/services.h"
#include "app/session_keeper.h"
#include "app/shell.h"
#include "app/style_editor_service.h"
#include "automation/automation.h"
#include "automation/automation_module.h"
#include "checks/checks_module.h"
#include "checks/spell_module.h"
#include "common/start_trace.h"
#include "config/config_module.h"
#include "config/user_tool_runner.h"
#include "experts/expert_host.h"
#include "experts/experts_module.h"
#include "project/project.h"
#include "project/project_module.h"
#include "project/statistics.h"
#include "scripts/quick_list_panel.h"
#include "scripts/scripts_module.h"
#include "tags/tag_dictionary.h"
#include "tags/tags_module.h"

namespace {

// The attributes "dane/T.par" lists for a tag, upper case, for the page check.
std::optional<QStringList> dictionaryAttributes(const QString& tag) {
  const QString file = tagdict::attributeFile(tag);
  if (file.isEmpty()) return std::nullopt;
  const tagdict::ListFile list = tagdict::readListFile(file);
  if (list.status != tagdict::ListFile::Loaded) return std::nullopt;
  QStringList names;
  for (const QString& line : list.lines)
    if (!line.trimmed().isEmpty()) names << line.trimmed().toUpper();
  return names;
}

// The checks over the statistics' transfer times, the tag dictionary and the project.
void installChecks(Services& services) {
  checks::CheckSources sources;
  sources.transferTimes = statistics::transferTimeLines;
  sources.attributes = dictionaryAttributes;
  QPointer<Project> project = services.find<Project>();
  sources.projectPages = [project] {
    QStringList pages;
    if (project)
      for (const QString& entry : projectops::pagesToOpen(project->entries()))
        pages << QFileInfo(entry).absoluteFilePath();
    return pages;
  };
  checks::installChecksModule(services, std::move(sources));
  spelling::installSpellModule(services);
}

}  // namespace

void installModules(Services& services) {
  // Each module's share of the start, with VORNA_TRACE_START=1.
  const auto traced = [](const char* name, auto install) {
    starttrace::Step step(name);
    return install();
  };
  traced("module recovery", [&] { installRecovery(services); });
  traced("module session", [&] { installSessionModule(services); });
  traced("module file browser", [&] { installFileBrowser(services); });
  traced("module markup", [&] { installMarkupModule(services); });
  traced("module config", [&] { installConfigModule(services); });
  traced("module tags", [&] { installTagsModule(services); });
  traced("module scripts", [&] { installScriptsModule(services); });
  traced("module project", [&] { installProjectModule(services); });
  // User tools of kind 3 get the project's entries.
  QPointer<Project> project = services.find<Project>();
  setProjectFilesSource([project] { return project ? project->userToolFiles() : QStringList(); });
  // "Znajdź w plikach" and "Zamień w plikach" over the project's files, in "&Edycja".
  traced("module find in files", [&] {
    findinfiles::installFindInFilesModule(services, [project] {
      QStringList files;
      if (project)
        for (const QString& entry : project->entries()) files << QFileInfo(entry).absoluteFilePath();
      return files;
    });
  });
  ExpertsModule* experts = traced("module experts", [&] { return installExpertsModule(services); });
  // The script panels of the experts open the script editor.
  QPointer<ScriptsModule> scripts = services.find<ScriptsModule>();
  experts->host().scriptEditor = [scripts](const QString& text, QWidget*) {
    return scripts ? scripts->runScriptEditor(text) : QString();
  };
  // The script editor's "Nowe okno" is the new-window expert, writing into the editor's text.
  if (scripts)
    scripts->setNewWindowExpert(
        [experts](QWidget* parent) { return experts->newWindowCall(parent); });
  traced("module checks", [&] { installChecks(services); });
  // Last in "&Strona", after the commands the menu has always had.
  traced("module code page", [&] { installCodePageModule(services); });
  traced("module automation", [&] { installAutomationModule(services); });
  connectAutomation(services);
}



void connectAutomation(Services& services) {
  Automation* automation = services.find<Automation>();
  if (!automation) return;
  Automation::Hooks& hooks = automation->hooks();
  if (QPointer<Project> project = services.find<Project>()) {
    hooks.projectList = [project] { return project ? project->entries() : QStringList(); };
    hooks.setProjectList = [project](const QStringList& lines) {
      if (project) project->setEntries(lines);
    };
  }
  if (QPointer<QuickListPanel> lists = services.find<QuickListPanel>()) {
    hooks.listItems = [lists] { return lists ? lists->items() : QStringList(); };
    hooks.setListItems = [lists](const QStringList& lines) {
      if (lists) lists->showList(lists->title(), lines);
    };
  }
  if (MegaClipboard* mega = services.find<MegaClipboard>()) {
    hooks.megaSlots = [mega] { return mega->allSlots(); };
    hooks.setMegaSlots = [mega](const QStringList& texts) { mega->setAllSlots(texts); };
  }
  if (QPointer<StyleEditorService> style = services.find<StyleEditorService>()) {
    hooks.styleEditor = [style, &services] {
      return style ? style->run(services.shell().widget()) : QString();
    };
  }
  if (QPointer<ScriptsModule> scripts = services.find<ScriptsModule>()) {
    hooks.scriptEditor = [scripts](const QString& text) {
      return scripts ? scripts->runScriptEditor(text) : QString();
    };
  }
}
