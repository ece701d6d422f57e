/*
 * Builds the pieces that expert windows share: named controls, the colour field, the description
 * page, key handling that runs before the controls, and the dialog frame with its tabs and two
 * buttons. The named factories only create and configure a widget under its parent, and the caller
 * places it. tickOnChange ties only the user-driven signals of a value control to a check box, so
 * a dialog's own setters leave the box as it is. Key handling uses an application-wide event
 * filter that each dialog owns and that reacts only to events for that dialog's window.
 * ExpertWindow sets up Escape-to-cancel this way when it is constructed.
 */
#include "experts/expert_controls.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/html_colour.h"
#include "common/colour_swatch_button.h"
#include "common/program_dir.h"
#include "common/prompter.h"
#include "common/text_file.h"
#include "common/text_lines.h"

namespace experts {

// Built once on the first call; every later call returns a reference to the same list.
const QStringList& htmlColourNames() {
  static const QStringList names{
      QStringLiteral("aqua"),   QStringLiteral("black"),  QStringLiteral("blue"),
      QStringLiteral("fuchsia"), QStringLiteral("gray"),  QStringLiteral("green"),
      QStringLiteral("lime"),   QStringLiteral("maroon"), QStringLiteral("navy"),
      QStringLiteral("olive"),  QStringLiteral("purple"), QStringLiteral("red"),
      QStringLiteral("silver"), QStringLiteral("teal"),   QStringLiteral("white"),
      QStringLiteral("yellow")};
  return names;
}

ColourField::ColourField(Prompter& prompter, const QStringList& names, QWidget* parent)
    : QWidget(parent), m_prompter(prompter) {
  m_field = new QComboBox(this);
  m_field->setObjectName(QStringLiteral("pole"));
  m_field->setEditable(true);
  // With NoInsert, typed text stays in the field and is never added as a new item.
  m_field->setInsertPolicy(QComboBox::NoInsert);
  m_field->addItems(names);
  // Without these two calls the field would start on the first name added; with them it starts
  // with no name and empty text.
  m_field->setCurrentIndex(-1);
  m_field->setEditText(QString());
  m_button = new QToolButton(this);
  m_button->setObjectName(QStringLiteral("przycisk"));
  m_button->setText(QStringLiteral("..."));
  m_button->setToolTip(QStringLiteral("Wybierz kolor"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(m_field, 1);
  row->addWidget(m_button);
  // textEdited and activated fire only on user action, so setText does not emit edited and a
  // linked box is not ticked by a dialog's own setup.
  connect(m_field->lineEdit(), &QLineEdit::textEdited, this, &ColourField::edited);
  connect(m_field, &QComboBox::activated, this, &ColourField::edited);
  connect(m_button, &QToolButton::clicked, this, &ColourField::chooseColour);
}

QString ColourField::text() const { return m_field->currentText(); }

void ColourField::setText(const QString& text) {
  // findText gives -1 for text that is not an item, and index -1 clears the choice. The edit text
  // is set afterwards because changing the index replaces it: "red" selects its item, while a
  // typed "#ff0000" selects nothing and is shown as given.
  const int index = m_field->findText(text);
  m_field->setCurrentIndex(index);
  m_field->setEditText(text);
}

void ColourField::setFieldColour(const QColor& colour) {
  // QColor::name() gives the #rrggbb form, which goes straight into the style sheet rule.
  m_field->setStyleSheet(QStringLiteral("QComboBox { background-color: %1; }").arg(colour.name()));
}

void ColourField::chooseColour() {
  // A missing result and an invalid colour both count as not confirmed. edited is emitted by hand
  // because setText emits nothing, and dialogClosed follows in both cases.
  const std::optional<QColor> chosen = m_prompter.chooseColor(Qt::black);
  const bool confirmed = chosen && chosen->isValid();
  if (confirmed) {
    setText(htmlColourText(*chosen));
    emit edited();
  }
  emit dialogClosed(confirmed);
}

// The branches are tried in order and only the first match is connected. QSpinBox comes before its
// base QAbstractSpinBox, so a spin box ticks on every value change, while other spin boxes tick
// only when editing finishes.
void tickOnChange(QCheckBox* box, QObject* control) {
  const auto tick = [box] { box->setChecked(true); };
  if (auto* field = qobject_cast<ColourField*>(control)) {
    QObject::connect(field, &ColourField::edited, box, tick);
  } else if (auto* swatch = qobject_cast<ColourSwatchButton*>(control)) {
    QObject::connect(swatch, &ColourSwatchButton::colourChosen, box, tick);
  } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
    QObject::connect(line, &QLineEdit::textEdited, box, tick);
  } else if (auto* list = qobject_cast<QComboBox*>(control)) {
    QObject::connect(list, &QComboBox::activated, box, tick);
    // An editable list also ticks when the user types, not only when an item is picked.
    if (list->isEditable())
      QObject::connect(list->lineEdit(), &QLineEdit::textEdited, box, tick);
  } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
    QObject::connect(spin, &QSpinBox::valueChanged, box, tick);
  } else if (auto* number = qobject_cast<QAbstractSpinBox*>(control)) {
    QObject::connect(number, &QAbstractSpinBox::editingFinished, box, tick);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    QObject::connect(button, &QAbstractButton::clicked, box, tick);
  } else {
    // An unknown control is only reported, and its box then never ticks by itself.
    qWarning("tickOnChange: %s is not a value control", control->metaObject()->className());
  }
}

QCheckBox* namedCheckBox(const QString& caption, const QString& name, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  return box;
}

QSpinBox* namedSpinBox(const QString& name, int minimum, QWidget* parent) {
  auto* n = new QSpinBox(parent);
  n->setObjectName(name);
  // Every field made here has the same upper bound, 99999.
  n->setRange(minimum, 99999);
  return n;
}

QLineEdit* namedLineEdit(const QString& name, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  return field;
}

QComboBox* namedList(const QString& name, const QStringList& items, bool editable,
                     QWidget* parent, ListStart start) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setEditable(editable);
  if (editable) list->setInsertPolicy(QComboBox::NoInsert);
  list->addItems(items);
  // FirstItem needs no call, because adding items to an empty list makes the first one current.
  if (start == ListStart::Empty) {
    list->setCurrentIndex(-1);
    if (editable) list->setEditText(QString());
  }
  return list;
}

