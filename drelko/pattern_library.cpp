/*
 * Names, file paths and loading of the shipped patterns and stamps, plus painting a stamp onto a
 * picture. PatternLibrary builds each path inside its data folder and reads it through
 * readPicture. When reading fails it substitutes a plain picture, and it always returns RGB32.
 * applyStamp treats pure white in a stamp as see-through.
 */
#include "drelko/pattern_library.h"

#include "drelko/image_writers.h"

#include <QDir>
#include <QFileInfo>

namespace drelko {

const QStringList& patternNames() {
  // 29 names, one per pattern number in index order. "Kratka" appears twice, so a name does not
  // identify a pattern.
  static const QStringList names{
      QStringLiteral("Morskie fale"), QStringLiteral("Biel"),       QStringLiteral("Cegła"),
      QStringLiteral("Snieg"),        QStringLiteral("Dyskoteka"),  QStringLiteral("Światła"),
      QStringLiteral("Światła2"),     QStringLiteral("Niebiański"), QStringLiteral("Trans"),
      QStringLiteral("Mur"),          QStringLiteral("Cerata"),     QStringLiteral("Czarny"),
      QStringLiteral("Kosmos"),       QStringLiteral("Cegła 2"),    QStringLiteral("Kratka"),
      QStringLiteral("Marmur"),       QStringLiteral("Gradient"),   QStringLiteral("Marmur 2"),
      QStringLiteral("Zeszyt"),       QStringLiteral("Prezent"),    QStringLiteral("Techno"),
      QStringLiteral("Szał"),         QStringLiteral("Panel"),      QStringLiteral("Kratka"),
      QStringLiteral("Impresja"),     QStringLiteral("Chaos"),      QStringLiteral("Kolejny"),
      QStringLiteral("Ramka"),        QStringLiteral("Zjawa")};
  return names;
}

QString patternCaption(int pattern) {
  const QString name = patternNames().value(pattern);
  // value gives an empty caption for an index out of range.
  return name == QStringLiteral("Cegła 2") ? QStringLiteral("Cegła2") : name;
}

const QList<int>& stampIds() {
  // The identifiers are not contiguous: 0 to 9, then 74 to 76.
  static const QList<int> ids{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 74, 75, 76};
  return ids;
}

QString patternFile(int pattern, int state) {
  // Pattern numbers are padded to two digits: pattern 3, state 2 gives "przyciski/wzory/03-2.png".
  return QStringLiteral("przyciski/wzory/%1-%2.png").arg(pattern, 2, 10, QLatin1Char('0')).arg(state);
}

QString stampFile(int id) { return QStringLiteral("przyciski/stemple/%1.png").arg(id); }

QString findDataFolder(const QStringList& candidates) {
  // Empty candidates are skipped, and the first one holding a "przyciski/wzory" folder is returned
  // as an absolute path.
  for (const QString& folder : candidates)
    if (!folder.isEmpty() && QFileInfo(QDir(folder).filePath(QStringLiteral("przyciski/wzory"))).isDir())
      return QDir(folder).absolutePath();
  // With no match, the first candidate is returned as given, or an empty string for an empty list.
  return candidates.value(0);
}

PatternLibrary::PatternLibrary(QString dataFolder) : m_folder(std::move(dataFolder)) {}

std::array<QImage, 3> PatternLibrary::pattern(int index) const {
  std::array<QImage, 3> pictures;
  for (int k = 0; k < 3; ++k) {
    // States are numbered 1 to 3 in the file names, hence k + 1.
    QImage picture = readPicture(QDir(m_folder).filePath(patternFile(index, k + 1)));
    if (picture.isNull()) {
      picture = QImage(80, 30, QImage::Format_RGB32);
      picture.fill(QColor(192, 192, 192));
    }
    // Pictures read from files come in many formats, so converting them here means callers always
    // get RGB32.
    pictures[k] = picture.convertToFormat(QImage::Format_RGB32);
  }
  return pictures;
}

QImage PatternLibrary::stamp(int id) const {
  QImage picture = readPicture(QDir(m_folder).filePath(stampFile(id)));
  if (picture.isNull()) {
    // The white fallback is a stamp that applyStamp paints nothing from, since every white pixel
    // is skipped.
    picture = QImage(kStampSize, kStampSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
  }
  return picture.convertToFormat(QImage::Format_RGB32);
}

void applyStamp(QImage& canvas, const QImage& stamp, QPoint at, std::optional<QColor> colour) {
  // Converting to RGB32 makes pixel() give plain RGB values for the white test.
  const QImage source = stamp.convertToFormat(QImage::Format_RGB32);
  for (int j = 0; j < source.height(); ++j) {
    const int y = at.y() + j;
    if (y < 0 || y >= canvas.height()) continue;
    for (int i = 0; i < source.width(); ++i) {
      const int x = at.x() + i;
      if (x < 0 || x >= canvas.width()) continue;
      const QRgb pixel = source.pixel(i, j);
      // Only exact white is skipped; nearly white pixels are still painted.
      if (qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255) continue;
      // With a colour given, every painted pixel becomes that one colour and the stamp gives only
      // the shape.
      canvas.setPixel(x, y, colour ? colour->rgb() : pixel);
    }
  }
}

}  // namespace drelko
