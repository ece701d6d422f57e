// The side-tab panels "Skrypty" and "Snippety" on the offscreen platform, inserting into a
// plain editor as the active document would.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "app/editor_operations.h"
#include "common/cp1250.h"
#include "scripts/script_manager_dialog.h"
#include "scripts/script_tree_panel.h"
#include "scripts/snippet_panel.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/utf8_text.h"
#include "tests/tags/qstring_printer.h"

namespace {

class PanelTest : public ::testing::Test {
protected:
  // UTF-8 text and CRLF line ends are set first. The request to Scintilla is for its per-line
  // UTF-16 character index, so positions counted in UTF-16 units can be mapped to bytes.
  PanelTest() : program(TempProgramDir::Empty) {
    editor.setUtf8(true);
    editor.setEolMode(QsciScintilla::EolWindows);
    editor.SendScintilla(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX,
                         long(QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16));
  }
  EditorOperations ops() { return EditorOperations(&editor); }
  // Positions are 1-based with an exclusive end: ("abc", 1, 4) selects all three characters, and
  // ("[sel]", 2, 5) selects "sel".
  void load(const QString& text, int from = 1, int to = 1) {
    EditorOperations o = ops();
    o.setText(text);
    o.select(from, to);
  }
  TempProgramDir program;
  FakePrompter prompter;
  QsciScintilla editor;
};

class SnippetPanelTest : public PanelTest {
protected:
  // The panel reads the active document through this callback each time; a test sets document to
  // nullptr to act as if no document were open.
  SnippetPanelTest() : panel(prompter, [this] { return document; }, true) {
    panel.setTree({SnippetNode{"A", "a\r\nb", {SnippetNode{"B", "tekst B", {}}}},
                   SnippetNode{"C", "tekst C", {}}});
  }
  QPushButton* button(const char* name) { return panel.findChild<QPushButton*>(name); }
  // Each caption is prefixed with one dot per level of depth, so B under A shows as ".B".
  QStringList shown() const {
    QStringList out;
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
      out << QString(depth, '.') + item->text(0);
      for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < panel.treeWidget()->topLevelItemCount(); ++i)
      walk(panel.treeWidget()->topLevelItem(i), 0);
    return out;
  }
  QsciScintilla* document = &editor;
  SnippetPanel panel;
};

TEST_F(SnippetPanelTest, ButtonsAndTheirHints) {
  QStringList captions, hints;
  for (const char* name : {"snipDodaj", "snipPodkategoria", "snipUsun", "snipWstaw", "snipNazwa"}) {
    captions << button(name)->text();
    hints << button(name)->toolTip();
  }
  EXPECT_EQ(captions, QStringList({"+", "++", "-", "Wstaw", "*"}));
  EXPECT_EQ(hints, QStringList({"Nowy snippet/kategoria", "Nowa podkategoria", u8("Usuń snippet/kategorię"),
                                "Wstaw snippet", u8("Zmień nazwę snippetu/kategorii")}));
  EXPECT_EQ(panel.treeWidget()->objectName(), "snippety");
  EXPECT_EQ(panel.view()->objectName(), "snipview");
  EXPECT_EQ(shown(), QStringList({"A", ".B", "C"}));
}

TEST_F(SnippetPanelTest, SelectingShowsTheTextAndTypingChangesIt) {
  panel.select({0});
  // The view shows the stored CRLF text with plain LF line breaks.
  EXPECT_EQ(panel.view()->toPlainText(), "a\nb");
  // Selecting alone changes nothing, line breaks included.
  panel.select({1});
  EXPECT_EQ(panel.tree().at(0).text, "a\r\nb");
  panel.select({0});
  panel.view()->moveCursor(QTextCursor::End);
  QTest::keyClick(panel.view(), Qt::Key_Return);
  QTest::keyClicks(panel.view(), "c");
  // Typed text is written back with CRLF line breaks only to the selected node.
  EXPECT_EQ(panel.tree().at(0).text, "a\r\nb\r\nc");
  // With nothing selected, typing stays in the box.
  panel.select({});
  QTest::keyClicks(panel.view(), "x");
  EXPECT_EQ(panel.tree().at(0).text, "a\r\nb\r\nc");
  EXPECT_EQ(panel.tree().at(1).text, "tekst C");
}

