/*
 * Searches files for a query in the code page each file opens in, and replaces matches. A Matcher
 * picks one of two paths for each search: searchBytes scans raw bytes with a needle encoded once
 * per code page at construction and decodes only the lines that hold a match, while searchText
 * decodes every line and runs the regular expression over it. Both paths report each match with
 * its line, UTF-16 position, code-point column and exact byte span. replaceAll relies on that byte
 * span to splice encoded replacements into otherwise untouched bytes. searchFiles gives out file
 * indexes to threads through an atomic counter and hands results over under a mutex in file order,
 * spending the match limit there.
 */
#include "app/file_search.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <vector>

#include "common/single_byte.h"
#include "common/text_file.h"

namespace filesearch {
namespace {

// Bytes of a file looked at for a NUL byte, the mark of a file that is not text.
constexpr qsizetype kBinaryProbe = 32 * 1024;

// Search over bytes, with or without the 26 letters a-z/A-Z folded (the needle holds no other
// letter whose case could change, or the search goes through the decoded text). Sixteen places at a time are
// tested for the first and the last byte of the needle in either case; only where both fit is
// the rest compared.
class FoldedFinder {
public:
  // The table maps only 'A'..'Z' to lower case, and only when folding; every other byte, including
  // each byte of a multi-byte UTF-8 sequence or a single-byte page's letters, maps to itself. The
  // needle is stored already folded.
  FoldedFinder(QByteArrayView needle, bool foldCase) : m_foldCase(foldCase) {
    for (int c = 0; c < 256; ++c)
      m_fold[c] = (foldCase && c >= 'A' && c <= 'Z') ? char(c + 32) : char(c);
    m_needle.resize(needle.size());
    for (qsizetype i = 0; i < needle.size(); ++i) m_needle[i] = fold(needle[i]);
  }
  qsizetype find(const char* s, qsizetype n) const {
    const qsizetype m = m_needle.size();
    // An empty needle, or one longer than the haystack, finds nothing.
    if (m == 0 || m > n) return -1;
    const char* needle = m_needle.constData();
    const auto matchesAt = [&](qsizetype i) {
      for (qsizetype k = 0; k < m; ++k)
        if (fold(s[i + k]) != needle[k]) return false;
      return true;
    };
    qsizetype i = 0;
#if defined(__SSE2__)
    // The needle's bytes are folded, so `other` gives the upper-case partner. For a non-letter
    // both comparisons use the same byte, which still works.
    const char first = needle[0], last = needle[m - 1];
    const auto other = [this](char c) {
      return (m_foldCase && c >= 'a' && c <= 'z') ? char(c - 32) : c;
    };
    const __m128i f1 = _mm_set1_epi8(first), f2 = _mm_set1_epi8(other(first));
    const __m128i l1 = _mm_set1_epi8(last), l2 = _mm_set1_epi8(other(last));
    // The second load reads s[i+m-1] through s[i+m+14], so it needs i+m-1+16 <= n. With n=40 and
    // m=5, blocks run at i=0 and i=16 (36 <= 40); i=32 would need 52, so the scalar loop takes
    // over from 32.
    for (; i + m - 1 + 16 <= n; i += 16) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + m - 1));
      const __m128i both = _mm_and_si128(_mm_or_si128(_mm_cmpeq_epi8(a, f1), _mm_cmpeq_epi8(a, f2)),
                                         _mm_or_si128(_mm_cmpeq_epi8(b, l1), _mm_cmpeq_epi8(b, l2)));
      // Each set bit marks a start whose first and last bytes fit. Bits are taken lowest first
      // (mask &= mask - 1 clears it), so the first full match returned is the leftmost.
      for (unsigned mask = unsigned(_mm_movemask_epi8(both)); mask; mask &= mask - 1) {
        const qsizetype at = i + __builtin_ctz(mask);
        if (matchesAt(at)) return at;
      }
    }
#endif
    // Finishes what the sixteen-byte loop left, and does all the work without SSE2.
    for (; i + m <= n; ++i)
      if (matchesAt(i)) return i;
    return -1;
  }

private:
  char fold(char c) const { return m_fold[static_cast<unsigned char>(c)]; }
  bool m_foldCase;
  std::array<char, 256> m_fold;
  QByteArray m_needle;
};

