/*
 * Loads and saves the table grid as spreadsheet files by running the office program as a separate
 * process. Both directions stage a file named arkusz in a fresh temporary folder. They call
 * convert, which has the program write its result into the folder's wynik subfolder, and then read
 * that result back. load turns the sheet into UTF-8 CSV and parses it into the model, while save
 * writes the model as CSV and converts it to XLS. The temporary folder, with the program's profile
 * inside it, is removed when each call returns.
 */
#include "experts/table_spreadsheet.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "common/text_file.h"
#include "experts/table_csv.h"
#include "experts/table_model.h"

namespace tablexls {

// The PATH lookup is repeated on every call; available() and the default program argument of load
// and save both rest on it.
QString officeProgram() { return QStandardPaths::findExecutable(QStringLiteral("soffice")); }

bool available() { return !officeProgram().isEmpty(); }

QString onlyCsvMessage() {
  return QStringLiteral(
      "Pliki XLS są zapisywane i wczytywane przez program LibreOffice (soffice), którego nie "
      "znaleziono w tym systemie. Dostępny jest tylko format CSV.");
}

namespace {

// Comma-separated text in UTF-8 with double quotes, the first line included.
const QString kCsvFilter = QStringLiteral("44,34,76,1");

// Runs the office program on a file of the folder; true when it ended well within the limit.
bool convert(const QString& program, const QTemporaryDir& dir, const QString& target,
             const QString& input, const QStringList& extra, QString* error) {
  // An empty program, which officeProgram gives when nothing is found, fails before any process
  // starts, with the same message shown when only CSV is offered.
  if (program.isEmpty()) {
    if (error) *error = onlyCsvMessage();
    return false;
  }
  QProcess process;
  process.setProgram(program);
  // The profile folder lies inside the temporary folder and is passed as a file URL, so each
  // conversion starts with a fresh profile that is removed with the folder.
  QStringList arguments = {
      QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nologo"),
      QStringLiteral("-env:UserInstallation=") +
          QUrl::fromLocalFile(dir.filePath(QStringLiteral("profil"))).toString()};
  // Extra options such as the input filter go before --convert-to. The input is named inside the
  // folder, and the output goes to its wynik subfolder, where the callers look for the input's
  // base name with the target's extension.
  arguments << extra;
  arguments << QStringLiteral("--convert-to") << target << QStringLiteral("--outdir")
            << dir.filePath(QStringLiteral("wynik")) << dir.filePath(input);
  process.setArguments(arguments);
  process.setWorkingDirectory(dir.path());
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start();
  // The start and the run each get the full limit, so one call can last up to twice kTimeoutMs,
  // plus five seconds after a kill.
  if (!process.waitForStarted(kTimeoutMs)) {
    if (error)
      *error = QStringLiteral("Nie można uruchomić programu %1.").arg(QDir::toNativeSeparators(program));
    return false;
  }
  // On timeout the process is killed and given five more seconds to end before the QProcess goes
  // out of scope.
  if (!process.waitForFinished(kTimeoutMs)) {
    process.kill();
    process.waitForFinished(5000);
    if (error)
      *error = QStringLiteral("Program LibreOffice nie skończył zamiany pliku w ciągu %1 sekund.")
                   .arg(kTimeoutMs / 1000);
    return false;
  }
  // A crash or any non-zero exit code counts as failure, even when an output file was written.
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    if (error)
      *error = QStringLiteral("Program LibreOffice nie zamienił pliku (kod wyjścia %1).")
                   .arg(process.exitCode());
    return false;
  }
  return true;
}

}  // namespace

bool load(TableModel& model, const QString& path, QString* error, const QString& program) {
  const textfile::BytesResult source = textfile::readBytes(path);
  if (!source.ok) {
    if (error) *error = source.error;
    return false;
  }
  QTemporaryDir dir;
  if (!dir.isValid()) {
    if (error) *error = QStringLiteral("Nie można utworzyć folderu tymczasowego.");
    return false;
  }
  // The staged copy keeps the source's suffix in lower case, e.g. Dane.XLS becomes arkusz.xls,
  // while the result looked for below is always arkusz.csv.
  const QString input = QStringLiteral("arkusz.") + QFileInfo(path).suffix().toLower();
  if (!textfile::writeBytes(dir.filePath(input), source.bytes, error)) return false;
  if (!convert(program, dir, QStringLiteral("csv:Text - txt - csv (StarCalc):") + kCsvFilter,
               input, {}, error))
    return false;
  const QString produced = dir.filePath(QStringLiteral("wynik/arkusz.csv"));
  const textfile::BytesResult csv = textfile::readBytes(produced);
  // A missing result after a zero exit code is reported as the user's file not being readable as a
  // sheet.
  if (!csv.ok) {
    if (error)
      *error = QStringLiteral("Nie można wczytać pliku %1: program LibreOffice nie odczytał go "
                              "jako arkusza.")
                   .arg(QDir::toNativeSeparators(path));
    return false;
  }
  const tablecsv::Parsed parsed = tablecsv::parse(QString::fromUtf8(csv.bytes));
  if (!parsed.ok) {
    if (error)
      *error = QStringLiteral("Nie można wczytać pliku %1: %2.")
                   .arg(QDir::toNativeSeparators(path), parsed.error);
    return false;
  }
  // The model is filled only after every step has succeeded, so on any failure above it keeps its
  // previous contents.
  tablecsv::fill(model, parsed.rows);
  return true;
}

bool save(const TableModel& model, const QString& path, QString* error, const QString& program) {
  QTemporaryDir dir;
  if (!dir.isValid()) {
    if (error) *error = QStringLiteral("Nie można utworzyć folderu tymczasowego.");
    return false;
  }
  const QString input = QStringLiteral("arkusz.csv");
  // --infilter makes the program read the staged CSV with the same kCsvFilter options that load
  // asks for on export.
  if (!textfile::writeBytes(dir.filePath(input), tablecsv::write(model).toUtf8(), error))
    return false;
  if (!convert(program, dir, QStringLiteral("xls:MS Excel 97"), input,
               {QStringLiteral("--infilter=CSV:") + kCsvFilter}, error))
    return false;
  // The result is read into memory before the target path is written, so a failed conversion never
  // reaches path.
  const textfile::BytesResult sheet = textfile::readBytes(dir.filePath(QStringLiteral("wynik/arkusz.xls")));
  if (!sheet.ok) {
    if (error) *error = QStringLiteral("Program LibreOffice nie utworzył arkusza.");
    return false;
  }
  return textfile::writeBytes(path, sheet.bytes, error);
}

}  // namespace tablexls
