#include "project/webview/web_engine_viewer.h"

#include <QWebEngineSettings>

#include "app/services.h"

WebEngineViewer::WebEngineViewer(QWidget* parent) : QWebEngineView(parent) {
  setObjectName(QStringLiteral("viewer1"));
  QWebEngineSettings* settings = this->settings();
  settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
  // A page of the user's disk may link to other files beside it, not reach out on its own.
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
}

void WebEngineViewer::load(const QUrl& url) {
  m_url = url;
  QWebEngineView::load(url);
}

void provideWebEngineViewer(Services& services) {
  static PreviewViewerFactory factory{
      [](QWidget* parent) -> PreviewViewer* { return new WebEngineViewer(parent); }};
  services.provide<PreviewViewerFactory>(&factory);
}
