/*
 * Checks the desktop entry that desktopentry::text builds for a program path, and that
 * desktopentry::write saves exactly that text into the applications folder under the data home.
 */
#include "config/desktop_entry.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DesktopEntry, OpensHtmlFilesInVornaWithTheVerbCaption) {
  const QString text = desktopentry::text(QStringLiteral("/opt/vorna/vorna"));
  EXPECT_TRUE(text.contains(QStringLiteral("\nName=Otwórz w Vorny...\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("\nExec=\"/opt/vorna/vorna\" -- %f\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("\nMimeType=text/html;\n")));
  EXPECT_TRUE(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
}

TEST(DesktopEntry, SpecialCharactersOfThePathAreEscaped) {
  const QString text = desktopentry::text(QStringLiteral("/a b/$x\"y/vorna"));
  // A $ or a double quote in the path is preceded by two backslashes inside the quoted Exec value.
  // The space needs no escape because the whole path is quoted.
  EXPECT_TRUE(text.contains(QStringLiteral("Exec=\"/a b/\\\\$x\\\\\"y/vorna\" -- %f"))) << text.toStdString();
}

TEST(DesktopEntry, WritesIntoTheApplicationsFolder) {
  QTemporaryDir home;
  // Points the data home at the temporary folder so the file lands there; it is unset again at the
  // end so later tests see the real environment.
  qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
  QString error;
  ASSERT_TRUE(desktopentry::write(QStringLiteral("/opt/vorna/vorna"), &error)) << error.toStdString();
  QFile file(home.path() + QStringLiteral("/applications/vorna-otworz.desktop"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(file.readAll()), desktopentry::text(QStringLiteral("/opt/vorna/vorna")));
  qunsetenv("XDG_DATA_HOME");
}
