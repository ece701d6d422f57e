/*
 * Runs the "Podgląd" tab and the live view beside the document tabs. The constructor hooks four
 * sources: the page's Show events, the "tab.preview" menu items, every editor's text changes and
 * the workspace's active-document switches. A Show or the tab command calls regenerate(), which
 * has m_files write the active document's bytes to a temporary page and loads that address into a
 * viewer made on first use. setLive(true) places a second viewer in the editor page's splitter;
 * edits restart the single-shot m_liveTimer, whose timeout calls regenerateLive(). m_quiet and
 * m_justShown stop one user action from writing the page twice. The browser commands hand the same
 * bytes and the desktop service to m_files.
 */
#include "project/preview_page.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLayout>
#include <QSplitter>
#include <QTimer>
#include <QWidget>
#include <Qsci/qsciscintilla.h>
#include <algorithm>

#include "app/command_registry.h"
#include "app/services.h"
#include "app/shell.h"
#include "app/workspace.h"
#include "common/prompter.h"
#include "project/preview_viewer.h"

namespace {

// The page as its file would hold it, in its own code page, so the browser reads it by the
// page's declaration; characters the code page lacks become references, as nothing is asked.
QByteArray activeFileBytes(const Workspace& workspace) {
  return workspace.active().fileBytes(workspace.format(workspace.activeIndex()),
                                      /*references=*/true);
}

}  // namespace

// Parented to the preview page widget, so this object is deleted together with that page.
PreviewPage::PreviewPage(Services& services)
    : QObject(services.shell().mainPage(MainTab::Preview)),
      m_services(services),
      m_page(services.shell().mainPage(MainTab::Preview)) {
  // The filter only watches; eventFilter() turns a Show of this page into a regeneration and never
  // consumes the event.
  m_page->installEventFilter(this);
  // The last temporary page is deleted when the program is asked to close, not when the preview
  // shows the next one.
  services.addCloseHook([this] { m_files.deleteLast(); });
  // "Podgląd" of the group "Zakładki" refreshes the tab also when it is in front already
  // (when it was not, the change of tab has just done so).
  for (QAction* item : services.commands().placements(QStringLiteral("tab.preview")))
    connect(item, &QAction::triggered, this, [this] {
      // m_justShown is true only until control returns to the event loop after a Show. If this
      // same trigger brought the tab forward, the Show has already regenerated, and this check
      // skips a second write. An already-visible tab is regenerated here instead.
      if (m_page->isVisible() && !m_justShown) regenerate();
    });

  // Single-shot, so each edit pushes the whole pause forward rather than queuing ticks. Ten keys
  // typed 100 ms apart end in one regeneration, 400 ms after the last key.
  m_liveTimer.setSingleShot(true);
  m_liveTimer.setInterval(kLiveDelayMs);
  connect(&m_liveTimer, &QTimer::timeout, this, &PreviewPage::regenerateLive);
  Workspace& workspace = services.workspace();
  // Editors that existed before this object are hooked here; editors made later are hooked through
  // editorCreated.
  for (int i = 0; i < workspace.count(); ++i) watch(workspace.editor(i));
  connect(&workspace, &Workspace::editorCreated, this,
          [this](QsciScintilla* editor) { watch(editor); });
  // Switching to another document while live shows that document after the same pause as typing
  // does.
  connect(&workspace, &Workspace::activeChanged, this, [this] {
    if (m_live) m_liveTimer.start();
  });
}

// A viewer factory published in Services is used when it has a make function that returns a view.
// Otherwise the placeholder label is made, so both the tab viewer and the live viewer always exist
// once asked for.
PreviewViewer* PreviewPage::makeViewer(QWidget* parent) {
  const PreviewViewerFactory* factory = m_services.find<PreviewViewerFactory>();
  PreviewViewer* made = factory && factory->make ? factory->make(parent) : nullptr;
  return made ? made : new PlainPreviewViewer(parent);
}

PreviewViewer* PreviewPage::viewer() {
  // Made on first use and appended to the preview page's layout; later calls return the same
  // viewer.
  if (!m_viewer) {
    m_viewer = makeViewer(m_page);
    m_page->layout()->addWidget(m_viewer->widget());
  }
  return m_viewer;
}

void PreviewPage::watch(QObject* object) {
  // Anything that is not a Scintilla editor is ignored.
  auto* editor = qobject_cast<QsciScintilla*>(object);
  if (!editor) return;
  // A change restarts the timer and nothing more.
  connect(editor, &QsciScintilla::textChanged, this, [this, editor] {
    // Only edits of the active editor count; typing in a background tab leaves the live view and
    // timer alone.
    if (m_live && editor == m_services.workspace().activeEditor()) m_liveTimer.start();
  });
}

