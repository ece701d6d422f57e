#pragma once
// "Importuj RTF": a rich-text file (or any plain text file) becomes a new HTML document.
//
// RtfToHtml is a small one-pass converter for the layout simple rich-text editors write (font
// table, colour table, "\deflang", body): bold, italic, underline, font, size, colour,
// alignment and bullets become P, B, I, U, FONT, UL and LI. Files of today's word processors
// import as their text too: destination groups (style sheet, document information, list
// tables, pictures, headers, footnotes ...) give no text, the font table ends with its group,
// and "\uN" gives its letter with the "\ucN" fallback characters after it skipped.
// A font or colour index beyond its list, or the empty first entry of a colour table (the
// automatic colour), gives an empty FACE or COLOR attribute.
// Linear in the size of the text.
#include <QByteArray>
#include <QString>

namespace rtf {

// Windows-1250 bytes in, Windows-1250 bytes out (line breaks CR LF).
QByteArray RtfToHtml(const QByteArray& rtf);

// The lines of a rich-text file joined with nothing between, as the command reads it; a line
// that ends inside a control word is joined with a space, since the line break ended the word.
QByteArray joinLines(const QByteArray& file);

// Whether the command treats a file as rich text: extension ".rtf" in any letter case.
bool isRtfPath(const QString& path);

// The document text the command opens for a file of these bytes: Windows-1250, every line
// ended by CR LF. Rich text: the converter's output with its first line replaced by
// "<HTML><BODY>" and "</BODY></HTML>" appended; other files: every line followed by "<BR>"
// between the two.
QByteArray importDocument(const QString& path, const QByteArray& fileBytes);

// The command's work once a file is chosen: the document text to open and the message to show
// after it ("Skończyłem!" for rich text, kTextDone for other files). A file that cannot be read
// gives `error` and no document.
struct Import {
  bool ok = false;
  QByteArray text;   // Windows-1250, CR LF
  QString message;
  QString error;
};
Import importFile(const QString& path);

inline const QString kRtfDone = QStringLiteral("Skończyłem!");
inline const QString kTextDone = QStringLiteral(
    "Operacja zakończona.\r\rImport obsługuje tylko pliki o rozszerzeniu \"RTF\", inne "
    "traktuje jako pliki tekstowe.\rJeżeli plik który chcesz importować jest tego typu, ale ma "
    "inne rozszerzenie - zmień je.");

}  // namespace rtf
