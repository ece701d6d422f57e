/*
 * Sets up a throwaway program folder. The constructor remembers the current program folder,
 * optionally copies the source data/ tree into a QTemporaryDir, and points programdir at that
 * folder. The destructor restores the remembered folder, and the QTemporaryDir member then removes
 * the folder and its contents.
 */
#include "tests/support/temp_program_dir.h"
#include "tests/support/test_paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "common/program_dir.h"

namespace {
void copyTree(const QString& from, const QString& to) {
  // Only files are listed and folders are made by mkpath as needed, so empty source folders are
  // not copied.
  QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString source = it.next();
    // Each file keeps its path relative to the source root, so from/html/x.txt is copied to
    // to/html/x.txt.
    const QString target = to + '/' + QDir(from).relativeFilePath(source);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::copy(source, target);
    // Copies get owner read-write permission, so tests can change files whose originals are
    // read-only.
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                 QFile::ReadOther);
  }
}
}  // namespace

TempProgramDir::TempProgramDir(Content content) : m_previous(programdir::path()) {
  if (content == CopyOfData) copyTree(testpaths::data(), m_dir.path());
  programdir::setPath(m_dir.path());
}

TempProgramDir::~TempProgramDir() { programdir::setPath(m_previous); }

QString TempProgramDir::path() const { return m_dir.path() + '/'; }

QString TempProgramDir::file(const QString& relative) const { return path() + relative; }

void TempProgramDir::writeFile(const QString& relative, const QByteArray& bytes) const {
  const QString target = file(relative);
  QDir().mkpath(QFileInfo(target).absolutePath());
  QFile f(target);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(bytes);
}

QByteArray TempProgramDir::readFile(const QString& relative) const {
  QFile f(file(relative));
  // A missing or unreadable file gives an empty array.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}
