// vorna: the HTML source editor.
#include <QApplication>
#include <QIcon>

#include "common/desktop_services.h"
#include "app/command_registry.h"
#include "app/main_window.h"
#include "app/services.h"
#include "common/program_dir.h"
#include "common/qt_prompter.h"
#include "app/single_instance.h"
#include "vorna/vorna_modules.h"

#include "config/splash_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VORNA"));
  QGuiApplication::setDesktopFileName(QStringLiteral("vorna"));
  const QStringList arguments = app.arguments().mid(1);

  // A copy already runs: it opens our files and comes to the front; we show nothing.
  if (singleinstance::handOverToRunningCopy(arguments)) return 0;

  programdir::initialize();
  auto* splash = new SplashWindow;
  splash->show();
  app.processEvents();

  QtPrompter prompter(nullptr, QStringLiteral("VORNA"));
  RealDesktopServices desktop;
  Services services(&prompter, &desktop);
  MainWindow window(services);
  prompter.setParent(&window);
  installModules(services);
  // A placed id that nothing defines and that is not a known command to come is a mistake.
  for (const QString& id : services.commands().undefinedPlacements())
    qWarning("vorna: the command \"%s\" is placed but not defined", qPrintable(id));
  singleinstance::publish(&window);
  window.show();
  window.startUp(arguments, [&] {
    delete splash;
    splash = nullptr;
  });
  return app.exec();
}
