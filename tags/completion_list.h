#pragma once
// `speedlista`: the completion list that floats over the editor area. It is either hidden or
// shown in one mode; a mouse button released over it or Enter released in it chooses, Esc
// released in it or losing the focus leaves it.
#include <QListWidget>

class CompletionList : public QListWidget {
  Q_OBJECT
public:
  enum Mode { Templates, Tags, Attributes, Values };

  explicit CompletionList(QWidget* parent = nullptr);

  Mode mode() const { return m_mode; }
  // Fills the list, selects the first entry, shows it at `topLeft` (in the parent's
  // coordinates) and gives it the focus.
  void open(Mode mode, const QStringList& entries, const QPoint& topLeft);
  // Hides without reporting a leave.
  void close();

signals:
  void chosen(int row);   // -1 when nothing was selected
  void left();            // Esc or focus lost

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  int chosenRow() const;

  Mode m_mode = Tags;
  bool m_closing = false;
};
