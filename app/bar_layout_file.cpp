#include "app/bar_layout_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "common/program_dir.h"

namespace barlayout {

QString path() { return programdir::file(QStringLiteral("dane/paski.dat")); }

QByteArray read() {
  QFile file(path());
  // A layout is a few hundred bytes; anything far larger is not one of ours.
  constexpr qint64 kMaxBytes = 1 << 20;
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxBytes) return {};
  return file.readAll();
}

bool write(const QByteArray& layout) {
  const QString target = path();
  QDir().mkpath(QFileInfo(target).absolutePath());
  QSaveFile file(target);
  return file.open(QIODevice::WriteOnly) && file.write(layout) == layout.size() && file.commit();
}

}  // namespace barlayout
