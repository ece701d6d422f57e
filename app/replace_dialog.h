#pragma once
// The non-modal "Znajdź i zastąp" dialog: the searched text, the replacement and the
// match-case box, with find next, replace and replace all run by the callbacks the markup
// module connects to FindReplace.
#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;

class ReplaceDialog : public QDialog {
  Q_OBJECT
public:
  explicit ReplaceDialog(QWidget* parent = nullptr);
  QString text() const;
  void setText(const QString& text);
  QString replacement() const;
  void setReplacement(const QString& text);
  bool matchCase() const;
  void setMatchCase(bool on);
  std::function<void()> onFindNext;
  std::function<void()> onReplace;
  std::function<void()> onReplaceAll;

private:
  QLineEdit* m_text;
  QLineEdit* m_replacement;
  QCheckBox* m_matchCase;
};
