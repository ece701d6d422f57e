/*
 * Reads an applet description, an INI file, into an AppletDescription, and lists the .apl files of
 * a folder. readAppletDescription reads the text fields and the two counts of the Aplet section.
 * It then reads file1 to file(n+1) of FILES and one PARAMn section for each parameter. Any problem
 * it meets is added to problems, and reading goes on. Helpers turn the stored line-break marks
 * back into CR and LF, split choice lists that end with '+', and check a parameter's type number.
 */
#include "ostrel/applet_description.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "common/cp1250.h"
#include "common/ini_file.h"

namespace ostrel {

namespace {
const QString kAppletSection = QStringLiteral("Aplet");
const QString kFilesSection = QStringLiteral("FILES");
}  // namespace

// The key at position i is read into attributes[i]; appletLine writes the attributes in its own
// order.
const std::array<QString, kAttributeCount>& attributeKeys() {
  static const std::array<QString, kAttributeCount> keys = {
      QStringLiteral("alt"), QStringLiteral("align"),  QStringLiteral("height"),
      QStringLiteral("width"), QStringLiteral("id"),   QStringLiteral("vspace"),
      QStringLiteral("hspace")};
  return keys;
}

QString decodeOpis(const QString& stored) {
  // The stored text marks line breaks with the characters of Windows-1250 bytes 0xFF (CR) and 0xFE
  // (LF); each one is turned back into the control character.
  const QChar cr = cp1250::toUnicode(0xFF);
  const QChar lf = cp1250::toUnicode(0xFE);
  QString text = stored;
  for (QChar& ch : text) {
    if (ch == cr)
      ch = QLatin1Char('\r');
    else if (ch == lf)
      ch = QLatin1Char('\n');
  }
  return text;
}

QStringList splitChoices(const QString& values) {
  // For example, "a+b+" splits into "a", "b" and "", which leaves a and b; "a+b" leaves only a; an
  // empty string leaves no choices.
  QStringList choices = values.split(QLatin1Char('+'));
  choices.removeLast();  // what follows the last '+' is no choice
  return choices;
}

bool parseParamType(const QString& text, ParamType* type) {
  const std::optional<qint64> number = IniFile::parseInteger(text.trimmed());
  // Only the numbers 0 to 5 are accepted, after trimming, so " 3 " gives 3. For "6" or "x" the
  // function returns false and leaves *type unchanged.
  if (!number || *number < 0 || *number > 5) return false;
  *type = static_cast<ParamType>(*number);
  return true;
}

AppletDescription readAppletDescription(const QString& path) {
  const IniFile ini(path);
  AppletDescription d;
  // A missing file reads as all defaults; one that exists but cannot be read is reported.
  if (!ini.errorString().isEmpty()) {
    d.readError = ini.errorString();
    d.problems << d.readError;
    d.opis = kDefaultOpis;
    d.files << QString();  // files + 1 entries, as for a missing file
    return d;
  }
  d.opis = decodeOpis(ini.readString(kAppletSection, QStringLiteral("opis"), kDefaultOpis));
  for (int i = 0; i < kAttributeCount; ++i)
    d.attributes[i] = ini.readString(kAppletSection, attributeKeys()[i]);
  d.dir = ini.readString(kAppletSection, QStringLiteral("dir"));
  // Counts come from a file anyone may write: beyond the bound they are refused, never looped
  // over (and "files" + 1 never overflows).
  QString problem;
  d.fileCount = ini.readCount(kAppletSection, QStringLiteral("files"), kMaxCount, &problem);
  if (!problem.isEmpty()) d.problems << problem;
  // The message is cleared, so a problem with "params" is not mixed with the one from "files".
  problem.clear();
  d.paramCount = ini.readCount(kAppletSection, QStringLiteral("params"), kMaxCount, &problem);
  if (!problem.isEmpty()) d.problems << problem;

  // fileCount + 1 keys are read: a "files" of 2 reads file1, file2 and file3.
  for (int i = 1; i <= d.fileCount + 1; ++i)
    d.files << ini.readString(kFilesSection, QStringLiteral("file%1").arg(i));

  for (int i = 1; i <= d.paramCount; ++i) {
    const QString section = QStringLiteral("PARAM%1").arg(i);
    ParamDescription p;
    // A missing type reads as "2". typeText keeps the text as written, even when the type is
    // refused and set to Text.
    p.typeText = ini.readString(section, QStringLiteral("type"), QStringLiteral("2"));
    if (!parseParamType(p.typeText, &p.type)) {
      p.type = ParamType::Text;
      d.problems << QStringLiteral("Parametr %1 ma nieznany typ „%2”; zostanie potraktowany jako tekst.")
                        .arg(i)
                        .arg(p.typeText);
    }
    p.opis = ini.readString(section, QStringLiteral("opis"));
    p.defaultValue = ini.readString(section, QStringLiteral("default"));
    p.choices = splitChoices(ini.readString(section, QStringLiteral("values")));
    p.name = ini.readString(section, QStringLiteral("name"));
    // required and checked default to "t" and stay as text.
    p.required = ini.readString(section, QStringLiteral("required"), QStringLiteral("t"));
    p.checked = ini.readString(section, QStringLiteral("checked"), QStringLiteral("t"));
    d.params << p;
  }
  return d;
}

QStringList listAppletDescriptions(const QString& folder) {
  QStringList names;
  // Only readable files are listed, and the suffix match ignores case, so ".APL" counts too.
  const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Readable);
  for (const QFileInfo& info : entries)
    if (info.suffix().compare(QStringLiteral("apl"), Qt::CaseInsensitive) == 0)
      names << info.fileName();
  // Names are sorted ignoring case. Names equal under that compare are ordered case-sensitively,
  // so "A.apl" comes before "a.apl" and the order is fixed.
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
  return names;
}

}  // namespace ostrel
