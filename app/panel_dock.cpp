#include "panel_dock.h"

#include <QToolBar>

PanelDock::PanelDock(const QString& caption, const QString& objectName,
                     Qt::Orientation orientation, QWidget* parent)
    : QDockWidget(caption, parent), m_toolbar(new QToolBar(caption, this)) {
  setObjectName(objectName);
  m_toolbar->setObjectName(objectName + QStringLiteral("_bar"));
  m_toolbar->setOrientation(orientation);
  m_toolbar->setIconSize(QSize(20, 20));
  m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  setWidget(m_toolbar);
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
              QDockWidget::DockWidgetFloatable);
  connect(this, &QDockWidget::dockLocationChanged, this, &PanelDock::adaptTo);
  connect(this, &QDockWidget::topLevelChanged, this, [this](bool floating) {
    if (floating) setFeatures(features() & ~QDockWidget::DockWidgetVerticalTitleBar);
  });
}

void PanelDock::adaptTo(Qt::DockWidgetArea area) {
  // Docked above or below, the bar runs across and its grip stands at its left end.
  const bool across = area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
  m_toolbar->setOrientation(across ? Qt::Horizontal : Qt::Vertical);
  QDockWidget::DockWidgetFeatures f = features();
  if (across) f |= QDockWidget::DockWidgetVerticalTitleBar;
  else f &= ~QDockWidget::DockWidgetVerticalTitleBar;
  setFeatures(f);
}
