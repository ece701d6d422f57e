#pragma once
// "Edytor stylu" (`Tstyle`): about forty optional CSS properties on five pages and the page of
// options, which decides between a style attribute and a STYLE element for a selector. A
// returning dialog: its opener takes buildStyle(settings()) after "Wstaw".
#include <QComboBox>
#include <QDialog>
#include <functional>
#include <vector>

#include "experts/style_sheet.h"

class Prompter;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace experts {

// The selector list: each time it drops down it is filled anew with the link states and the
// tag names of the program's tag list; what the user typed stays.
class SelectorList : public QComboBox {
  Q_OBJECT
public:
  SelectorList(std::function<QStringList()> tagNames, QWidget* parent = nullptr);
  void refill();
  void showPopup() override;

private:
  std::function<QStringList()> m_tagNames;
};

}  // namespace experts

class StyleEditorDialog : public QDialog {
  Q_OBJECT
public:
  StyleEditorDialog(Prompter& prompter, std::function<QStringList()> tagNames,
                    QWidget* parent = nullptr);

  StyleSettings settings() const;
  void setSettings(const StyleSettings& settings);
  // What "Wstaw" hands to the opener.
  QString text() const { return buildStyle(settings()); }

  QStackedWidget* pages() const { return m_pages; }
  // Shows a page as its side caption does: 0 "Tło" … 4 "Ramki", 5 "Ustawienia".
  void showPage(int index);
  QPushButton* insertButton() const { return m_insert; }
  QPushButton* cancelButton() const { return m_cancel; }
  experts::SelectorList* selectorList() const { return m_selector; }

  // What the button beside "Obraz w tle" does.
  void chooseBackgroundImage();

private:
  QGridLayout* addPage(const QString& caption, const QString& title, const QString& name);
  QCheckBox* property(QGridLayout* grid, const QString& caption, const char* name,
                      bool StyleSettings::*on, const QList<QWidget*>& controls);
  QCheckBox* flag(QWidget* parent, const QString& caption, const char* name,
                  bool StyleSettings::*on);
  QComboBox* list(QWidget* parent, const char* name, const QStringList& items,
                  QString StyleSettings::*field, bool editable = false);
  QComboBox* units(QWidget* parent, const char* name, QString StyleSettings::*field,
                   bool emptyFirst);
  QWidget* number(QWidget* parent, const char* name, int StyleSettings::*field);
  QWidget* swatch(QWidget* parent, const char* name, QColor StyleSettings::*field);
  void updateInsertion();

  Prompter& m_prompter;
  QStackedWidget* m_pages;
  QList<QPushButton*> m_captions;
  QPushButton* m_insert;
  QPushButton* m_cancel;
  QLineEdit* m_backgroundImage = nullptr;
  QCheckBox* m_backgroundImageOn = nullptr;
  QRadioButton* m_intoTag = nullptr;
  QRadioButton* m_declaration = nullptr;
  QLabel* m_selectorLabel = nullptr;
  experts::SelectorList* m_selector = nullptr;
  // How each control maps to the settings: values are set before boxes, so that setting a value
  // leaves its box as the settings say.
  std::vector<std::function<void(StyleSettings&)>> m_readers;
  std::vector<std::function<void(const StyleSettings&)>> m_valueWriters;
  std::vector<std::function<void(const StyleSettings&)>> m_boxWriters;
};
