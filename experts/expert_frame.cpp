/*
 * Connects the expert dialogs to the active document. Small builders make the replacement text,
 * and the runners open a dialog modally or modelessly and, on confirmation, apply a Replacement to
 * the selection through the host. runReturningDialog instead leaves its text in the host's
 * dialogResult.
 */
#include "experts/expert_frame.h"

#include <QDialog>

#include "experts/expert_host.h"

namespace experts {

QString wrapping(const QString& start, const QString& selection, const QString& end) {
  return start + selection + end;
}

QString following(const QString& selection, const QString& fragment) {
  return selection + fragment;
}

bool replaceSelection(ExpertHost& host, const Replacement& replacement) {
  std::optional<EditorOperations> document = host.activeDocument();
  if (!document) return false;
  // The replacement receives the current selection, and its result goes back in a single
  // setSelText call.
  document->setSelText(replacement(document->selText()));
  return true;
}

// The replacement runs only after the runner confirms and while the dialog still exists, so it can
// read the dialog's settings.
bool runInsertingExpert(ExpertHost& host, QDialog& dialog, const Replacement& replacement) {
  if (!host.dialogs().runModal(dialog)) return false;
  return replaceSelection(host, replacement);
}

void showModelessExpert(ExpertHost& host, QDialog* dialog, const Replacement& replacement) {
  // The host is captured by reference and must outlive the dialog, while the replacement is copied
  // in. Every accepted signal inserts again.
  QObject::connect(dialog, &QDialog::accepted, dialog,
                   [&host, replacement] { replaceSelection(host, replacement); });
  host.dialogs().showModeless(dialog);
}

QString runReturningDialog(ExpertHost& host, QDialog& dialog, const std::function<QString()>& text) {
  // Cleared first so that a cancelled run leaves it empty; text() is called only on confirmation.
  host.dialogResult().clear();
  if (host.dialogs().runModal(dialog)) host.dialogResult() = text();
  return host.dialogResult();
}

bool insertAfterSelection(ExpertHost& host, const QString& text) {
  // Empty text leaves the document untouched and reports false.
  if (text.isEmpty()) return false;
  return replaceSelection(host, [&text](const QString& selection) { return following(selection, text); });
}

}  // namespace experts