// Uses the same letters, digits and '_' as the lookarounds the constructor adds for whole words,
// so both search paths agree on word boundaries.
bool isWordChar(char32_t c) { return c == U'_' || QChar::isLetterOrNumber(c); }

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The code point that starts at `p` (UTF-8 known to be valid enough), or U+FFFD.
char32_t decodeUtf8At(const unsigned char* p, const unsigned char* end) {
  const unsigned char b = *p;
  if (b < 0x80) return b;
  // The length comes from the lead byte. `0x7F >> length` keeps its payload bits: 0x1F for two
  // bytes, 0x0F for three, 0x07 for four. A stray continuation byte or a cut-off sequence gives
  // U+FFFD.
  int length = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
  if (length == 0 || end - p < length) return 0xFFFD;
  char32_t c = b & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (!isContinuation(p[i])) return 0xFFFD;
    c = (c << 6) | (p[i] & 0x3F);
  }
  return c;
}

// The character before / after a byte offset in the bytes of a code page.
char32_t charBefore(QByteArrayView bytes, qsizetype at, codepages::CodePage page) {
  // Offset 0 gives 0, which is no word character, so the start of the bytes is a word boundary.
  if (at <= 0) return 0;
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  if (const SingleByteCodePage* single = codepages::singleByte(page))
    return single->toUnicode(s[at - 1]);
  qsizetype i = at - 1;
  while (i > 0 && at - i < 4 && isContinuation(s[i])) --i;
  return decodeUtf8At(s + i, s + at);
}

char32_t charAt(QByteArrayView bytes, qsizetype at, codepages::CodePage page) {
  // The end of the bytes also yields 0, a word boundary.
  if (at >= bytes.size()) return 0;
  const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
  if (const SingleByteCodePage* single = codepages::singleByte(page)) return single->toUnicode(s[at]);
  return decodeUtf8At(s + at, s + bytes.size());
}

// Line breaks in [from, to): LF, and CR not followed by LF.
qsizetype countBreaks(const char* s, qsizetype from, qsizetype to, qsizetype size) {
  qsizetype count = 0;
#if defined(__SSE2__)
  // Sixteen bytes at a time: the LFs, and the CRs whose next byte is no LF. Each place counts
  // in a byte of its own (a match is -1, subtracted), summed before a byte can overflow.
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), zero = _mm_setzero_si128();
  // The block needs sixteen bytes inside [from, to) and one more byte for `next`. The inner loop
  // stops after 255 rounds because each byte lane holds at most 255; _mm_sad_epu8 then adds the
  // lanes into two 64-bit sums.
  while (from + 16 <= to && from + 17 <= size) {
    __m128i counts = zero;
    for (int round = 0; round < 255 && from + 16 <= to && from + 17 <= size; ++round, from += 16) {
      const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + from));
      const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + from + 1));
      const __m128i breaks = _mm_or_si128(
          _mm_cmpeq_epi8(here, lf),
          _mm_andnot_si128(_mm_cmpeq_epi8(next, lf), _mm_cmpeq_epi8(here, cr)));
      // A match compares as 0xFF, which is -1, so subtracting it adds one to that lane. A CR
      // followed by LF counts nothing here; its LF counts once.
      counts = _mm_sub_epi8(counts, breaks);
    }
    const __m128i sums = _mm_sad_epu8(counts, zero);
    count += _mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums));
  }
#endif
  // The loop reads s[i + 1], so it stops one byte before the end of the data.
  const qsizetype last = std::min(to, size - 1);  // s[i + 1] exists below `last`
  for (qsizetype i = from; i < last; ++i)
    count += (s[i] == '\n') | ((s[i] == '\r') & (s[i + 1] != '\n'));
  // Runs only when `to` reaches the last byte, which has no next byte: a CR or LF there is a
  // break. For "a\r" with to = size = 2, this loop counts the CR.
  for (qsizetype i = std::max(from, last); i < to; ++i) count += (s[i] == '\n' || s[i] == '\r');
  return count;
}

// The start of the line holding byte `at`.
qsizetype lineStartBefore(const char* s, qsizetype at, qsizetype floor) {
  // Returns the index just after the nearest CR or LF before `at`, or `floor`. Callers pass a
  // floor so already scanned bytes are not walked again.
  for (qsizetype i = at; i > floor; --i)
    if (s[i - 1] == '\n' || s[i - 1] == '\r') return i;
  return floor;
}

