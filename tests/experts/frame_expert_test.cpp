// The frames expert's texts: the frameset from the frame list, the inline frame, the frame list
// commands and the template folder.
#include <gtest/gtest.h>

#include <QDir>

#include "experts/frame_expert.h"
#include "tests/support/temp_program_dir.h"

namespace {

// Every expected frameset text ends with this line, and in each case it follows "</FRAMESET>" and
// two bare carriage returns rather than a CR LF pair.
const QString kNoFrames =
    QStringLiteral("<NOFRAMES>Twoja przeglądarka nie obsługuje ramek</NOFRAMES>\r\n");

// Builds a list entry with a caption and, unless one is given, a default record; no expected text
// below contains a caption, so captions only label entries and are never written.
FrameEntry frame(const QString& caption, const FrameRecord& record = {}) {
  return FrameEntry{caption, record};
}

// Traces the list: it starts with two entries, and add gives index 2 named "Ramka3"; removing
// index 1 leaves "Ramka1" and "Ramka3", and the next add again names "Ramka3" because the name is
// the count plus one, so captions can repeat.
TEST(FrameList, StartsWithTwoFramesAndNamesNewOnesByTheCount) {
  FrameList frames;
  ASSERT_EQ(frames.count(), 2);
  EXPECT_EQ(frames.at(0).caption, "Ramka1");
  EXPECT_EQ(frames.at(1).caption, "Ramka2");
  EXPECT_EQ(frames.at(0).record, FrameRecord{});
  EXPECT_EQ(frames.add(), 2);
  EXPECT_EQ(frames.at(2).caption, "Ramka3");
  // Removing selects the first entry; the next name follows the count, not the last name.
  EXPECT_EQ(frames.remove(1), 0);
  EXPECT_EQ(frames.add(), 2);
  EXPECT_EQ(frames.at(2).caption, "Ramka3");
  // Three entries remain: the first two removals each leave an entry and select index 0, and the
  // third empties the list, so it returns -1.
  EXPECT_EQ(frames.remove(0), 0);
  EXPECT_EQ(frames.remove(0), 0);
  EXPECT_EQ(frames.remove(0), -1);
  EXPECT_EQ(frames.count(), 0);
  EXPECT_EQ(frames.remove(0), -1);  // nothing left to remove
}

// A new record writes src with an empty value, since only the source switch starts on; every other
// switch starts off and the border colour starts black.
TEST(FrameRecordDefaults, SourceOnWithAnEmptySourceAndBlackBorder) {
  const FrameRecord r;
  EXPECT_TRUE(r.sourceOn);
  EXPECT_EQ(r.source, "");
  EXPECT_FALSE(r.nameOn || r.scrollingOn || r.borderColourOn || r.noBorder || r.fixedSize ||
               r.spacingOn || r.horizontalMarginOn || r.verticalMarginOn);
  EXPECT_EQ(r.borderColour, QColor(Qt::black));
}

struct FramesetCase {
  const char* name;
  FramesetSettings settings;
  QString expected;
};

// Matches the two entries a new frame list starts with: captions "Ramka1" and "Ramka2" with
// default records.
FramesetSettings twoDefaultFrames() {
  FramesetSettings s;
  s.frames = {frame("Ramka1"), frame("Ramka2")};
  return s;
}

std::vector<FramesetCase> framesetCases() {
  std::vector<FramesetCase> cases;
  // Two new frames: empty sizes joined by one comma, and an empty src on each line.
  cases.push_back({"two new frames", twoDefaultFrames(),
                   "<FRAMESET cols=\",\">\r\n<FRAME src=\"\">\r\n<FRAME src=\"\">\r\n"
                   "</FRAMESET>\r\r" + kNoFrames});
  {
    FramesetSettings s = twoDefaultFrames();
    // Rows instead of columns changes only the attribute name: the sizes "100" and "*" are joined
    // in frame order into rows="100,*".
    s.rows = true;
    s.frames[0].record.size = "100";
    s.frames[1].record.size = "*";
    s.frames[0].record.source = "naglowek.htm";
    s.frames[1].record.source = "tresc.htm";
    cases.push_back({"rows with sizes", s,
                     "<FRAMESET rows=\"100,*\">\r\n<FRAME src=\"naglowek.htm\">\r\n"
                     "<FRAME src=\"tresc.htm\">\r\n</FRAMESET>\r\r" + kNoFrames});
  }
  {
    // Every frame attribute, in the order they are written.
    FrameRecord r;
    // The expected text gives the frame attributes in a fixed order: src, name, marginheight,
    // marginwidth, scrolling, bordercolor, frameborder, noresize, framespacing.
    r.sourceOn = true;
    r.source = "menu.htm";
    r.nameOn = true;
    r.name = "menu";
    r.scrollingOn = true;
    r.scrolling = "auto";
    r.borderColourOn = true;
    // Colours are written unquoted as "#" and upper-case hex, so the lower-case ef given here
    // comes out as #12ABEF.
    r.borderColour = QColor(0x12, 0xAB, 0xef);
    // noBorder writes an unquoted frameborder=0 on the frame, unlike the frameset's frameborder,
    // which writes its text in quotes.
    r.noBorder = true;
    r.fixedSize = true;
    r.spacingOn = true;
    r.spacing = 3;
    r.horizontalMarginOn = true;
    // The horizontal margin becomes marginwidth=5 and the vertical one marginheight=7, and
    // marginheight is written first.
    r.horizontalMargin = 5;
    r.verticalMarginOn = true;
    r.verticalMargin = 7;
    r.size = "25%";
    FramesetSettings s;
    s.frames = {frame("Ramka1", r)};
    s.borderColourOn = true;
    s.borderColour = QColor(255, 0, 0);
    s.borderWidthOn = true;
    s.borderWidth = 2;
    s.frameBorderOn = true;
    s.frameBorder = "no";
    // The frameset attributes follow the sizes in the order bordercolor, border, frameborder; the
    // one frame's size alone gives cols="25%".
    cases.push_back({"every attribute", s,
                     "<FRAMESET cols=\"25%\" bordercolor=#FF0000 border=2 frameborder=\"no\">\r\n"
                     "<FRAME src=\"menu.htm\" name=\"menu\" marginheight=7 marginwidth=5 "
                     "scrolling=\"auto\" bordercolor=#12ABEF frameborder=0 noresize "
                     "framespacing=3>\r\n</FRAMESET>\r\r" + kNoFrames});
  }
  {
    // Values whose settings are off are not written: a chosen colour with its box unticked,
    // a source switched off, margins typed but off.
    FramesetSettings s = twoDefaultFrames();
    // Each of these values has its switch off, so none reaches the frameset or the frames.
    s.borderColour = QColor(0, 0, 255);
    s.borderWidth = 4;
    s.frameBorder = "0";
    // With the source switch off the first frame is a bare "<FRAME>", while the second keeps
    // src="" because sourceOn starts true.
    s.frames[0].record.sourceOn = false;
    s.frames[0].record.source = "a.htm";
    s.frames[0].record.horizontalMargin = 9;
    s.frames[0].record.borderColour = QColor(1, 2, 3);
    // A scrolling value is dropped while scrollingOn is false.
    s.frames[1].record.scrolling = "no";
    cases.push_back({"values of settings that are off", s,
                     "<FRAMESET cols=\",\">\r\n<FRAME>\r\n<FRAME src=\"\">\r\n</FRAMESET>\r\r" +
                         kNoFrames});
  }
  {
    // A scrolling setting switched on without a value writes the empty value.
    FramesetSettings s;
    FrameRecord r;
    r.scrollingOn = true;
    // Each of the three copies of the record gives "*", so the sizes join into "*,*,*" with two
    // commas.
    r.size = "*";
    s.frames = {frame("Ramka1", r), frame("Ramka2", r), frame("Ramka3", r)};
    cases.push_back({"three frames", s,
                     "<FRAMESET cols=\"*,*,*\">\r\n<FRAME src=\"\" scrolling=\"\">\r\n"
                     "<FRAME src=\"\" scrolling=\"\">\r\n<FRAME src=\"\" scrolling=\"\">\r\n"
                     "</FRAMESET>\r\r" + kNoFrames});
  }
  {
    FramesetSettings s;
    // An empty frame list still writes the frameset with an empty cols value and the closing
    // lines.
    s.frames = {};
    cases.push_back({"no frames", s, "<FRAMESET cols=\"\">\r\n</FRAMESET>\r\r" + kNoFrames});
  }
  return cases;
}

TEST(BuildFrameset, ExactTexts) {
  for (const FramesetCase& c : framesetCases())
    EXPECT_EQ(buildFrameset(c.settings), c.expected) << c.name;
}

TEST(BuildInlineFrame, ExactTexts) {
  struct Case {
    const char* name;
    InlineFrameSettings settings;
    QString expected;
  };
  std::vector<Case> cases;
  // With no switch on, the inline frame has no attributes and no text between its tags.
  cases.push_back({"nothing checked: an empty element", {}, "<IFRAME></IFRAME>"});
  {
    InlineFrameSettings s;
    s.marginHeightOn = true;
    s.marginHeight = 4;
    s.marginWidthOn = true;
    s.marginWidth = 6;
    // Each margin is written with a blank before and after it, so two margins in a row are parted
    // by two blanks and the tag ends with " >".
    cases.push_back({"two margins are separated by two blanks", s,
                     "<IFRAME marginheight=4  marginwidth=6 ></IFRAME>"});
  }
  {
    InlineFrameSettings s;
    s.sourceOn = true;
    s.source = "/strony/okno.htm";
    s.nameOn = true;
    s.name = "okno";
    s.marginHeightOn = true;
    s.marginHeight = 1;
    s.marginWidthOn = true;
    s.marginWidth = 2;
    s.scrollingOn = true;
    // scrollingYes picks "yes"; a later case shows scrollingOn without it writes "no".
    s.scrollingYes = true;
    s.frameBorderOn = true;
    s.frameBorder = 0;
    s.hspaceOn = true;
    s.hspace = 3;
    s.vspaceOn = true;
    s.vspace = 4;
    s.heightOn = true;
    s.height = 200;
    s.widthOn = true;
    s.width = 300;
    s.alignOn = true;
    s.align = "absmiddle";
    s.textOn = true;
    // The text goes between the tags as typed, markup included, without escaping.
    s.text = "Zobacz <A href=\"okno.htm\">okno</A>";
    cases.push_back({"every attribute in order", s,
                     "<IFRAME src=\"/strony/okno.htm\" name=\"okno\" marginheight=1  "
                     "marginwidth=2  scrolling=\"yes\" frameborder=0 hspace=3 vspace=4 "
                     "height=200 width=300 align=\"absmiddle\">Zobacz <A href=\"okno.htm\">okno"
                     "</A></IFRAME>"});
  }
  {
    InlineFrameSettings s;
    s.scrollingOn = true;  // neither radio chosen: no
    // The text is not written because textOn is off.
    s.text = "niewidoczny";
    s.alignOn = true;  // no alignment picked: the empty value
    cases.push_back({"scrolling without Tak, unchecked text", s,
                     "<IFRAME scrolling=\"no\" align=\"\"></IFRAME>"});
  }
  {
    InlineFrameSettings s;
    s.source = "a.htm";  // typed, box off
    s.width = 50;
    s.textOn = true;
    // textOn with an empty text leaves nothing between the tags, and the typed source and width
    // stay out because their switches are off.
    s.text = "";
    cases.push_back({"values with boxes off", s, "<IFRAME></IFRAME>"});
  }
  for (const Case& c : cases) EXPECT_EQ(buildInlineFrame(c.settings), c.expected) << c.name;
}

TEST(FrameTemplates, ListsSblFilesOfTheFolderSorted) {
  TempProgramDir program(TempProgramDir::Empty);
  EXPECT_TRUE(frameTemplateNames().isEmpty());  // no folder: an empty list
  program.writeFile("szablony/ramki/zeta.sbl", "z");
  program.writeFile("szablony/ramki/Alfa.SBL", "a");
  program.writeFile("szablony/ramki/beta.sbl", "b");
  // Only names ending in ".sbl" are listed, whatever the case of the ending; the text file and a
  // file named just "sbl" are left out.
  program.writeFile("szablony/ramki/notatka.txt", "n");
  program.writeFile("szablony/ramki/sbl", "n");
  // A folder whose name ends in ".sbl" is not a template and is left out too.
  ASSERT_TRUE(QDir(program.file("szablony/ramki")).mkdir("folder.sbl"));
  EXPECT_EQ(frameTemplateNames(), (QStringList{"Alfa.SBL", "beta.sbl", "zeta.sbl"}));
}

TEST(FrameTemplates, ReadsTheWholeTextOrSaysWhyNot) {
  TempProgramDir program(TempProgramDir::Empty);
  // The byte \xb9 alone is not valid UTF-8, yet it is read back as the character in the expected
  // text, so the file is not decoded as UTF-8.
  program.writeFile("szablony/ramki/dwie.sbl", "<FRAMESET cols=\"*,*\">\r\n\xb9\r\n</FRAMESET>");
  const FrameTemplate read = readFrameTemplate("dwie.sbl");
  EXPECT_TRUE(read.ok);
  EXPECT_EQ(read.text, QString::fromUtf8("<FRAMESET cols=\"*,*\">\r\ną\r\n</FRAMESET>"));
  EXPECT_TRUE(read.error.isEmpty());

  // A missing template gives ok false, no text and an error that names the file.
  const FrameTemplate missing = readFrameTemplate("brak.sbl");
  EXPECT_FALSE(missing.ok);
  EXPECT_TRUE(missing.text.isEmpty());
  EXPECT_TRUE(missing.error.contains("brak.sbl")) << missing.error.toStdString();

  // A folder with a template's name cannot be read either, and its error names it.
  ASSERT_TRUE(QDir(program.file("szablony/ramki")).mkdir("katalog.sbl"));
  const FrameTemplate folder = readFrameTemplate("katalog.sbl");
  EXPECT_FALSE(folder.ok);
  EXPECT_TRUE(folder.error.contains("katalog.sbl")) << folder.error.toStdString();

  // A name that leads out of the template folder, an empty name and ".." are all refused with a
  // message.
  for (const char* name : {"../zwykły.htm", "", ".."}) {
    const FrameTemplate bad = readFrameTemplate(QString::fromUtf8(name));
    EXPECT_FALSE(bad.ok) << name;
    EXPECT_FALSE(bad.error.isEmpty()) << name;
  }
}

TEST(FrameTemplates, ShippedTemplatesAreFramesets) {
  // Unlike the tests above, this one reads the shipped templates, so it checks their files as well
  // as the reader.
  TempProgramDir program;  // a copy of the shipped data
  const QStringList names = frameTemplateNames();
  EXPECT_GE(names.size(), 6);
  for (const QString& name : names) {
    const FrameTemplate read = readFrameTemplate(name);
    ASSERT_TRUE(read.ok) << name.toStdString();
    EXPECT_TRUE(read.text.contains("<FRAMESET")) << name.toStdString();
    EXPECT_TRUE(read.text.contains("</FRAMESET>")) << name.toStdString();
    EXPECT_TRUE(read.text.contains("<NOFRAMES>")) << name.toStdString();
    EXPECT_EQ(read.text.count("<FRAMESET"), read.text.count("</FRAMESET>")) << name.toStdString();
    // Lines end with CR LF, the last one too.
    EXPECT_TRUE(read.text.endsWith("\r\n")) << name.toStdString();
    // With CR LF pairs counted, equal counts of LF and of CR mean no line ends with a lone LF or a
    // lone CR.
    EXPECT_EQ(read.text.count('\n'), read.text.count("\r\n")) << name.toStdString();
    EXPECT_EQ(read.text.count('\r'), read.text.count("\r\n")) << name.toStdString();
  }
}

}  // namespace
