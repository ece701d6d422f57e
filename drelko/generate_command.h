#pragma once
// The generate button: writes the button set, then asks whether to open the page (or says
// where the pictures are), reporting a failure instead.
#include <QString>

#include "drelko/button_generator.h"

class DesktopServices;
class Prompter;

namespace drelko {

QString pageReadyQuestion(const QString& folder);
QString picturesDoneMessage(const QString& folder);

// The question or message after a run (or the failure).
void reportGeneration(const GenerationResult& result, const QString& folder, Prompter& prompter,
                      DesktopServices& desktop);

GenerationResult runGenerateCommand(const ButtonDesign& design, const TextMeasurer& measurer,
                                    Prompter& prompter, DesktopServices& desktop,
                                    GenerationObserver* observer = nullptr);

}  // namespace drelko
