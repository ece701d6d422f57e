#pragma once
// A toolbar that can be docked on any side or float with its own close box: a dock widget
// holding a QToolBar. Closing it hides it; its visibility drives the "&Widok" check mark.
//
// Floating, the bar is a tool window of its main window, and the window manager keeps it above
// the main window. It can do so only when the main window is already on the screen when the
// bar comes up: a bar shown earlier (while the main window is being built) is held back and
// comes up right after the main window.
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

  void setVisible(bool visible) override;
  // Shown, or held back to come up with the main window.
  bool isShown() const { return !isHidden() || m_heldBack; }
  // A floating bar that lies (partly) outside every screen, say one kept from a run on a
  // larger screen, moves onto the nearest one, whole.
  void keepOnScreen();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  void adaptTo(Qt::DockWidgetArea area);
  QWidget* mainWindow() const;
  bool mainWindowOnScreen() const;
  void showHeldBack();
  QToolBar* m_toolbar;
  bool m_heldBack = false;
};
