// Replays the files of the given folders through a fuzz target's entry point, without libFuzzer:
// the normal test run checks every seed and every past finding with the compiler of the build.
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    const QDir folder(QString::fromLocal8Bit(argv[i]));
    const QStringList names = folder.entryList(QDir::Files, QDir::Name);
    if (names.isEmpty()) {
      std::fprintf(stderr, "replay: no files in %s\n", argv[i]);
      return 1;
    }
    for (const QString& name : names) {
      QFile file(folder.filePath(name));
      if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "replay: cannot read %s\n", qPrintable(file.fileName()));
        return 1;
      }
      const QByteArray bytes = file.readAll();
      std::printf("replay: %s\n", qPrintable(file.fileName()));
      std::fflush(stdout);
      LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                             size_t(bytes.size()));
      ++count;
    }
  }
  std::printf("replay: %d files, every check held\n", count);
  return 0;
}
