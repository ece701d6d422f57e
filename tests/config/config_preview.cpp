// Shows one window of the configuration module on its own, with the program folder of the
// build: config_preview dialog PAGE | tip | about | calculator | splash.
#include <QApplication>
#include "tests/support/test_paths.h"
#include <QTabWidget>

#include "config/about_box.h"
#include "config/calculator_dialog.h"
#include "config/configuration_dialog.h"
#include "config/configuration_loader.h"
#include "tests/support/fake_prompter.h"
#include "app/main_window.h"
#include "app/services.h"
#include "config/config_module.h"
#include "config/configuration_target.h"
#include "common/program_dir.h"
#include "config/splash_window.h"
#include "config/tip_window.h"

// argv[1] picks the window, and "dialog" is the default. Any other word falls through to the
// splash. argv[2] is the dialog page (toInt gives 0 for bad text). argv[3] picks the element on
// page 2 (default 2) or the shortcut group on page 1.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Must come before any window is built, since the windows read their data files from this
  // folder.
  programdir::setPath(testpaths::build());
  const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("dialog");
  const int page = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
  FakePrompter prompter;
  FakeDesktopServices desktop;
  if (what == QLatin1String("dialog")) {
    Services services(&prompter, &desktop);
    MainWindow window(services);
    // The dialog needs the module installed so a ConfigurationTarget is registered; find() is
    // dereferenced unchecked.
    installConfigModule(services);
    ConfigurationTarget& target = *services.find<ConfigurationTarget>();
    // The load result is ignored; the dialog shows whatever was applied.
    LoadConfiguration(target);
    // Hides every panel of the main window, so only the dialog appears.
    window.showAllPanels(false);  // only the dialog on the screen
    ConfigurationDialog dialog(target, prompter);
    dialog.pages()->setCurrentIndex(page);
    if (page == 2) dialog.chooseElement(argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 2);
    if (page == 1 && argc > 3) dialog.chooseGroup(QString::fromLocal8Bit(argv[3]).toInt());
    dialog.show();
    return app.exec();
  }
  if (what == QLatin1String("tip")) {
    TipWindow tip(prompter, 3);
    tip.show();
    return app.exec();
  }
  if (what == QLatin1String("about")) {
    AboutBox box(desktop);
    box.show();
    return app.exec();
  }
  if (what == QLatin1String("calculator")) {
    CalculatorDialog calc;
    // Keys are pressed before showing, so the display starts with a value.
    for (QChar key : QStringLiteral("1234.5*2")) calc.press(key);
    calc.show();
    return app.exec();
  }
  SplashWindow splash;
  splash.show();
  return app.exec();
}
