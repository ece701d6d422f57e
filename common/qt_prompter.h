/*
 * Declares QtPrompter, which keeps the parent window, the caption for plain messages, the folder
 * of the last file or folder choice and the last chosen filter index. The remembered folder and
 * filter are shared by all of its file and folder dialogs.
 */
#pragma once
// The Prompter that shows real Qt dialogs over a parent window.
#include "common/prompter.h"

class QWidget;

class QtPrompter : public Prompter {
public:
  explicit QtPrompter(QWidget* parent, QString messageCaption = QString());
  // Affects only dialogs opened afterwards; for question, message and input boxes a visible
  // always-on-top window still comes first.
  void setParent(QWidget* parent) { m_parent = parent; }

  int askQuestion(const QString& caption, const QString& message, bool showYes, bool showNo,
                  bool showCancel) override;
  int askChoice(const QString& caption, const QString& message,
                const QStringList& buttons) override;
  void showMessage(const QString& text) override;
  void showTitledMessage(const QString& caption, const QString& text) override;
  std::optional<QString> inputQuery(const QString& caption, const QString& prompt,
                                    const QString& defaultValue) override;
  QString openFileName(const FileDialogRequest& request) override;
  QString saveFileName(const FileDialogRequest& request) override;
  int chosenFilterIndex() const override { return m_chosenFilter; }
  QString existingDirectory(const QString& title, const QString& start) override;
  std::optional<QColor> chooseColor(const QColor& initial) override;
  std::optional<QFont> chooseFont(const QFont& initial) override;

private:
  // The window a box belongs to: the parent, or a visible always-on-top window of ours.
  QWidget* owner(bool* onTop = nullptr) const;
  QString runFileDialog(const FileDialogRequest& request, bool save);

  QWidget* m_parent;
  QString m_messageCaption;
  // Empty until a file or folder dialog closes with a choice.
  QString m_lastDirectory;
  // Stays -1 until a file dialog closes with a choice.
  int m_chosenFilter = -1;
};
