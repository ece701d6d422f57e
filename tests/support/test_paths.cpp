/*
 * Each function appends the caller's UTF-8 suffix to the source or build root, which comes from
 * the VORNA_SOURCE_DIR or VORNA_BUILD_DIR string literal joined by literal concatenation.
 */
#include "tests/support/test_paths.h"

namespace testpaths {

QString data(const char* rest) { return QStringLiteral(VORNA_SOURCE_DIR "/data") + QString::fromUtf8(rest); }

QString fixtures(const char* rest) {
  return QStringLiteral(VORNA_SOURCE_DIR "/tests/fixtures") + QString::fromUtf8(rest);
}

QString source(const char* rest) { return QStringLiteral(VORNA_SOURCE_DIR) + QString::fromUtf8(rest); }

QString build(const char* rest) { return QStringLiteral(VORNA_BUILD_DIR) + QString::fromUtf8(rest); }

}  // namespace testpaths
