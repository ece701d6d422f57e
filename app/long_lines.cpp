#include "app/long_lines.h"

#include <cstring>

namespace longlines {

qsizetype longestLine(const QByteArray& bytes) {
  qsizetype longest = 0;
  const char* data = bytes.constData();
  const char* end = data + bytes.size();
  const char* start = data;
  while (start < end) {
    const char* lf = static_cast<const char*>(std::memchr(start, '\n', end - start));
    const char* lineEnd = lf ? lf : end;
    // A lone CR also ends a line; it is rare enough to look for it only inside long lines.
    if (lineEnd - start > longest) {
      const char* from = start;
      for (const char* p = start; p < lineEnd; ++p) {
        if (*p != '\r') continue;
        longest = qMax<qsizetype>(longest, p - from);
        from = p + 1;
      }
      longest = qMax<qsizetype>(longest, lineEnd - from);
    }
    start = lineEnd + 1;
  }
  return longest;
}

namespace {

// Whether `bytes` holds `word` (lower case) at `at`, without regard to letter case.
bool startsWithAt(const QByteArray& bytes, qsizetype at, const char* word) {
  const qsizetype n = qsizetype(std::strlen(word));
  if (at + n > bytes.size()) return false;
  for (qsizetype i = 0; i < n; ++i) {
    char c = bytes[at + i];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return true;
}

// Whether the name at `at` ends there (a tag name is followed by a blank, "/" or ">").
bool nameEnds(const QByteArray& bytes, qsizetype at) {
  if (at >= bytes.size()) return true;
  const char c = bytes[at];
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/' || c == '>';
}

// Elements whose content a browser reads as text, not as tags: a break there would change it.
struct RawElement {
  const char* start;  // "<script"
  const char* end;    // "</script"
};
constexpr RawElement kRawElements[] = {
    {"<script", "</script"},     {"<style", "</style"},     {"<textarea", "</textarea"},
    {"<title", "</title"},       {"<xmp", "</xmp"},         {"<iframe", "</iframe"},
    {"<noembed", "</noembed"},   {"<noframes", "</noframes"}, {"<noscript", "</noscript"},
    {"<plaintext", "</plaintext"},
};

}  // namespace

QByteArray breakAtTags(const QByteArray& bytes, qsizetype pieceLength) {
  QByteArray out;
  out.reserve(bytes.size() + bytes.size() / qMax<qsizetype>(pieceLength, 1) * 2 + 16);
  qsizetype lineLength = 0;
  const char* rawEnd = nullptr;  // the end tag that closes raw content while inside it
  bool inTag = false;
  bool inComment = false;
  char quote = 0;  // the quote of an attribute value being read
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char c = bytes[i];
    if (inComment) {
      if (c == '>' && i >= 2 && bytes[i - 1] == '-' && bytes[i - 2] == '-') inComment = false;
    } else if (inTag) {
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        inTag = false;
        // A break before the ">" that closes a tag is a blank inside the tag; not in "?>".
        const char before = i > 0 ? bytes[i - 1] : 0;
        if (!rawEnd && lineLength >= pieceLength && before != '?') {
          out.append("\r\n");
          lineLength = 0;
        }
      }
    } else if (c == '<') {
      if (rawEnd) {
        if (startsWithAt(bytes, i, rawEnd) &&
            nameEnds(bytes, i + qsizetype(std::strlen(rawEnd)))) {
          rawEnd = nullptr;
          inTag = true;
        }
      } else if (startsWithAt(bytes, i, "<!--")) {
        inComment = true;
        out.append("<!--");
        i += 3;
        lineLength += 4;
        continue;
      } else {
        inTag = true;
        for (const RawElement& raw : kRawElements) {
          const qsizetype length = qsizetype(std::strlen(raw.start));
          if (startsWithAt(bytes, i, raw.start) && nameEnds(bytes, i + length)) {
            rawEnd = raw.end;
            break;
          }
        }
      }
    }
    out.append(c);
    lineLength = (c == '\n' || c == '\r') ? 0 : lineLength + 1;
  }
  return out;
}

}  // namespace longlines
