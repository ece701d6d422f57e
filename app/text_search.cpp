/*
 * Searches that fold only ASCII letters. findBytes uses memmem when case matters, two memchr scans
 * for a one-byte needle, and otherwise a Boyer-Moore-Horspool searcher built with a folding hash
 * and equality. find compares UTF-16 units position by position. utf16Length counts the UTF-16
 * units that UTF-8 bytes decode to.
 */
#include "app/text_search.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace textsearch {
namespace {

inline unsigned char fold(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }
inline char16_t fold16(char16_t c) { return (c >= u'A' && c <= u'Z') ? c + 32 : c; }

// Folding before hashing keeps hash and equality in step: 'A' and 'a' compare equal, so they must
// hash alike.
struct FoldedHash {
  std::size_t operator()(char c) const { return fold(static_cast<unsigned char>(c)); }
};
struct FoldedEqual {
  bool operator()(char a, char b) const {
    return fold(static_cast<unsigned char>(a)) == fold(static_cast<unsigned char>(b));
  }
};

}  // namespace

qsizetype findBytes(const char* hay, qsizetype length, QByteArrayView needle, bool matchCase) {
  const qsizetype n = needle.size();
  // An empty or over-long needle returns early, so memmem and the searcher only ever get a needle
  // that can fit.
  if (n == 0 || n > length) return -1;
  const char* end = hay + length;
  const char* at;
  if (matchCase) {
    const void* p = memmem(hay, length, needle.data(), n);
    return p ? static_cast<const char*>(p) - hay : -1;
  }
  if (n == 1) {
    // A single byte: memchr for both cases beats a general searcher.
    const unsigned char c = static_cast<unsigned char>(needle[0]);
    // The other case of c, or c itself: 'q' gives 'Q', 'Q' gives 'q', '5' gives '5'.
    const unsigned char other = (fold(c) != c) ? fold(c) : ((c >= 'a' && c <= 'z') ? c - 32 : c);
    const void* a = memchr(hay, c, length);
    // The other case is sought only before the first hit, so the earlier one wins: needle 'q' in
    // "xQq" gives a at 2 and b at 1, so the result is 1.
    const void* b = other != c ? memchr(hay, other, a ? static_cast<const char*>(a) - hay : length)
                               : nullptr;
    at = static_cast<const char*>(b ? b : a);
    return at ? at - hay : -1;
  }
  const std::boyer_moore_horspool_searcher searcher(needle.data(), needle.data() + n, FoldedHash(),
                                                    FoldedEqual());
  at = std::search(hay, end, searcher);
  return at == end ? -1 : at - hay;
}

qsizetype find(QStringView text, QStringView needle, qsizetype from, bool matchCase) {
  if (needle.isEmpty() || from < 0) return -1;
  const qsizetype last = text.size() - needle.size();
  for (qsizetype i = from; i <= last; ++i) {
    qsizetype k = 0;
    while (k < needle.size() &&
           (matchCase ? text[i + k] == needle[k]
                      : fold16(text[i + k].unicode()) == fold16(needle[k].unicode())))
      ++k;
    if (k == needle.size()) return i;
  }
  return -1;
}

qsizetype utf16Length(const char* bytes, qsizetype length) {
  qsizetype units = 0;
  for (qsizetype i = 0; i < length; ++i) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    if ((b & 0xC0) != 0x80) ++units;   // not a continuation byte: a new character
    if (b >= 0xF0) ++units;            // four-byte characters take a surrogate pair
  }
  return units;
}

}  // namespace textsearch
