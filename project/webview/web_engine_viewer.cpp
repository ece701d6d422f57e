#include "project/webview/web_engine_viewer.h"

#include <QWebEnginePage>
#include <QWebEngineSettings>

#include "project/webview/preview_web_page.h"

WebEngineViewer::WebEngineViewer(QWidget* parent, Prompter* prompter) : QWebEngineView(parent) {
  setObjectName(QStringLiteral("viewer1"));
  setPage(new PreviewWebPage(prompter, this));
  QWebEngineSettings* settings = this->settings();
  settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
  // A page of the user's disk may link to other files beside it, not reach out on its own.
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  // A page whose process died (out of memory, killed) leaves an empty view; it says so, and the
  // next preview starts a new process.
  connect(this, &QWebEngineView::renderProcessTerminated, this,
          [this](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
            if (status == QWebEnginePage::NormalTerminationStatus) return;
            m_restoreScroll = false;
            setHtml(QStringLiteral("<title>Podgląd przerwany</title><p>Podgląd przerwany: "
                                   "proces wyświetlający stronę zakończył się nieoczekiwanie "
                                   "(kod %1). Kolejny podgląd uruchomi go ponownie.</p>")
                        .arg(exitCode));
          });
  connect(this, &QWebEngineView::loadFinished, this, [this](bool) {
    if (!m_restoreScroll) return;
    m_restoreScroll = false;
    page()->runJavaScript(QStringLiteral("window.scrollTo(%1, %2);")
                              .arg(m_keptScroll.x())
                              .arg(m_keptScroll.y()));
  });
}

void WebEngineViewer::load(const QUrl& url) {
  m_restoreScroll = false;
  // A preview the user asks for shows the page's dialogs again.
  if (auto* page = dynamic_cast<PreviewWebPage*>(this->page())) page->unblockDialogs();
  m_url = url;
  QWebEngineView::load(url);
}

void WebEngineViewer::reload(const QUrl& url) {
  // A reload that comes before the last one has finished keeps the position kept then.
  if (!m_restoreScroll) m_keptScroll = page()->scrollPosition();
  m_url = url;
  QWebEngineView::load(url);
  m_restoreScroll = true;
}
