#pragma once
// A fresh program folder for one test: a temporary folder filled with a copy of the shipped
// data/ (or left empty), made the program folder for as long as the object lives.
#include <QString>
#include <QTemporaryDir>

class TempProgramDir {
public:
  enum Content { CopyOfData, Empty };
  explicit TempProgramDir(Content content = CopyOfData);
  ~TempProgramDir();

  // The folder, ending with '/'.
  QString path() const;
  // path() + relative
  QString file(const QString& relative) const;
  // Writes raw bytes to a file below the folder, creating folders on the way.
  void writeFile(const QString& relative, const QByteArray& bytes) const;
  QByteArray readFile(const QString& relative) const;

private:
  QTemporaryDir m_dir;
  QString m_previous;
};
