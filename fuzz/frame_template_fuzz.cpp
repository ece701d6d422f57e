// The frames expert's templates: a template reads as its whole text, and a name that is not a
// plain file name of the template folder is never read.
#include "common/cp1250.h"
#include "common/program_dir.h"
#include "experts/frame_expert.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    programdir::setPath(fuzz::folder());
    return true;
  }();
  (void)ready;
  const QByteArray bytes = fuzz::bytesOf(data, size);
  fuzz::putFile(QStringLiteral("szablony/ramki/ramki.sbl"), bytes);

  FUZZ_CHECK(frameTemplateNames().contains(QStringLiteral("ramki.sbl")));
  const FrameTemplate read = readFrameTemplate(QStringLiteral("ramki.sbl"));
  FUZZ_CHECK(read.ok && read.error.isEmpty());
  FUZZ_CHECK(read.text == cp1250::decode(bytes));

  // The bytes as a name: one with a folder in it gives an error, never a file's text.
  const QString name = cp1250::decode(bytes.left(64));
  const FrameTemplate named = readFrameTemplate(name);
  if (name.contains(QLatin1Char('/')) || name == QLatin1String("..") || name.isEmpty()) {
    FUZZ_CHECK(!named.ok && !named.error.isEmpty());
  }
  if (!named.ok) FUZZ_CHECK(named.text.isEmpty() && !named.error.isEmpty());
  return 0;
}
