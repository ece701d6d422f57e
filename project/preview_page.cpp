#include "project/preview_page.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QTimer>
#include <QWidget>

#include "app/command_registry.h"
#include "app/services.h"
#include "app/shell.h"
#include "app/workspace.h"
#include "common/prompter.h"
#include "project/preview_viewer.h"

PreviewPage::PreviewPage(Services& services)
    : QObject(services.shell().mainPage(MainTab::Preview)),
      m_services(services),
      m_page(services.shell().mainPage(MainTab::Preview)) {
  m_page->installEventFilter(this);
  services.addCloseHook([this] { m_files.deleteLast(); });
  // "Podgląd" of the group "Zakładki" refreshes the tab also when it is in front already
  // (when it was not, the change of tab has just done so).
  for (QAction* item : services.commands().placements(QStringLiteral("tab.preview")))
    connect(item, &QAction::triggered, this, [this] {
      if (m_page->isVisible() && !m_justShown) regenerate();
    });
}

PreviewViewer* PreviewPage::viewer() {
  if (!m_viewer) {
    const PreviewViewerFactory* factory = m_services.find<PreviewViewerFactory>();
    m_viewer = factory && factory->make ? factory->make(m_page) : nullptr;
    if (!m_viewer) m_viewer = new PlainPreviewViewer(m_page);
    m_page->layout()->addWidget(m_viewer->widget());
  }
  return m_viewer;
}

bool PreviewPage::eventFilter(QObject* watched, QEvent* event) {
  // A change to the tab shows the page anew; a window coming back from the taskbar does not
  // count (a spontaneous event).
  if (watched == m_page && event->type() == QEvent::Show && !event->spontaneous() && !m_quiet) {
    regenerate();
    m_justShown = true;
    QTimer::singleShot(0, this, [this] { m_justShown = false; });
  }
  return QObject::eventFilter(watched, event);
}

void PreviewPage::bringToFront() {
  m_quiet = true;
  m_services.commands().trigger(QStringLiteral("tab.preview"));
  m_quiet = false;
}

bool PreviewPage::regenerate() {
  Workspace& workspace = m_services.workspace();
  if (!workspace.hasActive()) return false;
  QString error;
  const QUrl url = m_files.internalPreviewUrl(
      workspace.activePath(), workspace.active().textCp1250(/*references=*/true), &error);
  if (url.isEmpty()) {
    m_services.prompter().showMessage(error);
    return false;
  }
  viewer()->load(url);
  return true;
}

void PreviewPage::showActiveDocument() {
  bringToFront();
  regenerate();
}

void PreviewPage::showChosenDocument() {
  Workspace& workspace = m_services.workspace();
  const int row = workspace.chosenRow();
  if (row < 0) return;
  workspace.setActive(row);
  showActiveDocument();
}

void PreviewPage::showFile(const QString& path) {
  if (path.isEmpty()) return;
  bringToFront();
  viewer()->load(QUrl::fromLocalFile(path));
}

void PreviewPage::openInDefaultBrowser() {
  Workspace& workspace = m_services.workspace();
  if (!workspace.hasActive()) return;
  QString error;
  if (!m_files.openInDefaultBrowser(workspace.activePath(), workspace.active().textCp1250(true),
                                    m_services.desktop(), &error))
    m_services.prompter().showMessage(error);
}

void PreviewPage::openInBrowser(int number) {
  Workspace& workspace = m_services.workspace();
  if (!workspace.hasActive()) return;
  QString error;
  if (!m_files.openInBrowser(number, m_services.shell().browserPath(number),
                             workspace.activePath(), workspace.active().textCp1250(true),
                             m_services.desktop(), &error))
    m_services.prompter().showMessage(error);
}
