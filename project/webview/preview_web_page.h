#pragma once
// The page of the preview's view. A previewed page's script dialogs (alert, confirm, prompt) are
// asked through the prompter, each with a choice to block the page's further dialogs: a page
// that brings one after another (an alert in a loop) does not hold the user. The block lasts
// through the new versions of the page the live preview loads as the user types; the next
// preview the user asks for starts without it. Without a prompter the page shows no dialogs.
#include <QWebEnginePage>

class Prompter;

class PreviewWebPage : public QWebEnginePage {
public:
  static const QString kCaption;
  static const QString kBlock;  // the button that blocks the page's further dialogs

  explicit PreviewWebPage(Prompter* prompter, QObject* parent = nullptr);
  bool dialogsBlocked() const { return m_blocked; }
  void unblockDialogs() { m_blocked = false; }

protected:
  void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
  bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
  bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg,
                        const QString& defaultValue, QString* result) override;

private:
  bool blocked() const { return m_blocked || !m_prompter; }

  Prompter* m_prompter;
  bool m_blocked = false;
};
