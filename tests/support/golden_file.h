#pragma once
// Expected outputs kept as files under tests/fixtures/ (for a builder with a long output:
// tests/fixtures/<module>/<case>/expected.html). The text is compared as the Windows-1250
// bytes it becomes in a document, byte for byte; a mismatch names the first differing line
// and shows both versions with line ends made visible.
//
// Setting VORNA_WRITE_GOLDEN=1 writes the actual output to the file; the test still fails,
// so that a person reads the new file before committing it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

namespace golden {

// The file below tests/fixtures/.
QString path(const QString& relative);

::testing::AssertionResult matches(const QString& actual, const QString& relative);

// The report of two differing byte strings (exposed for its own test).
QString describeDifference(const QByteArray& expected, const QByteArray& actual);

}  // namespace golden
