// ostrel: places a ready Java applet on a web page. Without arguments it opens its window;
// "--code" prints an applet's code without one (see "ostrel --help").
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <unistd.h>

#include "ostrel/batch_mode.h"
#include "common/desktop_services.h"
#include "ostrel/ostrel_window.h"
#include "common/program_dir.h"
#include "common/qt_prompter.h"
#include "common/standard_output.h"
#include "common/qt_translations.h"

namespace {

void initializeProgramFolder() { programdir::initialize(); }

// Skips argv[0] and decodes each argument with the local 8-bit encoding.
QStringList plainArguments(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return args;
}

// A QCoreApplication is enough here, so batch mode needs no display.
int runWithoutWindow(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("ostrel"));
  initializeProgramFolder();
  const ostrel::BatchResult result = ostrel::runBatch(plainArguments(argc, argv));
  int errnum = 0;
  // Code that cannot be written (a full disk, /dev/full) is no success.
  if (!standardoutput::writeAll(STDOUT_FILENO, result.out.toLocal8Bit(), &errnum)) {
    standardoutput::writeAll(STDERR_FILENO,
                             (result.err + standardoutput::failure(errnum) + u'\n').toLocal8Bit(),
                             nullptr);
    return result.exitCode != 0 ? result.exitCode : 3;
  }
  // The result of writing standard error is not checked.
  standardoutput::writeAll(STDERR_FILENO, result.err.toLocal8Bit(), nullptr);
  return result.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  // Decided before any QApplication exists, so the GUI is never set up in batch mode.
  if (ostrel::isBatchInvocation(plainArguments(argc, argv))) return runWithoutWindow(argc, argv);

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ostrel"));
  installPolishQtTranslations(app);
  initializeProgramFolder();

  RealDesktopServices desktop;
  QtPrompter prompter(nullptr);
  QtPrompter aboutPrompter(nullptr, QStringLiteral("Informacje o programie"));
  ostrel::OstrelWindow window(prompter, desktop);
  // The prompters exist before the window that takes them and are parented to it once it is built.
  prompter.setParent(&window);
  aboutPrompter.setParent(&window);
  window.setAboutPrompter(&aboutPrompter);

  if (const QScreen* screen = window.screen()) {
    const QRect area = screen->availableGeometry();
    // Centres the window in the available area of its screen.
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
  }
  window.show();
  // The list is loaded only after the window is shown.
  window.reloadList();
  return app.exec();
}
