#pragma once
// Converting a page file between Windows-1250, ISO-8859-2 and UTF-8 through Unicode, as
// `vorna-cli utf8` does and as `iso`/`cp1250` do for a UTF-8 page. Unlike the exchange of
// Polish letters (project/code_page.h) every character keeps its meaning; one the new code page
// lacks becomes an HTML numeric reference ("&#8364;"). Line ends stay as they are, a UTF-8 BOM
// goes (it has no place in a single-byte page, and a page converted to UTF-8 gets none), and a
// declaration of the old code page names the new one.
#include <QByteArray>
#include <QString>

#include "common/code_pages.h"

class Prompter;

namespace codepage {

struct PageConversion {
  QByteArray bytes;
  qsizetype references = 0;       // characters written as references
  bool declarationChanged = false;
};
PageConversion convertPage(const QByteArray& bytes, const codepages::TextFormat& from,
                           codepages::CodePage to);

struct PageFileResult {
  bool ok = false;
  bool changed = false;    // false when the file already was in the code page
  codepages::CodePage from = codepages::CodePage::Windows1250;
  qsizetype references = 0;
  QString message;         // the Polish reason when !ok
};
// Reads the file, finds its code page (codepages::detect, Windows-1250 by default), and writes
// it converted in its place (atomically) unless it already is in `to`.
PageFileResult convertPageFile(const QString& path, codepages::CodePage to);
// The project conversion to UTF-8, as convertProject: every page entry in order, a missing file
// reported and skipped, a failure ending the loop with its message, "Już skonwertowałem" after
// the last entry when nothing failed. True when every existing page was converted.
bool convertProjectToUtf8(const QStringList& entries, Prompter& prompter);
// Whether a file is a UTF-8 page by the rule of opening it.
bool isUtf8Page(const QString& path);

}  // namespace codepage