void PreviewPage::setLive(bool on) {
  // A repeated request for the current state does nothing, so a second view is never stacked
  // beside the first.
  if (on == m_live) return;
  m_live = on;
  // Cleared in both directions, so the first failure after switching live preview on is reported
  // again.
  m_liveProblemShown = false;
  if (!on) {
    m_liveTimer.stop();
    // Deleting the widget deletes the viewer, because the widget owns it; the pointer is then
    // cleared by hand.
    if (m_liveViewer) delete m_liveViewer->widget();
    m_liveViewer = nullptr;
    return;
  }
  // Beside the document tabs: the third part of the editor page's splitter.
  QWidget* editorPage = m_services.shell().mainPage(MainTab::Editor);
  // Only a splitter that is a direct child of the editor page is used; without one the live view
  // goes onto the preview page instead.
  auto* splitter = editorPage->findChild<QSplitter*>(QString(), Qt::FindDirectChildrenOnly);
  // Adding and showing the view can move the keyboard focus, so the focused widget is remembered
  // and given the focus back below.
  QWidget* focused = QApplication::focusWidget();
  m_liveViewer = makeViewer(splitter ? static_cast<QWidget*>(splitter) : m_page);
  QWidget* view = m_liveViewer->widget();
  view->setObjectName(QStringLiteral("podgladNaZywo"));
  view->setMinimumWidth(120);
  // The view can be destroyed with its parent, not only by setLive(false). The captured pointer
  // makes sure only this view, not a newer one, clears m_liveViewer.
  connect(view, &QObject::destroyed, this, [this, made = m_liveViewer] {
    if (m_liveViewer == made) m_liveViewer = nullptr;
  });
  if (splitter) {
    splitter->addWidget(view);
    // Not collapsible, so dragging the handle cannot shrink the live view to nothing while it is
    // switched on.
    splitter->setCollapsible(splitter->indexOf(view), false);
    view->show();
    // Two fifths of the document's width go to the view.
    QList<int> sizes = splitter->sizes();
    // The last two parts share their combined width, 3:2 for the document. With sizes 200, 600 and
    // 400: both = 1000, so the view gets 400 and the document 600. With fewer than three parts the
    // splitter keeps its own sizes.
    if (sizes.size() >= 3) {
      const int both = sizes[sizes.size() - 2] + sizes.last();
      sizes.last() = both * 2 / 5;
      sizes[sizes.size() - 2] = both - sizes.last();
      splitter->setSizes(sizes);
    }
  } else {
    m_page->layout()->addWidget(view);
    view->show();
  }
  // The focus goes back only if it moved.
  if (focused && QApplication::focusWidget() != focused) focused->setFocus();
  // The first content appears at once instead of after a pause.
  regenerateLive();
}

void PreviewPage::regenerateLive() {
  Workspace& workspace = m_services.workspace();
  // Nothing happens when live preview is off, its view is gone, or no document is open.
  if (!m_live || !m_liveViewer || !workspace.hasActive()) return;
  QElapsedTimer took;
  took.start();
  QString error;
  const QUrl url = m_files.internalPreviewUrl(
      workspace.activePath(), activeFileBytes(workspace), &error);
  if (url.isEmpty()) {
    // Said once, not after every pause in typing.
    if (!m_liveProblemShown) m_services.prompter().showMessage(error);
    m_liveProblemShown = true;
    return;
  }
  m_liveProblemShown = false;
  m_liveViewer->reload(url);
  // The next pause is the longer of the set delay and four times this run. A page that took 150 ms
  // to write waits 600 ms; one that took 50 ms waits the default 400 ms.
  m_liveTimer.setInterval(int(std::max<qint64>(m_liveDelay, 4 * took.elapsed())));
}

bool PreviewPage::eventFilter(QObject* watched, QEvent* event) {
  // A change to the tab shows the page anew; a window coming back from the taskbar does not
  // count (a spontaneous event).
  if (watched == m_page && event->type() == QEvent::Show && !event->spontaneous() && !m_quiet) {
    regenerate();
    m_justShown = true;
    // A zero-delay timer clears the flag once the current event dispatch has finished.
    QTimer::singleShot(0, this, [this] { m_justShown = false; });
  }
  return QObject::eventFilter(watched, event);
}

void PreviewPage::bringToFront() {
  // The flag lasts only for the trigger, so only the Show the trigger itself causes is skipped.
  m_quiet = true;
  m_services.commands().trigger(QStringLiteral("tab.preview"));
  m_quiet = false;
}

bool PreviewPage::regenerate() {
  Workspace& workspace = m_services.workspace();
  // No document means nothing is written or shown, and the result is false.
  if (!workspace.hasActive()) return false;
  QString error;
  const QUrl url = m_files.internalPreviewUrl(
      workspace.activePath(), activeFileBytes(workspace), &error);
  if (url.isEmpty()) {
    // Unlike the live view, every failure is reported here.
    m_services.prompter().showMessage(error);
    return false;
  }
  // viewer() makes the view on the first preview.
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
  // A negative row means nothing is chosen in the list; nothing changes then.
  if (row < 0) return;
  workspace.setActive(row);
  showActiveDocument();
}

void PreviewPage::showFile(const QString& path) {
  // An empty path leaves the tab where it is.
  if (path.isEmpty()) return;
  bringToFront();
  // The file itself is loaded by its local address; no temporary copy is written.
  viewer()->load(QUrl::fromLocalFile(path));
}

void PreviewPage::openInDefaultBrowser() {
  Workspace& workspace = m_services.workspace();
  if (!workspace.hasActive()) return;
  QString error;
  if (!m_files.openInDefaultBrowser(workspace.activePath(), activeFileBytes(workspace),
                                    m_services.desktop(), &error))
    m_services.prompter().showMessage(error);
}

void PreviewPage::openInBrowser(int number) {
  Workspace& workspace = m_services.workspace();
  if (!workspace.hasActive()) return;
  QString error;
  // The configured path of browser `number` comes from the shell; m_files reports a failure
  // through `error`.
  if (!m_files.openInBrowser(number, m_services.shell().browserPath(number),
                             workspace.activePath(), activeFileBytes(workspace),
                             m_services.desktop(), &error))
    m_services.prompter().showMessage(error);
}
