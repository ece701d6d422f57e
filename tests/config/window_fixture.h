#pragma once
// A real main window on the offscreen platform with the configuration module installed, a
// scripted prompter, recording desktop services and a fresh copy of the shipped data.
#include <QAction>
#include <QMenu>
#include <memory>

#include "app/command_registry.h"
#include "config/config_module.h"
#include "tests/support/fake_prompter.h"
#include "app/main_window.h"
#include "config/main_window_target.h"
#include "tests/support/temp_program_dir.h"
#include "app/workspace.h"

struct WindowFixture {
  explicit WindowFixture(TempProgramDir::Content content = TempProgramDir::CopyOfData)
      : dir(content), window(&prompter, &desktop), target(window) {
    installConfigModule(window);
  }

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
  MainWindow window;
  MainWindowTarget target;
};
