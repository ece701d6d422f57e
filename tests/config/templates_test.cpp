/*
 * Round-trip tests for the template and user-tool INI files. Both write functions lay out a HEAD
 * section holding count, then one numbered section per entry, and read gives the entries back. The
 * tests also pin the 1023-byte cut, that a shorter list leaves old sections in place, that
 * malformed input falls back to defaults, and that a failed write names the file.
 */
#include "config/templates.h"

#include <gtest/gtest.h>

#include "common/ini_file.h"
#include "tests/support/temp_program_dir.h"
#include "tests/config/test_files.h"
#include "config/user_tools.h"

TEST(TemplatesFile, MultiLineTextIsStoredOnOneLineAndComesBack) {
  TempProgramDir dir(TempProgramDir::Empty);
  // Puts a file in dane so that the folder is there when write runs.
  dir.writeFile("dane/inny.txt", "");
  const QString path = dir.file("dane/szablony.ini");
  const QList<TemplateEntry> entries = {
      {QStringLiteral("Nagłówek"), QStringLiteral("<HTML>\r\n<HEAD>\r\n</HEAD>"), 16456},
      {QStringLiteral("Pusty szablon"), QString(), 0}};
  ASSERT_TRUE(templates::write(path, entries, nullptr));
  const QByteArray bytes = dir.readFile("dane/szablony.ini");
  // Each CR LF inside the text is stored as the two bytes shown, so the value stays on one INI
  // line; the real CR LF ends that line.
  EXPECT_TRUE(bytes.contains("value=<HTML>\xFE\xFF<HEAD>\xFE\xFF</HEAD>\r\n"));
  // Lines end in CR LF, and sections are numbered from 1 after the header.
  EXPECT_TRUE(bytes.startsWith("[HEAD]\r\ncount=2\r\n[SZABLON1]\r\nname=Nag\xB3\xF3wek\r\n"));
  // An empty text with shortcut 0 also comes back equal.
  EXPECT_EQ(templates::read(path), entries);
}

TEST(TemplatesFile, TextLongerThan1023BytesComesBackCut) {
  TempProgramDir dir(TempProgramDir::Empty);
  dir.writeFile("dane/inny.txt", "");
  const QString path = dir.file("dane/szablony.ini");
  const QString longText = QString(600, u'a') + QStringLiteral("\r\n") + QString(600, u'b');
  ASSERT_TRUE(templates::write(path, {{QStringLiteral("długi"), longText, 0}}, nullptr));
  const QList<TemplateEntry> back = templates::read(path);
  ASSERT_EQ(back.size(), 1);
  // The text is 600 + 2 + 600 = 1202 single-byte characters. Read keeps the first 1023: the a's,
  // the CR LF and 421 b's.
  EXPECT_EQ(back[0].text, longText.left(1023));
}

TEST(TemplatesFile, RemovedTemplatesLowerTheCountAndLeaveTheirSections) {
  TempProgramDir dir(TempProgramDir::Empty);
  dir.writeFile("dane/inny.txt", "");
  const QString path = dir.file("dane/szablony.ini");
  ASSERT_TRUE(templates::write(path,
                               {{"a", "1", 0}, {"b", "2", 0}, {"c", "3", 0}}, nullptr));
  // The second write sets count=1 and rewrites SZABLON1 as "c". SZABLON2 and SZABLON3 from the
  // first write stay in the file, and read ignores them because it follows count.
  ASSERT_TRUE(templates::write(path, {{"c", "3", 0}}, nullptr));
  const IniFile ini(path);
  EXPECT_EQ(ini.readInteger("HEAD", "count"), 1);
  EXPECT_TRUE(ini.hasSection("SZABLON3"));
  EXPECT_EQ(ini.readString("SZABLON2", "name"), QStringLiteral("b"));
  EXPECT_EQ(templates::read(path), (QList<TemplateEntry>{{"c", "3", 0}}));
}

TEST(TemplatesFile, BadInputGivesDefaults) {
  TempProgramDir dir(TempProgramDir::Empty);
  dir.writeFile("dane/szablony.ini", cp1250Lines({"[HEAD]", "count=2", "śmieci", "[SZABLON1]",
                                                  "name=x", "shortcut=Ctrl", "[SZABLON2"}));
  const QList<TemplateEntry> back = templates::read(dir.file("dane/szablony.ini"));
  ASSERT_EQ(back.size(), 2);
  // A non-numeric shortcut reads as 0, a missing text as empty, and the line without "=" is
  // skipped.
  EXPECT_EQ(back[0], (TemplateEntry{"x", "", 0}));
  // The count says 2, but "[SZABLON2" is not a valid header, so the second entry comes back with
  // all defaults rather than being dropped.
  EXPECT_EQ(back[1], (TemplateEntry{"", "", 0}));
  dir.writeFile("dane/szablony.ini", cp1250Lines({"[HEAD]", "count=dużo"}));
  // A count that is not a number gives no entries at all.
  EXPECT_TRUE(templates::read(dir.file("dane/szablony.ini")).isEmpty());
}

TEST(TemplatesFile, UnwritableFileReportsItsName) {
  TempProgramDir dir(TempProgramDir::Empty);
  // A file inside dane/szablony.ini makes that path a folder, so write cannot create it.
  dir.writeFile("dane/szablony.ini/x", "");
  QString error;
  EXPECT_FALSE(templates::write(dir.file("dane/szablony.ini"), {{"a", "b", 0}}, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("szablony.ini"))) << error.toStdString();
}

TEST(UserToolsFile, WritesKeysInOrderAndReadsBack) {
  TempProgramDir dir(TempProgramDir::Empty);
  dir.writeFile("dane/inny.txt", "");
  const QString path = dir.file("dane/usertools.ini");
  const QList<UserTool> tools = {{QStringLiteral("Kopia"), QStringLiteral("/usr/bin/kopia"), 16459, 2},
                                 {QStringLiteral("Nowe narzędzie"), QString(), 0, 0}};
  ASSERT_TRUE(usertools::write(path, tools, nullptr));
  // Keys within each section come in a fixed order: name, program, shortcut, type.
  EXPECT_TRUE(dir.readFile("dane/usertools.ini")
                  .startsWith("[HEAD]\r\ncount=2\r\n[USERTOOL1]\r\nname=Kopia\r\nprogram=/usr/bin/kopia\r\n"
                              "shortcut=16459\r\ntype=2\r\n[USERTOOL2]\r\n"));
  EXPECT_EQ(usertools::read(path), tools);
}
