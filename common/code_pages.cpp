/*
 * Names the three code pages, finds which one a file is in, and converts bytes between the file's
 * form and the editor's form, which is UTF-8 with CR LF. `detect` tries a byte-order mark first,
 * then a charset or encoding declaration in the first `kDeclarationBytes`. It then falls back on
 * whether `Utf8Check` found the bytes to be valid UTF-8, and last on the given default. `toEditor`
 * and `fromEditor` are the two directions. Single-byte pages go through a `SingleByteCodePage`,
 * UTF-8 only has its line ends changed, and `fromEditor` restores the file's line end and
 * byte-order mark.
 */
#include "common/code_pages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace codepages {

// A name for display. `label` gives the spelling used in declarations.
QString name(CodePage page) {
  switch (page) {
    case CodePage::Windows1250: return QStringLiteral("Windows-1250");
    case CodePage::Iso8859_2: return QStringLiteral("ISO-8859-2");
    case CodePage::Utf8: return QStringLiteral("UTF-8");
  }
  return {};
}

QString describe(const TextFormat& format) {
  if (format.codePage == CodePage::Utf8 && format.bom) return QStringLiteral("UTF-8 z BOM");
  return name(format.codePage);
}

QString lineEndName(LineEnd end) {
  switch (end) {
    case LineEnd::CrLf: return QStringLiteral("CR LF");
    case LineEnd::Lf: return QStringLiteral("LF");
    case LineEnd::Cr: return QStringLiteral("CR");
  }
  return {};
}

QByteArray label(CodePage page) {
  switch (page) {
    case CodePage::Windows1250: return QByteArrayLiteral("windows-1250");
    case CodePage::Iso8859_2: return QByteArrayLiteral("iso-8859-2");
    case CodePage::Utf8: return QByteArrayLiteral("utf-8");
  }
  return {};
}

// Blanks are trimmed and case ignored, so " UTF8 " gives `Utf8`. Any other label gives `nullopt`.
std::optional<CodePage> fromLabel(QByteArrayView label) {
  const QByteArray l = label.trimmed().toByteArray().toLower();
  if (l == "windows-1250" || l == "cp1250" || l == "x-cp1250" || l == "windows1250")
    return CodePage::Windows1250;
  if (l == "iso-8859-2" || l == "latin2" || l == "iso8859-2" || l == "iso_8859-2" ||
      l == "iso-ir-101" || l == "l2" || l == "csisolatin2" || l == "iso_8859-2:1987")
    return CodePage::Iso8859_2;
  if (l == "utf-8" || l == "utf8" || l == "unicode-1-1-utf-8") return CodePage::Utf8;
  return std::nullopt;
}

namespace {

// Only lower-case letters count, because callers pass bytes already lower-cased.
bool isLabelChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
         c == ':';
}

// The label after `key` (charset, encoding) in lower-cased bytes, from `from` up to `end`:
// optional blanks, '=', optional blanks and quote, then the label.
Declaration labelAfter(const QByteArray& lower, QByteArrayView original, qsizetype key,
                       qsizetype keyLength, qsizetype end) {
  // `end` is the tag's '>', so the label never runs past the tag.
  qsizetype i = key + keyLength;
  const auto skipBlanks = [&] {
    while (i < end && (lower[i] == ' ' || lower[i] == '\t' || lower[i] == '\r' || lower[i] == '\n'))
      ++i;
  };
  skipBlanks();
  // The key must be followed by '='. Both `<meta charset="utf-8">` and `content="text/html;
  // charset=ISO-8859-2"` qualify.
  if (i >= end || lower[i] != '=') return {};
  ++i;
  skipBlanks();
  if (i < end && (lower[i] == '"' || lower[i] == '\'')) ++i;
  const qsizetype start = i;
  while (i < end && isLabelChar(lower[i])) ++i;
  // An empty label counts as not found, so the caller goes on to the key's next occurrence.
  if (i == start) return {};
  // The label is cut from the original bytes, so its case is kept, and `start` is its offset in
  // the head.
  return Declaration{start, original.sliced(start, i - start).toByteArray()};
}

// The first `key` inside a tag opened by `opener` (lower case) that ends before `limit`.
Declaration findInTags(const QByteArray& lower, QByteArrayView original, const char* opener,
                       const char* key) {
  const qsizetype keyLength = qsizetype(qstrlen(key));
  // Each occurrence of the opener is a candidate tag. A tag with no '>' runs to the end of the
  // head.
  for (qsizetype tag = lower.indexOf(opener); tag >= 0; tag = lower.indexOf(opener, tag + 1)) {
    qsizetype end = lower.indexOf('>', tag);
    if (end < 0) end = lower.size();
    // Every occurrence of the key inside the tag is tried, and the first one that yields a label
    // wins.
    for (qsizetype k = lower.indexOf(key, tag); k >= 0 && k < end; k = lower.indexOf(key, k + 1)) {
      const Declaration d = labelAfter(lower, original, k, keyLength, end);
      if (d.found()) return d;
    }
  }
  return {};
}

}  // namespace

