#pragma once
// The shipped pictures: 29 patterns of three 80 x 30 backgrounds (states 1, 2, 3) and 13
// stamps of 15 x 15, kept beside the program under "przyciski/":
//   przyciski/wzory/NN-K.png   pattern NN (00..28), state K (1..3)
//   przyciski/stemple/ID.png   stamp ID (0..9, 74, 75, 76)
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace drelko {

constexpr int kPatternCount = 29;
constexpr int kInitialPattern = 12;  // "Kosmos"
constexpr int kStampSize = 15;

// The names of the list "Wzory", in order.
const QStringList& patternNames();
// The caption of the pattern's group in the gallery ("Cegła2" for "Cegła 2").
QString patternCaption(int pattern);
// The stamp identifiers, in the order shown.
const QList<int>& stampIds();

QString patternFile(int pattern, int state);  // relative to the data folder
QString stampFile(int id);

// The folder holding "przyciski/": the first of the candidates that has it.
QString findDataFolder(const QStringList& candidates);

class PatternLibrary {
public:
  explicit PatternLibrary(QString dataFolder);
  QString dataFolder() const { return m_folder; }
  // The three backgrounds; a missing file gives a plain grey picture of 80 x 30 so that the
  // program stays usable.
  std::array<QImage, 3> pattern(int index) const;
  QImage stamp(int id) const;

private:
  QString m_folder;
};

// Copies every non-white pixel of the stamp onto the canvas with the stamp's top-left corner at
// `at`: in the stamp's own colour, or in `colour` when given. Pixels outside the canvas are
// dropped.
void applyStamp(QImage& canvas, const QImage& stamp, QPoint at,
                std::optional<QColor> colour = std::nullopt);

}  // namespace drelko
