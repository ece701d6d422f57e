#include "project/code_page.h"
#include "project/page_conversion.h"
#include "common/file_error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <array>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "app/editor_operations.h"
#include "common/cp1250.h"
#include "common/prompter.h"
#include "common/text_file.h"
#include "project/file_errors.h"
#include "project/site_work.h"

namespace codepage {
namespace {

struct Pair {
  unsigned char windows, iso;
};
// Ą Ś Ź ą ś ź
constexpr Pair kPairs[] = {{0xA5, 0xA1}, {0x8C, 0xA6}, {0x8F, 0xAC},
                           {0xB9, 0xB1}, {0x9C, 0xB6}, {0x9F, 0xBC}};

struct Tables {
  std::array<unsigned char, 256> toIso{}, toWindows{};
  Tables() {
    for (int b = 0; b < 256; ++b) toIso[b] = toWindows[b] = static_cast<unsigned char>(b);
    for (const Pair& p : kPairs) {
      toIso[p.windows] = p.iso;
      toWindows[p.iso] = p.windows;
    }
  }
};

const Tables& tables() {
  static const Tables instance;
  return instance;
}

const std::array<unsigned char, 256>& tableFor(Mode mode) {
  return mode == Mode::ToIso ? tables().toIso : tables().toWindows;
}

// Large enough that a file costs a handful of system calls per megabyte and no more.
constexpr qint64 kBlock = 4 << 20;

}  // namespace

std::optional<Mode> modeFromLetter(const QString& letter) {
  if (letter == QLatin1String("i")) return Mode::ToIso;
  if (letter == QLatin1String("w")) return Mode::ToWindows;
  return std::nullopt;
}

void convertBytes(char* data, std::size_t size, Mode mode) {
  const auto& table = tableFor(mode);
  auto* p = reinterpret_cast<unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) p[i] = table[p[i]];
}

QByteArray convertBytes(QByteArray bytes, Mode mode) {
  convertBytes(bytes.data(), std::size_t(bytes.size()), mode);
  return bytes;
}

QString convertText(const QString& text, Mode mode) {
  const auto& table = tableFor(mode);
  QString out = text;
  QChar* p = out.data();
  const qsizetype n = out.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (p[i].unicode() < 0x80) continue;
    unsigned char b;
    if (!cp1250::fromUnicode(p[i], &b)) continue;
    if (table[b] != b) p[i] = cp1250::toUnicode(table[b]);
  }
  return out;
}

QString ConvertTextToIso(const QString& text) { return convertText(text, Mode::ToIso); }
QString ConvertTextToWindows(const QString& text) { return convertText(text, Mode::ToWindows); }

void convertDocument(EditorOperations& editor, Mode mode) {
  // The caret end and the anchor end, so a selection made backwards stays backwards.
  const int start = editor.selStart();
  const int end = editor.selEnd();
  const int caret = editor.caretPosition();
  editor.setText(convertText(editor.text(), mode));
  if (caret == start && start != end) editor.select(end, start);
  else editor.select(start, end);
}

namespace {

// The converted bytes of `source` into `target`, block by block; the reason when a read or a
// write fails (reading: `readFailed` set).
QString convertInto(QFile& source, QFileDevice& target, Mode mode, bool* readFailed) {
  const qint64 size = source.size();
  QByteArray block(int(qMin<qint64>(kBlock, qMax<qint64>(size, 1))), Qt::Uninitialized);
  for (;;) {
    const qint64 n = source.read(block.data(), block.size());
    if (n < 0) {
      *readFailed = true;
      return projectfiles::reasonFor(source.error(), source.errorString());
    }
    if (n == 0) break;
    convertBytes(block.data(), std::size_t(n), mode);
    if (target.write(block.constData(), n) != n)
      return projectfiles::reasonFor(target.error(), target.errorString());
  }
  if (!target.flush()) return projectfiles::reasonFor(target.error(), target.errorString());
  return QString();
}

// A file with other names (hard links): the converted copy goes into a temporary file beside
// it, synced to disk, and is then written over the file in place, so that every name sees the
// converted text. Replacing the name, as for other files, would leave the other names with the
// old bytes.
FileResult convertLinkedFile(Mode mode, const QString& path, QFile& source) {
  FileResult result;
  auto fail = [&](const QString& message) {
    result.status = FileResult::Failed;
    result.message = message;
    return result;
  };
  const QFileInfo info(path);
  QTemporaryFile copy(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                      QStringLiteral(".XXXXXX.tmp"));
  if (!copy.open())
    return fail(fileerror::cannotWrite(
        path, QStringLiteral("nie mogę utworzyć pliku tymczasowego w jego folderze")));
  bool readFailed = false;
  const QString reason = convertInto(source, copy, mode, &readFailed);
  if (!reason.isEmpty())
    return fail(readFailed ? fileerror::cannotRead(path, reason) : fileerror::cannotWrite(path, reason));
  if (::fsync(copy.handle()) != 0 && errno != EINVAL && errno != EROFS)
    return fail(fileerror::cannotWrite(path, fileerror::reason(errno)));
  source.close();
  QString overReason;
  if (!textfile::copyOver(copy.fileName(), path, &overReason)) {
    // The file may now be partly converted: the whole converted copy stays for the user.
    copy.setAutoRemove(false);
    return fail(fileerror::cannotWrite(
        path, overReason + QStringLiteral("; cała przekonwertowana treść jest w pliku %1")
                               .arg(copy.fileName())));
  }
  return result;
}

}  // namespace

