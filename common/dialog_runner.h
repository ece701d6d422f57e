#pragma once
// Every command that opens a dialog of its own (an expert, a returning dialog such as the
// style or script editor) shows it through a DialogRunner. The real one shows it on the
// screen; tests and automation drive the dialog with a scripted runner that fills it and
// confirms or cancels, so nothing waits for a person.
class QDialog;

class DialogRunner {
public:
  virtual ~DialogRunner() = default;
  // Shows the dialog modally; true when it was confirmed (accepted).
  virtual bool runModal(QDialog& dialog) = 0;
  // Shows a dialog that stays open while the user goes on working, and takes it over: it is
  // deleted when it closes. What it does on confirmation is connected before this call.
  virtual void showModeless(QDialog* dialog) = 0;
};

// The screen: exec() for a modal dialog, show() for a modeless one.
class ScreenDialogRunner : public DialogRunner {
public:
  bool runModal(QDialog& dialog) override;
  void showModeless(QDialog* dialog) override;
};
