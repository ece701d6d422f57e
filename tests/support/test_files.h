/*
 * Header-only file helpers for tests. writeFile creates missing parent folders and throws when it
 * cannot open the file. readFile returns the marker bytes "<missing>" instead of failing, so a
 * comparison shows the file's absence.
 */
#pragma once
// Small file helpers of the tests.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <QString>

#include "tests/support/utf8_text.h"

inline void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write test file");
  f.write(bytes);
}

inline QByteArray readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
  return f.readAll();
}

// Every byte value once.
inline QByteArray allBytes() {
  QByteArray b(256, '\0');
  // Index i holds byte value i, from 0 to 255.
  for (int i = 0; i < 256; ++i) b[i] = char(i);
  return b;
}

