/*
 * Encodes one fixed, many-coloured picture with the GIF, JPEG and BMP writers and reads each
 * result back, checking size, palette limits, interlacing, transparency, growth with JPEG quality
 * and lossless BMP pixels. A small parser reads the interlace flag and transparent index straight
 * from the GIF bytes, so they are checked apart from how a reader decodes them; an external
 * identify tool gives a second opinion when installed.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <random>

#include "drelko/image_writers.h"

using namespace drelko;

namespace {

// A picture with far more than 256 colours and a block of pure white in its corner.
QImage colourfulPicture(QSize size = {80, 30}) {
  QImage image(size, QImage::Format_RGB32);
  // The fixed seed makes every run build the same picture.
  std::mt19937 random(7);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      image.setPixel(x, y, qRgb((x * 3 + int(random() % 20)) % 256, (y * 8) % 256,
                                (x * y + int(random() % 30)) % 256));
  // The white block gives the transparency tests a colour known to be present: pixel (2, 2) lies
  // inside it, (40, 20) outside.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) image.setPixel(x, y, qRgb(255, 255, 255));
  return image;
}

// What the GIF stream itself says: the interlace flag of the image descriptor and the
// transparent index of the graphic control extension (-1 without one).
struct GifFacts {
  bool interlaced = false;
  int transparentIndex = -1;
  int globalColours = 0;
};

GifFacts parseGif(const QByteArray& gif) {
  GifFacts facts;
  const auto byte = [&](qsizetype i) { return uchar(gif.at(i)); };
  // The 6-byte signature and 7-byte logical screen descriptor come first, so blocks start at 13;
  // byte 10 is the descriptor's packed field.
  qsizetype pos = 13;
  if (byte(10) & 0x80) {
    // The low three bits give the table size as a power of two: 7 means 1 << 8 = 256 entries of
    // three bytes each.
    facts.globalColours = 1 << ((byte(10) & 7) + 1);
    pos += 3 * facts.globalColours;
  }
  while (pos < gif.size()) {
    if (byte(pos) == 0x21) {
      // In a graphic control extension bit 0 of its packed byte marks transparency and byte 6
      // holds the index; then the introducer and label are skipped and each sub-block by its
      // length byte until the zero terminator.
      if (byte(pos + 1) == 0xF9 && (byte(pos + 3) & 1)) facts.transparentIndex = byte(pos + 6);
      pos += 2;
      while (byte(pos) != 0) pos += byte(pos) + 1;
      ++pos;
    } else if (byte(pos) == 0x2C) {
      // An image descriptor: 0x40 in its packed byte is the interlace flag, and parsing stops at
      // the first image.
      facts.interlaced = byte(pos + 9) & 0x40;
      break;
    } else {
      break;
    }
  }
  return facts;
}

QImage decode(const QByteArray& bytes, const char* format) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  return reader.read();
}

}  // namespace

TEST(GifWriter, QtReadsItBackWithSizeInterlaceTransparencyAndAtMost256Colours) {
  struct Case {
    bool interlaced;
    std::optional<QColor> transparent;
  };
  // The colour (1, 2, 3) is absent from the picture, so that case expects an index in the stream
  // but no pixel made transparent.
  const Case cases[] = {{true, std::nullopt}, {false, std::nullopt}, {true, QColor(Qt::white)},
                        {false, QColor(Qt::white)}, {true, QColor(1, 2, 3)}};
  const QImage source = colourfulPicture();
  for (const Case& c : cases) {
    QString error;
    const QByteArray gif = encodeGif(source, {c.interlaced, c.transparent}, &error);
    ASSERT_FALSE(gif.isEmpty()) << error.toStdString();
    EXPECT_TRUE(gif.startsWith("GIF89a"));
    const GifFacts facts = parseGif(gif);
    EXPECT_EQ(facts.interlaced, c.interlaced);
    EXPECT_LE(facts.globalColours, 256);

    const QImage back = decode(gif, "gif");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(80, 30));
    QSet<QRgb> colours;
    for (int y = 0; y < back.height(); ++y)
      for (int x = 0; x < back.width(); ++x) colours.insert(back.pixel(x, y));
    EXPECT_LE(colours.size(), 256);
    EXPECT_GT(colours.size(), 32);  // a real palette, not a handful of colours

    if (c.transparent) {
      ASSERT_GE(facts.transparentIndex, 0);
      // Qt hands the palette over: the transparent entry holds the chosen colour.
      const QImage indexed = decode(gif, "gif");
      // Whether decoding keeps an indexed image is up to the reader, so the palette entry is
      // checked only when it does.
      if (indexed.format() == QImage::Format_Indexed8)
        EXPECT_EQ(indexed.color(facts.transparentIndex) & 0xFFFFFF,
                  c.transparent->rgb() & 0xFFFFFF);
      const bool keyInPicture = *c.transparent == QColor(Qt::white);
      EXPECT_EQ(qAlpha(back.pixel(2, 2)), keyInPicture ? 0 : 255);
      EXPECT_EQ(qAlpha(back.pixel(40, 20)), 255);
    } else {
      EXPECT_EQ(facts.transparentIndex, -1);
      EXPECT_FALSE(back.hasAlphaChannel() && qAlpha(back.pixel(2, 2)) == 0);
    }
  }
}

TEST(GifWriter, InterlacedAndPlainGiveTheSamePicture) {
  // 23 rows is not a multiple of 8, so the interlaced passes end on a partial group.
  const QImage source = colourfulPicture({37, 23});
  const QImage a = decode(encodeGif(source, {true, std::nullopt}), "gif");
  const QImage b = decode(encodeGif(source, {false, std::nullopt}), "gif");
  ASSERT_EQ(a.size(), QSize(37, 23));
  EXPECT_EQ(a.convertToFormat(QImage::Format_RGB32), b.convertToFormat(QImage::Format_RGB32));
}

TEST(GifWriter, ImageMagickAgreesWhenInstalled) {
  const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
  if (identify.isEmpty()) GTEST_SKIP() << "identify is not installed";
  QTemporaryDir dir;
  struct Case {
    bool interlaced;
    bool transparent;
    QString expected;
  };
  // The fifth field is the count of distinct colours, checked below to stay within 256.
  const Case cases[] = {{true, true, "80 30 GIF True"}, {false, false, "80 30 None False"}};
  for (const Case& c : cases) {
    const QString path = dir.filePath(QStringLiteral("b%1%2.gif").arg(c.interlaced).arg(c.transparent));
    SaveOptions options;
    options.format = ImageFormat::Gif;
    options.gif.interlaced = c.interlaced;
    if (c.transparent) options.gif.transparent = QColor(Qt::white);
    QString error;
    ASSERT_TRUE(writeButtonImage(path, colourfulPicture(), options, &error)) << error.toStdString();
    QProcess process;
    process.start(identify, {QStringLiteral("-format"), QStringLiteral("%w %h %[interlace] %A %k"), path});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    EXPECT_TRUE(out.startsWith(c.expected)) << out.toStdString();
    EXPECT_LE(out.section(QLatin1Char(' '), 4, 4).toInt(), 256) << out.toStdString();
  }
}

TEST(JpegWriter, FileSizeGrowsWithQuality) {
  const QImage source = colourfulPicture();
  qsizetype previous = 0;
  // Each step must give a strictly larger file, the first being compared against zero bytes.
  for (const int quality : {0, 10, 30, 50, 70, 90, 100}) {
    const QByteArray jpeg = encodeJpeg(source, quality);
    ASSERT_FALSE(jpeg.isEmpty());
    EXPECT_GT(jpeg.size(), previous) << "quality " << quality;
    previous = jpeg.size();
    EXPECT_EQ(decode(jpeg, "jpeg").size(), QSize(80, 30));
  }
}

TEST(BmpWriter, IsAWindowsBitmapWithTheSamePixels) {
  const QImage source = colourfulPicture();
  const QByteArray bmp = encodeBmp(source);
  EXPECT_TRUE(bmp.startsWith("BM"));
  // Decoding gives back exactly the source pixels, so the BMP path loses nothing.
  EXPECT_EQ(decode(bmp, "bmp").convertToFormat(QImage::Format_RGB32), source);
}

TEST(WriteButtonImage, FailureLeavesNoFileAndNamesIt) {
  QTemporaryDir dir;
  // The subfolder brak does not exist, so the write must fail.
  const QString path = dir.filePath(QStringLiteral("brak/Start-s1.bmp"));
  QString error;
  EXPECT_FALSE(writeButtonImage(path, colourfulPicture(), SaveOptions{}, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("Start-s1.bmp")));
  EXPECT_FALSE(QFile::exists(path));
}
