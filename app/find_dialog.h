#pragma once
// The non-modal "Znajdź" dialog: the searched text and the match-case box; the search itself
// is done by the callbacks the markup module connects to FindReplace.
#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

class FindDialog : public QDialog {
  Q_OBJECT
public:
  explicit FindDialog(QWidget* parent = nullptr);
  QString text() const;
  void setText(const QString& text);
  bool matchCase() const;
  void setMatchCase(bool on);
  // Run by "Znajdź &następny".
  std::function<void()> onFindNext;
  // Run whenever the dialog closes.
  std::function<void()> onClosed;

protected:
  void hideEvent(QHideEvent* event) override;

private:
  QLineEdit* m_text;
  QCheckBox* m_matchCase;
  QPushButton* m_findNext;
};
