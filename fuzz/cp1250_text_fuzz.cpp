// The Windows-1250 text path: a file read and written back gives the same bytes, and the
// conversions to and from an editor's UTF-8 keep every byte.
#include "common/cp1250.h"
#include "common/text_file.h"
#include "fuzz/fuzz_support.h"

namespace {

// Every line break (CR LF, lone CR, lone LF) as CR LF.
QByteArray withCrLf(const QByteArray& bytes) {
  QByteArray out;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r') {
      out += "\r\n";
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(data, size);

  const QString decoded = cp1250::decode(bytes);
  FUZZ_CHECK(decoded.size() == bytes.size());
  FUZZ_CHECK(cp1250::canEncode(decoded));
  FUZZ_CHECK(cp1250::encode(decoded) == bytes);
  FUZZ_CHECK(cp1250::encodeWithReferences(decoded) == bytes);
  FUZZ_CHECK(cp1250::findUnencodable(decoded).count == 0);

  const QByteArray utf8 = cp1250::toUtf8WithCrLf(bytes);
  FUZZ_CHECK(cp1250::fromUtf8(utf8.constData(), utf8.size()) == withCrLf(bytes));
  FUZZ_CHECK(cp1250::findUnencodableUtf8(utf8.constData(), utf8.size()).count == 0);
  FUZZ_CHECK(cp1250::fromUtf8WithReferences(utf8.constData(), utf8.size()) == withCrLf(bytes));

  // The bytes as UTF-8 of unknown quality: whatever comes out is Windows-1250 that reads back.
  const QByteArray fromAny = cp1250::fromUtf8(bytes.constData(), bytes.size());
  FUZZ_CHECK(cp1250::encode(cp1250::decode(fromAny)) == fromAny);
  cp1250::findUnencodableUtf8(bytes.constData(), bytes.size());
  cp1250::fromUtf8WithReferences(bytes.constData(), bytes.size());

  // Through the checked reader and writer.
  const QString path = fuzz::putFile(QStringLiteral("page.html"), bytes);
  const textfile::ReadResult read = textfile::read(path);
  FUZZ_CHECK(read.ok);
  FUZZ_CHECK(read.text == decoded);
  const QString copy = fuzz::folder() + QStringLiteral("/copy.html");
  FUZZ_CHECK(textfile::writeText(copy, read.text));
  FUZZ_CHECK(fuzz::fileBytes(copy) == bytes);
  const textfile::BytesResult raw = textfile::readBytes(copy);
  FUZZ_CHECK(raw.ok && raw.bytes == bytes);
  return 0;
}
