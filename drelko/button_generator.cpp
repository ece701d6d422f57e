/*
 * Turns a ButtonDesign into files on disk. generateButtons first refuses, when the page is wanted,
 * any text that Windows-1250 cannot encode. It then walks plannedFiles in order, checking each
 * text, drawing it over its state's background and writing it with the options built by
 * saveOptionsFor. The example page is written last. The observer gets started, then advanced and
 * fileWritten for each file, and finished once on every return path through FinishGuard. The
 * result gathers the paths written and the first error.
 */
#include "drelko/button_generator.h"

#include <QDir>

#include "drelko/button_files.h"
#include "drelko/button_page.h"
#include "drelko/image_writers.h"
#include "common/cp1250.h"
#include "common/text_file.h"

namespace drelko {
namespace {

// The transparent colour is set only when the design asks for it; otherwise the GIF options keep
// their own default.
SaveOptions saveOptionsFor(const ButtonDesign& d) {
  SaveOptions options;
  options.format = d.format;
  options.jpegQuality = d.jpegQuality;
  options.gif.interlaced = d.gifInterlaced;
  if (d.gifTransparent) options.gif.transparent = d.gifTransparentColor;
  return options;
}

// Its destructor reports finished, so each return from generateButtons, early or not, ends the
// observer's run.
class FinishGuard {
public:
  explicit FinishGuard(GenerationObserver* observer) : m_observer(observer) {}
  ~FinishGuard() {
    if (m_observer) m_observer->finished();
  }

private:
  GenerationObserver* m_observer;
};

// found.first is a single UCS-4 code point and is turned into a one-character string for the
// message. When the count is zero the text can be written.
std::optional<QString> unencodableTextReason(const QString& text, int textIndex) {
  const cp1250::Unencodable found = cp1250::findUnencodable(text);
  if (found.count == 0) return std::nullopt;
  return QStringLiteral(
             "Napis w wierszu %1 („%2”) zawiera znak „%3”, którego nie ma w stronie kodowej "
             "Windows-1250, więc strona %4 nie mogłaby wskazać jego obrazów. Zmień napis albo "
             "wyłącz generowanie kodu HTML. Nie zapisano żadnego pliku.")
      .arg(QString::number(textIndex + 1), text, QString::fromUcs4(&found.first, 1),
           kPageFileName);
}

}  // namespace

// For example ("out", "a-s1.BMP") gives "out/a-s1.BMP", "out/" gives no doubled slash, and an
// empty folder gives the bare name, which is relative to the current directory.
QString joinPath(const QString& folder, const QString& name) {
  if (folder.isEmpty()) return name;
  return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// State 1 is not passed: the page always shows the -s1 picture as the resting image.
QStringList buttonPageFor(const ButtonDesign& design) {
  PageInput input;
  input.texts = design.texts;
  input.links = design.links;
  input.state2 = design.states[1];
  input.state3 = design.states[2];
  input.extensionWord = formatWord(design.format);
  return buildButtonPage(input);
}

GenerationResult generateButtons(const ButtonDesign& design, const TextMeasurer& measurer,
                                 GenerationObserver* observer) {
  GenerationResult result;
  if (observer) observer->started(design.states, int(design.texts.size()));
  // The guard is made right after started, so a run that reported started always reports finished.
  FinishGuard guard(observer);
  const SaveOptions options = saveOptionsFor(design);
  // The page is Windows-1250 text: it could not name a picture whose text the code page lacks,
  // so such a text is refused before anything is written.
  if (design.generateHtml) {
    for (int i = 0; i < design.texts.size(); ++i) {
      // This runs over every text before any picture is written, so a refused text leaves the
      // folder untouched.
      if (const auto reason = unencodableTextReason(design.texts[i], i)) {
        result.ok = false;
        result.error = *reason;
        return result;
      }
    }
  }
  for (const PlannedFile& planned : plannedFiles(design.texts, design.states, design.format)) {
    if (observer) observer->advanced(planned.state);
    const QString& text = design.texts[planned.textIndex];
    // A bad text is found only when its first planned file comes up, so pictures of earlier texts
    // are already on disk. With no state enabled the plan is empty and no text is checked.
    if (const auto reason = invalidTextReason(text, planned.textIndex)) {
      result.ok = false;
      result.error = *reason + QStringLiteral("\nGenerowanie przerwano na pliku „%1”.")
                                   .arg(planned.fileName);
      return result;
    }
    const QString path = joinPath(design.folder, planned.fileName);
    // planned.state is 1-based while backgrounds and fonts are indexed from 0.
    const QImage picture = renderButton(design.backgrounds[planned.state - 1], text,
                                        design.fonts[planned.state - 1], measurer);
    // On failure writeButtonImage is given result.error to fill.
    if (!writeButtonImage(path, picture, options, &result.error)) {
      result.ok = false;
      return result;
    }
    result.written << path;
    if (observer) observer->fileWritten(path);
  }
  // The page is reached only when every picture was written.
  if (design.generateHtml) {
    const QString path = joinPath(design.folder, kPageFileName);
    QString error;
    if (!textfile::writeLines(path, buttonPageFor(design), &error)) {
      result.ok = false;
      // A generic message naming the path in native separators is used when writeLines gave no
      // error text.
      result.error = error.isEmpty() ? QStringLiteral("Nie można zapisać pliku %1.")
                                           .arg(QDir::toNativeSeparators(path))
                                     : error;
      return result;
    }
    result.pagePath = path;
    if (observer) observer->fileWritten(path);
  }
  return result;
}

}  // namespace drelko
