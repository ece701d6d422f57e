#pragma once
// The tab "Podgląd" and the preview commands: the internal view `viewer1` regenerated from the
// active document at every change to the tab, the default browser, browsers #1-#3 from the
// configuration, the document chosen in `pliki`, a file of the file browser, and the deletion
// of the last temporary file at every close request.
#include <QObject>
#include <QPointer>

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
  preview::PreviewFiles& files() { return m_files; }

  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The tab to the front without the regeneration a change of tab brings.
  void bringToFront();
  // Writes the temporary file of the active document and shows it; false on failure.
  bool regenerate();

  Services& m_services;
  QWidget* m_page;
  PreviewViewer* m_viewer = nullptr;
  preview::PreviewFiles m_files;
  bool m_quiet = false;
  bool m_justShown = false;
};
