// vorna: the HTML source editor.
#include <QApplication>
#include <QIcon>

#include "app/command_line.h"
#include "common/desktop_services.h"
#include "app/main_window.h"
#include "common/program_dir.h"
#include "common/qt_prompter.h"
#include "app/single_instance.h"
#include "vorna/vorna_modules.h"

#include "config/splash_window.h"

int main(int argc, char** argv) {
  // What follows "--" never reaches Qt, which would take "-reverse" or "-style x" as its own.
  const QStringList files = commandline::filesAfterSeparator(argc, argv);
  int qtArgc = commandline::qtArgumentCount(argc, argv);
  QApplication app(qtArgc, argv);
  QApplication::setApplicationName(QStringLiteral("VORNA"));
  QGuiApplication::setDesktopFileName(QStringLiteral("vorna"));
  const QStringList arguments = app.arguments().mid(1) + files;

  // A copy already runs: it opens our files and comes to the front; we show nothing.
  if (singleinstance::handOverToRunningCopy(arguments)) return 0;

  programdir::initialize();
  auto* splash = new SplashWindow;
  splash->show();
  app.processEvents();

  QtPrompter prompter(nullptr, QStringLiteral("VORNA"));
  RealDesktopServices desktop;
  MainWindow window(&prompter, &desktop);
  prompter.setParent(&window);
  installModules(window);
  singleinstance::publish(&window);
  window.show();
  window.startUp(arguments, [&] {
    delete splash;
    splash = nullptr;
  });
  return app.exec();
}
