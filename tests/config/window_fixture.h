#pragma once
// A real main window on the offscreen platform with every module installed over its services
// as the program does, a scripted prompter, recording desktop services and a fresh copy of the
// shipped data.
#include <QAction>
#include <QMenu>
#include <memory>

#include "app/command_registry.h"
#include "app/extension_points.h"
#include "config/config_module.h"
#include "vorna/vorna_modules.h"
#include "tests/support/fake_prompter.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/text_templates.h"
#include "config/configuration_target.h"
#include "config/user_tools.h"
#include "tests/support/temp_program_dir.h"
#include "app/workspace.h"

struct WindowFixture {
  explicit WindowFixture(TempProgramDir::Content content = TempProgramDir::CopyOfData)
      : dir(content), services(&prompter, &desktop), window(services) {}

  // The action of command i of a shortcut group.
  QAction* groupItem(const QString& section, int index) const {
    return window.groupMenu(section)->actions().at(index + 1);
  }
  QList<QAction*> menuItems(QMenu* menu) const {
    QList<QAction*> out;
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) out << a;
    return out;
  }

  TempProgramDir dir;
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
  // The whole program, so that the shortcut groups carry every module's built-in keys.
  bool installed = (installModules(services), true);
  ConfigurationTarget& target = *services.find<ConfigurationTarget>();
  TextTemplates& templates = *services.find<TextTemplates>();
  UserToolStore& tools = *services.find<UserToolStore>();
  QMenu* templatesMenu() const { return services.extensions().menu(QStringLiteral("Szablony")); }
  QMenu* userToolsMenu() const { return services.extensions().menu(QStringLiteral("Własne")); }
};
