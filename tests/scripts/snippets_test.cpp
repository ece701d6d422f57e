/*
 * Tests the snippet tree and its pair of files. parseTree turns lines indented by tabs or spaces
 * into nested nodes and treeLines writes them back; save and load keep names in snippets.lst and
 * texts in snippets.txt, one line per node paired in tree order, with backups of changed files and
 * an unchanged pair when a write fails. The editing commands are driven through a FakePrompter
 * whose queued answers and recorded questions, inputs and messages the tests check. loadAtStart
 * and saveAtClose use the program folder and report problems through the prompter.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "common/cp1250.h"
#include "scripts/snippets.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/utf8_text.h"
#include "tests/tags/qstring_printer.h"

namespace {

// The tree as indented names, for compact comparisons.
QStringList outline(const SnippetTree& tree) { return snippets::treeLines(tree); }

TEST(SnippetTreeFile, LevelsGiveParentsAndSiblings) {
  // Each leading tab adds a level and a node attaches to the latest node one level up, so C goes
  // under B and D is top-level again.
  const auto parsed = snippets::parseTree({"A", "\tB", "\t\tC", "D"});
  EXPECT_EQ(parsed.error, "");
  ASSERT_EQ(parsed.tree.size(), 2);
  EXPECT_EQ(parsed.tree[0].name, "A");
  EXPECT_EQ(parsed.tree[1].name, "D");
  ASSERT_EQ(parsed.tree[0].children.size(), 1);
  EXPECT_EQ(parsed.tree[0].children[0].name, "B");
  ASSERT_EQ(parsed.tree[0].children[0].children.size(), 1);
  EXPECT_EQ(parsed.tree[0].children[0].children[0].name, "C");
  // treeLines writes the same indentation back, so parsing and outlining are inverse here.
  EXPECT_EQ(outline(parsed.tree), QStringList({"A", "\tB", "\t\tC", "D"}));
}

TEST(SnippetTreeFile, IndentationCases) {
  struct C {
    QStringList lines;
    QStringList outline;
    const char* error;
  };
  const C cases[] = {
      // Spaces count as levels too; the first line is top-level whatever its indentation.
      {{"\t\tA", "\tB", " C", " \tD", "E"}, {"A", "\tB", "\tC", "\t\tD", "E"}, ""},
      // Back several levels at once.
      {{"A", "\tB", "\t\tC", "\t\t\tD", "\tE"}, {"A", "\tB", "\t\tC", "\t\t\tD", "\tE"}, ""},
      // Two levels below a top-level line: reading stops there, the nodes before it stay.
      {{"A", "\t\tB", "C"}, {"A"},
       "Wiersz 2: snippet „B” ma poziom 2, a może być najwyżej o jeden poziom głębiej niż "
       "wiersz przed nim."},
      {{"A", "\tB", "\t\t\t\tC"}, {"A", "\tB"},
       "Wiersz 3: snippet „C” ma poziom 4, a może być najwyżej o jeden poziom głębiej niż "
       "wiersz przed nim."},
      // Empty names are nodes as well: the text file pairs its lines with them.
      {{"A", "", "\t"}, {"A", "", "\t"}, ""},
      {{}, {}, ""},
  };
  // In the first case one space counts as one level like a tab, so " \tD" is level 2 and comes
  // back as "\t\tD".
  for (const C& c : cases) {
    const auto parsed = snippets::parseTree(c.lines);
    EXPECT_EQ(outline(parsed.tree), c.outline) << c.lines.join('|');
    // The error counts lines from 1 and names the level found; the nodes before the bad line are
    // kept, none after it.
    EXPECT_EQ(parsed.error, QString::fromUtf8(c.error)) << c.lines.join('|');
  }
}

TEST(SnippetTreeFile, NamesAreWrittenSoThatTheyReadBack) {
  // Leading spaces would read back as levels, so treeLines drops them, and the line break in the
  // child's name becomes a space so the name stays on one line.
  const SnippetTree tree{{"  wcięty", "", {{"dwie\r\nlinie", "", {}}}}};
  const QStringList lines = snippets::treeLines(tree);
  EXPECT_EQ(lines, QStringList({u8("wcięty"), "\tdwie linie"}));
  EXPECT_EQ(snippets::parseTree(lines).error, "");
}

class SnippetFilesTest : public ::testing::Test {
protected:
  // Creates the dane subfolder that lst() and txt() point into before any test saves.
  SnippetFilesTest() : program(TempProgramDir::Empty) { QDir().mkpath(program.file("dane")); }
  QString lst() const { return program.file("dane/snippets.lst"); }
  QString txt() const { return program.file("dane/snippets.txt"); }
  TempProgramDir program;
};

TEST_F(SnippetFilesTest, TreeAndTextsRoundTripByteForByte) {
  const SnippetTree tree{
      {u8("Nagłówki"), u8("<H1></H1>"),
       {{u8("Żółta ramka"), u8("<TABLE>\r\n<TR><TD>ąęśćżźńół ĄĘŚĆŻŹŃÓŁ</TD></TR>\r\n</TABLE>"), {}},
        {"pusty", "", {{"", "bez nazwy", {}}}}}},
      {"Linie", "a\nb\rc\r\n\r\n", {}},
      {"Ostatni", "", {}}};
  QString error;
  ASSERT_TRUE(snippets::save(lst(), txt(), tree, &error)) << error;
  EXPECT_EQ(program.readFile("dane/snippets.lst"),
            cp1250Bytes("Nagłówki\r\n\tŻółta ramka\r\n\tpusty\r\n\t\t\r\nLinie\r\nOstatni\r\n"));
  // The text file holds one line per node in the same order, an empty line for an empty text; each
  // CR and each LF inside a text is written as its own single byte, so a lone LF, a lone CR and CR
  // LF all come back as they were.
  EXPECT_EQ(program.readFile("dane/snippets.txt"),
            cp1250Bytes("<H1></H1>\r\n<TABLE>") + "\xFE\xFF" + cp1250Bytes("<TR><TD>ąęśćżźńół ĄĘŚĆŻŹŃÓŁ</TD></TR>") +
                "\xFE\xFF" "</TABLE>\r\n\r\nbez nazwy\r\na\xFF" "b\xFE" "c\xFE\xFF\xFE\xFF\r\n\r\n");

  const snippets::LoadResult loaded = snippets::load(lst(), txt());
  EXPECT_EQ(loaded.error, "");
  EXPECT_EQ(loaded.tree, tree);
  // Saved again, the same bytes.
  const QByteArray before = program.readFile("dane/snippets.txt");
  ASSERT_TRUE(snippets::save(lst(), txt(), loaded.tree, &error));
  // A second save of the loaded tree must give the same bytes, so nothing in the text is lost or
  // normalised on the way.
  EXPECT_EQ(program.readFile("dane/snippets.txt"), before);
}

TEST_F(SnippetFilesTest, ThreeLineSnippetIsOneLineOfTheTextFile) {
  const SnippetTree tree{{"trzy", "jeden\r\ndwa\r\ntrzy", {}}};
  QString error;
  ASSERT_TRUE(snippets::save(lst(), txt(), tree, &error));
  EXPECT_EQ(program.readFile("dane/snippets.txt"), "jeden\xFE\xFF" "dwa\xFE\xFF" "trzy\r\n");
  EXPECT_EQ(snippets::load(lst(), txt()).tree.first().text, "jeden\r\ndwa\r\ntrzy");
}

TEST_F(SnippetFilesTest, MissingFilesExtraLinesAndABadLevel) {
  // With neither file present, loading gives an empty tree and no error.
  EXPECT_TRUE(snippets::load(lst(), txt()).tree.isEmpty());
  EXPECT_EQ(snippets::load(lst(), txt()).error, "");

  program.writeFile("dane/snippets.lst", "A\r\n\tB\r\nC\r\n");
  auto loaded = snippets::load(lst(), txt());
  EXPECT_EQ(outline(loaded.tree), QStringList({"A", "\tB", "C"}));
  // With no text file every node gets an empty text.
  EXPECT_EQ(loaded.tree[1].text, "");

  program.writeFile("dane/snippets.txt", "a\r\nb\r\n");
  loaded = snippets::load(lst(), txt());
  // Text lines are paired with nodes in tree order, depth first: A, then its child B, then C,
  // which has no line left here.
  EXPECT_EQ(loaded.tree[0].text, "a");
  EXPECT_EQ(loaded.tree[0].children[0].text, "b");
  EXPECT_EQ(loaded.tree[1].text, "");

  program.writeFile("dane/snippets.txt", "a\r\nb\r\nc\r\nnadmiar\r\n");
  // Lines beyond the node count are ignored: C takes the third line and nadmiar is dropped.
  EXPECT_EQ(snippets::load(lst(), txt()).tree[1].text, "c");

  program.writeFile("dane/snippets.lst", "A\r\n\t\tB\r\nC\r\n");
  loaded = snippets::load(lst(), txt());
  // The message puts the file path before the parse error; loading stops at the bad line, complete
  // is false and A still gets its text from the first line.
  EXPECT_EQ(loaded.error, u8("Błąd w pliku %1. Wiersz 2: snippet „B” ma poziom 2, a może być "
                             "najwyżej o jeden poziom głębiej niż wiersz przed nim.").arg(lst()));
  EXPECT_FALSE(loaded.complete);
  EXPECT_EQ(outline(loaded.tree), QStringList({"A"}));
  EXPECT_EQ(loaded.tree[0].text, "a");
}

TEST_F(SnippetFilesTest, AFileThatCannotBeWrittenIsReportedAndThePairStaysAsItWas) {
  const SnippetTree old{{"stary", "tekst", {}}};
  QString error;
  ASSERT_TRUE(snippets::save(lst(), txt(), old, &error));
  const QByteArray oldLst = program.readFile("dane/snippets.lst");
  const QByteArray oldTxt = program.readFile("dane/snippets.txt");

  // The text file's place is taken by a folder: it cannot be written.
  QFile::remove(txt());
  QDir().mkpath(txt());
  const SnippetTree changed{{"nowy", "x", {}}, {"drugi", "y", {}}};
  EXPECT_FALSE(snippets::save(lst(), txt(), changed, &error));
  EXPECT_TRUE(error.contains("snippets.txt")) << error;
  // The tree file keeps its old bytes too, so a failed save does not leave the two files out of
  // step.
  EXPECT_EQ(program.readFile("dane/snippets.lst"), oldLst);

  // The tree file cannot be written: nothing changes either.
  QDir().rmdir(txt());
  program.writeFile("dane/snippets.txt", oldTxt);
  QFile::remove(lst());
  QDir().mkpath(lst());
  error.clear();
  EXPECT_FALSE(snippets::save(lst(), txt(), changed, &error));
  EXPECT_TRUE(error.contains("snippets.lst")) << error;
  // The same holds the other way round: the text file is untouched when the tree file cannot be
  // written.
  EXPECT_EQ(program.readFile("dane/snippets.txt"), oldTxt);
}

// Every rewrite that changes a file keeps the file's content before it in "<file>.bak"; a file
// written for the first time, or with the same content, leaves no new copy.
TEST_F(SnippetFilesTest, ARewriteKeepsTheOldFilesAsBackups) {
  QString error;
  ASSERT_TRUE(snippets::save(lst(), txt(), {{"A", "a", {}}}, &error));
  EXPECT_FALSE(QFileInfo::exists(lst() + ".bak"));
  EXPECT_FALSE(QFileInfo::exists(txt() + ".bak"));

  ASSERT_TRUE(snippets::save(lst(), txt(), {{"A", "a", {}}, {"B", "b", {}}}, &error));
  // The second save changes both files, so each backup holds the first save's bytes.
  EXPECT_EQ(program.readFile("dane/snippets.lst.bak"), "A\r\n");
  EXPECT_EQ(program.readFile("dane/snippets.txt.bak"), "a\r\n");

  // Only the text changes: only its copy is renewed.
  ASSERT_TRUE(snippets::save(lst(), txt(), {{"A", "a", {}}, {"B", "bb", {}}}, &error));
  EXPECT_EQ(program.readFile("dane/snippets.lst.bak"), "A\r\n");
  EXPECT_EQ(program.readFile("dane/snippets.txt.bak"), "a\r\nb\r\n");
  EXPECT_EQ(program.readFile("dane/snippets.txt"), "a\r\nbb\r\n");
}

TEST_F(SnippetFilesTest, DeletingACategoryKeepsTheOthersTextsAfterARestart) {
  SnippetTree tree{{"A", "a", {{"A1", "a1", {}}, {"A2", "a2", {}}}}, {"B", "b", {{"B1", "b1", {}}}}};
  FakePrompter prompter;
  prompter.questionAnswers << Prompter::Yes;
  // A confirmed removal of the top-level A, with its children, returns an empty path here;
  // declined below, the path comes back unchanged.
  EXPECT_EQ(snippets::removeSnippet(tree, {0}, prompter), SnippetPath());
  ASSERT_EQ(prompter.questions.size(), 1);
  EXPECT_EQ(prompter.questions[0].caption, "Usuwanie");
  EXPECT_EQ(prompter.questions[0].message, u8("Czy usunąć ten snippet/kategorię i wszystkie podkategorie?"));
  EXPECT_TRUE(prompter.questions[0].yes && prompter.questions[0].no);
  EXPECT_FALSE(prompter.questions[0].cancel);
  QString error;
  ASSERT_TRUE(snippets::save(lst(), txt(), tree, &error));
  const SnippetTree loaded = snippets::load(lst(), txt()).tree;
  // After a save and load, B and B1 still carry b and b1, so the removed nodes leave no text lines
  // behind that would shift the pairing.
  EXPECT_EQ(loaded, (SnippetTree{{"B", "b", {{"B1", "b1", {}}}}}));
}

TEST(SnippetCommands, AddingRenamingAndRemoving) {
  SnippetTree tree{{"A", "a", {{"A1", "a1", {}}}}};
  FakePrompter prompter;

  // "+" beside a child: the last child of its parent.
  prompter.inputAnswers << QString("A2");
  // Adding beside {0, 0} appends to the parent's children, so the new node lands at {0, 1}.
  EXPECT_EQ(snippets::addSnippet(tree, {0, 0}, prompter), SnippetPath({0, 1}));
  EXPECT_EQ(prompter.inputs[0].caption, "Nowa kategoria");
  EXPECT_EQ(prompter.inputs[0].prompt, u8("Podaj nazwę kategorii"));
  EXPECT_EQ(prompter.inputs[0].defaultValue, "Nowa kategoria");
  EXPECT_EQ(tree[0].children[1].text, u8("wpisz tu coś"));

  // "+" with nothing selected, cancelled: a last top-level node with the default name.
  EXPECT_EQ(snippets::addSnippet(tree, {}, prompter), SnippetPath({1}));
  EXPECT_EQ(tree[1].name, "Nowa kategoria");
  EXPECT_EQ(tree[1].text, u8("Wpisz tu coś"));

  // "++" under a node, and with nothing selected.
  prompter.inputAnswers << QString("A2a");
  // addSubSnippet appends under the selected node itself, so {0, 1} gets its first child at {0, 1,
  // 0}.
  EXPECT_EQ(snippets::addSubSnippet(tree, {0, 1}, prompter), SnippetPath({0, 1, 0}));
  EXPECT_EQ(prompter.inputs[2].caption, "Nowy snippet");
  EXPECT_EQ(prompter.inputs[2].prompt, u8("Podaj nazwę snippetu"));
  EXPECT_EQ(prompter.inputs[2].defaultValue, "Nowa snippet");
  EXPECT_EQ(tree[0].children[1].children[0].text, u8("wpisz tu coś"));
  EXPECT_EQ(snippets::addSubSnippet(tree, {}, prompter), SnippetPath());
  EXPECT_EQ(prompter.messages, QStringList({u8("Nie zaznaczyłeś kategorii")}));
  // Without a selection no name is asked for: inputs stays at three and only the message is shown.
  EXPECT_EQ(prompter.inputs.size(), 3);

  // "*": the answer, or the old name when cancelled.
  prompter.inputAnswers << QString("Pierwszy") << std::nullopt;
  snippets::renameSnippet(tree, {0}, prompter);
  snippets::renameSnippet(tree, {0, 0}, prompter);
  EXPECT_EQ(prompter.inputs[3].caption, "Zmiana nazwy");
  EXPECT_EQ(prompter.inputs[3].prompt, u8("Podaj nową nazwę"));
  // The rename box offers the current name, A1, as its default.
  EXPECT_EQ(prompter.inputs[4].defaultValue, "A1");
  EXPECT_EQ(outline(tree), QStringList({"Pierwszy", "\tA1", "\tA2", "\t\tA2a", "Nowa kategoria"}));

  // "-" answered "&Nie" keeps everything.
  prompter.questionAnswers << Prompter::No;
  EXPECT_EQ(snippets::removeSnippet(tree, {0, 1}, prompter), SnippetPath({0, 1}));
  // nodeCount counts every level: Pierwszy, A1, A2, A2a and Nowa kategoria make 5.
  EXPECT_EQ(snippets::nodeCount(tree), 5);
}

}  // namespace

namespace {

TEST(ShippedSnippets, LoadWithoutErrorsAndSaveBackToTheSameBytes) {
  TempProgramDir program;
  const snippets::LoadResult loaded =
      snippets::load(program.file(snippets::kTreeFile), program.file(snippets::kTextFile));
  EXPECT_EQ(loaded.error, "");
  EXPECT_GE(loaded.tree.size(), 5);
  EXPECT_GE(snippets::nodeCount(loaded.tree), 25);
  const QByteArray lst = program.readFile(snippets::kTreeFile);
  const QByteArray txt = program.readFile(snippets::kTextFile);
  QString error;
  ASSERT_TRUE(snippets::save(program.file(snippets::kTreeFile), program.file(snippets::kTextFile),
                             loaded.tree, &error));
  EXPECT_EQ(program.readFile(snippets::kTreeFile), lst);
  EXPECT_EQ(program.readFile(snippets::kTextFile), txt);
  // Multi-line snippets come back with their lines.
  EXPECT_TRUE(loaded.tree[0].children[0].text.contains("<HTML>\r\n<HEAD>\r\n"));
}

}  // namespace

namespace {

TEST(SnippetsAtStartAndClose, ProgramFolderFilesAndMessages) {
  TempProgramDir program(TempProgramDir::Empty);
  FakePrompter prompter;
  // Nothing there yet: an empty tree, no message.
  EXPECT_TRUE(snippets::loadAtStart(prompter).isEmpty());
  EXPECT_TRUE(prompter.messages.isEmpty());

  program.writeFile("dane/snippets.lst", "A\r\n\t\tB\r\n");
  program.writeFile("dane/snippets.txt", "a\r\nb\r\n");
  SnippetTree tree = snippets::loadAtStart(prompter);
  // The bad B line ends loading, so only A with its text a is returned, and the error reaches the
  // prompter as one message.
  EXPECT_EQ(tree, (SnippetTree{{"A", "a", {}}}));
  ASSERT_EQ(prompter.messages.size(), 1);
  EXPECT_TRUE(prompter.messages[0].startsWith(u8("Błąd w pliku ")));
  EXPECT_TRUE(prompter.messages[0].contains(u8("Wiersz 2: snippet „B” ma poziom 2")));
  EXPECT_TRUE(prompter.messages[0].contains("snippets.lst.bak")) << prompter.messages[0];

  tree.append(SnippetNode{"C", "c", {}});
  EXPECT_TRUE(snippets::saveAtClose(tree, prompter));
  // saveAtClose writes the pair in the program folder; the bad B line is gone from the new files.
  EXPECT_EQ(program.readFile("dane/snippets.lst"), "A\r\nC\r\n");
  EXPECT_EQ(program.readFile("dane/snippets.txt"), "a\r\nc\r\n");
  // The files as they were before this rewrite.
  EXPECT_EQ(program.readFile("dane/snippets.lst.bak"), "A\r\n\t\tB\r\n");
  EXPECT_EQ(program.readFile("dane/snippets.txt.bak"), "a\r\nb\r\n");

  // A file that cannot be written: the message, and the close is refused.
  QFile::remove(program.file("dane/snippets.txt"));
  QDir().mkpath(program.file("dane/snippets.txt"));
  EXPECT_FALSE(snippets::saveAtClose(tree, prompter));
  ASSERT_EQ(prompter.messages.size(), 2);
  // The message names the file that could not be written.
  EXPECT_TRUE(prompter.messages[1].contains("snippets.txt")) << prompter.messages[1];
}

}  // namespace
