#pragma once
// What every fuzz target shares: a private folder for the files a reader takes by path, and a
// check that stops the run with a message when something that must hold does not.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// One folder for the whole run, removed at exit; in memory where the system offers it, since
// the checked writer syncs every file to disk.
inline const QString& folder() {
  static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                               ? QStringLiteral("/dev/shm/vorna-fuzz-XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/vorna-fuzz-XXXXXX"));
  static const QString path = dir.path();
  return path;
}

// Writes bytes as they are, outside the checked writer under test; returns the path.
inline QString putFile(const QString& name, const QByteArray& bytes) {
  const QString path = folder() + QLatin1Char('/') + name;
  QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(path));
    std::abort();
  }
  return path;
}

inline QByteArray fileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

inline QByteArray bytesOf(const uint8_t* data, size_t size) {
  return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Every CR followed by LF and every LF preceded by CR.
template <typename Text>
bool crLfOnly(const Text& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) return false;
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
  }
  return true;
}

}  // namespace fuzz

#define FUZZ_CHECK(condition)                                                         \
  do {                                                                                \
    if (!(condition)) {                                                               \
      std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", __FILE__, __LINE__,    \
                   #condition);                                                       \
      std::abort();                                                                   \
    }                                                                                 \
  } while (false)
