#pragma once
// What one call over D-Bus may carry. A message of tens of megabytes can stall the program's
// bus connection for good (every later call, from any client, then times out), and a D-Bus
// string cannot hold the character 0 at all; such a call is refused with a message instead.
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace callbounds {

// The texts of one call's arguments, or of its reply, in UTF-8 bytes as the bus carries them.
inline constexpr qsizetype kMaxBytes = qsizetype(16) * 1024 * 1024;

// The UTF-8 length of a text, counted without converting it.
qsizetype utf8Size(const QString& text);

// Why the arguments of a call are refused (in Polish); empty when they are within the bound.
QString refusalOfArguments(const QVariantList& arguments);
// Why texts cannot be sent back (too large together, or holding the character 0); empty when
// they can.
QString refusalOfReply(const QStringList& texts);

}  // namespace callbounds
