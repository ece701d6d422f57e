#pragma once
// A scripted DialogRunner: each dialog shown takes the next step from the queue, in order. A
// step fills the dialog (usually through its setSettings()) and answers true to confirm or
// false to cancel; a step may also press the dialog's own buttons. A modal dialog with no step
// left is cancelled, as Escape would; a modeless one with no step stays open for the test.
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <functional>

#include "common/dialog_runner.h"

class FakeDialogRunner : public DialogRunner {
public:
  using Step = std::function<bool(QDialog&)>;
  struct Shown {
    QString objectName;
    QString title;
    bool modal;
  };

  QQueue<Step> steps;
  // What was shown, in order.
  QList<Shown> shown;
  // The modeless dialogs, while they are open.
  QList<QPointer<QDialog>> modeless;

  // A step for a dialog of a known class; a dialog of another class fails the test.
  template <class Dialog>
  void answer(std::function<bool(Dialog&)> step) {
    steps.enqueue([step](QDialog& dialog) {
      auto* typed = qobject_cast<Dialog*>(&dialog);
      if (!typed) {
        fail(QStringLiteral("a step for %1 met the dialog %2")
                 .arg(QString::fromLatin1(Dialog::staticMetaObject.className()),
                      QString::fromLatin1(dialog.metaObject()->className())));
        return false;
      }
      return step(*typed);
    });
  }
  void confirm() { steps.enqueue([](QDialog&) { return true; }); }
  void cancel() { steps.enqueue([](QDialog&) { return false; }); }

  bool runModal(QDialog& dialog) override;
  void showModeless(QDialog* dialog) override;

  // Runs a step on an open dialog: confirms or cancels it unless the step closed it itself.
  static bool play(QDialog& dialog, const Step& step);

private:
  static void fail(const QString& message);
};
