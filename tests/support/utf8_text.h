#pragma once
// Polish texts in test sources, which are UTF-8: as a QString, and as the Windows-1250 bytes a
// file of the program holds.
#include <QByteArray>
#include <QString>

#include "common/cp1250.h"

inline QString u8(const char* text) { return QString::fromUtf8(text); }
inline QByteArray cp1250Bytes(const char* text) { return cp1250::encode(QString::fromUtf8(text)); }
