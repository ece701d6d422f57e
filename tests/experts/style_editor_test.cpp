// The style editor: the exact text of its declarations and of both results, and its window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

#include "common/colour_swatch_button.h"
#include "experts/style_editor_dialog.h"
#include "experts/style_sheet.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"

namespace {

// Builds a default StyleSettings and applies `change` to it, so each case in the table below
// states only the fields that differ from the defaults.
StyleSettings into(std::function<void(StyleSettings&)> change) {
  StyleSettings s;
  change(s);
  return s;
}

// Every expected text is compared character for character, with its CRLF line ends and leading
// spaces. For example, default settings give the empty inline attribute " style=\" \"\r\n", and
// "transparent" alone also gives that empty attribute because it only takes effect when
// backgroundColourOn is set.
TEST(StyleSheet, ResultsAreExact) {
  struct Case {
    const char* name;
    StyleSettings settings;
    QString text;
  } cases[] = {
      {"nothing checked", StyleSettings(), " style=\" \"\r\n"},
      // Clicking "Przeźroczyste" ticks "Kolor tła": the swatch's colour comes first.
      {"transparent without a colour change",
       into([](StyleSettings& s) {
         // With backgroundColourOn and transparent both set, two background-color lines come out:
         // the swatch's default #FFFFFF first, then "transparent".
         s.backgroundColourOn = true;
         s.transparent = true;
       }),
       " style=\" background-color: #FFFFFF;\r\n background-color: transparent;\r\n \"\r\n"},
      {"transparent needs the colour's box",
       into([](StyleSettings& s) { s.transparent = true; }), " style=\" \"\r\n"},
      {"decorations in their order",
       into([](StyleSettings& s) {
         // The chained assignment sets all five flags. The expected output has a fixed order
         // (blink, underline, overline, line-through, none) that does not follow the order of the
         // fields here.
         s.noDecoration = s.lineThrough = s.overline = s.underline = s.blink = true;
       }),
       " style=\" text-decoration: blink;\r\n text-decoration: underline;\r\n"
       " text-decoration: overline;\r\n text-decoration: line-through;\r\n"
       " text-decoration: none;\r\n \"\r\n"},
      {"two decorations",
       into([](StyleSettings& s) { s.noDecoration = s.underline = true; }),
       " style=\" text-decoration: underline;\r\n text-decoration: none;\r\n \"\r\n"},
      {"declaration without a selector",
       into([](StyleSettings& s) {
         // Declaration insertion wraps the properties in a STYLE element. With an empty selector,
         // the rule begins with " {". The "\r\r" before </STYLE> is part of the exact text
         // expected.
         s.insertion = StyleSettings::Insertion::Declaration;
         s.colourOn = true;
         s.colour = QColor(0x12, 0xab, 0xef);
       }),
       "<STYLE TYPE=\"text/css\">\r\n { color: #12ABEF;\r\n}\r\r</STYLE>\r\n"},
      {"declaration with a typed selector",
       into([](StyleSettings& s) {
         s.insertion = StyleSettings::Insertion::Declaration;
         // The typed selector is written verbatim, comma list included.
         s.selector = "P.uwaga, H1";
         // align is left at its default, and the expected text shows that default as "center".
         s.alignOn = true;
       }),
       "<STYLE TYPE=\"text/css\">\r\nP.uwaga, H1 { text-align: center;\r\n}\r\r</STYLE>\r\n"},
      {"empty declaration",
       into([](StyleSettings& s) {
         s.insertion = StyleSettings::Insertion::Declaration;
         // With no property ticked, the rule body is just "{}".
         s.selector = "A:hover";
       }),
       "<STYLE TYPE=\"text/css\">\r\nA:hover {}\r\r</STYLE>\r\n"},
      {"font size keyword without a unit",
       into([](StyleSettings& s) {
         s.fontSizeOn = true;
         // fontSizeUnit is left at its default, so the keyword is written without a unit.
         s.fontSize = "smaller";
       }),
       " style=\" font-size: smaller;\r\n \"\r\n"},
      {"font size number with a unit",
       into([](StyleSettings& s) {
         s.fontSizeOn = true;
         s.fontSize = "12";
         // The number and unit are joined with no space: "12" and "pt" give "12pt".
         s.fontSizeUnit = "pt";
       }),
       " style=\" font-size: 12pt;\r\n \"\r\n"},
      {"place on one line",
       into([](StyleSettings& s) {
         s.positionOn = true;
         // position, top and left share one line, with position at its default "absolute". top
         // gets its unit ("10px"), while left keeps its default unit and is written bare ("-5").
         s.top = 10;
         s.topUnit = "px";
         s.left = -5;
       }),
       " style=\" position: absolute; top: 10px; left: -5;\r\n \"\r\n"},
      {"background position at its design values",
       into([](StyleSettings& s) { s.backgroundPositionOn = true; }),
       " style=\" background-position: 0% 0%;\r\n \"\r\n"},
  };
  // The case name goes into the failure message so a mismatch names its case.
  for (const Case& c : cases) EXPECT_EQ(buildStyle(c.settings), c.text) << c.name;
}

// Page by page: "Tekst", "Font", "Tło", "Pozycja", "Ramki"; within a page in table order.
TEST(StyleSheet, EveryPropertyInItsPlace) {
  // Every property is ticked at once, so the expected text pins both the order of the groups and
  // the order within each group.
  StyleSettings s;
  s.backgroundColourOn = true;
  s.backgroundColour = QColor(1, 2, 3);
  s.transparent = true;
  s.backgroundImageOn = true;
  s.backgroundImage = "tło 1.gif";
  s.repeatOn = true;
  s.repeat = "repeat-x";
  s.backgroundPositionOn = true;
  s.positionX = "30";
  s.positionXUnit = "px";
  s.positionY = "7";
  // An empty unit leaves the number bare, so the position comes out as "30px 7".
  s.positionYUnit = "";
  s.positionOn = true;
  s.position = "relative";
  s.top = 1;
  s.topUnit = "em";
  s.left = 2;
  s.leftUnit = "%";
  s.zIndexOn = true;
  s.zIndex = -3;
  s.visibilityOn = true;
  s.visibility = "hidden";
  s.widthOn = true;
  s.width = 100;
  s.widthUnit = "%";
  s.heightOn = true;
  s.height = 5;
  s.heightUnit = "cm";
  s.fontOn = true;
  s.font = "Arial";
  s.fontStyleOn = true;
  s.fontStyle = "italic";
  s.fontSizeOn = true;
  s.fontSize = "large";
  s.fontWeightOn = true;
  s.fontWeight = "700";
  s.colourOn = true;
  s.colour = Qt::red;
  s.variantOn = true;
  s.variant = "small-caps";
  s.wordSpacingOn = true;
  s.wordSpacing = 4;
  s.letterSpacingOn = true;
  s.letterSpacing = 2;
  s.letterSpacingUnit = "pt";
  s.indentOn = true;
  s.indent = 3;
  s.indentUnit = "em";
  s.alignOn = true;
  s.align = "justify";
  s.verticalAlignOn = true;
  s.verticalAlign = "text-top";
  s.transformOn = true;
  s.transform = "uppercase";
  s.whiteSpaceOn = true;
  s.whiteSpace = "nowrap";
  // overline is the only decoration set, so exactly one text-decoration line appears.
  s.overline = true;
  s.shadowOn = true;
  s.shadow = QColor(0xaa, 0xbb, 0xcc);
  s.borderWidthOn = true;
  s.borderWidth = 1;
  s.borderWidthUnit = "px";
  s.borderStyleOn = true;
  s.borderStyle = "dashed";
  s.borderColourOn = true;
  s.borderColour = Qt::black;
  // buildStyleDeclarations gives only the declaration lines, without the style=" wrapper that
  // buildStyle adds.
  EXPECT_EQ(buildStyleDeclarations(s),
            " word-spacing: 4;\r\n"
            " letter-spacing: 2pt;\r\n"
            " text-indent: 3em;\r\n"
            " text-align: justify;\r\n"
            " vertical-align: text-top;\r\n"
            " text-transform: uppercase;\r\n"
            " white-space: nowrap;\r\n"
            " text-decoration: overline;\r\n"
            " text-shadow: #AABBCC;\r\n"
            " font-family: Arial;\r\n"
            " font-style: italic;\r\n"
            " font-size: large;\r\n"
            " font-weight: 700;\r\n"
            " color: #FF0000;\r\n"
            " font-variant: small-caps;\r\n"
            " background-color: #010203;\r\n"
            " background-color: transparent;\r\n"
            " background-image: tło 1.gif;\r\n"
            " background-repeat: repeat-x;\r\n"
            " background-position: 30px 7;\r\n"
            " position: relative; top: 1em; left: 2%;\r\n"
            " z-index: -3;\r\n"
            " visibility: hidden;\r\n"
            " width: 100%;\r\n"
            " height: 5cm;\r\n"
            " border-width: 1px;\r\n"
            " border-style: dashed;\r\n"
            " border-color: #000000;\r\n");
}

// Members are built in declaration order, so program, prompter and tags already exist when the
// dialog is constructed from them.
class StyleEditorDialogTest : public ::testing::Test {
protected:
  // Reports a missing child by its name, then returns whatever findChild gave.
  template <class T>
  T* child(const char* name) {
    T* found = dialog.findChild<T*>(name);
    EXPECT_TRUE(found) << name;
    return found;
  }
  TempProgramDir program{TempProgramDir::Empty};  // where the picture dialog keeps its folder
  FakePrompter prompter;
  QStringList tags{"A", "BODY", "P"};
  // The lambda reads `tags` at each call, so a test that reassigns `tags` changes what the next
  // refill shows.
  StyleEditorDialog dialog{prompter, [this] { return tags; }};
};

// Checks that a fresh dialog matches default StyleSettings and shows the "opcje" page first.
TEST_F(StyleEditorDialogTest, OpensOnItsOptionsAtTheDesignValues) {
  EXPECT_EQ(dialog.objectName(), "Tstyle");
  EXPECT_EQ(dialog.windowTitle(), "Edytor stylu");
  EXPECT_EQ(dialog.settings(), StyleSettings());
  EXPECT_EQ(dialog.text(), " style=\" \"\r\n");
  EXPECT_EQ(dialog.pages()->currentWidget()->objectName(), "opcje");
  EXPECT_TRUE(child<QRadioButton>("doZnacznika")->isChecked());
  // The tag list stays disabled while "doZnacznika" is chosen, and clicking "deklaracja" enables
  // it.
  EXPECT_FALSE(child<QComboBox>("tag")->isEnabled());
  child<QRadioButton>("deklaracja")->click();
  EXPECT_TRUE(child<QComboBox>("tag")->isEnabled());
  EXPECT_EQ(child<QComboBox>("tryb")->currentText(), "absolute");
  EXPECT_EQ(child<QComboBox>("wyrownanie")->currentText(), "center");
  EXPECT_EQ(child<QComboBox>("pozycjaX")->currentText(), "0");
  EXPECT_EQ(child<QComboBox>("jednostkaX")->currentText(), "%");
  // Pins the item counts of the position and thickness lists: 11 and 13.
  EXPECT_EQ(child<QComboBox>("pozycjaX")->count(), 11);
  EXPECT_EQ(child<QComboBox>("grubosc")->count(), 13);
  // Unit lists with an empty first item, and those without.
  EXPECT_EQ(child<QComboBox>("jednostkaOdstepowSlow")->itemText(0), "");
  // The word-spacing unit list holds 9 items and starts with an empty one. The width unit list
  // holds 8 and also opens on an empty text.
  EXPECT_EQ(child<QComboBox>("jednostkaOdstepowSlow")->count(), 9);
  EXPECT_EQ(child<QComboBox>("jednostkaSzerokosci")->count(), 8);
  EXPECT_EQ(child<QComboBox>("jednostkaSzerokosci")->currentText(), "");
  // The page titles.
  const char* titles[][2] = {{"tloTytul", "Opcje tła"},       {"pozycjaTytul", "Pozycja"},
                             {"fontTytul", "Fonty"},          {"tekstTytul", "Właściwości tekstu"},
                             {"ramkiTytul", "Obramowanie"},   {"opcjeTytul", "Ustawienia"}};
  // fromUtf8 is used because the expected titles contain Polish letters stored in narrow string
  // literals.
  for (const auto& t : titles) EXPECT_EQ(child<QLabel>(t[0])->text(), QString::fromUtf8(t[1]));
}

// Each side caption switches the stacked page, and only the caption just clicked is bold. The loop
// checks all six captions after every click.
TEST_F(StyleEditorDialogTest, SideCaptionsShowTheirPages) {
  const char* captions[] = {"lblTlo", "lblPozycja", "lblFont", "lblTekst", "lblRamki",
                            "lblUstawienia"};
  const char* pages[] = {"tlo", "pozycja", "font", "tekst", "ramki", "opcje"};
  for (int i = 0; i < 6; ++i) {
    child<QPushButton>(captions[i])->click();
    EXPECT_EQ(dialog.pages()->currentWidget()->objectName(), pages[i]);
    for (int j = 0; j < 6; ++j)
      EXPECT_EQ(child<QPushButton>(captions[j])->font().bold(), i == j) << captions[j];
  }
}

TEST_F(StyleEditorDialogTest, ChangesTickTheirBoxes) {
  // Clicking "przezroczyste" also ticks "chKolorTla". That is why the text gains the white
  // background line before the transparent one.
  child<QCheckBox>("przezroczyste")->click();
  EXPECT_TRUE(child<QCheckBox>("chKolorTla")->isChecked());
  EXPECT_EQ(dialog.text(),
            " style=\" background-color: #FFFFFF;\r\n background-color: transparent;\r\n \"\r\n");

  auto* size = child<QComboBox>("wielkosc");
  // Typing into the editable combo's line edit ticks fontSizeOn without any separate click on its
  // box.
  QTest::keyClicks(size->lineEdit(), "smaller");
  EXPECT_TRUE(dialog.settings().fontSizeOn);
  auto* width = child<QSpinBox>("odstepySlow");
  // Key Up raises the spin box from 0 to 1. That ticks wordSpacingOn and later yields
  // "word-spacing: 1".
  QTest::keyClick(width, Qt::Key_Up);
  EXPECT_TRUE(dialog.settings().wordSpacingOn);
  // A confirmed colour ticks its box; a cancelled one changes nothing.
  prompter.colorAnswers << std::nullopt << QColor(0, 128, 255);
  // The colour answers are used in order. This first click gets the cancelled answer (nullopt), so
  // shadowOn stays false, and the second click gets (0, 128, 255).
  child<ColourSwatchButton>("cien")->click();
  EXPECT_FALSE(dialog.settings().shadowOn);
  child<ColourSwatchButton>("cien")->click();
  EXPECT_TRUE(dialog.settings().shadowOn);
  EXPECT_EQ(dialog.settings().shadow, QColor(0, 128, 255));
  // The colour (0, 128, 255) is written as #0080FF. The lines follow the fixed group order: text,
  // then font, then background.
  EXPECT_EQ(buildStyleDeclarations(dialog.settings()),
            " word-spacing: 1;\r\n text-shadow: #0080FF;\r\n font-size: smaller;\r\n"
            " background-color: #FFFFFF;\r\n background-color: transparent;\r\n");
}

TEST_F(StyleEditorDialogTest, BackgroundPictureKeepsOnlyTheFileName) {
  // The first answer, an empty path, leaves the box unticked. The second answer keeps only the
  // file name "tło strony.gif" and drops its folders.
  prompter.openAnswers << "" << "/home/ala/obrazki/tło strony.gif";
  dialog.chooseBackgroundImage();
  EXPECT_FALSE(dialog.settings().backgroundImageOn);
  dialog.chooseBackgroundImage();
  EXPECT_TRUE(dialog.settings().backgroundImageOn);
  EXPECT_EQ(dialog.settings().backgroundImage, "tło strony.gif");
}

// The list is empty until refill. refill puts the four A pseudo-classes first, then the tags from
// the lambda, and keeps the text already typed in the line edit.
TEST_F(StyleEditorDialogTest, SelectorListIsFilledAtEachDropDownAndKeepsWhatWasTyped) {
  auto* list = dialog.selectorList();
  EXPECT_EQ(list->count(), 0);
  list->lineEdit()->setText("P.uwaga");
  list->refill();
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  EXPECT_EQ(items, QStringList({"A:visited", "A:link", "A:hover", "A:active", "A", "BODY", "P"}));
  EXPECT_EQ(list->currentText(), "P.uwaga");
  tags = {"TABLE"};
  list->refill();
  // After `tags` is replaced, refill rebuilds the list rather than adding to it: 4 pseudo-classes
  // plus "TABLE" make 5 items.
  EXPECT_EQ(list->count(), 5);
  EXPECT_EQ(list->itemText(4), "TABLE");
  child<QRadioButton>("deklaracja")->click();
  // The typed "P.uwaga" survives both refills and becomes the selector of the declaration.
  EXPECT_EQ(dialog.text(), "<STYLE TYPE=\"text/css\">\r\nP.uwaga {}\r\r</STYLE>\r\n");
}

// Both settings objects are written into the dialog and read back. `a` carries values whose boxes
// stay unticked (positionX, repeat, zIndex), and `b` sets transparent without backgroundColourOn,
// so the widgets must keep values independently of their boxes.
TEST_F(StyleEditorDialogTest, SettingsMapBothWays) {
  StyleSettings a;
  a.fontSizeOn = true;
  a.fontSize = "13";
  a.fontSizeUnit = "px";
  a.positionX = "45";
  a.repeat = "no-repeat";
  a.borderColourOn = true;
  a.borderColour = QColor(9, 8, 7);
  a.underline = true;
  a.zIndex = 12;
  a.insertion = StyleSettings::Insertion::Declaration;
  a.selector = "A:link";
  StyleSettings b;
  b.align = "left";
  b.alignOn = true;
  b.transparent = true;
  b.wordSpacingUnit = "";
  b.indentUnit = "pc";
  for (const StyleSettings& s : {a, b, StyleSettings()}) {
    dialog.setSettings(s);
    // On a mismatch, the style text of the settings being checked is printed as context.
    EXPECT_EQ(dialog.settings(), s) << buildStyle(s).toStdString();
  }
}

// Escape sent to the tag list reaches the dialog, which hides and reports Rejected. After it is
// shown again, "Wstaw" gives Accepted.
TEST_F(StyleEditorDialogTest, InsertAndCancel) {
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_EQ(dialog.insertButton()->text(), "Wstaw");
  EXPECT_EQ(dialog.cancelButton()->text(), "Anuluj");
  QTest::keyClick(child<QComboBox>("tag"), Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  // The dialog is shown again because the rejection hid it.
  dialog.show();
  dialog.insertButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
