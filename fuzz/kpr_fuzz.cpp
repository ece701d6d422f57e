// The project file: whatever it holds reads as entries that write back and read again the same.
#include "common/cp1250.h"
#include "fuzz/fuzz_support.h"
#include "project/project.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes = fuzz::bytesOf(data, size);
  const QString path = fuzz::putFile(QStringLiteral("strona.kpr"), bytes);

  const projectfile::ReadResult read = projectfile::read(path);
  // Any bytes at all must read without error.
  FUZZ_CHECK(read.ok);
  for (const QString& entry : read.entries) {
    // Entries are single lines, so no CR or LF is left inside one.
    FUZZ_CHECK(!entry.contains(QLatin1Char('\r')) && !entry.contains(QLatin1Char('\n')));
  }
  const QString copy = fuzz::folder() + QStringLiteral("/kopia.kpr");
  QString error;
  FUZZ_CHECK(projectfile::write(copy, read.entries, &error));
  const QByteArray written = fuzz::fileBytes(copy);
  // The writer ends every line with CR LF, whatever breaks the source used.
  FUZZ_CHECK(fuzz::crLfOnly(written));
  const projectfile::ReadResult again = projectfile::read(copy);
  // Written and read again, the entries must come back equal.
  FUZZ_CHECK(again.ok && again.entries == read.entries);
  return 0;
}
