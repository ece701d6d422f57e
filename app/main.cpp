// vorna: the HTML source editor.
#include <QApplication>
#include <QIcon>

#include "desktop_services.h"
#include "main_window.h"
#include "program_dir.h"
#include "qt_prompter.h"
#include "single_instance.h"
#include "vorna_modules.h"

#ifdef VORNA_HAVE_CONFIG
#if __has_include("splash_window.h")
#include "splash_window.h"
#define VORNA_HAVE_SPLASH
#endif
#endif

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VORNA"));
  QGuiApplication::setDesktopFileName(QStringLiteral("vorna"));
  // app.arguments() starts with the program's own path; mid(1) keeps only the arguments after it.
  const QStringList arguments = app.arguments().mid(1);

  // A copy already runs: it opens our files and comes to the front; we show nothing.
  if (singleinstance::handOverToRunningCopy(arguments)) return 0;

  programdir::initialize();
#ifdef VORNA_HAVE_SPLASH
  auto* splash = new SplashWindow;
  splash->show();
  // Lets the splash paint before the setup that follows takes up the thread.
  app.processEvents();
#endif

  QtPrompter prompter(nullptr, QStringLiteral("VORNA"));
  RealDesktopServices desktop;
  MainWindow window(&prompter, &desktop);
  // The prompter is made before the window exists, so it is attached to the window only once the
  // window is built.
  prompter.setParent(&window);
  installModules(window);
  singleinstance::publish(&window);
  window.show();
  // startUp calls this once the recent files are read, so the splash goes away partway through
  // start-up.
  window.startUp(arguments, [&] {
#ifdef VORNA_HAVE_SPLASH
    delete splash;
    splash = nullptr;
#endif
  });
  return app.exec();
}
