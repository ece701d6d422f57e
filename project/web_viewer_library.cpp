#include "project/web_viewer_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QWidget>

#include "app/services.h"
#include "common/prompter.h"
#include "common/start_trace.h"
#include "project/preview_viewer.h"
#include "project/webview/web_engine_start.h"

// Qt's own, exported by QtGui without a public header: the context every GL context shares with.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace webviewer {

const char kLibraryFile[] = "vorna-webview.so";
const char kEntry[] = "vorna_web_viewer_1";

namespace {

using MakeViewer = PreviewViewer* (*)(QWidget* parent, Prompter* prompter);

bool g_loaded = false;

QOpenGLContext* g_shareContext = nullptr;

void deleteShareContext() {
  if (QOpenGLContext::globalShareContext() == g_shareContext)
    qt_gl_set_global_share_context(nullptr);
  delete g_shareContext;
  g_shareContext = nullptr;
}

// A program that links the engine gets, before its application object exists, a GL context that
// every other shares with: the engine draws its pages in its own contexts and hands them to the
// window's. Here the engine comes later, so the context is made just before, as the engine makes
// it itself; the GL driver is loaded with it, only now.
void shareGlContexts() {
  if (QOpenGLContext::globalShareContext()) return;
  g_shareContext = new QOpenGLContext;
  g_shareContext->setFormat(QSurfaceFormat::defaultFormat());
  g_shareContext->create();
  qAddPostRoutine(deleteShareContext);
  qt_gl_set_global_share_context(g_shareContext);
}

QString unavailable(const QString& why) {
  return QStringLiteral("Podgląd wewnętrzny jest niedostępny: %1\nStronę można obejrzeć w "
                        "przeglądarce zewnętrznej (menu „Strona”).")
      .arg(why);
}

// The entry of the library in `folder`, loaded once; on failure `problem` says why in Polish.
MakeViewer entry(const QString& folder, QString* problem) {
  const QString path = QDir(folder).absoluteFilePath(QString::fromLatin1(kLibraryFile));
  static QString loadedPath;
  static MakeViewer loaded = nullptr;
  if (loaded && path == loadedPath) return loaded;
  // QLibrary would try other names for a file that is not there.
  if (!QFileInfo(path).isFile()) {
    *problem = unavailable(QStringLiteral("brak biblioteki przeglądarki (%1).")
                               .arg(QDir::toNativeSeparators(path)));
    return nullptr;
  }
  starttrace::Step traced("web engine library");
  shareGlContexts();
  // The library stays loaded to the end: the engine cannot be started twice in one process.
  QLibrary library(path);
  if (!library.load()) {
    *problem = unavailable(QStringLiteral("nie można wczytać biblioteki przeglądarki (%1).")
                               .arg(library.errorString()));
    return nullptr;
  }
  g_loaded = true;
  auto make = reinterpret_cast<MakeViewer>(library.resolve(kEntry));
  if (!make) {
    *problem = unavailable(QStringLiteral("biblioteka przeglądarki (%1) nie pasuje do tej wersji "
                                          "programu.")
                               .arg(QDir::toNativeSeparators(path)));
    return nullptr;
  }
  loadedPath = path;
  loaded = make;
  return loaded;
}

}  // namespace

void provideLibraryViewer(Services& services, const QString& folder) {
  static PreviewViewerFactory factory;
  Prompter* prompter = &services.prompter();
  factory.make = [prompter, folder](QWidget* parent) -> PreviewViewer* {
    // An engine that could not start would end the program at its first page.
    QString problem = webengine::startProblem();
    if (!problem.isEmpty()) return new PlainPreviewViewer(parent, problem);
    if (MakeViewer make = entry(folder, &problem)) {
      starttrace::Step traced("web engine view");
      return make(parent, prompter);
    }
    return new PlainPreviewViewer(parent, problem);
  };
  services.provide<PreviewViewerFactory>(&factory);
}

bool isLoaded() { return g_loaded; }

}  // namespace webviewer
