/*
 * Checks the helpers that plan button picture files from the text box: the names each text and
 * enabled state yields, the extension each format gets, which texts are refused as file names, and
 * how the box is split into lines. The expectations fix the file order, text by text and within a
 * text by state, which the generator's output must follow as well.
 */
#include <gtest/gtest.h>

#include "drelko/button_files.h"

using namespace drelko;

TEST(ButtonFiles, StartAndKontaktAsGifWithStatesOneAndThree) {
  const QList<PlannedFile> files =
      plannedFiles({QStringLiteral("Start"), QStringLiteral("Kontakt")}, {true, false, true},
                   ImageFormat::Gif);
  QStringList names;
  for (const PlannedFile& f : files) names << f.fileName;
  // Only enabled states appear, rising within each text, so with state 2 off each text yields s1
  // and s3.
  EXPECT_EQ(names, (QStringList{"Start-s1.GIF", "Start-s3.GIF", "Kontakt-s1.GIF",
                                "Kontakt-s3.GIF"}));
  ASSERT_EQ(files.size(), 4);
  // textIndex counts from zero while state counts from one, so the fourth file is Kontakt, text 1,
  // state 3.
  EXPECT_EQ(files[3].textIndex, 1);
  EXPECT_EQ(files[3].state, 3);
}

// The page names the pictures with the format's word ("Start-s1.GIF"); on a file system where
// letter case matters the files must carry exactly that name.
TEST(ButtonFiles, ExtensionIsTheFormatWordThePageUses) {
  EXPECT_EQ(buttonFileName(QStringLiteral("Dom"), 2, ImageFormat::Bmp), QStringLiteral("Dom-s2.BMP"));
  EXPECT_EQ(buttonFileName(QStringLiteral("Dom"), 1, ImageFormat::Jpg), QStringLiteral("Dom-s1.JPG"));
  EXPECT_EQ(buttonFileName(QStringLiteral("Żółw"), 3, ImageFormat::Gif),
            QStringLiteral("Żółw-s3.GIF"));
}

TEST(ButtonFiles, TextsThatCannotBeFileNamesAreRefusedWithTheirLine) {
  struct Case {
    QString text;
    bool valid;
  };
  const Case cases[] = {{QStringLiteral("Start"), true},
                        {QStringLiteral("O nas"), true},
                        {QStringLiteral("Zażółć"), true},
                        {QStringLiteral("a/b"), false},
                        {QString(), false},
                        {QStringLiteral("   "), false},
                        {QStringLiteral("tab\there"), false}};
  for (const Case& c : cases) {
    const auto reason = invalidTextReason(c.text, 4);
    EXPECT_EQ(!reason.has_value(), c.valid) << c.text.toStdString();
    if (reason) EXPECT_TRUE(reason->contains(QStringLiteral("wierszu 5"))) << reason->toStdString();
  }
  EXPECT_TRUE(invalidTextReason(QStringLiteral("a/b"), 0)->contains(QStringLiteral("„a/b”")));
}

TEST(ButtonFiles, TextBoxLinesIgnoreOnlyTheFinalBreak) {
  EXPECT_EQ(textBoxLines(QStringLiteral("Start\nKontakt\n")),
            (QStringList{"Start", "Kontakt"}));
  EXPECT_EQ(textBoxLines(QStringLiteral("Start\n\nKontakt")),
            (QStringList{"Start", "", "Kontakt"}));
  EXPECT_TRUE(textBoxLines(QString()).isEmpty());
}