// Index of the first CR or LF at or after `from`, or `size` when the line runs to the end.
qsizetype lineEndFrom(const char* s, qsizetype from, qsizetype size) {
  for (qsizetype i = from; i < size; ++i)
    if (s[i] == '\n' || s[i] == '\r') return i;
  return size;
}

// UTF-8 bytes of one line to UTF-16, with the byte where each unit starts (and the end after the
// last), so that a match in the text names its bytes exactly. A byte that starts no valid
// sequence becomes one U+FFFD of its own.
void decodeUtf8Line(const char* data, qsizetype size, QString* text,
                    std::vector<qsizetype>* offsets) {
  const auto* s = reinterpret_cast<const unsigned char*>(data);
  text->resize(0);
  text->reserve(size);
  offsets->clear();
  offsets->reserve(size_t(size) + 1);
  for (qsizetype i = 0; i < size;) {
    const unsigned char b = s[i];
    int length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3
                              : (b & 0xF8) == 0xF0 ? 4 : 0;
    char32_t c = length == 1 ? b : length > 1 ? char32_t(b & (0x7F >> length)) : 0;
    // A sequence cut off by the end of the line is invalid.
    bool valid = length > 0 && i + length <= size;
    for (int k = 1; valid && k < length; ++k) {
      if (!isContinuation(s[i + k])) valid = false;
      else c = (c << 6) | (s[i + k] & 0x3F);
    }
    if (valid && length > 1) {
      // Rejects overlong forms, values beyond U+10FFFF and surrogate code points, so each accepted
      // sequence has exactly one shortest encoding.
      const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
      valid = c >= least && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
    }
    // An invalid sequence consumes one byte, so decoding resumes at the next byte.
    if (!valid) c = 0xFFFD, length = 1;
    // A code point beyond U+FFFF takes two UTF-16 units, and both get the byte of its lead byte. A
    // four-byte character at byte 3 gives offsets 3, 3, and the next unit starts at 7.
    if (c > 0xFFFF) {
      text->append(QChar(QChar::highSurrogate(c)));
      offsets->push_back(i);
      text->append(QChar(QChar::lowSurrogate(c)));
    } else {
      text->append(QChar(char16_t(c)));
    }
    offsets->push_back(i);
    i += length;
  }
  // The closing entry lets the end of a match at the line's end map to a byte.
  offsets->push_back(size);
}

QString decodeBytes(const char* data, qsizetype size, codepages::CodePage page) {
  if (const SingleByteCodePage* single = codepages::singleByte(page))
    return single->decode(QByteArray::fromRawData(data, size));
  return QString::fromUtf8(data, size);
}

// Each low surrogate marks one code point that takes two UTF-16 units. Subtracting the count turns
// a unit position into a code-point column.
int lowSurrogates(QStringView text) {
  int n = 0;
  for (QChar c : text) n += c.isLowSurrogate();
  return n;
}

bool hasLineBreak(const QString& text) {
  return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// Whether a text has a character beyond ASCII whose case can change.
bool hasCasedBeyondAscii(const QString& text) {
  for (QChar c : text)
    if (c.unicode() >= 0x80 && (c.toLower() != c || c.toUpper() != c)) return true;
  return false;
}

}  // namespace

// UTF-8 can encode any text. A single-byte page gives one byte per UTF-16 unit.
std::optional<QByteArray> encode(const QString& text, codepages::CodePage page) {
  const SingleByteCodePage* single = codepages::singleByte(page);
  if (!single) return text.toUtf8();
  QByteArray out(text.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    const unsigned char b = single->fromUnicode(unit);
    // A zero from fromUnicode for a nonzero unit means the page has no such character.
    if (b == 0 && unit != 0) return std::nullopt;
    out[i] = char(b);
  }
  return out;
}

QString queryError(const Query& query) {
  if (query.pattern.isEmpty()) return QStringLiteral("Podaj szukany tekst.");
  if (hasLineBreak(query.pattern))
    return QStringLiteral("Szukany tekst nie może zawierać końca wiersza.");
  if (query.regularExpression) {
    const QRegularExpression re(query.pattern);
    // The error offset is reported from 1.
    if (!re.isValid())
      return QStringLiteral("Błędne wyrażenie regularne (znak %1): %2.")
          .arg(re.patternErrorOffset() + 1)
          .arg(re.errorString());
  }
  return {};
}

