#pragma once
// "Sprawdź stronę kodową": what a page says about its code page and what its bytes say.
//  - the declaration: the charset= of the first META element that has one;
//  - the bytes: Windows-1250 and ISO-8859-2 place only six Polish letters differently
//    (Ą Ś Ź ą ś ź), so the bytes each of them alone uses for those letters are counted;
//  - the trap: a byte of the other set already in the page (± ¶ ¦ ˇ ¬ Ľ in a Windows-1250 page;
//    Ľ š and four control bytes in an ISO-8859-2 page) becomes one of those six letters after
//    either conversion, so the letters such a conversion would change are listed by line.
// Lines count from 1; CR LF, a lone CR and a lone LF each end a line, as in the editor.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "project/code_page.h"

namespace codepage {

// Utf8 only as what the bytes of a UTF-8 page say (a declaration of UTF-8 stays Unknown here:
// the letter conversions do not apply to it).
enum class CodePage { Unknown, Windows1250, Iso8859_2, Utf8 };

// "windows-1250", "cp1250", "x-cp1250" -> Windows1250; "iso-8859-2", "iso8859-2", "latin2",
// "l2" -> Iso8859_2; any other name -> Unknown. Letter case and spaces around do not count.
CodePage codePageOfCharset(const QString& name);
// "Windows-1250", "ISO-8859-2", "UTF-8"; "" for Unknown.
QString codePageName(CodePage page);

struct Finding {
  int line = 0;  // from 1; 0 when the finding concerns the whole file (it could not be read)
  QString text;
  bool operator==(const Finding&) const = default;
};

struct PageCheck {
  QString declared;          // the charset= value as written; empty when none
  int declaredLine = 0;
  CodePage declaredPage = CodePage::Unknown;
  qsizetype windowsLetters = 0;  // bytes A5 8C 8F B9 9C 9F
  qsizetype isoLetters = 0;      // bytes A1 A6 AC B1 B6 BC
  // From the bytes: Windows-1250 when any of its letter bytes occurs, else ISO-8859-2 when
  // any of its letter bytes does, else Unknown.
  CodePage bytesPage = CodePage::Unknown;
  // What the page is taken to be in: its declaration, else its bytes, else Windows-1250 (the
  // editor's own code page).
  CodePage assumed = CodePage::Windows1250;
  int trapLines = 0;  // lines with letters a conversion would change
  QList<Finding> findings;
};

// A page whose bytes are UTF-8 (valid, with multi-byte sequences) is reported as such, with
// its declaration when that names another code page; the letter counts and the trap concern
// single-byte pages only. A page that declares UTF-8 over other bytes is flagged.
PageCheck checkPage(const QByteArray& bytes);

// Whether the page is in the code page the mode converts to already (by its bytes, or by its
// declaration when its bytes do not tell).
bool alreadyIn(const PageCheck& check, Mode mode);
CodePage targetOf(Mode mode);

// The check of one file on disk; a file that cannot be read gives one finding, line 0, with
// the reason.
struct FileCheck {
  QString path;
  bool readable = false;
  PageCheck check;
};
FileCheck checkFile(const QString& path);
// The pages of a project in order (entries that isPageEntry() accepts); a missing page gives
// a finding "Plik nie istnieje".
QList<FileCheck> checkProject(const QStringList& entries);

// Before a project conversion, one line per page that needs a look: in the target code page
// already ("a.htm: już w ISO-8859-2"), or holding signs that either conversion turns into
// letters ("b.htm: konwersja zamieni znaki w 2 liniach na litery ą ś ź Ą Ś Ź"); empty when
// every page is fine.
QStringList conversionWarnings(const QList<FileCheck>& checks, Mode mode);
// The question asked then.
QString conversionQuestion(const QStringList& warnings, Mode mode);

}  // namespace codepage
