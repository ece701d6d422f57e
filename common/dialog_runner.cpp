/*
 * Shows dialogs on screen: modal ones through exec(), modeless ones raised, activated and deleted
 * by Qt when they close.
 */
#include "common/dialog_runner.h"

#include <QDialog>

bool ScreenDialogRunner::runModal(QDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

void ScreenDialogRunner::showModeless(QDialog* dialog) {
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setModal(false);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}
