#pragma once
// The user's own tools of "dane/usertools.ini": section "HEAD" key "count", then one section
// "USERTOOL<n>" per tool with "name", "program", "shortcut" and "type", and what running one
// means: which arguments the program gets for each kind.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

struct UserTool {
  enum Kind { NoArguments = 0, ActiveDocument = 1, OpenDocuments = 2, ProjectFiles = 3 };
  QString name;
  QString program;
  int shortcut = 0;
  int type = NoArguments;
  bool operator==(const UserTool&) const = default;
};

// The user tools in use, in menu order. The configuration module owns it and builds the
// "&Własne" menu from it.
class UserToolStore : public QObject {
  Q_OBJECT
public:
  explicit UserToolStore(QObject* parent = nullptr) : QObject(parent) {}
  const QList<UserTool>& tools() const { return m_tools; }
  void setTools(const QList<UserTool>& tools) {
    m_tools = tools;
    emit changed();
  }

signals:
  void changed();

private:
  QList<UserTool> m_tools;
};

namespace usertools {

// The captions of the four kinds, in kind order.
QStringList kindNames();

inline constexpr int kMaxEntries = 1000;
// As templates::read.
QList<UserTool> read(const QString& path, QString* problem = nullptr);
// As templates::write: key by key into the existing file, in one save.
bool write(const QString& path, const QList<UserTool>& tools, QString* error);

inline const QString kUnsavedActive =
    QStringLiteral("Nie mogę wykonać operacji, ponieważ aktywny dokument nie jest zapisany.");
inline const QString kSomeUnsaved = QStringLiteral(
    "Niektóre pliki nie są zapisane. Pliki te nie zostaną przekazane jako parametr "
    "uruchamianego programu.");
inline const QString kEmptyProject = QStringLiteral("Projekt nie zawiera plików.");

// What running a tool amounts to. The program is started directly, never through a shell, with
// one argument per path, so paths with spaces or shell characters arrive whole.
struct Run {
  bool start = false;
  QStringList arguments;
  QString message;   // shown when not empty
};

// `activePath` is the active document's path ("nowy dokument" when never saved, empty when no
// document is open); `openPaths` every open document in list order; `projectFiles` the
// project's entries.
Run plan(int kind, const QString& activePath, const QStringList& openPaths,
         const QStringList& projectFiles);

// The program to start: a relative path is taken below the program folder.
QString resolveProgram(const QString& program);

}  // namespace usertools
