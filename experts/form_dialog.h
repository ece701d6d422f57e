#pragma once
// "Ekspert formularzy" (`Tform_Form1`): the form's own settings on one tab, the chosen fields
// with the property page of the selected one on another, the form text on the tab "Kod".
//  - A kind's button appends a new element with its defaults; the pane does not change until an
//    element is selected.
//  - Every control of a property page writes into the selected element at once; while no element
//    is selected (after "Usuń element", say) the page keeps what it shows and writes nothing.
//  - On the element pages a box is never ticked by changing its value; on the form's own tab
//    choosing a target or an alignment ticks its box.
#include <QList>

#include "experts/expert_controls.h"
#include "experts/form_builder.h"
#include "experts/form_elements.h"

class ExpertHost;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QsciScintilla;

class FormDialog : public experts::ExpertWindow {
  Q_OBJECT
public:
  explicit FormDialog(ExpertHost& host, QWidget* parent = nullptr);
  ~FormDialog() override;

  FormSettings settings() const;
  void setSettings(const FormSettings& settings);
  const FormElementList& elements() const { return m_elements; }
  // The form as "&Wstaw" inserts it, built afresh from the settings and the elements.
  QString formText() const;

  // The element the pages write into; null while none is selected.
  TCForm* selectedElement() const { return m_current; }

  // What the buttons do.
  void addElement(int kind);
  void removeSelectedElement();
  void addOption();
  void removeOption();
  void changeOption();
  void pickSource();

  QPushButton* elementButton(int kind) const { return m_kindButtons.value(kind); }
  QListWidget* elementList() const { return m_list; }
  QStackedWidget* propertyPane() const { return m_pane; }
  QListWidget* optionList() const { return m_options; }
  QsciScintilla* codeEditor() const { return m_code; }

private:
  struct Page;
  void buildFormPage();
  void buildElementsPage();
  void buildPropertyPages();
  void selectElement(int row);
  TCForm* writableElement() const;
  template <class E>
  E* writable() const {
    return dynamic_cast<E*>(writableElement());
  }

  ExpertHost& m_host;
  FormElementList m_elements;
  TCForm* m_current = nullptr;
  bool m_loading = false;

  // "Właściwości formularza"
  QLineEdit* m_address;
  QRadioButton* m_get;
  QRadioButton* m_post;
  QCheckBox* m_targetOn;
  QComboBox* m_target;
  QCheckBox* m_plainText;
  QLineEdit* m_resetCaption;
  QCheckBox* m_resetAlignOn;
  QComboBox* m_resetAlign;
  QLineEdit* m_submitCaption;
  QCheckBox* m_submitAlignOn;
  QComboBox* m_submitAlign;

  // "Elementy formularza"
  QList<QPushButton*> m_kindButtons;
  QListWidget* m_list;
  QStackedWidget* m_pane;
  QList<Page*> m_pages;  // by kind
  QListWidget* m_options = nullptr;
  QLineEdit* m_source = nullptr;

  QsciScintilla* m_code;
};