Matcher::Matcher(const Query& query) : m_query(query), m_error(queryError(query)) {
  if (!valid()) return;
  // Only case-insensitive searches can need Unicode folding; a matchCase search compares bytes as
  // they are.
  m_foldsBeyondAscii = !query.matchCase && hasCasedBeyondAscii(query.pattern);
  QString pattern = query.regularExpression ? query.pattern
                                            : QRegularExpression::escape(query.pattern);
  // The non-capturing group keeps an alternation whole: "a|b" would otherwise put the lookbehind
  // only on "a" and the lookahead only on "b". Group numbers are unchanged, so \1 still names the
  // query's first group.
  if (query.wholeWords)
    pattern = QStringLiteral("(?<![\\p{L}\\p{N}_])(?:%1)(?![\\p{L}\\p{N}_])").arg(pattern);
  QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
  if (!query.matchCase) options |= QRegularExpression::CaseInsensitiveOption;
  m_regex = QRegularExpression(pattern, options);
  m_regex.optimize();
  m_utf8 = query.pattern.toUtf8();
  // Left empty when the page lacks a character of the pattern; searchBytes then reports nothing in
  // that page. m_utf8 is never empty for a valid query.
  m_windows1250 = encode(query.pattern, codepages::CodePage::Windows1250).value_or(QByteArray());
  m_iso88592 = encode(query.pattern, codepages::CodePage::Iso8859_2).value_or(QByteArray());
}

bool Matcher::decodes(codepages::CodePage) const {
  // The code page does not matter. Byte search suffices whenever the only case folding needed is
  // for A-Z.
  return m_query.regularExpression || m_foldsBeyondAscii;
}

void Matcher::search(QByteArrayView bytes, codepages::CodePage page, const Visitor& found,
                     const std::atomic<bool>* cancel) const {
  if (!valid()) return;
  if (decodes(page)) searchText(bytes, page, found, cancel);
  else searchBytes(bytes, page, found, cancel);
}

QList<Match> Matcher::matches(QByteArrayView bytes, codepages::CodePage page) const {
  QList<Match> out;
  search(bytes, page, [&out](const Match& m) {
    out.append(m);
    return true;
  });
  return out;
}

void Matcher::searchBytes(QByteArrayView bytes, codepages::CodePage page, const Visitor& found,
                          const std::atomic<bool>* cancel) const {
  // Any page other than UTF-8 and Windows-1250 uses the ISO 8859-2 needle.
  const QByteArray& needle = page == codepages::CodePage::Utf8          ? m_utf8
                             : page == codepages::CodePage::Windows1250 ? m_windows1250
                                                                        : m_iso88592;
  if (needle.isEmpty()) return;  // the code page lacks a character of the text
  const FoldedFinder finder(needle, !m_query.matchCase);
  const char* s = bytes.data();
  const qsizetype n = bytes.size();
  int line = 1;
  qsizetype counted = 0;          // line breaks are counted up to here
  // -1 means no line is decoded yet; lineEnd + 1 then gives floor 0 for the first line.
  qsizetype lineStart = -1, lineEnd = -1;
  QString lineText;
  std::vector<qsizetype> offsets;
  const bool utf8 = page == codepages::CodePage::Utf8;
  qsizetype from = 0;
  while (from < n) {
    if (cancel && cancel->load(std::memory_order_relaxed)) return;
    qsizetype at = finder.find(s + from, n - from);
    if (at < 0) return;
    at += from;
    const qsizetype end = at + needle.size();
    // On a failed word boundary the search resumes one byte later, so an overlapping occurrence
    // can still qualify.
    if (m_query.wholeWords &&
        (isWordChar(charBefore(bytes, at, page)) || isWordChar(charAt(bytes, end, page)))) {
      from = at + 1;
      continue;
    }
    if (at >= lineEnd) {  // a new line
      // A match starting at or past the current line's end belongs to a later line. Breaks are
      // counted only over [counted, start), so each byte is counted once across all matches. The
      // line is decoded once and reused for the further matches on it.
      const qsizetype start = lineStartBefore(s, at, std::max<qsizetype>(counted, lineEnd + 1));
      line += int(countBreaks(s, counted, start, n));
      counted = start;
      lineStart = start;
      // Starting from the match end is enough, because the needle holds no CR or LF (queryError
      // rejects line breaks).
      lineEnd = lineEndFrom(s, end, n);
      if (utf8) decodeUtf8Line(s + lineStart, lineEnd - lineStart, &lineText, &offsets);
      else lineText = decodeBytes(s + lineStart, lineEnd - lineStart, page);
    }
    Match m;
    m.line = line;
    m.lineText = lineText;
    if (utf8) {
      // The units where the match starts and ends (a match always starts and ends a character).
      const auto unit = [&offsets](qsizetype byte) {
        return int(std::lower_bound(offsets.begin(), offsets.end(), byte) - offsets.begin());
      };
      m.start = unit(at - lineStart);
      m.length = unit(end - lineStart) - m.start;
      // Columns count code points, so surrogate pairs before the match count once.
      m.column = m.start - lowSurrogates(QStringView(lineText).first(m.start)) + 1;
    } else {
      // In a single-byte page each byte is one UTF-16 unit, so byte and unit positions agree.
      m.start = int(at - lineStart);
      m.length = int(needle.size());
      m.column = m.start + 1;
    }
    m.byteStart = at;
    m.byteLength = needle.size();
    if (!found(m)) return;
    // Continuing after the match keeps matches non-overlapping and left to right.
    from = end;
  }
}

