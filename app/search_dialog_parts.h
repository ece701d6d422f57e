#pragma once
// Small pieces the two search dialogs share.
#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace searchdialog {

// A button in the dialog's column of buttons, named for tests.
inline QPushButton* addButton(QVBoxLayout* column, const QString& caption, const char* name) {
  auto* b = new QPushButton(caption);
  b->setObjectName(QString::fromLatin1(name));
  column->addWidget(b);
  return b;
}

// The searched-text field of both dialogs.
inline QLineEdit* addSearchedText(QFormLayout* fields) {
  auto* text = new QLineEdit;
  text->setObjectName(QStringLiteral("szukany"));
  text->setMinimumWidth(240);
  fields->addRow(QStringLiteral("&Znajdź:"), text);
  return text;
}

// The letter-case switch of both dialogs.
inline QCheckBox* addMatchCase(QFormLayout* fields) {
  auto* box = new QCheckBox(QStringLiteral("&Uwzględniaj wielkość liter"));
  box->setObjectName(QStringLiteral("wielkoscLiter"));
  fields->addRow(box);
  return box;
}

// Runs a callback the owner may have left unset.
inline void runIfSet(const std::function<void()>& f) {
  if (f) f();
}

}  // namespace searchdialog
