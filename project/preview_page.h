#pragma once
// The tab "Podgląd" and the preview commands: the internal view `viewer1` regenerated from the
// active document at every change to the tab, the default browser, browsers #1-#3 from the
// configuration, the document chosen in `pliki`, a file of the file browser, and the deletion
// of the last temporary file at every close request.
//
// Live preview ("Podgląd na żywo"): while it is on, a second view stands beside the document
// tabs and follows typing in the active document. Each change only restarts a single-shot
// timer, so a key costs the same on any page; the page is written and shown again once typing
// pauses, at most a few times a second, keeping the view's scroll position and leaving the
// keyboard focus in the editor.
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "project/preview.h"

class PreviewViewer;
class Services;
class QWidget;

class PreviewPage : public QObject {
public:
  // Builds on the shell's "Podgląd" page and adds the close hook.
  explicit PreviewPage(Services& services);

  // Internal preview, regenerated: the tab to the front, the temporary file written anew and
  // shown.
  void showActiveDocument();
  // The document chosen in `pliki` becomes the active one and is shown the same way.
  void showChosenDocument();
  // A file shown as it is, without a temporary copy.
  void showFile(const QString& path);
  // The default browser, and browser 1, 2 or 3 of the configuration.
  void openInDefaultBrowser();
  void openInBrowser(int number);

  // The view, made at its first use.
  PreviewViewer* viewer();

  // How long typing must pause before the live view is regenerated.
  static constexpr int kLiveDelayMs = 400;
  void setLive(bool on);
  bool isLive() const { return m_live; }
  // The view beside the document tabs while live preview is on; null while it is off.
  PreviewViewer* liveViewer() const { return m_liveViewer; }
  // Whether a regeneration waits for typing to pause.
  bool isLivePending() const { return m_liveTimer.isActive(); }
  // The shortest pause; a page that takes long to write waits longer (four times the time its
  // last regeneration took), so the editor keeps most of its time for typing on a large page.
  void setLiveDelay(int milliseconds) {
    m_liveDelay = milliseconds;
    m_liveTimer.setInterval(milliseconds);
  }
  preview::PreviewFiles& files() { return m_files; }

  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The tab to the front without the regeneration a change of tab brings.
  void bringToFront();
  // Writes the temporary file of the active document and shows it; false on failure.
  bool regenerate();
  PreviewViewer* makeViewer(QWidget* parent);
  void watch(QObject* editor);
  void regenerateLive();

  Services& m_services;
  QWidget* m_page;
  PreviewViewer* m_viewer = nullptr;
  preview::PreviewFiles m_files;
  bool m_quiet = false;
  bool m_justShown = false;
  bool m_live = false;
  bool m_liveProblemShown = false;
  PreviewViewer* m_liveViewer = nullptr;
  QTimer m_liveTimer;
  int m_liveDelay = kLiveDelayMs;
};
