#pragma once
// A toolbar that can be docked on any side or float with its own close box: a dock widget
// holding a QToolBar. Closing it hides it; its visibility drives the "&Widok" check mark.
#include <QDockWidget>

class QToolBar;

class PanelDock : public QDockWidget {
  Q_OBJECT
public:
  PanelDock(const QString& caption, const QString& objectName, Qt::Orientation orientation,
            QWidget* parent = nullptr);
  QToolBar* toolbar() const { return m_toolbar; }
  // Lays a floating bar out across, as wide as its buttons.
  void layAcross();

private:
  void adaptTo(Qt::DockWidgetArea area);
  QToolBar* m_toolbar;
};
