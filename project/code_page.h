#pragma once
// Exchange of the six Polish letters that Windows-1250 and ISO-8859-2 place differently
// (Ą Ś Ź ą ś ź). Every other byte passes unchanged and each byte is converted once; nothing
// guesses the code page a text is in, so converting twice in one direction changes bytes that
// stand for other characters (± ¶ ¦ become ą ś Ś on the way to Windows-1250).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>

class EditorOperations;
class Prompter;

namespace codepage {

enum class Mode { ToIso, ToWindows };

// "i" -> ToIso, "w" -> ToWindows (the one-letter names passed where a mode is chosen).
std::optional<Mode> modeFromLetter(const QString& letter);

// In place over raw bytes.
void convertBytes(char* data, std::size_t size, Mode mode);
QByteArray convertBytes(QByteArray bytes, Mode mode);

// Over text decoded from Windows-1250 (one character per byte): the same exchange on the
// characters those bytes decode to. Same length; characters outside the code page stay.
QString ConvertTextToIso(const QString& text);
QString ConvertTextToWindows(const QString& text);
QString convertText(const QString& text, Mode mode);

// The document command: converts the editor's whole text and selects the same characters
// again (the conversion keeps every position). Not an undo step, as any whole-text replacement.
void convertDocument(EditorOperations& editor, Mode mode);

inline const QString kFileDone = QStringLiteral("Już skonwertwałem");
inline const QString kProjectDone = QStringLiteral("Już skonwertowałem");
inline const QString kCloseProblem = QStringLiteral("Miałem problem ze skonwertowaniem pliku: ");

struct FileResult {
  enum Status { Done, Failed, CloseFailed };
  Status status = Done;
  QString message;   // the Polish reason when not Done
  bool ok() const { return status == Done; }
};

// Rewrites the file with the table of the mode. The converted bytes go, in large blocks, into a
// temporary file beside it that replaces the file only when complete, keeping its permissions:
// a failure leaves the old file whole. A file with other names (hard links) is written over in
// place from the complete copy instead, so that every name sees the converted bytes. A failure while opening, reading or writing gives the
// reason ("Nie mogę ..."); a failure of the final replacement gives kCloseProblem + path.
FileResult convertFile(Mode mode, const QString& path);

// ConvertFileCodePage: convertFile with its messages shown through the prompter; with `report`
// set, "Już skonwertwałem" after a success. True on success.
bool ConvertFileCodePage(Mode mode, const QString& path, bool report, Prompter& prompter);

// Whether a project entry is a page for conversion and "open all pages": its last three
// letters are "HTM" or its last four "HTML", without regard to case (so .shtml qualifies).
bool isPageEntry(const QString& entry);

// "Plik " + path + "nie istnieje!"
QString missingFileMessage(const QString& path);

// The project conversion at once, without the question (the steps of sitework's job): every
// page entry in order; a missing file is reported and skipped; a file that fails ends the loop
// with its message. "Już skonwertowałem" after the last entry when nothing failed. True when
// every existing page was converted.
bool convertProject(const QStringList& entries, Mode mode, Prompter& prompter);

}  // namespace codepage
