/*
 * Turns a button picture into the bytes of a BMP, JPEG or GIF file, writes those bytes to disk and
 * reads pictures back. BMP and JPEG go through Qt's QImageWriter into a memory buffer. GIF first
 * goes through quantize, which uses libimagequant to build a palette of at most 256 colours and an
 * index for each pixel; giflib then emits the file through a callback that appends to a
 * QByteArray. encodeImage picks the encoder from SaveOptions. writeButtonImage passes only
 * non-empty bytes on to textfile::writeBytes and wraps the encoder's reason in a file error naming
 * the path.
 */
#include "drelko/image_writers.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>

#include "common/file_error.h"
#include "common/text_file.h"

#include <gif_lib.h>
#include <libimagequant.h>

#include <memory>
#include <vector>

namespace drelko {
namespace {

// A negative quality leaves the writer's default. The picture is converted to 24-bit RGB, so any
// alpha is dropped. An empty array means the write failed.
QByteArray encodeWithQt(const QImage& image, const char* format, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (quality >= 0) writer.setQuality(quality);
  if (!writer.write(image.convertToFormat(QImage::Format_RGB888))) return {};
  return bytes;
}

// The palette and the index of every pixel.
struct IndexedImage {
  // At most 256 entries; with a transparent colour, one of them is that colour's entry.
  std::vector<GifColorType> palette;
  // One index per pixel, row by row, width times height bytes.
  std::vector<GifByteType> pixels;
  // -1 means the GIF gets no transparent colour.
  int transparentIndex = -1;
};

// These deleters let unique_ptr release the libimagequant objects on every return path, including
// the early failures.
struct LiqAttrDeleter {
  void operator()(liq_attr* p) const { liq_attr_destroy(p); }
};
struct LiqImageDeleter {
  void operator()(liq_image* p) const { liq_image_destroy(p); }
};
struct LiqResultDeleter {
  void operator()(liq_result* p) const { liq_result_destroy(p); }
};

// Reduces to at most 256 colours. With a transparent colour, its pixels are handed to the
// quantizer as fully transparent so that they all share one palette entry of their own; that
// entry gets the chosen colour. When no pixel has the colour the entry is added after the
// others (the quantizer is kept to 255 colours to leave room for it).
std::optional<IndexedImage> quantize(const QImage& source, const GifOptions& options,
                                     QString* error) {
  QImage rgba = source.convertToFormat(QImage::Format_RGBA8888);
  const int w = rgba.width(), h = rgba.height();
  if (options.transparent) {
    // Only the red, green and blue of the chosen colour count. The test below builds an opaque
    // qRgb from the pixel's channels, so the pixel's own alpha is ignored when matching.
    const QRgb key = options.transparent->rgb() & 0xFFFFFF;
    for (int y = 0; y < h; ++y) {
      // In RGBA8888 each pixel is four bytes in the order r, g, b, a, hence p[0] to p[3].
      auto* line = reinterpret_cast<uchar*>(rgba.scanLine(y));
      for (int x = 0; x < w; ++x) {
        uchar* p = line + 4 * x;
        if (qRgb(p[0], p[1], p[2]) == (key | 0xFF000000u)) p[3] = 0;
      }
    }
  }
  std::unique_ptr<liq_attr, LiqAttrDeleter> attr(liq_attr_create());
  // With a transparent colour the palette may need one extra entry, so 255 keeps the total within
  // 256.
  liq_set_max_colors(attr.get(), options.transparent ? 255 : 256);
  // A fast setting on libimagequant's 1 to 10 speed scale.
  liq_set_speed(attr.get(), 8);
  // The row pointers point into rgba, which stays alive until this function returns and so
  // outlives the liq_image built on them.
  std::vector<const unsigned char*> rows(h);
  for (int y = 0; y < h; ++y) rows[y] = rgba.constScanLine(y);
  std::unique_ptr<liq_image, LiqImageDeleter> image(
      liq_image_create_rgba_rows(attr.get(), reinterpret_cast<void**>(
                                                 const_cast<unsigned char**>(rows.data())),
                                 w, h, 0));
  liq_result* rawResult = nullptr;
  if (!image || liq_image_quantize(image.get(), attr.get(), &rawResult) != LIQ_OK) {
    if (error) *error = QStringLiteral("nie udało się zmniejszyć liczby kolorów obrazu");
    return std::nullopt;
  }
  std::unique_ptr<liq_result, LiqResultDeleter> result(rawResult);
  // Full dithering when pixels are mapped to the palette.
  liq_set_dithering_level(result.get(), 1.0f);
  IndexedImage indexed;
  indexed.pixels.resize(size_t(w) * h);
  if (liq_write_remapped_image(result.get(), image.get(), indexed.pixels.data(),
                               indexed.pixels.size()) != LIQ_OK) {
    if (error) *error = QStringLiteral("nie udało się zmniejszyć liczby kolorów obrazu");
    return std::nullopt;
  }
  const liq_palette* palette = liq_get_palette(result.get());
  // The first fully transparent palette entry becomes the transparent index, and any later ones
  // stay ordinary entries.
  for (unsigned i = 0; i < palette->count; ++i) {
    const liq_color& c = palette->entries[i];
    indexed.palette.push_back({c.r, c.g, c.b});
    if (options.transparent && c.a == 0 && indexed.transparentIndex < 0)
      indexed.transparentIndex = int(i);
  }
  if (options.transparent) {
    const QColor& key = *options.transparent;
    const GifColorType keyColour{GifByteType(key.red()), GifByteType(key.green()),
                                 GifByteType(key.blue())};
    // No pixel matched, so the entry is appended. For example, 255 quantized colours give the key
    // index 255 and a palette of 256.
    if (indexed.transparentIndex < 0) {
      indexed.transparentIndex = int(indexed.palette.size());
      indexed.palette.push_back(keyColour);
    } else {
      indexed.palette[indexed.transparentIndex] = keyColour;
    }
  }
  return indexed;
}

// giflib's output callback: UserData is the QByteArray given to EGifOpen. Returning the full
// length tells giflib that everything was written.
int writeToByteArray(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

// Row order of an interlaced GIF: every 8th row from 0, every 8th from 4, every 4th from 2,
// every 2nd from 1.
std::vector<int> rowOrder(int height, bool interlaced) {
  std::vector<int> order;
  order.reserve(height);
  if (!interlaced) {
    for (int y = 0; y < height; ++y) order.push_back(y);
    return order;
  }
  const int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = starts[pass]; y < height; y += steps[pass]) order.push_back(y);
  return order;
}

QString gifError(int code) {
  const char* text = GifErrorString(code);
  // A null text from giflib is shown as "?".
  return QStringLiteral("błąd zapisu GIF: %1").arg(QString::fromLatin1(text ? text : "?"));
}

}  // namespace

QByteArray encodeBmp(const QImage& image) { return encodeWithQt(image, "bmp", -1); }

QByteArray encodeJpeg(const QImage& image, int quality) {
  // Out-of-range qualities are clamped, so 150 becomes 100.
  return encodeWithQt(image, "jpeg", std::clamp(quality, 0, 100));
}

QByteArray encodeGif(const QImage& image, const GifOptions& options, QString* error) {
  if (image.isNull()) {
    if (error) *error = QStringLiteral("pusty obraz");
    return {};
  }
  const auto indexed = quantize(image, options, error);
  if (!indexed) return {};
  int bits = 1;
  while ((1 << bits) < int(indexed->palette.size())) ++bits;
  std::vector<GifColorType> colours(size_t(1) << bits, GifColorType{0, 0, 0});
  std::copy(indexed->palette.begin(), indexed->palette.end(), colours.begin());

  QByteArray bytes;
  int code = 0;
  GifFileType* gif = EGifOpen(&bytes, writeToByteArray, &code);
  if (!gif) {
    if (error) *error = gifError(code);
    return {};
  }
  // true selects GIF89a, which the graphics control extension carrying transparency requires.
  EGifSetGifVersion(gif, true);
  ColorMapObject* map = GifMakeMapObject(int(colours.size()), colours.data());
  const int w = image.width(), h = image.height();
  // From here each step runs only while ok is still true, so the first failure stops the rest and
  // its code is the one reported.
  bool ok = map && EGifPutScreenDesc(gif, w, h, bits, 0, map) == GIF_OK;
  if (ok && indexed->transparentIndex >= 0) {
    // The control block carries only the transparent index and is written before the image
    // descriptor it applies to.
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
    gcb.UserInputFlag = false;
    gcb.DelayTime = 0;
    gcb.TransparentColor = indexed->transparentIndex;
    GifByteType extension[4];
    EGifGCBToExtension(&gcb, extension);
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK;
  }
  // With interlacing set in the descriptor, the rows must be supplied in rowOrder's sequence.
  ok = ok && EGifPutImageDesc(gif, 0, 0, w, h, options.interlaced, nullptr) == GIF_OK;
  for (const int y : rowOrder(h, options.interlaced)) {
    if (!ok) break;
    ok = EGifPutLine(gif, const_cast<GifByteType*>(indexed->pixels.data() + size_t(y) * w), w) ==
         GIF_OK;
  }
  // gif->Error is read before EGifCloseFile, which frees gif.
  if (!ok && error) *error = gifError(gif->Error);
  GifFreeMapObject(map);
  // A close failure is reported only when everything before it succeeded, so an earlier reason is
  // not overwritten. Either way, any failure returns empty bytes.
  if (EGifCloseFile(gif, &code) != GIF_OK && ok) {
    ok = false;
    if (error) *error = gifError(code);
  }
  return ok ? bytes : QByteArray();
}

QByteArray encodeImage(const QImage& image, const SaveOptions& options, QString* error) {
  QByteArray bytes;
  switch (options.format) {
    case ImageFormat::Bmp: bytes = encodeBmp(image); break;
    case ImageFormat::Jpg: bytes = encodeJpeg(image, options.jpegQuality); break;
    // GIF returns at once because encodeGif sets its own, more precise reason.
    case ImageFormat::Gif: return encodeGif(image, options.gif, error);
  }
  // BMP and JPEG give no reason of their own, so an empty result gets this general one.
  if (bytes.isEmpty() && error) *error = QStringLiteral("nie udało się zakodować obrazu");
  return bytes;
}

bool writeButtonImage(const QString& path, const QImage& image, const SaveOptions& options,
                      QString* error) {
  QString reason;
  // The encoder's reason is kept so that the file error can include it.
  const QByteArray bytes = encodeImage(image, options, &reason);
  if (bytes.isEmpty()) {
    if (error) *error = fileerror::cannotWrite(path, reason);
    return false;
  }
  // The one checked writer of the programs: a full disk leaves no empty picture behind.
  return textfile::writeBytes(path, bytes, error);
}

QImage readPicture(const QString& path, QString* error) {
  const textfile::BytesResult read = textfile::readBytes(path);
  if (!read.ok) {
    if (error) *error = read.error;
    return {};
  }
  // QImage::fromData detects the format from the bytes, not from the file name.
  QImage picture = QImage::fromData(read.bytes);
  if (picture.isNull() && error)
    *error = fileerror::cannotRead(
        path, QStringLiteral("to nie jest obraz w znanym formacie albo obraz jest uszkodzony"));
  return picture;
}

}  // namespace drelko
