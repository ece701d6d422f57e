#pragma once
// A real main window on the offscreen platform with the configuration module installed, a
// scripted prompter, recording desktop services and a fresh copy of the shipped data.
#include <QAction>
#include <QMenu>
#include <memory>

#include "command_registry.h"
#include "config_module.h"
#include "fake_prompter.h"
#include "main_window.h"
#include "main_window_target.h"
#include "temp_program_dir.h"
#include "workspace.h"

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
