// The insertion commands run on a real document editor: what ends up in the text, where the
// caret stands, which prompts were shown, and the undo steps.
#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include "app/markup_commands.h"
#include "tests/app/markup_test_editor.h"

namespace {

// doc is declared first so its prompter exists when commands is built with it.
class MarkupCommandsTest : public ::testing::Test {
protected:
  MarkupEditor doc;
  MarkupCommands commands{doc.prompter};
};

TEST_F(MarkupCommandsTest, BoldWrapsTheSelectionAndLeavesTheCaretAfterIt) {
  // Positions are 1-based with an exclusive end: 5 to 10 selects "hello" in "say hello now". The
  // caret ends at 17, just after </B>, since "say <B>hello</B>" is 16 characters.
  doc.load("say hello now", 5, 10);
  ASSERT_TRUE(commands.run("markup.b", doc.ops));
  EXPECT_EQ(doc.buffer(), "say <B>hello</B> now");
  EXPECT_EQ(doc.ops.caretPosition(), 17);
  EXPECT_EQ(doc.ops.selText(), "");

  // An empty buffer with an empty selection still gets the pair, with the caret after all 7
  // characters.
  doc.load("", 1, 1);
  commands.run("markup.b", doc.ops);
  EXPECT_EQ(doc.buffer(), "<B></B>");
  EXPECT_EQ(doc.ops.caretPosition(), 8);
}

TEST_F(MarkupCommandsTest, ParagraphKeepsTheSelectionInFront) {
  doc.load("hello", 1, 6);
  commands.run("markup.paragraph", doc.ops);
  // The tag goes after the selected text rather than around it.
  EXPECT_EQ(doc.buffer(), "hello<P>");
}

TEST_F(MarkupCommandsTest, SkeletonDropsTheSelection) {
  doc.load("gone", 1, 5);
  commands.run("markup.skeleton", doc.ops);
  EXPECT_FALSE(doc.buffer().contains("gone"));
  EXPECT_TRUE(doc.buffer().startsWith("<HTML>\r\n<HEAD> <TITLE> </TITLE>\r\n"));
  EXPECT_TRUE(doc.buffer().endsWith("<BODY>\r\n\r\n\r\n\r\n</BODY> </HTML>"));
}

TEST_F(MarkupCommandsTest, TextTagBrGetsAnEndTag) {
  doc.load("x", 1, 2);
  commands.run("markup.br", doc.ops);
  EXPECT_EQ(doc.buffer(), "<BR>x</BR>");
}

TEST_F(MarkupCommandsTest, FontSizeIsTakenAsTyped) {
  doc.load("abc", 1, 4);
  // The typed text is used as is, sign included, with no number check.
  doc.prompter.inputAnswers.enqueue(QString("+2"));
  commands.run("markup.fontSize", doc.ops);
  EXPECT_EQ(doc.buffer(), "<FONT size=+2>abc</FONT>");
  ASSERT_EQ(doc.prompter.inputs.size(), 1);
  EXPECT_EQ(doc.prompter.inputs[0].caption, "Font");
  EXPECT_EQ(doc.prompter.inputs[0].prompt, "Podaj rozmiar czcionki");
  EXPECT_EQ(doc.prompter.inputs[0].defaultValue, "3");
}

TEST_F(MarkupCommandsTest, CancelledPromptsGiveTheirDefaults) {
  struct C {
    const char* id;
    const char* expected;
  };
  const C cases[] = {{"markup.fontSize", "<FONT size=3>s</FONT>"},
                     {"markup.email", "<A HREF=\"mailto:\">s</A>"},
                     {"markup.form", "<FORM ACTION=\"Mailto:\" METHOD=\"post\">s</FORM>"},
                     {"text.link", "<A href=\"www.adres\">s</A>"}};
  for (const C& c : cases) {
    doc.load("s", 1, 2);
    // An empty optional stands for a cancelled prompt.
    doc.prompter.inputAnswers.enqueue(std::nullopt);
    commands.run(c.id, doc.ops);
    EXPECT_EQ(doc.buffer(), c.expected) << c.id;
  }
}

TEST_F(MarkupCommandsTest, ColourCommandsWriteTheDialogsColourOrNothing) {
  doc.load("s", 1, 2);
  doc.prompter.colorAnswers.enqueue(QColor(0, 255, 255));
  commands.run("expert.color", doc.ops);
  // The dialog colour is written after the selection, unquoted, as # and six upper-case hex
  // digits.
  EXPECT_EQ(doc.buffer(), "s#00FFFF");

  doc.load("s", 1, 2);
  // No dialog answer is queued; the named colour is written in quotes.
  commands.run("colors.aqua", doc.ops);
  EXPECT_EQ(doc.buffer(), "s\"#00FFFF\"");

  doc.load("s", 1, 2);
  doc.prompter.colorAnswers.enqueue(QColor(255, 0, 0));
  commands.run("markup.fontColor", doc.ops);
  EXPECT_EQ(doc.buffer(), "<FONT color=\"#FF0000\">s</FONT>");

  for (const char* id : {"expert.color", "markup.fontColor"}) {
    doc.load("keep", 1, 5);
    doc.prompter.colorAnswers.enqueue(std::nullopt);
    // A cancelled dialog makes run return false and leaves the text and the selection as they
    // were.
    EXPECT_FALSE(commands.run(id, doc.ops));
    EXPECT_EQ(doc.buffer(), "keep") << id;
    EXPECT_EQ(doc.ops.selText(), "keep") << id;
  }
}

TEST_F(MarkupCommandsTest, TableGeneratorCancelledTwiceGivesThreeByThree) {
  doc.load("x", 1, 2);
  // No answers are queued, so both prompts are cancelled and the defaults of 3 rows, 3 columns and
  // border 3 apply. Each row puts CR LF after every cell.
  ASSERT_TRUE(commands.generateTable(doc.ops));
  const QString row = " <TR><TD> </TD>\r\n<TD> </TD>\r\n<TD> </TD>\r\n </TR>";
  EXPECT_EQ(doc.buffer(), "x <TABLE border=3>" + row + row + row + "</TABLE>");
  ASSERT_EQ(doc.prompter.inputs.size(), 2);
  EXPECT_EQ(doc.prompter.inputs[0].caption, "Liczba wierszy");
  EXPECT_EQ(doc.prompter.inputs[0].prompt, "Podaj liczbę wierszy");
  EXPECT_EQ(doc.prompter.inputs[1].caption, "Liczba kolumn");
  EXPECT_EQ(doc.prompter.inputs[1].prompt, "Podaj liczbę kolumn");
}

TEST_F(MarkupCommandsTest, TableGeneratorWithALetterInsertsNothing) {
  // A letter after digits is refused as well as a lone letter, with one message naming the typed
  // text.
  for (const char* typed : {"a", "2x"}) {
    doc.load("x", 1, 2);
    doc.prompter.messages.clear();
    doc.prompter.inputAnswers.enqueue(QString("2"));
    doc.prompter.inputAnswers.enqueue(QString(typed));
    EXPECT_FALSE(commands.generateTable(doc.ops));
    EXPECT_EQ(doc.buffer(), "x");
    ASSERT_EQ(doc.prompter.messages.size(), 1);
    EXPECT_EQ(doc.prompter.messages[0], QString("„%1” nie jest liczbą całkowitą.").arg(typed));
  }
}

TEST_F(MarkupCommandsTest, TableGeneratorRefusesAGiantTable) {
  doc.load("", 1, 1);
  // 100000 by 100000 is over the limit of 100000 cells named in the message.
  doc.prompter.inputAnswers.enqueue(QString("100000"));
  doc.prompter.inputAnswers.enqueue(QString("100000"));
  EXPECT_FALSE(commands.generateTable(doc.ops));
  EXPECT_EQ(doc.buffer(), "");
  EXPECT_EQ(doc.prompter.messages, QStringList({"Tabela może mieć najwyżej 100000 komórek."}));
  // A huge row count with zero columns is refused as well and inserts nothing.
  doc.prompter.inputAnswers.enqueue(QString("2000000000"));
  doc.prompter.inputAnswers.enqueue(QString("0"));
  EXPECT_FALSE(commands.generateTable(doc.ops));
  EXPECT_EQ(doc.buffer(), "");
}

TEST_F(MarkupCommandsTest, ListsInsertEachPieceAsItsOwnUndoStep) {
  doc.load("xy", 1, 3);
  ASSERT_TRUE(commands.generateList(markup::ListKind::Ordered, doc.ops));
  EXPECT_EQ(doc.buffer(), "xy<OL>\r\n<LI>\r\n<LI>\r\n<LI>\r\n</OL>");
  ASSERT_EQ(doc.prompter.inputs.size(), 1);
  EXPECT_EQ(doc.prompter.inputs[0].caption, "Liczba elemantów");
  EXPECT_EQ(doc.prompter.inputs[0].prompt, "Z ilu elemantów ma się składać lista?");
  // Each undo removes one piece: first </OL>, then the last <LI> line.
  doc.ops.undo();
  EXPECT_EQ(doc.buffer(), "xy<OL>\r\n<LI>\r\n<LI>\r\n<LI>\r\n");
  doc.ops.undo();
  EXPECT_EQ(doc.buffer(), "xy<OL>\r\n<LI>\r\n<LI>\r\n");

  doc.load("", 1, 1);
  commands.generateList(markup::ListKind::Unordered, doc.ops);
  // The unordered list has no line break after its opening tag.
  EXPECT_EQ(doc.buffer(), "<UL><LI>\r\n<LI>\r\n<LI>\r\n</UL>");

  doc.load("", 1, 1);
  doc.prompter.inputAnswers.enqueue(QString("1"));
  commands.generateList(markup::ListKind::Definition, doc.ops);
  EXPECT_EQ(doc.buffer(), "<DL>\r\n<DT> <DD>\r\n</DL>");

  doc.load("q", 1, 2);
  doc.prompter.inputAnswers.enqueue(QString("trzy"));
  // A number written as a word is refused and the text is kept.
  EXPECT_FALSE(commands.generateList(markup::ListKind::Ordered, doc.ops));
  EXPECT_EQ(doc.buffer(), "q");
}

TEST_F(MarkupCommandsTest, JavaScriptTemplateKeepsTheSelectionInFront) {
  doc.load("var a;", 1, 7);
  commands.run("markup.jsIf", doc.ops);
  EXPECT_EQ(doc.buffer(), "var a;if ( ) {\r\n}\r\nelse {\r\n}");
}

TEST_F(MarkupCommandsTest, CaseCommands) {
  struct C {
    const char* text;
    void (MarkupCommands::*command)(EditorOperations&);
    const char* expected;
  };
  // Only ASCII letters change case in these results: Polish letters such as ż, Ó and Ł keep
  // theirs. In title case a hyphen does not start a new word.
  const C cases[] = {
      {"żółw", &MarkupCommands::upperCase, "żółW"},
      {"ŻÓŁW Ala", &MarkupCommands::lowerCase, "ŻÓŁw ala"},
      {"ala MA kota", &MarkupCommands::titleCase, "Ala Ma Kota"},
      {"jan-PAWEŁ", &MarkupCommands::titleCase, "Jan-paweŁ"},
      {"a", &MarkupCommands::titleCase, "a"},
  };
  for (const C& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    doc.load(text, 1, int(text.size()) + 1);
    (commands.*c.command)(doc.ops);
    EXPECT_EQ(doc.buffer(), QString::fromUtf8(c.expected)) << c.text;
  }
  // A one-letter title case leaves the selection untouched, as does any case change of
  // nothing.
  doc.load("a", 1, 2);
  commands.titleCase(doc.ops);
  EXPECT_EQ(doc.ops.selText(), "a");
  doc.load("abc", 2, 2);
  commands.upperCase(doc.ops);
  EXPECT_EQ(doc.buffer(), "abc");
  // No undo step is recorded when nothing is selected.
  EXPECT_FALSE(doc.editor->isUndoAvailable());
}

TEST_F(MarkupCommandsTest, InsertTimeAppendsHoursMinutesSeconds) {
  doc.load("o ", 3, 3);
  commands.insertTime(doc.ops);
  // The hour may have one or two digits, so only the shape of the current time is checked.
  EXPECT_TRUE(QRegularExpression("^o \\d{1,2}:\\d\\d:\\d\\d").match(doc.buffer()).hasMatch())
      << doc.buffer().toStdString();
  // The fixed time checks the format itself: two-digit minutes and seconds in the Polish locale.
  EXPECT_EQ(timeOfDayText(QTime(14, 5, 7), QLocale(QLocale::Polish, QLocale::Poland)), "14:05:07");
}

}  // namespace
