#pragma once
// Everything that asks the user goes through a Prompter: the question box, message boxes,
// input boxes and the file, folder, colour and font dialogs. The window owns the real one;
// tests install a scripted fake that answers in order and records what was shown.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

struct FileDialogRequest {
  QString title;
  QStringList filters;     // Qt filter strings, e.g. "HTML (*.html *.htm)"
  int filterIndex = 0;     // the filter selected when the dialog opens
  QString defaultSuffix;   // added when the typed name has no extension ("html")
  QString directory;       // starting folder; empty: the dialog's last one
};

// What a save dialog with a default suffix does to the chosen path: "." + suffix is added when
// the file name holds no dot. Commands apply it to what they are given, since not every dialog
// (nor every prompter) adds it. An empty path or suffix comes back unchanged.
inline QString withDefaultSuffix(const QString& path, const QString& suffix) {
  if (path.isEmpty() || suffix.isEmpty()) return path;
  const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
  if (name.isEmpty() || name.contains(QLatin1Char('.'))) return path;
  return path + QLatin1Char('.') + suffix;
}

class Prompter {
public:
  enum Answer { Yes = 1, No = 2, Cancel = 3 };

  virtual ~Prompter() = default;

  // The question box: up to three buttons "&Tak", "&Nie", "&Cofnij"; returns 1, 2 or 3.
  virtual int askQuestion(const QString& caption, const QString& message, bool showYes = true,
                          bool showNo = true, bool showCancel = true) = 0;
  // A message box with one OK button, under the program's caption ...
  virtual void showMessage(const QString& text) = 0;
  // ... or under a window's own caption.
  virtual void showTitledMessage(const QString& caption, const QString& text) {
    (void)caption;
    showMessage(text);
  }
  // A question whose buttons carry the given captions (up to three); returns 1, 2 or 3 for the
  // button pressed, the last one for Escape.
  virtual int askChoice(const QString& caption, const QString& message,
                        const QStringList& buttons) {
    return askQuestion(caption, message, buttons.size() > 0, buttons.size() > 1,
                       buttons.size() > 2);
  }
  // A one-line input box; returns nullopt when cancelled.
  virtual std::optional<QString> inputQuery(const QString& caption, const QString& prompt,
                                            const QString& defaultValue) = 0;
  // The input box whose Cancel gives the default value back.
  QString inputBox(const QString& caption, const QString& prompt, const QString& defaultValue) {
    return inputQuery(caption, prompt, defaultValue).value_or(defaultValue);
  }
  // File dialogs: the chosen path, or an empty string when cancelled.
  virtual QString openFileName(const FileDialogRequest& request) = 0;
  virtual QString saveFileName(const FileDialogRequest& request) = 0;
  // The save dialog as commands use it: the default suffix added to a name without one.
  QString chooseSaveFile(const FileDialogRequest& request) {
    return withDefaultSuffix(saveFileName(request), request.defaultSuffix);
  }
  // The filter that was selected when the last open or save dialog closed with a choice;
  // -1 when it is not known.
  virtual int chosenFilterIndex() const { return -1; }
  virtual QString existingDirectory(const QString& title, const QString& start) = 0;
  virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;
  virtual std::optional<QFont> chooseFont(const QFont& initial) = 0;
};
