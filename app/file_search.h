#pragma once
// Searching and replacing in many files ("Znajdź w plikach", "Zamień w plikach", vorna-cli grep).
//
// Every file is read in the code page the program opens it in (codepages::detect over its bytes
// with the configured default). A plain text is encoded into that code page and looked for in
// the file's bytes; only a regular expression, or a text compared without regard to case that
// holds letters beyond a-z, decodes the file (once) and searches the characters.
//
// Lines are split at CR LF, lone CR and lone LF; a match never spans a line break. Matches of
// one line do not overlap and go from left to right. Whole words: the characters just before
// and after a match are no letters, digits or '_'. Letter case is folded as Unicode folds it,
// so "ŻABA" finds "żaba" when case does not matter.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

#include "common/code_pages.h"

namespace filesearch {

struct Query {
  QString pattern;
  bool matchCase = false;
  bool wholeWords = false;
  bool regularExpression = false;
};

// Why a query cannot be searched for (an empty text, a line break in it, a regular expression
// that does not compile); empty when it can. Polish.
QString queryError(const Query& query);

struct Match {
  int line = 0;          // from 1
  int column = 0;        // from 1, in characters (code points) of the decoded line
  QString lineText;      // the decoded line, without its line end
  int start = 0;         // where the match starts in lineText (UTF-16 units)
  int length = 0;        // its length in lineText (UTF-16 units)
  qsizetype byteStart = 0;   // the match in the bytes searched
  qsizetype byteLength = 0;
};

// A query made ready for searching; it may be shared by threads.
class Matcher {
public:
  explicit Matcher(const Query& query);
  bool valid() const { return m_error.isEmpty(); }
  const QString& error() const { return m_error; }
  const Query& query() const { return m_query; }

  // Calls `found` for every match in the bytes (a file's bytes without its UTF-8 BOM) in the
  // given code page, in order, until it returns false or `cancel` is set.
  using Visitor = std::function<bool(const Match&)>;
  void search(QByteArrayView bytes, codepages::CodePage page, const Visitor& found,
              const std::atomic<bool>* cancel = nullptr) const;
  QList<Match> matches(QByteArrayView bytes, codepages::CodePage page) const;

  // The text that replaces one match: `replacement` itself, or for a regular expression with
  // \0 to \9 standing for the groups of the match (\\ for a backslash).
  QString replacementFor(const Match& match, const QString& replacement) const;

private:
  struct Encoded;
  bool decodes(codepages::CodePage page) const;
  void searchBytes(QByteArrayView bytes, codepages::CodePage page, const Visitor& found,
                   const std::atomic<bool>* cancel) const;
  void searchText(QByteArrayView bytes, codepages::CodePage page, const Visitor& found,
                  const std::atomic<bool>* cancel) const;

  Query m_query;
  QString m_error;
  QRegularExpression m_regex;  // for the decoded path
  bool m_foldsBeyondAscii = false;
  QByteArray m_utf8;           // the pattern in UTF-8
  QByteArray m_windows1250;    // the pattern in each single-byte code page; empty when the
  QByteArray m_iso88592;       //   code page lacks one of its characters
};

// A file read for searching: its bytes and the code page it opens in.
struct FileText {
  bool ok = false;
  QString error;              // Polish, naming the file, when !ok
  bool binary = false;        // a NUL byte near the start: not a text file, not searched
  QByteArray bytes;           // the whole file
  codepages::TextFormat format;
  qsizetype textStart = 0;    // after a UTF-8 BOM
  QByteArrayView text() const { return QByteArrayView(bytes).sliced(textStart); }
};
FileText readFile(const QString& path, codepages::CodePage fallback);

struct FileResult {
  QString path;
  codepages::CodePage codePage = codepages::CodePage::Windows1250;
  QList<Match> matches;
  QString error;  // the file could not be read
  bool openDocument = false;  // searched in an open document's text, not in the file
  bool cut = false;           // the limit of matches ended the search in this file
};

// Where to look.
struct Scope {
  QString folder;
  bool subfolders = true;
  QStringList masks;   // "*.htm" and the like; empty: every file
};
inline const QString kDefaultMask = QStringLiteral("*.htm;*.html;*.shtml;*.css;*.js;*.txt");
// "*.htm; *.css" -> {"*.htm", "*.css"}.
QStringList splitMask(const QString& mask);
// Whether a file name answers one of the masks (letter case does not matter, as file names on
// the pages' home system).
bool matchesMask(const QString& fileName, const QStringList& masks);
// The files of a folder that answer the masks, sorted by path; symbolic links met below the
// folder are not followed.
QStringList listFiles(const Scope& scope);

// Searches the files on up to `threads` threads (0: as many as the machine has cores) and
// hands the results to `deliver` in the order of `files`, on one of the searching threads and
// never two at once. Files whose results `openText` gives (an open document: its bytes and code
// page) are searched in those instead of on disk. Stops early when `cancel` is set.
struct OpenText {
  QByteArray bytes;
  codepages::CodePage codePage = codepages::CodePage::Utf8;
};
using OpenTextLookup = std::function<const OpenText*(const QString& path)>;
// With `limit` >= 0 no more than that many matches are collected in all; a file cut short by it
// is delivered with `cut` set, and no file after it is searched.
void searchFiles(const QStringList& files, const Matcher& matcher, codepages::CodePage fallback,
                 const std::function<void(FileResult&&)>& deliver,
                 const std::atomic<bool>* cancel = nullptr, int threads = 0,
                 const OpenTextLookup& openText = {}, qsizetype limit = -1);

// One line as replacing changes it.
struct LineChange {
  int line = 0;
  QString before;
  QString after;
};

// The bytes after every match is replaced (bytes outside the matches stay exactly as they
// were), with the changed lines. Fails, naming no file, when the code page lacks a character
// of a replacement.
struct Replaced {
  bool ok = true;
  QString error;
  QByteArray bytes;
  int count = 0;
  QList<LineChange> lines;
};
Replaced replaceAll(const Matcher& matcher, QByteArrayView bytes, codepages::CodePage page,
                    const QString& replacement);

// The bytes of a text in a code page; nothing when the code page lacks one of its characters.
std::optional<QByteArray> encode(const QString& text, codepages::CodePage page);

}  // namespace filesearch