TEST_F(SnippetPanelTest, InsertingAfterTheSelection) {
  // The selection is "sel", so the snippet lands after "l" and before "]".
  load("[sel]", 2, 5);
  panel.select({0, 0});
  QTest::mouseClick(button("snipWstaw"), Qt::LeftButton);
  EXPECT_EQ(ops().text(), "[seltekst B]\r\n");
  // A double click and Enter in the tree insert too.
  load("", 1, 1);
  QTreeWidgetItem* c = panel.treeWidget()->topLevelItem(1);
  panel.treeWidget()->setCurrentItem(c);
  // The signal is emitted directly, with no mouse events needed.
  emit panel.treeWidget()->itemDoubleClicked(c, 0);
  EXPECT_EQ(ops().text(), "tekst C\r\n");
  // Enter inserts again, right after the text the previous insertion placed.
  QTest::keyClick(panel.treeWidget(), Qt::Key_Return);
  EXPECT_EQ(ops().text(), "tekst Ctekst C\r\n");
  // Without an open document nothing happens.
  document = nullptr;
  // No expectation follows; the test passes if the click returns.
  QTest::mouseClick(button("snipWstaw"), Qt::LeftButton);
}

TEST_F(SnippetPanelTest, AddingRenamingAndDeleting) {
  // "++" with nothing selected only shows the message.
  panel.select({});
  QTest::mouseClick(button("snipPodkategoria"), Qt::LeftButton);
  EXPECT_EQ(prompter.messages, QStringList({u8("Nie zaznaczyłeś kategorii")}));
  EXPECT_EQ(shown(), QStringList({"A", ".B", "C"}));

  // "+" with nothing selected: a last top-level node; cancelling keeps the default name.
  QTest::mouseClick(button("snipDodaj"), Qt::LeftButton);
  EXPECT_EQ(shown(), QStringList({"A", ".B", "C", "Nowa kategoria"}));
  EXPECT_EQ(panel.tree().last().text, u8("Wpisz tu coś"));
  // The new node is selected, and its default text is shown in the view.
  EXPECT_EQ(panel.selectedPath(), SnippetPath({2}));
  EXPECT_EQ(panel.view()->toPlainText(), u8("Wpisz tu coś"));

  // "+" beside B, "++" under B.
  panel.select({0, 0});
  prompter.inputAnswers << QString("B2");
  QTest::mouseClick(button("snipDodaj"), Qt::LeftButton);
  panel.select({0, 0});
  prompter.inputAnswers << QString("B1");
  QTest::mouseClick(button("snipPodkategoria"), Qt::LeftButton);
  EXPECT_EQ(shown(), QStringList({"A", ".B", "..B1", ".B2", "C", "Nowa kategoria"}));
  EXPECT_EQ(prompter.inputs.last().caption, "Nowy snippet");
  EXPECT_EQ(prompter.inputs.last().defaultValue, "Nowa snippet");
  // A child gets a default text differing in letter case from that of a top-level node.
  EXPECT_EQ(snippets::nodeAt(panel.tree(), {0, 0, 0})->text, u8("wpisz tu coś"));

  // "*"
  panel.select({1});
  prompter.inputAnswers << QString("Cc");
  QTest::mouseClick(button("snipNazwa"), Qt::LeftButton);
  EXPECT_EQ(shown().at(4), "Cc");
  // The rename box offers the current caption as its default.
  EXPECT_EQ(prompter.inputs.last().defaultValue, "C");

  // "-" asks; "&Nie" keeps the node, "&Tak" removes it with its subtree, and the nodes left
  // keep their own texts.
  panel.select({0});
  prompter.questionAnswers << Prompter::No;
  QTest::mouseClick(button("snipUsun"), Qt::LeftButton);
  // Still six nodes after the No answer.
  EXPECT_EQ(shown().size(), 6);
  EXPECT_EQ(prompter.questions.last().caption, "Usuwanie");
  EXPECT_FALSE(prompter.questions.last().cancel);
  prompter.questionAnswers << Prompter::Yes;
  QTest::mouseClick(button("snipUsun"), Qt::LeftButton);
  // A went with B, B1 and B2; the remaining nodes keep their texts after the indices shift.
  EXPECT_EQ(shown(), QStringList({"Cc", "Nowa kategoria"}));
  EXPECT_EQ(panel.tree().at(0).text, "tekst C");
  EXPECT_EQ(panel.tree().at(1).text, u8("Wpisz tu coś"));
}

