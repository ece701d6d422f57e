#pragma once
// The view on the tab "Podgląd" (`viewer1`) as the preview sees it: show an address, tell what
// it shows. The program puts a web engine view there (project/webview/); without one the tab
// shows a plain placeholder that names the address, so everything else works the same.
#include <QLabel>
#include <QUrl>
#include <functional>

class PreviewViewer {
public:
  virtual ~PreviewViewer() = default;
  // The widget on the tab; it owns the viewer (deleting it deletes the viewer).
  virtual QWidget* widget() = 0;
  // Starts showing the address and returns at once; the view loads on its own.
  virtual void load(const QUrl& url) = 0;
  // The address last given to load().
  virtual QUrl address() const = 0;
  // A new version of the page shown: as load(), keeping the scroll position where the view
  // can (the live preview regenerates the page while the user types).
  virtual void reload(const QUrl& url) { load(url); }
};

// What makes the view, published through Services by the program before the modules are
// installed. The view is made the first time the preview shows something.
struct PreviewViewerFactory {
  std::function<PreviewViewer*(QWidget* parent)> make;
};

// The placeholder: a label with why there is no view and the address.
class PlainPreviewViewer : public QLabel, public PreviewViewer {
public:
  // `reason` is a Polish sentence; by default that the program has no view built in.
  explicit PlainPreviewViewer(QWidget* parent = nullptr, const QString& reason = QString());
  QWidget* widget() override { return this; }
  void load(const QUrl& url) override;
  QUrl address() const override { return m_url; }

private:
  QString m_reason;
  QUrl m_url;
};
