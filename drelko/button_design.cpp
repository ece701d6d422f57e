#include "drelko/button_design.h"

namespace drelko {

int pointsToPixels(int points) { return (points * 96 + 36) / 72; }

int pixelsToPoints(int pixels) { return (pixels * 72 + 48) / 96; }

QFont toQFont(const StateFont& font) {
  QFont f(font.family);
  f.setPixelSize(font.pixelSize > 0 ? font.pixelSize : 1);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeOut);
  // Buttons are small pictures: keep the letters' pixel layout the same on every machine.
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

QString formatWord(ImageFormat format) {
  switch (format) {
    case ImageFormat::Jpg: return QStringLiteral("JPG");
    case ImageFormat::Gif: return QStringLiteral("GIF");
    case ImageFormat::Bmp: break;
  }
  return QStringLiteral("BMP");
}

}  // namespace drelko
