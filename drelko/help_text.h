#pragma once
// The fixed texts of the pages "pomoc" and "Extra".
#include <QStringList>

namespace drelko {

const QStringList& helpLines();
const QStringList& extraInstructionLines();

}  // namespace drelko
