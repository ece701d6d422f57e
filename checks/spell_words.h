#pragma once
// The words of a page whose spelling is checked: the text between tags, and the values of the
// ALT, TITLE, VALUE and PLACEHOLDER attributes and of CONTENT in the description META. Tag
// names, other attributes, comments, scripts and style sheets are never checked.
//
// A word is a run of letters (an apostrophe between letters belongs to it). Character references
// of letters ("kr&oacute;tki", "&#243;") are read as the letter; other references separate words.
// Skipped: words with digits, words in capitals (abbreviations), words with a reference the
// scanner does not know, and whole runs that look like addresses or file names ("a.gif",
// "http://...", "ktos@example.com").
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

namespace spelling {

struct Word {
  qsizetype position = 0;  // where the word starts in the scanned text
  qsizetype length = 0;    // its length there (a reference counts as written)
  QString text;            // the word itself, references read
  bool operator==(const Word&) const = default;
};

// Where a scan stands between two pieces of a page, so a page can be scanned a range of lines at
// a time.
struct ScanState {
  enum Mode { Text, Comment, Raw, TagName, InTag, BeforeValue, Quoted, Unquoted };
  Mode mode = Text;
  QString rawEnd;     // in Raw: the element whose end tag ends it ("script", "style")
  QString tag;        // in a tag: its name in lower case
  bool endTag = false;
  QString attribute;  // the attribute whose value is read, in lower case
  QChar quote;
  QString name;                // the NAME value of a META, as far as it is read
  bool description = false;    // a META with NAME="description"
  QList<Word> pendingContent;  // CONTENT of a META, kept until the tag shows what it is
};

// The checkable words of `text`, in order of their positions. `state` (optional) gives the state at the start of the
// text and receives the state at its end. The CONTENT of a description META that began in an
// earlier piece comes with a negative position (counted from this piece's start).
QList<Word> checkableWords(QStringView text, ScanState* state = nullptr);

// Where the SCRIPT or STYLE element that is still open at the end of `before` starts (its "<"),
// or -1 when the end of `before` is outside both. Bytes of UTF-8 or a single-byte code page.
qsizetype openRawElement(QByteArrayView before);

// The language a page declares in its HTML tag (<html lang="en-GB"> gives "en-GB"); empty when
// the start of the page given declares none.
QString pageLanguage(QStringView head);

}  // namespace spelling