void Matcher::searchText(QByteArrayView bytes, codepages::CodePage page, const Visitor& found,
                         const std::atomic<bool>* cancel) const {
  // A regular expression of its own: matching may run on several threads at once.
  const QRegularExpression regex(m_regex.pattern(), m_regex.patternOptions());
  const SingleByteCodePage* single = codepages::singleByte(page);
  const char* s = bytes.data();
  const qsizetype n = bytes.size();
  QString text;
  std::vector<qsizetype> offsets;  // UTF-8: the byte of each UTF-16 unit of the line, and its end
  int line = 1;
  for (qsizetype lineStart = 0;;) {
    if (cancel && cancel->load(std::memory_order_relaxed)) return;
    const qsizetype lineEnd = lineEndFrom(s, lineStart, n);
    if (single) text = single->decode(QByteArray::fromRawData(s + lineStart, lineEnd - lineStart));
    else decodeUtf8Line(s + lineStart, lineEnd - lineStart, &text, &offsets);
    // Single-byte lines map units to bytes one to one; UTF-8 lines use the offsets from
    // decodeUtf8Line.
    const auto byteAt = [&](qsizetype unit) { return single ? unit : offsets[size_t(unit)]; };
    QRegularExpressionMatchIterator it = regex.globalMatch(text);
    while (it.hasNext()) {
      const QRegularExpressionMatch rm = it.next();
      // An empty match, such as one from "x*", covers no bytes and is not reported.
      if (rm.capturedLength() == 0) continue;
      Match m;
      m.line = line;
      m.start = int(rm.capturedStart());
      m.length = int(rm.capturedLength());
      const QStringView before = QStringView(text).first(m.start);
      m.column = int(before.size()) - lowSurrogates(before) + 1;
      m.lineText = text;
      m.byteStart = lineStart + byteAt(m.start);
      // Valid even for a match that ends the line, thanks to the closing offset entry.
      m.byteLength = byteAt(m.start + m.length) - byteAt(m.start);
      if (!found(m)) return;
    }
    if (lineEnd >= n) return;
    qsizetype next = lineEnd + 1;
    // A CR directly followed by LF is one line end, so both are skipped; a lone CR or LF is
    // skipped alone.
    if (s[lineEnd] == '\r' && next < n && s[next] == '\n') ++next;
    lineStart = next;
    ++line;
  }
}

