#pragma once
// "Drukuj": the active document, or only its selection when there is one, printed through the
// editor control's own printing, without a print dialog: one copy, half-inch margins, plain
// black text, no title, header or footer.
#include <QString>

class EditorOperations;
class Prompter;
class QsciPrinter;

namespace documentprinter {

// The text that goes to paper: the selection when there is one, otherwise the whole text.
QString printedText(const EditorOperations& ops);
// Prints on a printer set up by the caller (the default printer, or a PDF file in tests).
// False with a Polish message when the printer cannot be used.
bool print(const EditorOperations& ops, QsciPrinter& printer, QString* error);
// Prints on the system's default printer; a printer that cannot be reached is reported
// through the prompter.
bool printOnDefaultPrinter(const EditorOperations& ops, Prompter& prompter);

}  // namespace documentprinter
