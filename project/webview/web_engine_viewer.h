#pragma once
// `viewer1` as a web engine view. Pages render in the engine's own processes, so a page that
// loads forever or runs script in a loop never holds up the editor; the view does not take the
// keyboard focus when a page loads. The program gets it from the library vorna-webview.so
// (web_viewer_entry.cpp, loaded by project/web_viewer_library.h), never by linking it.
#include <QPointF>
#include <QUrl>
#include <QWebEngineView>

#include "project/preview_viewer.h"

class Prompter;

class WebEngineViewer : public QWebEngineView, public PreviewViewer {
public:
  // The page's script dialogs are asked through `prompter`; without one the page has none.
  explicit WebEngineViewer(QWidget* parent = nullptr, Prompter* prompter = nullptr);
  QWidget* widget() override { return this; }
  void load(const QUrl& url) override;
  void reload(const QUrl& url) override;
  QUrl address() const override { return m_url; }

private:
  QUrl m_url;
  // Where the page shown was scrolled to, restored once its new version has loaded.
  QPointF m_keptScroll;
  bool m_restoreScroll = false;
};
