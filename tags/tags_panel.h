#pragma once
// The side tab "Tagi": the tag list `obiekty`, the attribute list `props` and the value list
// `values`, in groups captioned " Tagi", " Parametry" and " Wartości". The lists report what
// the user does; the tags controller decides what follows.
#include <QWidget>

class QListWidget;

class TagsPanel : public QWidget {
  Q_OBJECT
public:
  explicit TagsPanel(QWidget* parent = nullptr);

  QListWidget* tags() const { return m_tags; }
  QListWidget* attributes() const { return m_attributes; }
  QListWidget* values() const { return m_values; }

signals:
  void tagClicked(int row);        // click, or a key other than Enter released in the list
  void tagActivated(int row);      // double click, or Enter released in the list
  void attributeClicked(int row);
  void valueClicked(int row);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QListWidget* m_tags;
  QListWidget* m_attributes;
  QListWidget* m_values;
};