QString Matcher::replacementFor(const Match& match, const QString& replacement) const {
  if (!m_query.regularExpression) return replacement;
  // The match is found again, anchored at its start in its line, to get its groups back.
  const QRegularExpressionMatch rm = m_regex.match(
      match.lineText, match.start, QRegularExpression::NormalMatch,
      QRegularExpression::AnchorAtOffsetMatchOption);
  QString out;
  for (qsizetype i = 0; i < replacement.size(); ++i) {
    const QChar c = replacement[i];
    if (c == u'\\' && i + 1 < replacement.size()) {
      const QChar next = replacement[i + 1];
      // Only ASCII digits name a group: isDigit also accepts other digits, which the second test
      // excludes. A backslash before anything else stays as written.
      if (next.isDigit() && next.unicode() <= u'9') {
        out += rm.captured(next.unicode() - u'0');
        ++i;
        continue;
      }
      if (next == u'\\') {
        out += next;
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

FileText readFile(const QString& path, codepages::CodePage fallback) {
  FileText file;
  textfile::BytesResult read = textfile::readBytes(path);
  if (!read.ok) {
    file.error = read.error;
    return file;
  }
  file.ok = true;
  file.bytes = std::move(read.bytes);
  // Only the first 32 KiB are checked. A binary file keeps ok set but has no detected format and
  // is not searched.
  if (memchr(file.bytes.constData(), 0, size_t(std::min(file.bytes.size(), kBinaryProbe)))) {
    file.binary = true;
    return file;
  }
  file.format = codepages::detect(file.bytes, fallback).format;
  // The searched text starts after a UTF-8 byte-order mark, so byte offsets count from there.
  file.textStart = file.format.bom ? codepages::kUtf8Bom.size() : 0;
  return file;
}

QStringList splitMask(const QString& mask) {
  QStringList out;
  // "*.htm; ;*.css" gives {"*.htm", "*.css"}: empty and blank parts are dropped and spaces are
  // trimmed.
  for (const QString& part : mask.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    if (!part.trimmed().isEmpty()) out << part.trimmed();
  return out;
}

namespace {

QList<QRegularExpression> maskExpressions(const QStringList& masks) {
  QList<QRegularExpression> out;
  for (const QString& mask : masks)
    out << QRegularExpression(QRegularExpression::wildcardToRegularExpression(mask),
                              QRegularExpression::CaseInsensitiveOption);
  return out;
}

}  // namespace

bool matchesMask(const QString& fileName, const QStringList& masks) {
  // No masks accept every name. The expressions are built again on each call.
  if (masks.isEmpty()) return true;
  for (const QRegularExpression& re : maskExpressions(masks))
    if (re.match(fileName).hasMatch()) return true;
  return false;
}

QStringList listFiles(const Scope& scope) {
  const QList<QRegularExpression> masks = maskExpressions(scope.masks);
  QStringList files;
  QDirIterator it(scope.folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                  scope.subfolders ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString name = it.fileName();
    if (masks.isEmpty() ||
        std::any_of(masks.begin(), masks.end(),
                    [&name](const QRegularExpression& re) { return re.match(name).hasMatch(); }))
      files << path;
  }
  // Sorted by path strings, so the results come out in that order.
  std::sort(files.begin(), files.end());
  return files;
}

void searchFiles(const QStringList& files, const Matcher& matcher, codepages::CodePage fallback,
                 const std::function<void(FileResult&&)>& deliver,
                 const std::atomic<bool>* cancel, int threads, const OpenTextLookup& openText,
                 qsizetype limit) {
  // Never more threads than files, and at least one, so an empty list still returns at once.
  if (threads <= 0) threads = std::max(1, QThread::idealThreadCount());
  threads = std::max(1, std::min<int>(threads, int(files.size())));
  std::atomic<qsizetype> next{0};
  std::mutex lock;
  std::vector<std::optional<FileResult>> done(size_t(files.size()));
  qsizetype delivered = 0;
  // The limit counts matches in the order of the files, so it is spent where the results are
  // delivered; a worker only stops a file once it alone holds more than the limit.
  const qsizetype perFile = limit < 0 ? std::numeric_limits<qsizetype>::max() : limit + 1;
  qsizetype left = limit < 0 ? std::numeric_limits<qsizetype>::max() : limit;
  std::atomic<bool> full{false};
  const auto stopped = [cancel, &full] {
    return full.load(std::memory_order_relaxed) ||
           (cancel && cancel->load(std::memory_order_relaxed));
  };
  // Under the lock: hands over the finished files at the head of the order, the last one cut
  // to what is left of the limit.
  const auto deliverInOrder = [&] {
    // Delivers only the unbroken run of finished files from the head of the order and waits at the
    // first gap. Once `full` is set, nothing more is delivered and workers stop taking files.
    while (!full && delivered < files.size() && done[size_t(delivered)]) {
      FileResult result = std::move(*done[size_t(delivered)]);
      done[size_t(delivered)].reset();
      ++delivered;
      if (result.matches.size() > left) {
        result.matches.resize(left);
        result.cut = true;
        full.store(true);
      }
      left -= result.matches.size();
      deliver(std::move(result));
    }
  };

  const auto work = [&] {
    for (;;) {
      // fetch_add gives each file index to exactly one thread.
      const qsizetype i = next.fetch_add(1);
      if (i >= files.size() || stopped()) return;
      FileResult result;
      result.path = files[i];
      const auto collect = [&result, &full, perFile](const Match& m) {
        // Stops a search already running on another thread once the limit is spent.
        if (full.load(std::memory_order_relaxed)) return false;
        result.matches.append(m);
        return result.matches.size() < perFile;
      };
      // An open document's bytes are searched as given, in its own code page.
      if (const OpenText* open = openText ? openText(files[i]) : nullptr) {
        result.codePage = open->codePage;
        result.openDocument = true;
        matcher.search(open->bytes, open->codePage, collect, cancel);
      } else {
        const FileText file = readFile(files[i], fallback);
        // A file that could not be read is still delivered, with its error and no matches; a
        // binary file is delivered with no matches.
        if (!file.ok) result.error = file.error;
        else if (!file.binary) {
          result.codePage = file.format.codePage;
          matcher.search(file.text(), file.format.codePage, collect, cancel);
        }
      }
      // A cancelled search delivers nothing more, not even the file just searched.
      if (cancel && cancel->load(std::memory_order_relaxed)) return;
      const std::lock_guard<std::mutex> guard(lock);
      done[size_t(i)] = std::move(result);
      deliverInOrder();
    }
  };
  std::vector<std::thread> helpers;
  // The calling thread is one of the workers.
  for (int t = 1; t < threads; ++t) helpers.emplace_back(work);
  work();
  for (std::thread& t : helpers) t.join();
}

Replaced replaceAll(const Matcher& matcher, QByteArrayView bytes, codepages::CodePage page,
                    const QString& replacement) {
  Replaced out;
  // All matches come in order, so matches on the same line are adjacent.
  const QList<Match> matches = matcher.matches(bytes, page);
  out.bytes.reserve(bytes.size());
  qsizetype copied = 0;
  for (qsizetype k = 0; k < matches.size();) {
    // One line at a time: its matches replaced in the bytes and in its text.
    const int line = matches[k].line;
    const QString before = matches[k].lineText;
    QString after;
    int taken = 0;
    // Takes every match of this line.
    for (; k < matches.size() && matches[k].line == line; ++k) {
      const Match& m = matches[k];
      const QString text = matcher.replacementFor(m, replacement);
      const std::optional<QByteArray> encoded = encode(text, page);
      if (!encoded) {
        out.ok = false;
        out.error = QStringLiteral("zamiana \"%1\" ma znaki, których nie ma w stronie kodowej %2")
                        .arg(text, codepages::name(page));
        return out;
      }
      // The bytes of the match must be the characters found (a page with a byte-order mark
      // may hold bytes that are not UTF-8); otherwise the offsets cannot be trusted.
      if (decodeBytes(bytes.data() + m.byteStart, m.byteLength, page) !=
          QStringView(m.lineText).sliced(m.start, m.length)) {
        out.ok = false;
        out.error = QStringLiteral("wiersz %1 ma bajty, których nie da się odczytać w stronie "
                                   "kodowej %2").arg(m.line).arg(codepages::name(page));
        return out;
      }
      // Bytes between matches are copied unchanged, then the encoded replacement goes in.
      out.bytes.append(bytes.sliced(copied, m.byteStart - copied));
      out.bytes.append(*encoded);
      copied = m.byteStart + m.byteLength;
      // The line's new text is built from the same UTF-16 positions, for showing the change.
      after += QStringView(before).sliced(taken, m.start - taken);
      after += text;
      taken = m.start + m.length;
      ++out.count;
    }
    after += QStringView(before).sliced(taken);
    out.lines.append({line, before, after});
  }
  // The bytes after the last match.
  out.bytes.append(bytes.sliced(copied));
  return out;
}

}  // namespace filesearch
