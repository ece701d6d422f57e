#pragma once
// The picture writers of the button files: BMP and JPEG through Qt, GIF through giflib with a
// palette of at most 256 colours made by libimagequant. Encoders return the file's bytes;
// writeButtonImage puts them on disk through a temporary file, so a failed write leaves no
// half-written picture.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <optional>

#include "drelko/button_design.h"

namespace drelko {

struct GifOptions {
  bool interlaced = true;
  std::optional<QColor> transparent;  // pixels of exactly this colour become transparent
};

struct SaveOptions {
  ImageFormat format = ImageFormat::Bmp;
  int jpegQuality = 100;
  GifOptions gif;
};

QByteArray encodeBmp(const QImage& image);
QByteArray encodeJpeg(const QImage& image, int quality);
// GIF89a, LZW, one image. Empty on failure with the reason in *error.
QByteArray encodeGif(const QImage& image, const GifOptions& options, QString* error = nullptr);

QByteArray encodeImage(const QImage& image, const SaveOptions& options, QString* error = nullptr);

// Writes the picture; on failure false with a Polish message naming the file and giving the
// system's reason.
bool writeButtonImage(const QString& path, const QImage& image, const SaveOptions& options,
                      QString* error = nullptr);

// Reads a picture (BMP, JPEG, GIF, PNG) through the checked reader, so a pipe or a device is
// refused rather than waited on; a null image with a Polish message naming the file on failure.
QImage readPicture(const QString& path, QString* error = nullptr);

}  // namespace drelko
