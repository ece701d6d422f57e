// The scan of a page for the words the spelling check reads: every word lies inside the text
// with letters only, in order, and a page scanned line by line (as the editor scans what it
// shows) gives the same words at the same places as the page scanned at once.
#include "checks/spell_words.h"
#include "common/cp1250.h"
#include "fuzz/fuzz_support.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(data, size);
  spelling::openRawElement(bytes);
  for (const QString& text : {cp1250::decode(bytes), QString::fromUtf8(bytes)}) {
    spelling::pageLanguage(text);
    const QList<spelling::Word> whole = spelling::checkableWords(text);
    qsizetype last = -1;
    for (const spelling::Word& w : whole) {
      FUZZ_CHECK(w.position > last && w.length > 0 && w.position + w.length <= text.size());
      FUZZ_CHECK(!w.text.isEmpty());
      for (const QChar c : w.text) FUZZ_CHECK(c.isLetter() || c.isMark() || c == u'\'' || c.isSurrogate());
      last = w.position;
    }

    spelling::ScanState state;
    QList<spelling::Word> pieces;
    qsizetype from = 0;
    while (from < text.size()) {
      qsizetype end = text.indexOf(u'\n', from);
      end = end < 0 ? text.size() : end + 1;
      for (spelling::Word w : spelling::checkableWords(QStringView(text).mid(from, end - from), &state)) {
        w.position += from;
        pieces << w;
      }
      from = end;
    }
    // The CONTENT of a description META comes with the piece that ends the tag: in order
    // within each piece.
    std::stable_sort(pieces.begin(), pieces.end(), [](const spelling::Word& a, const spelling::Word& b) {
      return a.position < b.position;
    });
    FUZZ_CHECK(pieces == whole);
  }
  return 0;
}
