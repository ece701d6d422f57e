#pragma once
// The project: an ordered list of paths (pages, pictures, sounds, any file), duplicates allowed,
// nothing checked on adding. Saved as a ".kpr" file: one entry per line, each line ended by
// CR LF, Windows-1250, nothing else. What kind an entry is follows from its name when needed.
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>

class Prompter;
struct FileDialogRequest;

class Project : public QObject {
  Q_OBJECT
public:
  explicit Project(QObject* parent = nullptr) : QObject(parent) {}

  const QStringList& entries() const { return m_entries; }
  int count() const { return int(m_entries.size()); }
  bool isEmpty() const { return m_entries.isEmpty(); }

  void setEntries(const QStringList& entries);
  void append(const QString& path);
  // Removes the entry at `row`; a row outside the list removes nothing.
  void removeAt(int row);
  void clear() { setEntries({}); }

  // The whole list as one text, entries joined by CR LF, and back (the automation interface).
  QString text() const;
  void setText(const QString& text);

  // What a user tool of kind 3 gets: every entry, in order.
  QStringList userToolFiles() const { return m_entries; }

signals:
  void changed();

private:
  QStringList m_entries;
};

namespace projectfile {

inline const QString kDefaultSuffix = QStringLiteral("kpr");
inline const QString kNewQuestion =
    QStringLiteral("Czy na pewno chcesz opuścić ten projekt \r\nbez zapisania go?");
inline const QString kCannotRemove = QStringLiteral("Nie mogę");

struct ReadResult {
  bool ok = false;
  QStringList entries;
  QString error;
};
// The lines of a project file (CR LF, CR or LF); an empty line is an empty entry.
ReadResult read(const QString& path);
// Every entry followed by CR LF, written whole or not at all. A path that Windows-1250 cannot
// hold is refused with a message instead of being saved as question marks.
bool write(const QString& path, const QStringList& entries, QString* error);

}  // namespace projectfile

namespace projectops {

// The add buttons of the "Projekt" tab and the filter each preselects in the shared open dialog.
enum class AddKind { Page, Picture, Sound, AnyFile };
FileDialogRequest addDialog(AddKind kind);
FileDialogRequest openProjectDialog();
FileDialogRequest saveProjectDialog();

// Adding from the editor's or the open-documents list's menu: the path to append, or nothing
// for a never-saved document ("nowy dokument") or no document at all.
std::optional<QString> addableDocumentPath(const QString& documentPath);

// "Wczytaj stronę do edytora" and a double click: the entry at the selected row, if any.
std::optional<QString> entryToOpen(const QStringList& entries, int selectedRow);
// "Wczytaj wszystkie strony": the page entries in list order (last three letters "HTM" or
// last four "HTML", any case).
QStringList pagesToOpen(const QStringList& entries);

// "Umieść w jednym katalogu" without its dialogs: copies every entry byte for byte into the
// folder under its file name, in list order, replacing files of that name; a later entry of the
// same name wins. An entry that already is the target file is left as it is. Stops at the
// first file that cannot be read or written, with the reason; the files copied before stay.
struct GatherResult {
  bool ok = true;
  int copied = 0;     // entries handled (copied or already in place) before a failure
  QString error;
};
GatherResult gatherIntoFolder(const QStringList& entries, const QString& folder);
// One entry of it: "" when copied (or already in place), else the message. A copy that sees
// `stop` turn true between two blocks is dropped whole (no file, no temporary file) and sets
// `stopped`.
QString gatherOne(const QString& entry, const QString& folder,
                  const std::atomic<bool>* stop = nullptr, bool* stopped = nullptr);

inline const QString kGatherDone = QStringLiteral("Skończyłem kopiować pliki");
inline const QString kChooseFolderTitle = QStringLiteral("Wybierz katalog");
// The whole command: the folder dialog, the copies and "Skończyłem kopiować pliki" (also after
// a cancelled dialog or for an empty project); on a failure its message and nothing more.
bool gatherCommand(const QStringList& entries, Prompter& prompter, const QString& startFolder = {});

}  // namespace projectops
