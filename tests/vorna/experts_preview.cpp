// Opens one expert of the whole program over a document, for looking at it (screenshots):
// experts_preview COMMAND-ID [PAGE], PAGE being the index of the expert's tab (or of its
// page list) to show.
#include <QApplication>
#include "tests/support/test_paths.h"
#include <QDialog>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

#include "app/command_registry.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "common/desktop_services.h"
#include "common/program_dir.h"
#include "common/qt_prompter.h"
#include "vorna/vorna_modules.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  programdir::setPath(testpaths::build() + QLatin1Char('/'));
  const QString id = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("expert.table");
  const int page = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;

  QtPrompter prompter(nullptr, QStringLiteral("VORNA"));
  RealDesktopServices desktop;
  Services services(&prompter, &desktop);
  MainWindow window(services);
  installModules(services);
  window.workspace().newDocumentTab(Workspace::kNewDocument);
  EditorOperations ops = window.workspace().active();
  ops.setText(QStringLiteral("<P>Zażółć gęślą jaźń</P>\r\n"));
  ops.select(4, 21);
  // The expert's page, once its window is up.
  QTimer pager;
  pager.setInterval(100);
  QObject::connect(&pager, &QTimer::timeout, [&pager, page] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QDialog*>(w);
      if (!dialog || !dialog->isVisible()) continue;
      auto* stack = dialog->findChild<QStackedWidget*>(QStringLiteral("strony"),
                                                      Qt::FindDirectChildrenOnly);
      if (stack) stack->setCurrentIndex(page);
      else if (auto* tabs = dialog->findChild<QTabWidget*>()) tabs->setCurrentIndex(page);
      pager.stop();
    }
  });
  pager.start();
  QTimer::singleShot(0, [&] { services.commands().trigger(id); });
  const int status = app.exec();
  services.runCloseHooks();
  return status;
}
