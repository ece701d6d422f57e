/*
 * Builds the picture file names of a button set and checks whether a text can be the stem of a
 * file name. plannedFiles walks the texts in order and, within each text, states 1 to 3, skipping
 * disabled states and naming each file through buttonFileName. The generator asks
 * invalidTextReason for each planned file before drawing it.
 */
#include "drelko/button_files.h"

#include "common/text_lines.h"

namespace drelko {

QString buttonFileName(const QString& text, int state, ImageFormat format) {
  return text + QStringLiteral("-s") + QString::number(state) + QLatin1Char('.') +
         formatWord(format);
}

// For example, texts {"Dom", "Kot"} with states {true, false, true} and GIF give Dom-s1.GIF,
// Dom-s3.GIF, Kot-s1.GIF, Kot-s3.GIF. States in the result are 1-based; the flag array is read at
// k - 1.
QList<PlannedFile> plannedFiles(const QStringList& texts, const std::array<bool, kStateCount>& states,
                                ImageFormat format) {
  QList<PlannedFile> files;
  for (int i = 0; i < texts.size(); ++i)
    for (int k = 1; k <= kStateCount; ++k)
      if (states[k - 1]) files.append({i, k, buttonFileName(texts[i], k, format)});
  return files;
}

std::optional<QString> invalidTextReason(const QString& text, int textIndex) {
  const QString where = QStringLiteral("Napis w wierszu %1").arg(textIndex + 1);
  // A text of only spaces is refused too, because trimming leaves nothing.
  if (text.trimmed().isEmpty())
    return where + QStringLiteral(" jest pusty, a napis jest nazwą pliku przycisku. "
                                  "Wpisz tekst albo usuń ten wiersz.");
  for (const QChar ch : text) {
    // Only the first bad character is named. A slash is shown as itself; a control character below
    // 0x20 is shown as two hex digits, so a tab appears as "\x09".
    if (ch == QLatin1Char('/') || ch.unicode() < 0x20)
      return where + QStringLiteral(" („%1”) nie może być nazwą pliku: zawiera znak „%2”.")
                         .arg(text, ch == QLatin1Char('/') ? QStringLiteral("/")
                                                           : QStringLiteral("\\x%1").arg(
                                                                 ch.unicode(), 2, 16, QLatin1Char('0')));
  }
  return std::nullopt;
}

QStringList textBoxLines(const QString& text) { return textlines::split(text); }

}  // namespace drelko
