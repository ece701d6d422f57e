/*
 * Runs the command-line mode. The arguments are parsed into a Request, then the description is
 * found and read and loaded into an AppletSession the way the window would load it. The given
 * values and include flags are applied, and the code built from that session is returned together
 * with messages and an exit code. failure formats each error, and usage errors get a line pointing
 * to the help. Nothing is printed here: the caller writes out and err.
 */
#include "ostrel/batch_mode.h"

#include <QFileInfo>

#include "ostrel/applet_code.h"
#include "ostrel/applet_description.h"
#include "ostrel/applet_session.h"
#include "common/program_dir.h"
#include "common/text_file.h"

namespace ostrel {

namespace {

// Code 3, for output that cannot be written, is set by the caller.
enum ExitCode { kOk = 0, kUnreadable = 1, kUsage = 2 };

BatchResult failure(int code, const QString& message) {
  BatchResult r;
  r.exitCode = code;
  r.err = message + QLatin1Char('\n');
  if (code == kUsage) r.err += QStringLiteral("Pomoc: ostrel --help\n");
  return r;
}

// Lookup order: the name as given, then "aplety/" + name, then "aplety/" + name + ".apl". For
// "--code zegar" with aplety/zegar a folder and aplety/zegar.apl a file, the second candidate is
// skipped as a folder and the third is found. A folder that exists at the given path is returned
// so the reader reports it; otherwise an empty result means no such file.
QString findDescription(const QString& name) {
  // Anything but a folder counts as found (the reader says why a pipe cannot be read): the
  // applet's own folder in "aplety" often bears the description's name.
  const auto found = [](const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
  };
  if (found(name)) return name;
  const QStringList candidates = {name, name + QStringLiteral(".apl")};
  for (const QString& c : candidates) {
    const QString path = programdir::file(QStringLiteral("aplety/") + c);
    if (found(path)) return path;
  }
  // A folder given by its path is named as one.
  return QFileInfo::exists(name) ? name : QString();
}

struct Request {
  QString description;
  QList<QPair<QString, QString>> values;
  QList<QPair<QString, bool>> includes;  // name, include
  bool page = false;
};

}  // namespace

QString batchHelpText() {
  return QStringLiteral(
      "Użycie:\n"
      "  ostrel                 okno programu\n"
      "  ostrel --code NAZWA.apl [--param NAZWA=WARTOŚĆ ...] [--include NAZWA]\n"
      "         [--exclude NAZWA] [--page]\n"
      "  ostrel --help          ten opis\n"
      "\n"
      "--code NAZWA.apl       wypisuje kod apletu opisanego w pliku NAZWA.apl (ścieżka do\n"
      "                       pliku albo nazwa pliku w katalogu \"aplety\") na standardowe\n"
      "                       wyjście, bez otwierania okna\n"
      "--param NAZWA=WARTOŚĆ  wartość parametru NAZWA; parametry bez podanej wartości\n"
      "                       dostają wartość domyślną z opisu apletu\n"
      "--include NAZWA        uwzględnia w kodzie parametr nieobowiązkowy NAZWA\n"
      "--exclude NAZWA        pomija w kodzie parametr nieobowiązkowy NAZWA\n"
      "--page                 buduje całą stronę (<HTML> i <BODY> wokół apletu)\n"
      "\n"
      "Atrybuty apletu są takie, jakie proponuje jego opis. Opcje mogą się powtarzać.\n"
      "Kod jest wypisywany w UTF-8, każdy wiersz kończy się znakami CR LF.\n"
      "Kod wyjścia: 0 gdy kod został wypisany, 1 gdy opisu apletu nie można odczytać,\n"
      "2 przy błędnym wywołaniu, 3 gdy kodu nie można wypisać (np. pełny dysk).\n");
}

// Any argument starting with "--", even an unknown one, selects batch mode, so it ends as a usage
// error instead of opening the window.
bool isBatchInvocation(const QStringList& arguments) {
  for (const QString& a : arguments)
    if (a.startsWith(QLatin1String("--")) || a == QLatin1String("-h")) return true;
  return false;
}

BatchResult runBatch(const QStringList& arguments) {
  Request req;
  bool haveCode = false;
  for (int i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    // Help returns at once; arguments after it are not checked.
    if (a == QLatin1String("--help") || a == QLatin1String("-h"))
      return BatchResult{kOk, batchHelpText(), {}};
    if (a == QLatin1String("--page")) {
      req.page = true;
      continue;
    }
    const bool takesValue = a == QLatin1String("--code") || a == QLatin1String("--param") ||
                            a == QLatin1String("--include") || a == QLatin1String("--exclude");
    if (!takesValue)
      return failure(kUsage, QStringLiteral("Nieznana opcja „%1”.").arg(a));
    // The next argument is taken as the value even if it starts with "--": "--param --page" fails
    // as a malformed parameter.
    if (i + 1 >= arguments.size())
      return failure(kUsage, QStringLiteral("Po opcji %1 brakuje wartości.").arg(a));
    const QString v = arguments[++i];
    if (a == QLatin1String("--code")) {
      if (haveCode)
        return failure(kUsage, QStringLiteral("Opcję --code można podać tylko raz."));
      req.description = v;
      haveCode = true;
    } else if (a == QLatin1String("--param")) {
      // eq <= 0 rejects both a missing '=' and an empty name. Only the first '=' splits, so
      // "a=b=c" gives name "a" and value "b=c", and "a=" gives an empty value.
      const int eq = v.indexOf(QLatin1Char('='));
      if (eq <= 0)
        return failure(kUsage,
                       QStringLiteral("Parametr „%1” należy podać jako NAZWA=WARTOŚĆ.").arg(v));
      req.values << qMakePair(v.left(eq), v.mid(eq + 1));
    } else {
      // Kept in order, so a later --include or --exclude of the same name overrides an earlier
      // one.
      req.includes << qMakePair(v, a == QLatin1String("--include"));
    }
  }
  if (!haveCode) return failure(kUsage, QStringLiteral("Brak opcji --code NAZWA.apl."));

  const QString path = findDescription(req.description);
  if (path.isEmpty())
    return failure(kUnreadable,
                   QStringLiteral("Nie można odczytać opisu apletu „%1”: nie ma takiego pliku.")
                       .arg(req.description));
  // A file that exists but cannot be read exits with 1 before any parsing.
  if (const QString reason = textfile::unreadableReason(path); !reason.isEmpty())
    return failure(kUnreadable,
                   QStringLiteral("Nie można odczytać opisu apletu „%1”: %2.").arg(path, reason));

  const AppletDescription description = readAppletDescription(path);
  if (!description.readError.isEmpty()) return failure(kUnreadable, description.readError);
  AppletSession session;
  // load resets values and flags to the description's defaults, so it must come before the page
  // flag and the user's values.
  session.load(description);
  session.setAddHtml(req.page);

  // An unknown parameter name is a usage error (2), not an unreadable description; for repeated
  // names the last value wins.
  for (const auto& [name, value] : req.values) {
    const int index = session.indexOfParam(name);
    if (index < 0)
      return failure(kUsage, QStringLiteral("Aplet nie ma parametru „%1”.").arg(name));
    session.setValue(index, value);
  }
  for (const auto& [name, include] : req.includes) {
    const int index = session.indexOfParam(name);
    if (index < 0)
      return failure(kUsage, QStringLiteral("Aplet nie ma parametru „%1”.").arg(name));
    // Excluding a required parameter is refused; including one is accepted and only sets its flag.
    if (!include && description.params[index].required == QLatin1String("t"))
      return failure(kUsage,
                     QStringLiteral("Parametr „%1” jest wymagany i nie można go pominąć.").arg(name));
    session.setChecked(index, include);
  }

  BatchResult result;
  // The attributes stay as the description proposes them, since load ticked them and nothing here
  // changes them.
  result.out = buildAppletCode(session);
  // Problems in the description go to standard error, but the exit code stays 0.
  for (const QString& p : description.problems) result.err += p + QLatin1Char('\n');
  return result;
}

}  // namespace ostrel
