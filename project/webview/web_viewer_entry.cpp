// The one function the library vorna-webview.so exports; the program finds it by name
// (project/web_viewer_library.h), after it has made the GL context the engine shares with.
#include <QQuickWindow>
#include <QtGlobal>

#include "project/webview/web_engine_viewer.h"

extern "C" Q_DECL_EXPORT PreviewViewer* vorna_web_viewer_1(QWidget* parent, Prompter* prompter) {
  // The engine's views are drawn by Qt Quick through GL, which a program linking the engine
  // asks for before its application object exists; nothing of Qt Quick has drawn yet here.
  static const bool graphics = [] {
    const auto api = QQuickWindow::graphicsApi();
    if (api != QSGRendererInterface::OpenGL && api != QSGRendererInterface::Vulkan)
      QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    return true;
  }();
  (void)graphics;
  return new WebEngineViewer(parent, prompter);
}
