#include "app/panel_dock.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <utility>

#include "app/bar_placement.h"

namespace {

// Docked: a thin grip to drag the bar by. Floating: the caption and a close box.
class PanelTitleBar : public QWidget {
public:
  explicit PanelTitleBar(PanelDock* dock) : QWidget(dock), m_dock(dock) {
    m_caption = new QLabel(dock->windowTitle(), this);
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("zamknij"));
    m_close->setAutoRaise(true);
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setIconSize(QSize(10, 10));
    m_close->setToolTip(QStringLiteral("Zamknij"));
    connect(m_close, &QToolButton::clicked, dock, &QDockWidget::close);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 1, 1, 1);
    layout->setSpacing(2);
    layout->addWidget(m_caption, 1);
    layout->addWidget(m_close);
  }

  void adapt() {
    const bool floating = m_dock->isFloating();
    m_caption->setVisible(floating);
    m_close->setVisible(floating);
    updateGeometry();
  }

  QSize sizeHint() const override {
    // Docked, the grip is a thin strip along the bar's edge.
    return m_dock->isFloating() ? QWidget::sizeHint() : QSize(8, 8);
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

protected:
  void paintEvent(QPaintEvent*) override {
    if (m_dock->isFloating()) return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    // A column or row of dots, like a toolbar handle.
    if (vertical()) {
      for (int y = 4; y < height() - 2; y += 3) p.drawPoint(width() / 2, y);
    } else {
      for (int x = 4; x < width() - 2; x += 3) p.drawPoint(x, height() / 2);
    }
  }

private:
  bool vertical() const {
    return m_dock->features() & QDockWidget::DockWidgetVerticalTitleBar;
  }
  PanelDock* m_dock;
  QLabel* m_caption;
  QToolButton* m_close;
};

}  // namespace

PanelDock::PanelDock(const QString& caption, const QString& objectName,
                     Qt::Orientation orientation, QWidget* parent)
    : QDockWidget(caption, parent), m_toolbar(new QToolBar(caption, this)) {
  setObjectName(objectName);
  m_toolbar->setObjectName(objectName + QStringLiteral("_bar"));
  m_toolbar->setOrientation(orientation);
  m_toolbar->setIconSize(QSize(20, 20));
  m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  m_toolbar->setMovable(false);
  m_toolbar->setMinimumSize(orientation == Qt::Horizontal ? QSize(40, 26) : QSize(26, 40));
  setWidget(m_toolbar);
  auto* title = new PanelTitleBar(this);
  setTitleBarWidget(title);
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
              QDockWidget::DockWidgetFloatable |
              (orientation == Qt::Horizontal ? QDockWidget::DockWidgetVerticalTitleBar
                                             : QDockWidget::NoDockWidgetFeatures));
  connect(this, &QDockWidget::dockLocationChanged, this, &PanelDock::adaptTo);
  connect(this, &QDockWidget::topLevelChanged, this, [this, title](bool floating) {
    title->adapt();
    if (floating) layAcross();
    // Docked again while it waited for the main window: it shows inside it as any docked bar.
    else if (m_heldBack) setVisible(true);
  });
  title->adapt();
  if (QWidget* main = mainWindow()) main->installEventFilter(this);
}

QWidget* PanelDock::mainWindow() const {
  return parentWidget() ? parentWidget()->window() : nullptr;
}

bool PanelDock::mainWindowOnScreen() const {
  const QWidget* main = mainWindow();
  if (!main) return true;
  const QWindow* handle = main->windowHandle();
  return handle && handle->isVisible();
}

void PanelDock::setVisible(bool visible) {
  // A window manager links a tool window to its main window when the bar is mapped; a bar
  // mapped before the main window would stand on its own, and the main window could come up
  // over it. So a floating bar waits for the main window.
  if (visible && isWindow() && !mainWindowOnScreen()) {
    m_heldBack = true;
    // The main window is coming up (its show event is under way): follow it at once.
    if (mainWindow()->isVisible())
      QMetaObject::invokeMethod(this, &PanelDock::showHeldBack, Qt::QueuedConnection);
    return;
  }
  const bool wasHeldBack = std::exchange(m_heldBack, false);
  QDockWidget::setVisible(visible);
  // Never on the screen, yet shown as far as the user knew: report it gone.
  if (!visible && wasHeldBack) emit visibilityChanged(false);
}

void PanelDock::showHeldBack() {
  if (m_heldBack && mainWindowOnScreen()) setVisible(true);
}

bool PanelDock::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && m_heldBack && watched == mainWindow())
    QMetaObject::invokeMethod(this, &PanelDock::showHeldBack, Qt::QueuedConnection);
  return QDockWidget::eventFilter(watched, event);
}

void PanelDock::closeEvent(QCloseEvent* event) {
  QDockWidget::closeEvent(event);
  // Closing hides a bar on the screen; one held back must not come up afterwards either.
  if (event->isAccepted() && m_heldBack) setVisible(false);
}

void PanelDock::keepOnScreen() {
  if (!isFloating()) return;
  const QRect frame = frameGeometry();
  QRegion desktop;
  for (const QScreen* screen : QGuiApplication::screens()) desktop += screen->availableGeometry();
  if (QRegion(frame).subtracted(desktop).isEmpty()) return;
  const QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (!screen && mainWindow()) screen = mainWindow()->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // move() places a window by its frame.
  move(barplacement::insideScreen(frame, screen->availableGeometry()).topLeft());
}

void PanelDock::layAcross() {
  // A floating bar lies across, as wide as its buttons.
  setFeatures(features() & ~QDockWidget::DockWidgetVerticalTitleBar);
  m_toolbar->setOrientation(Qt::Horizontal);
  m_toolbar->adjustSize();
  const QSize bar = m_toolbar->sizeHint();
  const int title = titleBarWidget() ? titleBarWidget()->sizeHint().height() : 0;
  resize(qMax(bar.width() + 8, titleBarWidget()->sizeHint().width()), bar.height() + title + 6);
}

void PanelDock::adaptTo(Qt::DockWidgetArea area) {
  if (isFloating()) return;
  // Docked above or below, the bar runs across and its grip stands at its left end.
  const bool across = area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
  m_toolbar->setOrientation(across ? Qt::Horizontal : Qt::Vertical);
  QDockWidget::DockWidgetFeatures f = features();
  if (across) f |= QDockWidget::DockWidgetVerticalTitleBar;
  else f &= ~QDockWidget::DockWidgetVerticalTitleBar;
  setFeatures(f);
}
