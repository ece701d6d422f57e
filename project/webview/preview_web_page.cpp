/*
 * Routes the page's alert, confirm and prompt calls to the prompter, each with a way to block the
 * rest; once m_blocked is set, or without a prompter, each call returns at once as if dismissed.
 */
#include "project/webview/preview_web_page.h"

#include "common/prompter.h"

const QString PreviewWebPage::kCaption = QStringLiteral("Podgląd: okno strony");
const QString PreviewWebPage::kBlock = QStringLiteral("Blokuj dalsze okna tej strony");

PreviewWebPage::PreviewWebPage(Prompter* prompter, QObject* parent)
    : QWebEnginePage(parent), m_prompter(prompter) {}

void PreviewWebPage::javaScriptAlert(const QUrl&, const QString& msg) {
  if (blocked()) return;
  // askChoice counts buttons from 1, so 2 is the block button here and 3 in confirm.
  if (m_prompter->askChoice(kCaption, msg, {QStringLiteral("OK"), kBlock}) == 2)
    m_blocked = true;
}

bool PreviewWebPage::javaScriptConfirm(const QUrl&, const QString& msg) {
  if (blocked()) return false;
  const int answer =
      m_prompter->askChoice(kCaption, msg, {QStringLiteral("OK"), QStringLiteral("Anuluj"), kBlock});
  if (answer == 3) m_blocked = true;
  // Only OK confirms; Cancel, the block button and a blocked page all answer false.
  return answer == 1;
}

bool PreviewWebPage::javaScriptPrompt(const QUrl&, const QString& msg, const QString& defaultValue,
                                      QString* result) {
  if (blocked()) return false;
  const std::optional<QString> given = m_prompter->inputQuery(kCaption, msg, defaultValue);
  if (given) {
    // result may be null; the text is then dropped, but the prompt still counts as answered.
    if (result) *result = *given;
    return true;
  }
  // The input box has no room for a third button: a cancelled one asks about the others.
  if (m_prompter->askQuestion(kCaption, QStringLiteral("Blokować dalsze okna tej strony?"), true,
                              true, false) == Prompter::Yes)
    m_blocked = true;
  return false;
}