FileResult convertFile(Mode mode, const QString& path) {
  FileResult result;
  auto fail = [&](FileResult::Status status, const QString& message) {
    result.status = status;
    result.message = message;
    return result;
  };
  const QString notFile = projectfiles::notRegularFileReason(path);
  if (!notFile.isEmpty()) return fail(FileResult::Failed, fileerror::cannotRead(path, notFile));
  // A UTF-8 page is converted whole, through Unicode: exchanging its bytes would break letters
  // whose UTF-8 bytes include one of the six exchanged ones (Ź is C5 B9).
  if (isUtf8Page(path)) {
    const PageFileResult whole = convertPageFile(
        path, mode == Mode::ToIso ? codepages::CodePage::Iso8859_2 : codepages::CodePage::Windows1250);
    if (!whole.ok) return fail(FileResult::Failed, whole.message);
    return result;
  }

  QFile source(path);
  if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
    return fail(FileResult::Failed, fileerror::cannotRead(
                                        path, projectfiles::reasonFor(source.error(), source.errorString())));
  if (textfile::hasOtherNames(path)) {
    if (!QFileInfo(path).isWritable())
      return fail(FileResult::Failed, fileerror::cannotWrite(path, fileerror::readOnly()));
    return convertLinkedFile(mode, path, source);
  }
  // The converted copy beside the file replaces it only when whole; QSaveFile gives the copy the
  // file's permissions and writes through a symbolic link to its target.
  QSaveFile target(path);
  if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    const QString reason = QFileInfo(path).isWritable()
                               ? QStringLiteral("nie mogę utworzyć pliku tymczasowego w jego folderze")
                               : projectfiles::reasonFor(target.error(), target.errorString());
    return fail(FileResult::Failed, fileerror::cannotWrite(path, reason));
  }
  bool readFailed = false;
  const QString reason = convertInto(source, target, mode, &readFailed);
  if (!reason.isEmpty()) {
    target.cancelWriting();
    return fail(FileResult::Failed,
                readFailed ? fileerror::cannotRead(path, reason) : fileerror::cannotWrite(path, reason));
  }
  source.close();
  if (!target.commit()) return fail(FileResult::CloseFailed, kCloseProblem + path);
  return result;
}

bool ConvertFileCodePage(Mode mode, const QString& path, bool report, Prompter& prompter) {
  const FileResult result = convertFile(mode, path);
  if (!result.ok()) {
    prompter.showMessage(result.message);
    return false;
  }
  if (report) prompter.showMessage(kFileDone);
  return true;
}

bool isPageEntry(const QString& entry) {
  return entry.right(3).toUpper() == QLatin1String("HTM") ||
         entry.right(4).toUpper() == QLatin1String("HTML");
}

QString missingFileMessage(const QString& path) {
  return QStringLiteral("Plik ") + path + QStringLiteral("nie istnieje!");
}

bool convertProject(const QStringList& entries, Mode mode, Prompter& prompter) {
  sitework::SiteJob job(sitework::kTitleConversion, sitework::conversionPhases(entries, mode, {}),
                        prompter, sitework::conversionEnd(prompter));
  return job.runNow() == sitework::Outcome::Done;
}

}  // namespace codepage
