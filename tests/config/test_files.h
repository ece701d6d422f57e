#pragma once
// Small helpers for writing INI fixtures: UTF-8 source lines become Windows-1250 bytes with
// CR LF after every line.
#include <QByteArray>
#include <QString>
#include <initializer_list>

#include "common/cp1250.h"

inline QByteArray cp1250Lines(std::initializer_list<const char*> lines) {
  QString text;
  for (const char* line : lines) text += QString::fromUtf8(line) + QStringLiteral("\r\n");
  return cp1250::encode(text);
}
