#include "app/long_lines.h"

#include <QIODevice>

#include <cstring>

namespace longlines {

namespace {

// The lines of [p, end) continuing a line already `current` bytes long: returns the longest line
// ended in them, and leaves in `current` the length of the line still open at `end`.
qsizetype scanLines(const char* p, const char* end, qsizetype& current) {
  qsizetype longest = 0;
  while (p < end) {
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
    const char* lineEnd = lf ? lf : end;
    // A lone CR also ends a line; it is rare enough to look for it only inside long lines (and
    // in a line left open, whose length carries on).
    if (!lf || current + (lineEnd - p) > longest) {
      for (const char* q = p; q < lineEnd; ++q) {
        if (*q != '\r') continue;
        longest = qMax(longest, current + (q - p));
        current = 0;
        p = q + 1;
      }
    }
    current += lineEnd - p;
    if (!lf) break;
    longest = qMax(longest, current);
    current = 0;
    p = lf + 1;
  }
  return longest;
}

}  // namespace

qsizetype longestLine(const QByteArray& bytes) {
  qsizetype current = 0;
  const qsizetype longest = scanLines(bytes.constData(), bytes.constData() + bytes.size(), current);
  return qMax(longest, current);
}

qsizetype longestLine(QIODevice& device) {
  constexpr qint64 kPiece = 1 << 20;
  QByteArray piece(kPiece, Qt::Uninitialized);
  qsizetype longest = 0, current = 0;
  for (;;) {
    const qint64 n = device.read(piece.data(), kPiece);
    if (n < 0) return -1;
    if (n == 0) return qMax(longest, current);
    longest = qMax(longest, scanLines(piece.constData(), piece.constData() + n, current));
  }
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
