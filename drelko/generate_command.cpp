/*
 * Runs button generation and then tells the user how it went. runGenerateCommand calls
 * generateButtons and hands the result to reportGeneration, which chooses one of three messages
 * and can open the finished page.
 */
#include "drelko/generate_command.h"

#include <QDir>

#include "common/desktop_services.h"
#include "common/prompter.h"

namespace drelko {

// The path shown is the folder joined with kPageFileName in the platform's own separators, and the
// \r\n breaks split the message into lines.
QString pageReadyQuestion(const QString& folder) {
  return QStringLiteral("Gotowe! Strona wyświetlająca \r\n"
                        "wygenerowane przyciski znajduje się w \r\n"
                        "katalogu: ") +
         QDir::toNativeSeparators(joinPath(folder, kPageFileName)) +
         QStringLiteral(".Czy chcesz ją teraz obejrzeć?");
}

QString picturesDoneMessage(const QString& folder) {
  return QStringLiteral("Skończyłem! Przyciski znajdują się w katalogu ") +
         QDir::toNativeSeparators(folder);
}

// A failure shows only the error. A success with a page asks whether to view it and opens the page
// only on Yes. A success without a page names the folder.
void reportGeneration(const GenerationResult& result, const QString& folder, Prompter& prompter,
                      DesktopServices& desktop) {
  if (!result.ok) {
    prompter.showMessage(result.error);
  } else if (!result.pagePath.isEmpty()) {
    if (prompter.askQuestion(QStringLiteral("Masz wiadomość"), pageReadyQuestion(folder),
                             true, true, false) == Prompter::Yes)
      desktop.openPath(result.pagePath);
  } else {
    prompter.showMessage(picturesDoneMessage(folder));
  }
}

GenerationResult runGenerateCommand(const ButtonDesign& design, const TextMeasurer& measurer,
                                    Prompter& prompter, DesktopServices& desktop,
                                    GenerationObserver* observer) {
  GenerationResult result = generateButtons(design, measurer, observer);
  reportGeneration(result, design.folder, prompter, desktop);
  return result;
}

}  // namespace drelko