class ScriptTreePanelTest : public PanelTest {
protected:
  ScriptTreePanelTest() {
    // c.txt is not a script and does not appear, while the extension of b.VBS is matched in upper
    // case. Both categories share one caption, and so share the description keyed by it.
    program.writeFile("Skrypty/Formularze/a.js", "x\r\ny\r\n");
    program.writeFile("Skrypty/Formularze/b.VBS", "MsgBox 1\r\n");
    program.writeFile("Skrypty/Formularze/c.txt", "nic\r\n");
    program.writeFile("Skrypty/Inne/a.js", "inny\r\n");
    program.writeFile("skrypty.ini",
                      cp1250::encode(u8("[KATEGORIE]\r\nFormularze=Obsługa formularzy\r\n"
                                       "Inne=Obsługa formularzy\r\n[OPISY]\r\n"
                                       "Obsługa formularzy=Pola i przyciski\r\n")));
  }
  std::unique_ptr<ScriptTreePanel> make() {
    // The panel takes a callback for the target editor, its placement and the folders to read.
    return std::make_unique<ScriptTreePanel>(prompter, [this] { return &editor; },
                                             ScriptTreePanel::Place::SideTab,
                                             ScriptTreePanel::programFolders());
  }
  // Sets the current item first, because the panel acts on the item the signal carries while that
  // item is current.
  static void doubleClick(QTreeWidget* tree, QTreeWidgetItem* item) {
    tree->setCurrentItem(item);
    emit tree->itemDoubleClicked(item, 0);
  }
};

TEST_F(ScriptTreePanelTest, TreeDescriptionsAndInsertion) {
  auto panel = make();
  QTreeWidget* tree = panel->treeWidget();
  EXPECT_EQ(tree->objectName(), "TreeView1");
  EXPECT_EQ(panel->description()->objectName(), "Memo2");
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  QTreeWidgetItem* first = tree->topLevelItem(0);
  EXPECT_EQ(first->text(0), u8("Obsługa formularzy"));
  ASSERT_EQ(first->childCount(), 2);
  EXPECT_EQ(first->child(0)->text(0), "a.js");
  EXPECT_EQ(first->child(1)->text(0), "b.VBS");

  tree->setCurrentItem(first);
  EXPECT_EQ(panel->description()->toPlainText(), "Pola i przyciski");
  tree->setCurrentItem(first->child(1));
  // A script with no index description shows the placeholder.
  EXPECT_EQ(panel->description()->toPlainText(), "Brak opisu skryptu...");

  // The selection stays and the script follows it, with one more line break.
  load("abc", 1, 4);
  doubleClick(tree, first->child(0));
  EXPECT_EQ(ops().text(), "abcx\r\ny\r\n\r\n");
  // The same captions in the second category insert the file of the first.
  load("");
  doubleClick(tree, tree->topLevelItem(1)->child(0));
  EXPECT_EQ(ops().text(), "x\r\ny\r\n\r\n");
  // A category inserts nothing.
  doubleClick(tree, first);
  EXPECT_EQ(ops().text(), "x\r\ny\r\n\r\n");
}

TEST_F(ScriptTreePanelTest, AScriptThatCannotBeReadLeavesTheDocument) {
  auto panel = make();
  // The tree was built before the file vanished, so the entry is still there to double-click.
  QFile::remove(program.file("Skrypty/Formularze/a.js"));
  load("abc", 1, 4);
  doubleClick(panel->treeWidget(), panel->treeWidget()->topLevelItem(0)->child(0));
  // A single message is shown and the editor text is left unchanged.
  EXPECT_EQ(prompter.messages.size(), 1);
  EXPECT_EQ(ops().text(), "abc\r\n");
}

TEST_F(ScriptTreePanelTest, ManageOpensTheManagerAndReloads) {
  auto panel = make();
  auto* manage = panel->findChild<QPushButton*>("zarzadzaj");
  ASSERT_TRUE(manage);
  EXPECT_EQ(manage->text(), u8("Zarządzaj"));
  bool changed = false;
  QObject::connect(panel.get(), &ScriptTreePanel::libraryChanged, [&] { changed = true; });
  // The zero-delay timer fires inside the modal dialog's event loop that the click starts. It
  // finds the dialog as the active modal widget, adds a category through the queued answer and
  // accepts. An ASSERT failure here only leaves the lambda.
  QTimer::singleShot(0, [this] {
    auto* d = qobject_cast<ScriptManagerDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(d);
    prompter.inputAnswers << QString("Nowa");
    d->newCategory();
    d->accept();
  });
  QTest::mouseClick(manage, Qt::LeftButton);
  // After acceptance the panel emits libraryChanged and rebuilds the tree, which now has three
  // categories.
  EXPECT_TRUE(changed);
  EXPECT_EQ(panel->treeWidget()->topLevelItemCount(), 3);
  // The script editor's page has no such button.
  ScriptTreePanel inEditor(prompter, {}, ScriptTreePanel::Place::ScriptEditor,
                           ScriptTreePanel::programFolders());
  EXPECT_FALSE(inEditor.findChild<QPushButton*>("zarzadzaj"));
}

}  // namespace
