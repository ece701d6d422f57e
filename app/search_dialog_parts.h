#pragma once
// Small pieces the two search dialogs share.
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

// Runs a callback the owner may have left unset.
inline void runIfSet(const std::function<void()>& f) {
  if (f) f();
}

}  // namespace searchdialog