void setListText(QComboBox* list, const QString& text) {
  // The same rule as ColourField::setText: the matching item when there is one, otherwise no item
  // and the text as given.
  list->setCurrentIndex(list->findText(text));
  list->setEditText(text);
}

QPushButton* namedButton(const QString& caption, const QString& name, const QString& hint,
                         QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // Not auto-default, so Enter goes to the window's default button and not to whichever of these
  // buttons has focus.
  button->setAutoDefault(false);
  if (!hint.isEmpty()) button->setToolTip(hint);
  return button;
}

QString descriptionText(const QString& fileName) {
  const QString relative = QStringLiteral("dane/opisy/") + fileName;
  // A missing file and a failed read both give empty text, and the description page is then empty.
  if (!programdir::exists(relative)) return QString();
  const textfile::ReadResult read = textfile::read(programdir::file(relative));
  if (!read.ok) return QString();
  // The lines that textlines::split yields are joined again with '\n' alone.
  return textlines::split(read.text).join(QLatin1Char('\n'));
}

QPlainTextEdit* descriptionPage(const QString& fileName, QWidget* parent) {
  auto* page = new QPlainTextEdit(parent);
  page->setObjectName(QStringLiteral("opis"));
  page->setReadOnly(true);
  page->setPlainText(descriptionText(fileName));
  return page;
}

namespace {

// Sees the keys of one window before its controls do.
class KeyBeforeControls : public QObject {
public:
  // The dialog is the QObject parent, so the filter is deleted together with the dialog.
  KeyBeforeControls(QDialog* dialog, int key, std::function<void()> action)
      : QObject(dialog), m_dialog(dialog), m_key(key), m_action(std::move(action)) {
    // Filtering on the application rather than on the dialog lets it see key events sent to any
    // child control before that control handles them.
    qApp->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    // Only events for widgets whose top-level window is this dialog are handled. An open pop-up
    // list is a window of its own, so it keeps the key.
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != m_dialog)
      return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Only the bare key matches. The keypad flag is ignored, but any other modifier, such as Shift
    // with Escape, lets the event through.
    if (key->key() != m_key || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
      return false;
    if (type == QEvent::ShortcutOverride) {
      // Ask for the key as a key press, so that no shortcut takes it first.
      event->accept();
      // Accepting ShortcutOverride makes Qt deliver the key as a KeyPress, which this filter then
      // takes below.
      return true;
    }
    // An empty action, as from ignoreEscape, still swallows the key, so the key then does nothing
    // at all.
    if (m_action) m_action();
    return true;
  }

private:
  QDialog* m_dialog;
  int m_key;
  std::function<void()> m_action;
};

}  // namespace

void onKeyBeforeControls(QDialog* dialog, int key, std::function<void()> action) {
  new KeyBeforeControls(dialog, key, std::move(action));
}

void cancelOnEscape(QDialog* dialog) {
  onKeyBeforeControls(dialog, Qt::Key_Escape, [dialog] { dialog->reject(); });
}

void ignoreEscape(QDialog* dialog) { onKeyBeforeControls(dialog, Qt::Key_Escape, {}); }

ExpertWindow::ExpertWindow(const QString& objectName, const QString& caption, QWidget* parent)
    : QDialog(parent) {
  setObjectName(objectName);
  setWindowTitle(caption);
  m_tabs = new QTabWidget(this);
  m_tabs->setObjectName(QStringLiteral("strony"));
  m_insert = new QPushButton(QStringLiteral("&Wstaw"), this);
  m_insert->setObjectName(QStringLiteral("wstaw"));
  // The default button, pressed by Enter unless focus is on another auto-default button.
  m_insert->setDefault(true);
  m_cancel = new QPushButton(QStringLiteral("&Cofnij"), this);
  m_cancel->setObjectName(QStringLiteral("cofnij"));
  connect(m_insert, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(m_insert);
  buttons->addWidget(m_cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs);
  layout->addLayout(buttons);
  // SetFixedSize keeps the window at its layout's size hint, so the user cannot resize it and it
  // follows its contents as pages are added.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Escape is handled before the controls, so a field that would consume it still cancels the
  // window.
  cancelOnEscape(this);
}

QVBoxLayout* ExpertWindow::addPage(const QString& caption, const QString& objectName) {
  auto* page = new QWidget(m_tabs);
  page->setObjectName(objectName);
  auto* layout = new QVBoxLayout(page);
  // The page goes under the tab widget, and the layout returned is where the expert adds its
  // controls.
  m_tabs->addTab(page, caption);
  return layout;
}

void ExpertWindow::addDescriptionTab(const QString& fileName, const QString& caption) {
  m_tabs->addTab(descriptionPage(fileName, m_tabs), caption);
}

}  // namespace experts
