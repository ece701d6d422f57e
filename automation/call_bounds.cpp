/*
 * Measures texts in UTF-8 bytes without converting them. It turns an oversized call, or a reply
 * text that holds the character 0, into a Polish refusal message; an empty result lets the call go
 * ahead.
 */
#include "automation/call_bounds.h"

namespace callbounds {

namespace {

// Megabytes with one decimal and a Polish decimal comma, e.g. 17825792 bytes gives "17,0".
QString megabytes(qsizetype bytes) {
  return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 1).replace('.', ',');
}

}  // namespace

qsizetype utf8Size(const QString& text) {
  qsizetype size = 0;
  for (const QChar c : text) {
    // Example: "aé€" followed by one emoji counts 1 + 2 + 3 + 2 + 2 = 10 bytes.
    const char16_t u = c.unicode();
    // A surrogate pair is four bytes: two for each half.
    size += u < 0x80 ? 1 : (u < 0x800 || c.isSurrogate()) ? 2 : 3;
  }
  return size;
}

QString refusalOfArguments(const QVariantList& arguments) {
  qsizetype size = 0;
  // Only string arguments are counted; numbers and other variants add nothing to the size.
  for (const QVariant& argument : arguments)
    if (argument.metaType().id() == QMetaType::QString) size += utf8Size(argument.toString());
  // The bound is inclusive: exactly kMaxBytes passes.
  if (size <= kMaxBytes) return QString();
  return QString::fromUtf8("Argumenty wywołania zajmują %1 MB, a jedno wywołanie przez D-Bus "
                           "może nieść najwyżej %2 MB. Nic nie zostało zmienione.")
      .arg(megabytes(size), megabytes(kMaxBytes));
}

QString refusalOfReply(const QStringList& texts) {
  qsizetype size = 0;
  for (const QString& text : texts) {
    // The character-0 check comes before the size: the first text that holds it ends the check at
    // once.
    if (text.contains(QChar(0)))
      return QString::fromUtf8("Tekst zawiera znak o kodzie 0, którego D-Bus nie przenosi, więc "
                               "nie został przekazany.");
    size += utf8Size(text);
  }
  if (size <= kMaxBytes) return QString();
  return QString::fromUtf8("Odpowiedź zajęłaby %1 MB, a jedno wywołanie przez D-Bus może nieść "
                           "najwyżej %2 MB.")
      .arg(megabytes(size), megabytes(kMaxBytes));
}

}  // namespace callbounds
