#pragma once
// The "Znaczniki" page of the configuration dialog: the tag list, the parameters of the chosen
// tag, the values of the chosen parameter and the tag's description. Every change is written
// to its file in "dane/" at once.
#include <QWidget>

class Prompter;
class QListWidget;
class QPlainTextEdit;

class TagDictionaryPage : public QWidget {
  Q_OBJECT
public:
  TagDictionaryPage(Prompter& prompter, QWidget* parent = nullptr);

  void chooseTag(int row);
  void chooseParameter(int row);
  void addTag();
  void removeTag();
  void addParameter();
  void removeParameter();
  void addValue();
  void removeValue();
  void saveDescription();

private:
  bool writeList(const QString& path, const QListWidget* list);
  bool confirmRemoval(const QString& question);
  void add(QListWidget* list, const QString& caption, const QString& prompt, const QString& path);
  void remove(QListWidget* list, const QString& question, const QString& path);

  Prompter& m_prompter;
  QListWidget* m_tags;
  QListWidget* m_params;
  QListWidget* m_values;
  QPlainTextEdit* m_description;
  QString m_parFile;    // targets of the buttons; empty until a tag / parameter is chosen
  QString m_opsFile;
  QString m_valFile;
};
