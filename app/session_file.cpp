/*
 * Turns a SessionState into the line-based session file and back, and reads or writes it through
 * textfile. serialize writes the zoom line, then the active index, then one document line per kept
 * page; parse takes the lines in any order and ignores those it does not know.
 */
#include "app/session_file.h"

#include <algorithm>
#include <optional>

#include "common/program_dir.h"
#include "common/text_file.h"

namespace sessionfile {

namespace {
const QString kZoom = QStringLiteral("powiekszenie=");
const QString kActive = QStringLiteral("aktywny=");
const QString kDocument = QStringLiteral("dokument=");

// Empty or non-numeric text gives no value rather than 0, so a damaged line is skipped instead of
// being read as zero.
std::optional<int> number(QStringView text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}
}  // namespace

QByteArray serialize(const SessionState& state) {
  QString text = kZoom + QString::number(state.zoom) + QLatin1Char('\n');
  int active = -1;
  QStringList documents;
  for (int i = 0; i < state.documents.size(); ++i) {
    const SessionDocument& d = state.documents[i];
    // A path with a line break cannot stand on one line; such a page is not kept.
    if (d.path.isEmpty() || d.path.contains(QLatin1Char('\n')) || d.path.contains(QLatin1Char('\r')))
      continue;
    // The stored index counts only kept pages: with A, B (empty path), C and active 2, C is
    // written as index 1.
    if (i == state.active) active = int(documents.size());
    // A caret line below 1 is written as 1, so the file never holds a line parse would have to
    // raise.
    documents << kDocument + QString::number(std::max(1, d.line)) + QLatin1Char('\t') + d.path +
                     QLatin1Char('\n');
  }
  if (active >= 0) text += kActive + QString::number(active) + QLatin1Char('\n');
  for (const QString& line : documents) text += line;
  return text.toUtf8();
}

SessionState parse(const QByteArray& bytes) {
  SessionState state;
  int active = -1;
  for (const QString& raw : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
    // Splitting on '\n' leaves the '\r' of CRLF files at each line's end; it is dropped so
    // prefixes, numbers and paths match.
    const QString line = raw.endsWith(QLatin1Char('\r')) ? raw.chopped(1) : raw;
    if (line.startsWith(kZoom)) {
      if (const auto zoom = number(QStringView(line).mid(kZoom.size())))
        state.zoom = std::clamp(*zoom, kMinZoom, kMaxZoom);
    } else if (line.startsWith(kActive)) {
      // A later aktywny= line overrides an earlier one, and an unreadable one resets it to -1.
      active = number(QStringView(line).mid(kActive.size())).value_or(-1);
    } else if (line.startsWith(kDocument) && state.documents.size() < kMaxDocuments) {
      const qsizetype tab = line.indexOf(QLatin1Char('\t'), kDocument.size());
      if (tab < 0) continue;
      const auto caret = number(QStringView(line).mid(kDocument.size(), tab - kDocument.size()));
      const QString path = line.mid(tab + 1);
      if (!caret || path.isEmpty()) continue;
      state.documents.append({path, std::max(1, *caret)});
    }
  }
  // Checked only after every line is read, since the index may come before the documents and may
  // point past those the kMaxDocuments limit kept.
  if (active >= 0 && active < state.documents.size()) state.active = active;
  return state;
}

QString path() { return programdir::file(QStringLiteral("dane/sesja.txt")); }

SessionState read(const QString& file) {
  const textfile::BytesResult result = textfile::readBytes(file, qint64(1) << 20);
  return result.ok ? parse(result.bytes) : SessionState{};
}

bool write(const QString& file, const SessionState& state, QString* error) {
  return textfile::writeBytes(file, serialize(state), error);
}

}  // namespace sessionfile
