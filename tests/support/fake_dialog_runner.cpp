/*
 * Plays the queued steps against real dialogs: runModal and showModeless record each dialog in
 * shown and hand it the next step, and play runs the step, then accepts or rejects the dialog by
 * the step's answer.
 */
#include "tests/support/fake_dialog_runner.h"

#include <gtest/gtest.h>

void FakeDialogRunner::fail(const QString& message) { ADD_FAILURE() << message.toStdString(); }

bool FakeDialogRunner::play(QDialog& dialog, const Step& step) {
  bool closed = false;
  const QMetaObject::Connection watch =
      QObject::connect(&dialog, &QDialog::finished, &dialog, [&closed] { closed = true; });
  dialog.setResult(QDialog::Rejected);
  const bool confirm = step(dialog);
  QObject::disconnect(watch);
  // A step that pressed "Wstaw" or "Cofnij" has closed the dialog already; closing it again
  // would confirm twice.
  if (!closed) confirm ? dialog.accept() : dialog.reject();
  return dialog.result() == QDialog::Accepted;
}

bool FakeDialogRunner::runModal(QDialog& dialog) {
  shown << Shown{dialog.objectName(), dialog.windowTitle(), true};
  if (steps.isEmpty()) {
    dialog.reject();
    return false;
  }
  return play(dialog, steps.dequeue());
}

void FakeDialogRunner::showModeless(QDialog* dialog) {
  // With WA_DeleteOnClose the dialog deletes itself once closed, and its QPointer in modeless then
  // turns null.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  shown << Shown{dialog->objectName(), dialog->windowTitle(), false};
  modeless << QPointer<QDialog>(dialog);
  if (!steps.isEmpty()) play(*dialog, steps.dequeue());
}
