/*
 * Checks the quick lists: the built-in emoticons, the four menu entries, the list files shipped
 * with the program, and how any list file is read into lines.
 */
#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <QFile>

#include "common/cp1250.h"
#include "scripts/quick_lists.h"
#include "tests/support/temp_program_dir.h"

namespace {

TEST(QuickLists, SixtySevenEmoticonsInOrder) {
  const QStringList& e = quicklists::emoticons();
  ASSERT_EQ(e.size(), 67);
  EXPECT_EQ(e.first(), ":-)");
  EXPECT_EQ(e[6], ":-\\");
  EXPECT_EQ(e[28], " :-)~");
  EXPECT_EQ(e[32], " :/)");
  EXPECT_EQ(e[42], " :-P");
  EXPECT_EQ(e[61], "<0__/\\__/\\_");
  EXPECT_EQ(e.last(), "[8-)=");
  // Exactly three entries (28, 32 and 42) begin with a space, so loading must not trim lines.
  int leadingSpace = 0;
  for (const QString& s : e) leadingSpace += s.startsWith(' ');
  EXPECT_EQ(leadingSpace, 3);
}

TEST(QuickLists, MenuEntries) {
  const auto& entries = quicklists::listEntries();
  ASSERT_EQ(entries.size(), 4);
  EXPECT_EQ(entries[0].caption, "Uśmieszki");
  EXPECT_EQ(entries[1].caption, "ASP");
  EXPECT_EQ(entries[1].hint, "Active Serwer Page");
  EXPECT_EQ(entries[2].caption, "Cold Fusion");
  EXPECT_EQ(entries[2].title, "Cold Fusion");
  EXPECT_EQ(entries[3].caption, "Wczytaj z pliku...");
}

TEST(QuickLists, ShippedListsAreReadable) {
  const QString data = testpaths::data("/");
  QStringList smiles, asp, cf;
  QString error;
  ASSERT_TRUE(quicklists::load(data + "listy/smiles.txt", &smiles, &error));
  // The shipped file must give the built-in list item for item, in the same order.
  EXPECT_EQ(smiles, quicklists::emoticons());
  ASSERT_TRUE(quicklists::load(data + "listy/Asp.txt", &asp, &error));
  EXPECT_TRUE(asp.contains("<% %>"));
  EXPECT_TRUE(asp.contains("<%= Request.Form(\"\") %>"));
  ASSERT_TRUE(quicklists::load(data + "listy/Cf.txt", &cf, &error));
  EXPECT_TRUE(cf.contains("<CFOUTPUT></CFOUTPUT>"));
  EXPECT_GT(asp.size(), 40);
  EXPECT_GT(cf.size(), 40);
}

TEST(QuickLists, ListFilesAreWindows1250Lines) {
  TempProgramDir program(TempProgramDir::Empty);
  // The file mixes CRLF, LF and lone CR endings and has a leading space. Each ending splits a
  // line, the space survives, and no empty item follows the final CR.
  program.writeFile("lista.txt", cp1250::encode(QString::fromUtf8("żółw\r\n a\nb\r")));
  QStringList items{"kept"};
  QString error;
  ASSERT_TRUE(quicklists::load(program.file("lista.txt"), &items, &error));
  // Success replaces the old contents instead of appending to them.
  EXPECT_EQ(items, QStringList({QString::fromUtf8("żółw"), " a", "b"}));
  EXPECT_EQ(quicklists::titleForFile(program.file("lista.txt")), "lista.txt");

  items = {"kept"};
  // A missing file fails without touching the list and names the file in the error.
  EXPECT_FALSE(quicklists::load(program.file("brak.txt"), &items, &error));
  EXPECT_EQ(items, QStringList({"kept"}));
  EXPECT_TRUE(error.contains("brak.txt"));
}

}  // namespace
