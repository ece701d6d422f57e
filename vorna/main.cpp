// vorna: the HTML source editor.
#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "app/command_line.h"
#include "app/command_registry.h"
#include "app/exit_deadline.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/single_instance.h"
#include "app/workspace.h"
#include "automation/automation.h"
#include "automation/automation_adaptor.h"
#include "common/desktop_services.h"
#include "common/program_dir.h"
#include "common/qt_prompter.h"
#include "common/qt_translations.h"
#include "config/splash_window.h"
#ifdef VORNA_WEB_ENGINE
#include "project/webview/web_engine_start.h"
#include "project/webview/web_engine_viewer.h"
#endif
#include "vorna/vorna_modules.h"

namespace {

// What a later copy asks of this one, done by the main window.
class WindowInstanceTarget : public InstanceTarget {
public:
  explicit WindowInstanceTarget(MainWindow& window) : m_window(window) {}
  void openFile(const QString& path) override { m_window.openFromOutside(path); }
  void activate() override { m_window.activateFromOutside(); }
  QStringList openPaths() const override {
    QStringList paths;
    for (int i = 0; i < m_window.workspace().count(); ++i) paths << m_window.workspace().path(i);
    return paths;
  }

private:
  MainWindow& m_window;
};

}  // namespace

int main(int argc, char** argv) {
  // What follows "--" never reaches Qt, which would take "-reverse" or "-style x" as its own.
  const QStringList files = commandline::filesAfterSeparator(argc, argv);
  int qtArgc = commandline::qtArgumentCount(argc, argv);
#ifdef VORNA_WEB_ENGINE
  webengine::allowRunningAsRoot();
#endif
  QApplication app(qtArgc, argv);
  QApplication::setApplicationName(QStringLiteral("VORNA"));
  installPolishQtTranslations(app);
  QGuiApplication::setDesktopFileName(QStringLiteral("vorna"));
  const QStringList arguments = app.arguments().mid(1) + files;

  // The bus gives the name to one copy only; a copy that does not get it hands its files to
  // the one that did and shows nothing.
  // The object on the bus serves the whole automation interface; until the window stands,
  // files handed over wait in the instance service.
  AutomationAdaptor* automationOnBus = nullptr;
  SingleInstance instance(QDBusConnection::sessionBus(), nullptr, [&](InstanceService* service) {
    automationOnBus = new AutomationAdaptor(
        service, [service](const QString& path) { service->openFile(path); });
  });
  switch (instance.start(arguments)) {
    case SingleInstance::Start::HandedOver:
      if (!instance.message().isEmpty())
        std::fprintf(stderr, "%s\n", instance.message().toLocal8Bit().constData());
      return 0;
    case SingleInstance::Start::Failed:
      std::fprintf(stderr, "%s\n", instance.error().toLocal8Bit().constData());
      return 1;
    case SingleInstance::Start::First:
    case SingleInstance::Start::Alone:
      break;
  }

  programdir::initialize();
  auto* splash = new SplashWindow;
  splash->show();
  app.processEvents();

  QtPrompter prompter(nullptr, QStringLiteral("VORNA"));
  RealDesktopServices desktop;
  Services services(&prompter, &desktop);
  MainWindow window(services);
  prompter.setParent(&window);
#ifdef VORNA_WEB_ENGINE
  provideWebEngineViewer(services);
#endif
  installModules(services);
  // A placed id that nothing defines is a mistake.
  for (const QString& id : services.commands().undefinedPlacements())
    qWarning("vorna: the command \"%s\" is placed but not defined", qPrintable(id));
  window.show();
  window.startUp(arguments, [&] {
    delete splash;
    splash = nullptr;
  });
  // Files handed over while we were starting open now, after our own first documents. The
  // recovery question, queued by the start-up, comes once the event loop runs, and both the
  // automation and the hand-overs are served while it waits.
  WindowInstanceTarget target(window);
  instance.setTarget(&target);
  automationOnBus->setAutomation(services.find<Automation>());
  qCInfo(lcInstance, "ready");
  const int status = app.exec();
  automationOnBus->setAutomation(nullptr);
  instance.setTarget(nullptr);
  instance.release();
  exitdeadline::arm(status);
  return status;
}
