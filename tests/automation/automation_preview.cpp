// Shows the program with the plug-ins of its folder started and the page "Wtyczki" in front,
// for looking at it (screenshots): automation_preview.
#include <QApplication>
#include <QListWidget>

#include "app/command_registry.h"
#include "app/main_window.h"
#include "app/services.h"
#include "common/desktop_services.h"
#include "common/program_dir.h"
#include "common/qt_prompter.h"
#include "vorna/vorna_modules.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  programdir::initialize();
  QtPrompter prompter(nullptr, QStringLiteral("VORNA"));
  RealDesktopServices desktop;
  Services services(&prompter, &desktop);
  MainWindow window(services);
  installModules(services);
  window.show();
  window.startUp({});
  services.commands().trigger(QStringLiteral("tab.plugins"));
  if (auto* list = window.findChild<QListWidget*>(QStringLiteral("plugins")))
    list->setCurrentRow(0);
  return app.exec();
}