Declaration findDeclaration(QByteArrayView bytes) {
  // Only the first `kDeclarationBytes` are searched, and in lower case, so "<META CHARSET=" is
  // found too.
  const QByteArrayView head = bytes.first(std::min(bytes.size(), kDeclarationBytes));
  const QByteArray lower = head.toByteArray().toLower();
  Declaration xml = findInTags(lower, head, "<?xml", "encoding");
  Declaration meta = findInTags(lower, head, "<meta", "charset");
  if (!xml.found()) return meta;
  if (!meta.found()) return xml;
  // When a page has both an XML and a meta declaration, the one that comes first in the file wins.
  return xml.start < meta.start ? xml : meta;
}

// State carries over between calls through `m_pending`, `m_code` and `m_length`, so a character
// split across pieces is still checked. Once invalid, the check stays invalid.
void Utf8Check::feed(QByteArrayView piece) {
  const auto* in = reinterpret_cast<const unsigned char*>(piece.data());
  const qsizetype n = piece.size();
  for (qsizetype i = 0; i < n && m_valid; ++i) {
    if (m_pending == 0) {
      // Runs of ASCII, the bulk of a page, eight bytes at a time.
      while (i + 8 <= n) {
        std::uint64_t word;
        std::memcpy(&word, in + i, 8);
        // A set high bit in any of the eight bytes stops the skip, and that byte is handled one at
        // a time.
        if (word & 0x8080808080808080ULL) break;
        i += 8;
      }
      // The rest of the piece was ASCII.
      if (i >= n) break;
    }
    const unsigned char b = in[i];
    // A whole two-byte character (every Polish letter), without the general steps below.
    if (m_pending == 0 && b >= 0xC2 && b <= 0xDF && i + 1 < n && (in[i + 1] & 0xC0) == 0x80) {
      m_multiByte = true;
      ++i;
      continue;
    }
    if (m_pending > 0) {
      if ((b & 0xC0) != 0x80) {
        m_valid = false;
        return;
      }
      m_code = (m_code << 6) | (b & 0x3F);
      if (--m_pending == 0) {
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        const char32_t least = m_length == 2 ? 0x80 : m_length == 3 ? 0x800 : 0x10000;
        if (m_code < least || m_code > 0x10FFFF || (m_code >= 0xD800 && m_code <= 0xDFFF))
          m_valid = false;
        m_multiByte = true;
      }
      continue;
    }
    if (b < 0x80) continue;
    // Leads 110xxxxx, 1110xxxx and 11110xxx start characters of 2, 3 and 4 bytes. A stray
    // continuation byte, or 0xF8 and above, is invalid. Leads 0xF5 to 0xF7 pass here and fail
    // later on the U+10FFFF limit.
    if ((b & 0xE0) == 0xC0) m_length = 2, m_code = b & 0x1F;
    else if ((b & 0xF0) == 0xE0) m_length = 3, m_code = b & 0x0F;
    else if ((b & 0xF8) == 0xF0) m_length = 4, m_code = b & 0x07;
    else {
      m_valid = false;
      return;
    }
    m_pending = m_length - 1;
  }
}

void Utf8Check::finish() {
  // A character cut off at the end makes the bytes invalid.
  if (m_pending > 0) m_valid = false;
}

Detection detect(QByteArrayView head, const Utf8Check& utf8, CodePage fallback) {
  Detection found;
  found.format.codePage = fallback;
  // A byte-order mark settles the page as UTF-8 without looking further. The line end set here is
  // replaced by the caller that sees the whole file.
  if (head.startsWith(QByteArrayView(kUtf8Bom))) {
    found.format = TextFormat{CodePage::Utf8, true, LineEnd::CrLf};
    return found;
  }
  const Declaration declaration = findDeclaration(head);
  found.declaredLabel = declaration.label;
  // A known single-byte label is trusted whatever the bytes are. A UTF-8 label is trusted only
  // when the bytes are valid UTF-8.
  if (const auto declared = declaration.found() ? fromLabel(declaration.label) : std::nullopt) {
    if (*declared != CodePage::Utf8 || utf8.valid()) {
      found.format.codePage = *declared;
      return found;
    }
    // A declaration of UTF-8 over other bytes: read in the default, nothing lost.
    found.declarationDisagrees = true;
    // A UTF-8 default cannot read bytes that are not UTF-8, so Windows-1250 is used instead.
    if (fallback == CodePage::Utf8) found.format.codePage = CodePage::Windows1250;
    return found;
  }
  // Without a usable declaration: valid bytes with at least one multi-byte character give UTF-8,
  // and pure ASCII keeps the default. A UTF-8 default over invalid bytes becomes Windows-1250. An
  // unknown label is still kept in `declaredLabel`.
  if (utf8.valid() && utf8.multiByte()) found.format.codePage = CodePage::Utf8;
  else if (fallback == CodePage::Utf8 && !utf8.valid())
    found.format.codePage = CodePage::Windows1250;
  return found;
}

