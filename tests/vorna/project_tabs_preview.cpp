// Shows the main window of the whole program on one of the project's tabs, for looking at it
// (screenshots): project_tabs_preview project | stats | preview | import | import-error.
#include <QApplication>
#include "tests/support/test_paths.h"
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "app/command_registry.h"
#include "app/document_commands.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "common/desktop_services.h"
#include "common/program_dir.h"
#include "common/qt_prompter.h"
#include "project/project.h"
#include "project/web_import_dialog.h"
#include "project/web_viewer_library.h"
#include "vorna/vorna_modules.h"

namespace {

// Opens the file for writing and writes the bytes. If the open fails, nothing is written and
// nothing is reported.
void write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The program directory is set, with a trailing slash, before the services and window are built.
  programdir::setPath(testpaths::build() + QLatin1Char('/'));
  // With no argument, the preview view is shown.
  const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("preview");
  QTemporaryDir dir;
  const QString page = dir.filePath(QStringLiteral("index.html"));
  // The page is stored as windows-1250 bytes and declares that charset in its meta tag.
  write(page,
        "<HTML>\r\n<HEAD><TITLE>Strona</TITLE>\r\n<META http-equiv=\"Content-Type\" "
        "content=\"text/html; charset=windows-1250\"></HEAD>\r\n<BODY bgcolor=\"#FFFFE0\">\r\n"
        "<H1>Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1</H1>\r\n<P>Akapit z <B>pogrubieniem</B> i "
        "<A href=\"druga.html\">odno\x9Cnikiem</A>.</P>\r\n<UL><LI>jeden<LI>dwa</UL>\r\n"
        "</BODY>\r\n</HTML>\r\n");
  write(dir.filePath(QStringLiteral("druga.html")), "<P>druga</P>\r\n");
  // 2048 bytes under a ".gif" name give the project a picture of known size.
  write(dir.filePath(QStringLiteral("logo.gif")), QByteArray(2048, 'g'));

  QtPrompter prompter(nullptr, QStringLiteral("VORNA"));
  RealDesktopServices desktop;
  Services services(&prompter, &desktop);
  MainWindow window(services);
  webviewer::provideLibraryViewer(services, testpaths::build());
  installModules(services);
  services.documents().openInNewTab(page);
  // "brak.htm" is never written, so the project also lists a missing file.
  services.find<Project>()->setEntries({page, dir.filePath(QStringLiteral("druga.html")),
                                        dir.filePath(QStringLiteral("logo.gif")),
                                        dir.filePath(QStringLiteral("brak.htm"))});
  window.show();
  auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("glowne"));
  // Index 1 shows the project tab and index 3 the statistics tab of the "glowne" tab widget.
  if (what == QLatin1String("project")) tabs->setCurrentIndex(1);
  else if (what == QLatin1String("stats")) tabs->setCurrentIndex(3);
  else if (what == QLatin1String("preview")) services.commands().trigger("preview.internal");
  else if (what.startsWith(QLatin1String("import"))) {
    // "import" as it opens; "import-error" after "&Bierz" on the untouched address.
    QTimer::singleShot(0, [&] {
      // Built inside a zero-delay timer, so the modal dialog opens once app.exec has started the
      // event loop over the shown window.
      WebImportDialog dialog(prompter, &window);
      // take() is called before exec, so the dialog opens already showing the result of "&Bierz".
      if (what == QLatin1String("import-error")) dialog.take();
      dialog.exec();
    });
  }
  const int status = app.exec();
  // The close hooks run after the event loop ends and before main returns.
  services.runCloseHooks();
  return status;
}
