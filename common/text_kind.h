#pragma once
// What a run of bytes that should be a page holds: single-byte text (the program's code page),
// UTF-16 text (a byte-order mark, or without one the zero bytes every other byte that text of
// Latin letters has in UTF-16), or something that is no text at all (zero bytes elsewhere, or
// many control characters: pictures, archives, programs).
#include <QByteArray>
#include <QString>
#include <optional>

namespace textkind {

enum class Kind { SingleByte, Utf16LittleEndian, Utf16BigEndian, Binary };

// Looks at the byte-order mark and at most the first kSample bytes.
Kind detect(const QByteArray& bytes);
inline constexpr qsizetype kSample = 64 * 1024;

// The text of UTF-16 bytes without their byte-order mark; nullopt when they are no valid UTF-16
// (an odd number of bytes, a lone surrogate).
std::optional<QString> decodeUtf16(const QByteArray& bytes, Kind kind);

}  // namespace textkind
