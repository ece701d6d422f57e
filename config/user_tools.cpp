/*
 * Reads and writes the user tool file in the same numbered-section layout as the templates. plan
 * decides what running a tool means: it maps the tool's kind and the documents at hand to a start
 * flag, an argument list and a message.
 */
#include "config/user_tools.h"

#include <QDir>
#include <QFileInfo>

#include "common/ini_file.h"
#include "common/program_dir.h"

namespace usertools {
namespace {
const QString kHead = QStringLiteral("HEAD");
const QString kNewDocument = QStringLiteral("nowy dokument");
QString sectionName(int n) { return QStringLiteral("USERTOOL%1").arg(n); }
}  // namespace

QStringList kindNames() {
  return {QStringLiteral("Nie podawaj"), QStringLiteral("Aktywny dokument"),
          QStringLiteral("Otwarte dokumenty"), QStringLiteral("Pliki projektu")};
}

QList<UserTool> read(const QString& path, QString* problem) {
  const IniFile ini(path);
  QList<UserTool> out;
  if (problem) *problem = ini.errorString();
  // Sections 1 to count are read in order. A missing shortcut or type reads as 0, so such a tool
  // is started without arguments.
  const int count = ini.readCount(kHead, QStringLiteral("count"), kMaxEntries, problem);
  for (int n = 1; n <= count; ++n) {
    const QString s = sectionName(n);
    UserTool t;
    t.name = ini.readString(s, QStringLiteral("name"));
    t.program = ini.readString(s, QStringLiteral("program"));
    t.shortcut = ini.readInteger(s, QStringLiteral("shortcut"), 0);
    t.type = ini.readInteger(s, QStringLiteral("type"), 0);
    out << t;
  }
  return out;
}

bool write(const QString& path, const QList<UserTool>& tools, QString* error) {
  IniFile ini(path);
  // One save for all the keys: a failure leaves the file as it was, never half-written.
  ini.beginUpdate();
  bool ok = ini.writeInteger(kHead, QStringLiteral("count"), int(tools.size()));
  // The loop stops at the first failed write. Tool n-1 goes to section USERTOOLn.
  for (int n = 1; ok && n <= tools.size(); ++n) {
    const UserTool& t = tools[n - 1];
    const QString s = sectionName(n);
    ok = ini.writeString(s, QStringLiteral("name"), t.name) &&
         ini.writeString(s, QStringLiteral("program"), t.program) &&
         ini.writeInteger(s, QStringLiteral("shortcut"), t.shortcut) &&
         ini.writeInteger(s, QStringLiteral("type"), t.type);
  }
  // endUpdate is the left operand, so the update is closed even after a failed write.
  ok = ini.endUpdate() && ok;
  if (!ok && error) *error = ini.errorString();
  return ok;
}

Run plan(int kind, const QString& activePath, const QStringList& openPaths,
         const QStringList& projectFiles) {
  Run run;
  switch (kind) {
    case UserTool::ActiveDocument:
      // An empty path means no document is open, and "nowy dokument" means one that was never
      // saved. In either case nothing starts.
      if (activePath.isEmpty() || activePath == kNewDocument) {
        run.message = kUnsavedActive;
        return run;
      }
      run.arguments << activePath;
      break;
    case UserTool::OpenDocuments:
      // Unsaved documents are left out, but the tool still starts. For example, ["a.html", "nowy
      // dokument", "b.css"] gives the arguments a.html and b.css plus kSomeUnsaved. With no
      // documents open, the tool starts without arguments.
      for (const QString& path : openPaths) {
        if (path == kNewDocument) run.message = kSomeUnsaved;
        else run.arguments << path;
      }
      break;
    case UserTool::ProjectFiles:
      if (projectFiles.isEmpty()) {
        run.message = kEmptyProject;
        return run;
      }
      run.arguments = projectFiles;
      break;
    // Kind 0 and any unknown number start the program without arguments.
    default:
      break;
  }
  run.start = true;
  return run;
}

QString resolveProgram(const QString& program) {
  const QString trimmed = program.trimmed();
  // An empty result tells the caller there is nothing to start, and an absolute path is used as it
  // stands. A relative one such as "tools/x" becomes that path below the program folder.
  if (trimmed.isEmpty() || QDir::isAbsolutePath(trimmed)) return trimmed;
  return programdir::file(trimmed);
}

}  // namespace usertools
