#pragma once
// The file names of a button set: text + "-s" + state + "." + the format's word ("GIF"), in
// the order of generation (texts in order, states 1, 2, 3 within each text). The example page
// names the pictures exactly so.
#include <QString>
#include <QStringList>
#include <optional>

#include "drelko/button_design.h"

namespace drelko {

struct PlannedFile {
  int textIndex = 0;
  int state = 1;  // 1, 2 or 3
  QString fileName;
};

QString buttonFileName(const QString& text, int state, ImageFormat format);
QList<PlannedFile> plannedFiles(const QStringList& texts, const std::array<bool, kStateCount>& states,
                                ImageFormat format);

// Why a button text cannot be the stem of a file name, as a Polish message naming the text
// and its line (counted from 1); nullopt when it can.
std::optional<QString> invalidTextReason(const QString& text, int textIndex);

// The lines of a text box as a list: a break at the very end opens no further line.
QStringList textBoxLines(const QString& text);

}  // namespace drelko
