/*
 * Golden-file comparison. matches encodes the actual text as Windows-1250, then either writes it
 * to the fixture file when VORNA_WRITE_GOLDEN is "1", or compares it byte for byte with the stored
 * file. On a mismatch, describeDifference splits both byte strings into lines that keep their own
 * line ends and finds the first line that differs. It then reports up to two lines of context
 * before it, plus the expected and actual versions of that line, with control characters spelled
 * out.
 */
#include "tests/support/golden_file.h"
#include "tests/support/test_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/cp1250.h"

namespace golden {

namespace {

// A line with its end made visible: CR as \r, LF as \n, other control bytes as \xNN.
QString visible(const QByteArray& bytes) {
  QString out;
  // Decoding as Windows-1250 mirrors how matches encodes the text, so Polish letters in a report
  // show as themselves.
  const QString text = cp1250::decode(bytes);
  for (const QChar c : text) {
    // CR, LF and tab get their escape names; any other code below 0x20 becomes \x and two hex
    // digits, for example 0x1B gives \x1b.
    if (c == QLatin1Char('\r'))
      out += QStringLiteral("\\r");
    else if (c == QLatin1Char('\n'))
      out += QStringLiteral("\\n");
    else if (c == QLatin1Char('\t'))
      out += QStringLiteral("\\t");
    else if (c.unicode() < 0x20)
      out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    else
      out += c;
  }
  return out;
}

// The lines of a byte string, each with its own line end.
QList<QByteArray> linesOf(const QByteArray& bytes) {
  QList<QByteArray> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    // A line ends at LF, or at a CR not followed by LF, so CR LF stays in one line: "a\r\nb\rc"
    // gives "a\r\n", "b\r" and "c".
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
      lines << bytes.mid(start, i + 1 - start);
      start = i + 1;
    }
  }
  // A last line without a line end is kept too, so a missing final line end shows up as a
  // difference.
  if (start < bytes.size()) lines << bytes.mid(start);
  return lines;
}

}  // namespace

QString path(const QString& relative) {
  return testpaths::fixtures() + QLatin1Char('/') + relative;
}

QString describeDifference(const QByteArray& expected, const QByteArray& actual) {
  const QList<QByteArray> want = linesOf(expected);
  const QList<QByteArray> got = linesOf(actual);
  qsizetype line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
  // line is the 0-based index of the first unequal line, or the shorter list's length when one is
  // a prefix of the other; the report gives it 1-based.
  QString report = QStringLiteral("expected %1 bytes, got %2; first difference in line %3\n")
                       .arg(expected.size())
                       .arg(actual.size())
                       .arg(line + 1);
  // Context is up to two equal lines before the difference, taken from the expected side.
  for (qsizetype i = std::max<qsizetype>(0, line - 2); i < line; ++i)
    report += QStringLiteral("    %1\n").arg(visible(want[i]));
  // When one side has run out of lines, its entry says so instead of indexing past the end of its
  // list.
  report += QStringLiteral("  - %1\n").arg(line < want.size() ? visible(want[line])
                                                              : QStringLiteral("(no more lines)"));
  report += QStringLiteral("  + %1\n").arg(line < got.size() ? visible(got[line])
                                                             : QStringLiteral("(no more lines)"));
  return report;
}

::testing::AssertionResult matches(const QString& actual, const QString& relative) {
  const QString file = path(relative);
  const QByteArray bytes = cp1250::encode(actual);
  // Write mode fails even after a successful write, so a rewritten golden file cannot pass unread.
  if (qEnvironmentVariable("VORNA_WRITE_GOLDEN") == QLatin1String("1")) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
      return ::testing::AssertionFailure() << "cannot write " << file.toStdString();
    return ::testing::AssertionFailure()
           << "wrote " << file.toStdString() << ": read it, then run again without VORNA_WRITE_GOLDEN";
  }
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly))
    return ::testing::AssertionFailure()
           << "no golden file " << file.toStdString() << " (VORNA_WRITE_GOLDEN=1 writes it)";
  const QByteArray expected = in.readAll();
  if (expected == bytes) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << relative.toStdString() << " differs: "
         << describeDifference(expected, bytes).toStdString();
}

}  // namespace golden
