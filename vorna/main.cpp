// vorna: the HTML source editor.
#include <QApplication>
#include <QIcon>
#include <QTimer>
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
#include "common/start_trace.h"
#include "config/splash_window.h"
#include "project/web_viewer_library.h"
#include "project/webview/web_engine_start.h"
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
  // With VORNA_TRACE_START=1 every step below prints its time to standard error.
  starttrace::mark("main (the libraries are loaded)");
  // What follows "--" never reaches Qt, which would take "-reverse" or "-style x" as its own.
  const QStringList files = commandline::filesAfterSeparator(argc, argv);
  int qtArgc = commandline::qtArgumentCount(argc, argv);
  webengine::allowRunningAsRoot();
  starttrace::Step appStep("application object");
  QApplication app(qtArgc, argv);
  QApplication::setApplicationName(QStringLiteral("VORNA"));
  installPolishQtTranslations(app);
  QGuiApplication::setDesktopFileName(QStringLiteral("vorna"));
  appStep.done();
  const QStringList arguments = app.arguments().mid(1) + files;

  // The bus gives the name to one copy only; a copy that does not get it hands its files to
  // the one that did and shows nothing.
  // The object on the bus serves the whole automation interface; until the window stands,
  // files handed over wait in the instance service.
  AutomationAdaptor* automationOnBus = nullptr;
  starttrace::Step busStep("single instance (session bus)");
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
  busStep.done();

  starttrace::Step splashStep("program folder, splash");
  programdir::initialize();
  auto* splash = new SplashWindow;
  splash->show();
  app.processEvents();
  splashStep.done();

  QtPrompter prompter(nullptr, QStringLiteral("VORNA"));
  RealDesktopServices desktop;
  Services services(&prompter, &desktop);
  starttrace::Step windowStep("main window");
  MainWindow window(services);
  windowStep.done();
  prompter.setParent(&window);
  // The preview's web engine view comes from a library loaded when it first shows a page.
  webviewer::provideLibraryViewer(services, QCoreApplication::applicationDirPath());
  installModules(services);
  // A placed id that nothing defines is a mistake.
  for (const QString& id : services.commands().undefinedPlacements())
    qWarning("vorna: the command \"%s\" is placed but not defined", qPrintable(id));
  starttrace::Step showStep("window shown");
  window.show();
  showStep.done();
  window.startUp(arguments, [&] {
    delete splash;
    splash = nullptr;
  });
  starttrace::mark("start-up done");
  if (starttrace::enabled())
    QTimer::singleShot(0, &app, [] { starttrace::mark("first pass of the event loop"); });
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
