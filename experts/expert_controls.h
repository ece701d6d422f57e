#pragma once
// The controls and habits that every expert window shares: colour fields, optional attributes
// that tick themselves, the description tab, Escape, and the frame of an expert window.
#include <QDialog>
#include <QStringList>
#include <QWidget>
#include <functional>

class Prompter;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QVBoxLayout;

namespace experts {

// A check box with its caption and object name (tests and layouts find controls by name).
QCheckBox* namedCheckBox(const QString& caption, const QString& name, QWidget* parent);
// A number field with its object name, from `minimum` to 99999. Values are not checked beyond
// that: what the field shows is written.
QSpinBox* namedSpinBox(const QString& name, int minimum, QWidget* parent);
// A one-line text field with its object name.
QLineEdit* namedLineEdit(const QString& name, QWidget* parent);
// A list with its object name. An editable list takes any typed text without adding it to its
// items. It starts with nothing chosen (and an empty text), or on its first item.
enum class ListStart { Empty, FirstItem };
QComboBox* namedList(const QString& name, const QStringList& items, bool editable,
                     QWidget* parent, ListStart start = ListStart::Empty);
// Shows `text` in an editable list: its item when it has one, the text as typed otherwise.
void setListText(QComboBox* list, const QString& text);
// A push button with its object name and, unless `hint` is empty, a tool tip; Enter in the
// window does not press it.
QPushButton* namedButton(const QString& caption, const QString& name, const QString& hint,
                         QWidget* parent);

// The sixteen HTML colour names, in alphabetical order.
const QStringList& htmlColourNames();

// A colour field: an editable list of colour names in which any text may be typed, and a button
// beside it that opens the colour dialog; a chosen colour is written into the field as #RRGGBB.
// The field's text goes into the output unchanged, name or number.
class ColourField : public QWidget {
  Q_OBJECT
public:
  ColourField(Prompter& prompter, const QStringList& names, QWidget* parent = nullptr);

  QString text() const;
  void setText(const QString& text);
  QComboBox* field() const { return m_field; }
  QToolButton* button() const { return m_button; }
  // Paints the field's background (some experts show the chosen colour there).
  void setFieldColour(const QColor& colour);

  // What the button does.
  void chooseColour();

signals:
  // The user typed, picked a name or chose a colour.
  void edited();
  // The colour dialog closed, confirmed or not.
  void dialogClosed(bool confirmed);

private:
  Prompter& m_prompter;
  QComboBox* m_field;
  QToolButton* m_button;
};

// An optional attribute is a check box and a value control; a change the user makes to the
// control ticks the box (the user may untick it again to leave the attribute out). Known
// controls: QLineEdit, QComboBox (picking or typing), QAbstractSpinBox, QAbstractButton (a
// click), ColourField, ColourSwatchButton. A dialog's setSettings() sets the values before the
// boxes, so that its own changes leave the boxes as the settings say.
void tickOnChange(QCheckBox* box, QObject* control);

// The text of a description file "dane/opisy/<name>" as it is shown: its lines, unchanged;
// empty when the file does not exist or cannot be read.
QString descriptionText(const QString& fileName);
// A read-only page with that text, named "opis".
QPlainTextEdit* descriptionPage(const QString& fileName, QWidget* parent = nullptr);

// A key the window handles before any of its controls (a control's own pop-up, such as an open
// list, still gets it first). The action replaces what the key would have done.
void onKeyBeforeControls(QDialog* dialog, int key, std::function<void()> action);
// Escape does what the cancel button does, wherever the focus is.
void cancelOnEscape(QDialog* dialog);
// For the few dialogs that do not react to Escape at all.
void ignoreEscape(QDialog* dialog);

// The frame of an expert window: tabs over a row of "&Wstaw" and "&Cofnij" (object names
// "wstaw" and "cofnij"); Escape cancels; fixed size, following its contents.
class ExpertWindow : public QDialog {
  Q_OBJECT
public:
  ExpertWindow(const QString& objectName, const QString& caption, QWidget* parent = nullptr);

  QTabWidget* tabs() const { return m_tabs; }
  QPushButton* insertButton() const { return m_insert; }
  QPushButton* cancelButton() const { return m_cancel; }
  // A page of its own under a caption; returns its layout.
  QVBoxLayout* addPage(const QString& caption, const QString& objectName);
  // The description tab (caption "Opis" unless the expert names it otherwise).
  void addDescriptionTab(const QString& fileName, const QString& caption = QStringLiteral("Opis"));

private:
  QTabWidget* m_tabs;
  QPushButton* m_insert;
  QPushButton* m_cancel;
};

}  // namespace experts
