#pragma once
// A scripted Prompter: every kind of prompt takes its answers from its own queue, in order,
// and records what was shown. An empty queue answers as a user pressing Cancel would.
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include "common/desktop_services.h"
#include "common/prompter.h"

class FakePrompter : public Prompter {
public:
  struct Question {
    QString caption, message;
    bool yes, no, cancel;
  };
  struct Input {
    QString caption, prompt, defaultValue;
  };

  // Answers, consumed in order.
  QQueue<int> questionAnswers;                    // 1, 2, 3; empty: 3
  QQueue<std::optional<QString>> inputAnswers;    // nullopt: Cancel; empty: Cancel
  QQueue<QString> openAnswers;                    // "" : Cancel
  QQueue<QString> saveAnswers;                    // "" : Cancel
  QQueue<QString> directoryAnswers;
  int chosenFilter = -1;                          // what chosenFilterIndex() reports
  QQueue<std::optional<QColor>> colorAnswers;
  QQueue<std::optional<QFont>> fontAnswers;

  // What was shown.
  QList<Question> questions;
  QStringList messages;
  QStringList messageCaptions;  // per message: its own caption, empty for the program's
  QList<Input> inputs;
  QList<FileDialogRequest> openRequests;
  QList<FileDialogRequest> saveRequests;
  QStringList directoryTitles;
  int colorDialogs = 0;
  QList<QColor> colorInitials;  // the colour each colour dialog started at
  int fontDialogs = 0;

  int askQuestion(const QString& caption, const QString& message, bool showYes, bool showNo,
                  bool showCancel) override;
  void showMessage(const QString& text) override;
  void showTitledMessage(const QString& caption, const QString& text) override;
  std::optional<QString> inputQuery(const QString& caption, const QString& prompt,
                                    const QString& defaultValue) override;
  QString openFileName(const FileDialogRequest& request) override;
  QString saveFileName(const FileDialogRequest& request) override;
  int chosenFilterIndex() const override { return chosenFilter; }
  QString existingDirectory(const QString& title, const QString& start) override;
  std::optional<QColor> chooseColor(const QColor& initial) override;
  std::optional<QFont> chooseFont(const QFont& initial) override;
};

// Records every outside action instead of doing it.
class FakeDesktopServices : public DesktopServices {
public:
  struct Start {
    QString program;
    QStringList arguments;
    QString workingDirectory;
  };
  QList<QUrl> openedUrls;
  QList<Start> started;
  bool succeed = true;

  bool openUrl(const QUrl& url) override {
    openedUrls << url;
    return succeed;
  }
  bool startProgram(const QString& program, const QStringList& arguments,
                    const QString& workingDirectory) override {
    started << Start{program, arguments, workingDirectory};
    return succeed;
  }
};
