/*
 * Each prompt method first records what it was asked in a public list, then takes the next
 * scripted answer from its own queue. Once that queue is empty, it returns the value a cancelled
 * dialog would give: Cancel, nullopt or an empty string. Tests fill the answer queues before
 * running the code under test and read the record lists afterwards. Each prompt kind has its own
 * queue, so the order in which different kinds are asked does not change which answer each one
 * gets.
 */
#include "tests/support/fake_prompter.h"

int FakePrompter::askQuestion(const QString& caption, const QString& message, bool showYes,
                              bool showNo, bool showCancel) {
  questions << Question{caption, message, showYes, showNo, showCancel};
  // The question is recorded whether or not an answer is queued, so a test can count questions
  // that fell through to Cancel.
  return questionAnswers.isEmpty() ? Cancel : questionAnswers.dequeue();
}

void FakePrompter::showMessage(const QString& text) {
  messages << text;
  // An empty caption keeps messageCaptions the same length as messages, so entry i of both lists
  // describes the same message.
  messageCaptions << QString();
}

void FakePrompter::showTitledMessage(const QString& caption, const QString& text) {
  messages << text;
  messageCaptions << caption;
}

std::optional<QString> FakePrompter::inputQuery(const QString& caption, const QString& prompt,
                                                const QString& defaultValue) {
  inputs << Input{caption, prompt, defaultValue};
  return inputAnswers.isEmpty() ? std::nullopt : inputAnswers.dequeue();
}

QString FakePrompter::openFileName(const FileDialogRequest& request) {
  openRequests << request;
  return openAnswers.isEmpty() ? QString() : openAnswers.dequeue();
}

QString FakePrompter::saveFileName(const FileDialogRequest& request) {
  saveRequests << request;
  // The answer as given: what adds a default extension is the product's own business.
  return saveAnswers.isEmpty() ? QString() : saveAnswers.dequeue();
}

// The start folder is not recorded; only the title is.
QString FakePrompter::existingDirectory(const QString& title, const QString&) {
  directoryTitles << title;
  return directoryAnswers.isEmpty() ? QString() : directoryAnswers.dequeue();
}

std::optional<QColor> FakePrompter::chooseColor(const QColor& initial) {
  // The counter and the list of initial colours grow together, one entry per colour dialog.
  ++colorDialogs;
  colorInitials << initial;
  return colorAnswers.isEmpty() ? std::nullopt : colorAnswers.dequeue();
}

std::optional<QFont> FakePrompter::chooseFont(const QFont&) {
  ++fontDialogs;
  return fontAnswers.isEmpty() ? std::nullopt : fontAnswers.dequeue();
}
