/*
 * Two per-character maps shift only a-z or A-Z by 32; the string forms map a copy character by
 * character, and title chooses a map for each position.
 */
#include "app/text_case.h"

namespace textcase {

QChar upper(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'a' && u <= u'z') ? QChar(char16_t(u - 32)) : c;
}

QChar lower(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'A' && u <= u'Z') ? QChar(char16_t(u + 32)) : c;
}

QString upper(const QString& text) {
  QString out = text;
  for (QChar& c : out) c = upper(c);
  return out;
}

QString lower(const QString& text) {
  QString out = text;
  for (QChar& c : out) c = lower(c);
  return out;
}

QString title(const QString& text) {
  QString out = text;
  for (qsizetype i = 0; i < out.size(); ++i) {
    // Reads the input, not out, so a character already changed never steers the next one.
    const bool afterWordCharacter = i > 0 && text.at(i - 1).unicode() > 32;
    out[i] = afterWordCharacter ? lower(out.at(i)) : upper(out.at(i));
  }
  return out;
}

}  // namespace textcase
