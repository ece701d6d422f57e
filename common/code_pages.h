#pragma once
// The code page and the line ends of a page file, and how they are found when it is opened:
// a UTF-8 byte-order mark; the page's own declaration in its first 1024 bytes; bytes that are
// valid UTF-8 with at least one multi-byte sequence; otherwise the configured default. No reading
// is lossy: a declaration of UTF-8 over bytes that are not UTF-8 opens in the single-byte default.
//
// Inside an editor every page is UTF-8 with CR LF line ends; the functions here turn a file's
// bytes into that form and back.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

#include "common/single_byte.h"

namespace codepages {

enum class CodePage { Windows1250, Iso8859_2, Utf8 };
enum class LineEnd { CrLf, Lf, Cr };

struct TextFormat {
  CodePage codePage = CodePage::Windows1250;
  bool bom = false;  // UTF-8 only: the file starts with EF BB BF
  LineEnd lineEnd = LineEnd::CrLf;
  bool operator==(const TextFormat&) const = default;
};

inline constexpr qsizetype kDeclarationBytes = 1024;
inline const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// "Windows-1250", "ISO-8859-2", "UTF-8".
QString name(CodePage page);
// The status bar's words: "UTF-8 z BOM" for UTF-8 with a byte-order mark, name() otherwise.
QString describe(const TextFormat& format);
// "CR LF", "LF", "CR".
QString lineEndName(LineEnd end);
// The label a declaration uses: "windows-1250", "iso-8859-2", "utf-8".
QByteArray label(CodePage page);

// windows-1250/cp1250, iso-8859-2/latin2, utf-8/utf8 (and the usual spellings of these), in any
// letter case; nothing for any other label.
std::optional<CodePage> fromLabel(QByteArrayView label);

// The code page a page declares in its first kDeclarationBytes bytes: <meta charset=…>,
// <meta http-equiv="Content-Type" content="…; charset=…">, <?xml … encoding=…?>.
struct Declaration {
  qsizetype start = -1;  // where the label starts in the bytes; -1 when none is found
  QByteArray label;      // as written
  bool found() const { return start >= 0; }
};
Declaration findDeclaration(QByteArrayView bytes);

// UTF-8 validity over a file read in pieces: feed every piece in order, then finish().
class Utf8Check {
public:
  void feed(QByteArrayView piece);
  void finish();
  bool valid() const { return m_valid; }
  bool multiByte() const { return m_multiByte; }

private:
  bool m_valid = true;
  bool m_multiByte = false;
  int m_pending = 0;        // continuation bytes still expected
  char32_t m_code = 0;      // the code point being read
  int m_length = 0;         // its sequence length
};

struct Detection {
  TextFormat format;
  // The page declares a code page its bytes cannot be read in (UTF-8 over bytes that are not).
  bool declarationDisagrees = false;
  QByteArray declaredLabel;  // as written in the page; empty when there is none
};
// `head` is the start of the file (at least kDeclarationBytes bytes when it has them), `utf8`
// the check over all of it; `fallback` is the configured default code page.
Detection detect(QByteArrayView head, const Utf8Check& utf8, CodePage fallback);
Detection detect(QByteArrayView whole, CodePage fallback);

// The first line end of the bytes; CR LF when there is none.
LineEnd firstLineEnd(QByteArrayView bytes);

// File bytes in a single-byte code page or UTF-8 (without its BOM) to the editor's form: UTF-8
// with every line break (CR LF, lone CR, lone LF) as CR LF. A file read in pieces must not end a
// piece between a CR and an LF.
QByteArray toEditor(QByteArrayView bytes, CodePage page);
// The editor's UTF-8 text (CR LF line ends) to file bytes with the given line ends. Characters a
// single-byte code page lacks become '?' or, with `references`, "&#8364;" and the like.
QByteArray fromEditor(const char* data, qsizetype size, const TextFormat& format,
                      bool references = false);
// The characters of the editor's text that the code page lacks (none for UTF-8).
Unencodable findUnencodable(const char* data, qsizetype size, CodePage page);

const SingleByteCodePage* singleByte(CodePage page);  // nullptr for UTF-8

}  // namespace codepages