Detection detect(QByteArrayView whole, CodePage fallback) {
  Utf8Check check;
  // Only UTF-8 needs every byte looked at: a page with a byte-order mark or a declaration of
  // a single-byte code page is read in that whatever its bytes.
  const QByteArrayView head = whole.first(std::min(whole.size(), kDeclarationBytes));
  const Declaration declared = head.startsWith(QByteArrayView(kUtf8Bom)) ? Declaration{}
                                                                           : findDeclaration(head);
  const auto declaredPage = declared.found() ? fromLabel(declared.label) : std::nullopt;
  // Bytes are checked only when they could decide the answer, which is when there is no byte-order
  // mark and no single-byte declaration.
  if (!head.startsWith(QByteArrayView(kUtf8Bom)) && (!declaredPage || *declaredPage == CodePage::Utf8))
    check.feed(whole);
  check.finish();
  Detection found = detect(whole.first(std::min(whole.size(), kDeclarationBytes)), check, fallback);
  // The line end comes from the whole file, not only its head.
  found.format.lineEnd = firstLineEnd(whole);
  return found;
}

LineEnd firstLineEnd(QByteArrayView bytes) {
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    // The first break decides: "a\nb" gives LF, "a\r\nb" gives CR LF, and "a\rb" gives CR. A CR as
    // the very last byte, or no break at all, gives CR LF.
    if (bytes[i] == '\n') return LineEnd::Lf;
    if (bytes[i] == '\r') return i + 1 < bytes.size() && bytes[i + 1] != '\n' ? LineEnd::Cr
                                                                              : LineEnd::CrLf;
  }
  return LineEnd::CrLf;
}

// Callers take null as the sign to use the UTF-8 path.
const SingleByteCodePage* singleByte(CodePage page) {
  switch (page) {
    case CodePage::Windows1250: return &windows1250Page();
    case CodePage::Iso8859_2: return &iso88592Page();
    case CodePage::Utf8: return nullptr;
  }
  return nullptr;
}

namespace {

// UTF-8 with every line break as CR LF.
QByteArray utf8WithCrLf(QByteArrayView bytes) {
  const char* in = bytes.data();
  const qsizetype n = bytes.size();
  // Counts the output size first: each lone CR and each lone LF adds one byte.
  qsizetype size = n;
  for (qsizetype i = 0; i < n; ++i) {
    if (in[i] == '\r') size += (i + 1 < n && in[i + 1] == '\n') ? 0 : 1;
    else if (in[i] == '\n') size += (i > 0 && in[i - 1] == '\r') ? 0 : 1;
  }
  // Nothing to change, so the bytes are copied as they are.
  if (size == n) return bytes.toByteArray();  // already CR LF throughout
  QByteArray out(size, Qt::Uninitialized);
  char* o = out.data();
  for (qsizetype i = 0; i < n; ++i) {
    const char c = in[i];
    if (c != '\r' && c != '\n') {
      *o++ = c;
      continue;
    }
    *o++ = '\r';
    *o++ = '\n';
    // A CR LF pair is written once, so its LF is skipped.
    if (c == '\r' && i + 1 < n && in[i + 1] == '\n') ++i;
  }
  return out;
}

// CR LF pairs of the editor's text to another line end.
QByteArray withLineEnds(QByteArray bytes, LineEnd end) {
  // Works in place, because each CR LF pair becomes one byte and the output is never longer. A
  // lone CR or LF is kept as it is.
  if (end == LineEnd::CrLf) return bytes;
  const char replacement = end == LineEnd::Lf ? '\n' : '\r';
  char* out = bytes.data();
  const char* in = bytes.constData();
  const qsizetype n = bytes.size();
  qsizetype o = 0;
  for (qsizetype i = 0; i < n; ++i) {
    if (in[i] == '\r' && i + 1 < n && in[i + 1] == '\n') {
      out[o++] = replacement;
      ++i;
    } else {
      out[o++] = in[i];
    }
  }
  bytes.truncate(o);
  return bytes;
}

}  // namespace

QByteArray toEditor(QByteArrayView bytes, CodePage page) {
  if (const SingleByteCodePage* single = singleByte(page))
    return single->toUtf8WithCrLf(bytes.toByteArray());
  return utf8WithCrLf(bytes);
}

QByteArray fromEditor(const char* data, qsizetype size, const TextFormat& format,
                      bool references) {
  QByteArray bytes;
  // With `references`, characters the page lacks are written as HTML codes; without them,
  // `fromUtf8` decides.
  if (const SingleByteCodePage* single = singleByte(format.codePage))
    bytes = references ? single->fromUtf8WithReferences(data, size) : single->fromUtf8(data, size);
  else
    bytes = QByteArray(data, size);
  bytes = withLineEnds(std::move(bytes), format.lineEnd);
  // The byte-order mark goes on after the line ends are changed, so its bytes are never touched by
  // that step.
  if (format.codePage == CodePage::Utf8 && format.bom) bytes.prepend(kUtf8Bom);
  return bytes;
}

Unencodable findUnencodable(const char* data, qsizetype size, CodePage page) {
  // UTF-8 can hold every character, so for it nothing is reported.
  if (const SingleByteCodePage* single = singleByte(page))
    return single->findUnencodableUtf8(data, size);
  return {};
}

}  // namespace codepages
