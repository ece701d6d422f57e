/*
 * Gives QString a printed form for GoogleTest assertions and output streams, showing CR and LF as
 * escapes so multi-line values stay on one line.
 */
#pragma once
// Readable QString values in test failure messages.
#include <QString>
#include <ostream>

inline std::string printable(const QString& text) {
  return text.toUtf8().replace("\r", "\\r").replace("\n", "\\n").toStdString();
}

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << printable(text) << '"'; }

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
  return out << printable(text);
}
