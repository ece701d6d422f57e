// drelko: the window, or with --batch / --help the generator without a window.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>
#include <unistd.h>

#include "drelko/batch_mode.h"
#include "drelko/pattern_library.h"
#include "common/program_dir.h"
#include "common/standard_output.h"
#include "common/qt_translations.h"

#ifndef DRELKO_NO_WINDOW
#include "drelko/drelko_window.h"
#endif

namespace {

QString dataFolder() {
  return drelko::findDataFolder({programdir::path(), QCoreApplication::applicationDirPath()});
}

QStringList argumentsOf(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  const QStringList args = argumentsOf(argc, argv);
  if (drelko::wantsBatch(args)) {
    // Drawing text needs fonts but no screen: scripts run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    programdir::initialize();
    // Unbuffered and checked: a list of written files that cannot be printed (a full disk,
    // /dev/full) makes the run fail.
    DescriptorDevice outDevice(STDOUT_FILENO), errDevice(STDERR_FILENO);
    QTextStream out(&outDevice), err(&errDevice);
    int code = drelko::runBatch(args, dataFolder(), out, err);
    out.flush();
    if (outDevice.failed()) {
      err << standardoutput::failure(outDevice.errorNumber()) << Qt::endl;
      if (code == 0) code = 1;
    }
    err.flush();
    return code;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Drelko"));
  installPolishQtTranslations(app);
  programdir::initialize();
#ifndef DRELKO_NO_WINDOW
  drelko::DrelkoWindow window(dataFolder());
  window.show();
  return app.exec();
#else
  return 0;
#endif
}
