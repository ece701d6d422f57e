/*
 * Turns the text a dynamic loader reports for a failed plug-in load into a short Polish
 * explanation. reason() checks the text against known loader phrases in a fixed order and returns
 * the first match, falling back to a general reason. message() puts that reason after the plug-in
 * path, written with native separators.
 */
#include "automation/plugin_load_error.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace pluginload {
namespace {

// The loader names the missing piece after a fixed phrase: "undefined symbol: NAME",
// "NAME: cannot open shared object file: ...".
QString after(const QString& text, const QString& phrase) {
  // Only the first occurrence of the phrase counts; if it is absent the result is empty.
  const int at = text.indexOf(phrase);
  if (at < 0) return QString();
  QString rest = text.mid(at + phrase.size()).trimmed();
  // The name ends at the first whitespace, comma or parenthesis, so "undefined symbol: foo,
  // version X" gives "foo".
  const int end = rest.indexOf(QRegularExpression(QStringLiteral("[\\s,()]")));
  return end < 0 ? rest : rest.left(end);
}

// The library a missing dependency names, when it is not the plug-in itself.
QString missingDependency(const QString& path, const QString& text) {
  static const QRegularExpression missing(
      QStringLiteral("([^\\s:()]+): cannot open shared object file"));
  const QRegularExpressionMatch m = missing.match(text);
  if (!m.hasMatch()) return QString();
  const QString name = m.captured(1);
  // Only file names are compared, so a report that the plug-in itself cannot be opened gives empty
  // and falls through to the later checks.
  return QFileInfo(name).fileName() == QFileInfo(path).fileName() ? QString() : name;
}

}  // namespace

// The order matters: the missing-dependency check must run before the "No such file" check,
// because the loader's dependency text also contains that phrase.
QString reason(const QString& path, const QString& text) {
  if (text.contains(QLatin1String("file too short")))
    return QStringLiteral("plik jest za krótki, by był biblioteką");
  if (text.contains(QLatin1String("invalid ELF header")) ||
      text.contains(QLatin1String("not an ELF file")))
    return QStringLiteral("to nie jest biblioteka współdzielona");
  if (text.contains(QLatin1String("wrong ELF class")) ||
      text.contains(QLatin1String("ELF file OS ABI invalid")) ||
      text.contains(QLatin1String("ELF file data encoding not")) ||
      text.contains(QLatin1String("ELF file version")))
    return QStringLiteral("biblioteka jest zbudowana dla innej architektury");
  if (text.contains(QLatin1String("position-independent executable")))
    return QStringLiteral("to jest program, nie biblioteka");
  if (const QString symbol = after(text, QStringLiteral("undefined symbol:")); !symbol.isEmpty())
    return QStringLiteral("nie ma nazwy %1, której biblioteka potrzebuje").arg(symbol);
  if (const QString dependency = missingDependency(path, text); !dependency.isEmpty())
    return QStringLiteral("nie ma biblioteki %1, której ta biblioteka potrzebuje").arg(dependency);
  if (text.contains(QLatin1String("Permission denied"))) return QStringLiteral("brak uprawnień");
  if (text.contains(QLatin1String("No such file")))
    return QStringLiteral("plik nie istnieje");
  return QStringLiteral("system nie przyjął jej jako biblioteki");
}

// An empty loaderText matches nothing and yields the fallback reason.
QString message(const QString& path, const QString& loaderText) {
  return QStringLiteral("Nie mogę załadować biblioteki %1: %2.")
      .arg(QDir::toNativeSeparators(path), reason(path, loaderText));
}

}  // namespace pluginload
