#pragma once
// The design of a button set: texts, addresses, the three state backgrounds with their text
// fonts, and the output options. Everything lives in memory for one run of the program.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>

namespace drelko {

constexpr int kStateCount = 3;

enum class HAlign { Left, Right, Centre };    // "Do lewej", "Do prawej", "Centruj"
enum class VAlign { Top, Bottom, Centre };    // "Do góry", "Do dołu", "Centruj"
enum class ImageFormat { Bmp, Jpg, Gif };

// The text look of one state.
struct StateFont {
  QString family = QStringLiteral("Arial");
  int pixelSize = 11;  // 8 points at 96 dots per inch
  QColor color = QColor(0, 255, 0);
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  HAlign hAlign = HAlign::Centre;
  VAlign vAlign = VAlign::Centre;

  bool operator==(const StateFont&) const = default;
};

// Points to pixel height as the font size field means them: points * 96 / 72, rounded.
int pointsToPixels(int points);
// The size field's value for a pixel height.
int pixelsToPoints(int pixels);

QFont toQFont(const StateFont& font);

struct ButtonDesign {
  QStringList texts{QStringLiteral("Tekst")};
  QStringList links{QStringLiteral("Tekst")};
  std::array<QImage, kStateCount> backgrounds;
  std::array<StateFont, kStateCount> fonts;
  QString folder;
  ImageFormat format = ImageFormat::Bmp;
  std::array<bool, kStateCount> states{true, true, true};
  int jpegQuality = 100;
  bool gifInterlaced = true;
  bool gifTransparent = false;
  QColor gifTransparentColor = QColor(0, 0, 0);
  bool generateHtml = true;
};

// The word of the format as "Zapisuj jako:" lists it ("BMP", "JPG", "GIF"). It is also the
// extension of the picture files, so that the example page, which names the pictures with
// this word, finds them on a file system where letter case matters.
QString formatWord(ImageFormat format);

}  // namespace drelko
