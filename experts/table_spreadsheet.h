#pragma once
// Spreadsheet (XLS) files for the table expert, through LibreOffice run headless: the file is
// converted to or from comma-separated text in a private temporary folder, with a time limit.
// The program is started directly with an argument list, never through a shell, and gets a
// profile folder of its own so that a running office suite is not disturbed.
#include <QList>
#include <QString>
#include <QStringList>

class TableModel;

namespace tablexls {

// The office program found on PATH ("soffice"); empty when there is none.
QString officeProgram();
bool available();

// Shown when XLS is chosen and no office program is installed.
QString onlyCsvMessage();

// How long one conversion may take.
inline constexpr int kTimeoutMs = 60000;

// Reads the spreadsheet's first sheet into the grid (growing it, as a CSV file would); on
// failure the grid keeps what it had and `error` says why in Polish.
bool load(TableModel& model, const QString& path, QString* error,
          const QString& program = officeProgram());
// Writes the grid as a spreadsheet file; the old file stays until the new one is complete.
bool save(const TableModel& model, const QString& path, QString* error,
          const QString& program = officeProgram());

}  // namespace tablexls
