// The scripts manager window on the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "common/cp1250.h"
#include "scripts/script_manager_dialog.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/utf8_text.h"
#include "tests/tags/qstring_printer.h"

namespace {

using scripttreeitems::Node;


// Two categories with one script each. The index gives zegar.js the caption "Zegar" and a
// description keyed by the category folder and that caption; the description is stored in CP1250.
class ScriptManagerDialogTest : public ::testing::Test {
protected:
  ScriptManagerDialogTest() : program(TempProgramDir::Empty) {
    program.writeFile("Skrypty/Daty/zegar.js", "zegar();\r\n");
    program.writeFile("Skrypty/Formularze/sprawdz.js", "sprawdz();\r\n");
    program.writeFile("skrypty.ini",
                      "[SKRYPTY]\r\nDaty_zegar.js=Zegar\r\n[OPISY]\r\nDaty_Zegar=Pokazuje godzin\xEA\r\n");
    dialog = std::make_unique<ScriptManagerDialog>(prompter, program.file("Skrypty"),
                                                   program.file("skrypty.ini"));
  }
  // Flattens the tree into captions, with each script indented by two spaces under its category.
  QStringList shown() const {
    QStringList out;
    QTreeWidget* tree = dialog->tree();
    for (int c = 0; c < tree->topLevelItemCount(); ++c) {
      out << tree->topLevelItem(c)->text(0);
      for (int s = 0; s < tree->topLevelItem(c)->childCount(); ++s)
        out << "  " + tree->topLevelItem(c)->child(s)->text(0);
    }
    return out;
  }
  template <typename T = QWidget>
  T* child(const char* name) {
    T* found = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(found) << name;
    return found;
  }
  // Menu actions are found by objectName.
  QAction* action(const char* name) { return child<QAction>(name); }
  // The index file is read back as CP1250.
  QString ini() const { return cp1250::decode(program.readFile("skrypty.ini")); }

  // A script dragged onto a node, as the tree receives it.
  void drag(const Node& script, const Node& onto) {
    QTreeWidget* tree = dialog->tree();
    QTreeWidgetItem* source = scripttreeitems::itemOf(tree, script);
    QTreeWidgetItem* target = scripttreeitems::itemOf(tree, onto);
    ASSERT_TRUE(source && target);
    // A row under a collapsed parent has no visible rectangle to aim at.
    if (target->parent()) target->parent()->setExpanded(true);
    tree->scrollToItem(target);
    const QPoint at = tree->visualItemRect(target).center();
    // The source is made current so that mimeData() is built for the script being dragged.
    tree->setCurrentItem(source);
    // The tree's own drag data for the pressed script.
    QMimeData* data = tree->model()->mimeData({tree->currentIndex()});
    ASSERT_TRUE(data);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &move);
    // The tree must accept the drag position, otherwise the drop that follows is not handled as a
    // move.
    ASSERT_TRUE(move.isAccepted());
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &drop);
    // The events do not take ownership of the data, and no QDrag exists here to free it.
    delete data;
  }

  TempProgramDir program;
  FakePrompter prompter;
  std::unique_ptr<ScriptManagerDialog> dialog;
};

TEST_F(ScriptManagerDialogTest, WindowTreeMenuAndBoxes) {
  EXPECT_EQ(dialog->windowTitle(), u8("Zarządca skryptów"));
  EXPECT_EQ(shown(), QStringList({"Daty", "  Zegar", "Formularze", "  sprawdz.js"}));
  QStringList menu;
  for (QAction* a : child<QMenu>("menuDrzewa")->actions()) menu << (a->isSeparator() ? "-" : a->text());
  EXPECT_EQ(menu, QStringList({"&Nowa kategoria", "Nowy skrypt &Javascript", "Nowy skrypt &VBscript",
                               "-", u8("&Zmień nazwę"), u8("U&suń..")}));
  EXPECT_EQ(action("zmienNazwe")->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(action("usun")->shortcut(), QKeySequence(Qt::Key_Delete));
  EXPECT_EQ(child<QPushButton>("wroc")->text(), u8("Wróć"));
  EXPECT_EQ(child<QPushButton>("zapiszModyfikacje")->text(), "Zapisz modyfikacje");
  EXPECT_EQ(child<QPlainTextEdit>("Memo2")->toolTip(), "opis kategorii/skryptu");

  // selectNode takes a category index and a script index, where script -1 selects the category
  // node itself.
  dialog->selectNode({0, 0});
  EXPECT_EQ(child<QPlainTextEdit>("Memo2")->toPlainText(), u8("Pokazuje godzinę"));
  // The file's CRLF shows as "\n" in the code box.
  EXPECT_EQ(child<QPlainTextEdit>("Memo1")->toPlainText(), "zegar();\n");
  dialog->selectNode({1, -1});
  EXPECT_EQ(child<QPlainTextEdit>("Memo2")->toPlainText(), u8("Brak opisu kategorii..."));
  EXPECT_EQ(child<QPlainTextEdit>("Memo1")->toPlainText(), "");
}

TEST_F(ScriptManagerDialogTest, DraggingAScriptOntoAScriptOfAnotherCategoryMovesIt) {
  drag({0, 0}, {1, 0});
  // QTRY_ keeps processing events while it polls, so the move may finish after the drop event has
  // returned.
  QTRY_VERIFY(QFileInfo::exists(program.file("Skrypty/Formularze/zegar.js")));
  EXPECT_FALSE(QFileInfo::exists(program.file("Skrypty/Daty/zegar.js")));
  // The moved script keeps its caption and its description, and is selected.
  QTRY_COMPARE(shown(), QStringList({"Daty", "Formularze", "  sprawdz.js", "  Zegar"}));
  EXPECT_EQ(dialog->selectedNode().category, 1);
  EXPECT_EQ(dialog->selectedNode().script, 1);
  EXPECT_EQ(child<QPlainTextEdit>("Memo2")->toPlainText(), u8("Pokazuje godzinę"));
  // The index key changes from the Daty_ prefix to the Formularze_ prefix.
  EXPECT_TRUE(ini().contains("Formularze_zegar.js=Zegar"));
  EXPECT_FALSE(ini().contains("Daty_zegar.js"));
  EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(ScriptManagerDialogTest, DroppingIntoTheSameCategoryOrDraggingACategoryDoesNothing) {
  drag({1, 0}, {1, -1});
  // Lets any queued move run before the unchanged state is checked.
  QTest::qWait(0);
  QCoreApplication::processEvents();
  EXPECT_EQ(shown(), QStringList({"Daty", "  Zegar", "Formularze", "  sprawdz.js"}));
  EXPECT_TRUE(QFileInfo::exists(program.file("Skrypty/Formularze/sprawdz.js")));
  // Categories cannot be dragged: the tree gives no drag data for them.
  QTreeWidget* tree = dialog->tree();
  EXPECT_FALSE(tree->topLevelItem(0)->flags() & Qt::ItemIsDragEnabled);
  EXPECT_TRUE(tree->topLevelItem(0)->child(0)->flags() & Qt::ItemIsDragEnabled);
  EXPECT_EQ(tree->model()->mimeData({tree->model()->index(0, 0)}), nullptr);
}

TEST_F(ScriptManagerDialogTest, AMoveOntoATakenNameFailsWithTheMessage) {
  program.writeFile("Skrypty/Formularze/zegar.js", "inny\r\n");
  // Rebuilt after the clashing file exists, so the tree lists the extra script as well.
  dialog = std::make_unique<ScriptManagerDialog>(prompter, program.file("Skrypty"),
                                                 program.file("skrypty.ini"));
  drag({0, 0}, {1, -1});
  QTRY_COMPARE(prompter.messages, QStringList({u8("Nie udało się przesunąć skryptu!")}));
  // After the failed move, neither file has been changed.
  EXPECT_EQ(program.readFile("Skrypty/Formularze/zegar.js"), "inny\r\n");
  EXPECT_EQ(program.readFile("Skrypty/Daty/zegar.js"), "zegar();\r\n");
}

TEST_F(ScriptManagerDialogTest, NewCategoryTwiceAndANewScript) {
  // Answers are queued for the name prompt, and a std::nullopt answer stands for a cancelled
  // prompt.
  prompter.inputAnswers << QString("Okna");
  action("nowaKategoria")->trigger();
  EXPECT_EQ(shown(), QStringList({"Daty", "  Zegar", "Formularze", "  sprawdz.js", "Okna"}));
  // The new category is listed third and becomes the selected one.
  EXPECT_EQ(dialog->selectedNode().category, 2);

  // The duplicate name is refused with a message, the name is asked for again, and the nullopt
  // answer ends the attempt.
  prompter.inputAnswers << QString("Okna") << std::nullopt;
  action("nowaKategoria")->trigger();
  EXPECT_EQ(prompter.messages, QStringList({u8("Nazwa już zarezerwowana - podaj inną!")}));
  EXPECT_EQ(prompter.messageCaptions, QStringList({"Vorna 2.1"}));

  // A new JavaScript script in the selected category: test.js with an empty code box.
  prompter.inputAnswers << QString("test");
  action("nowyJavascript")->trigger();
  // The prompt offers this default name for a JavaScript script.
  EXPECT_EQ(prompter.inputs.last().defaultValue, "Nowy Skrypt Java");
  EXPECT_EQ(shown().last(), "  test.js");
  // The file name gets ".js", and the new script is the only one in Okna.
  EXPECT_EQ(dialog->selectedNode().script, 0);
  EXPECT_EQ(child<QPlainTextEdit>("Memo1")->toPlainText(), "");
  EXPECT_TRUE(QFileInfo::exists(program.file("Skrypty/Okna/test.js")));

  // Names a file system cannot hold are refused and asked again.
  prompter.inputAnswers << QString("../zle") << std::nullopt;
  action("nowyVBscript")->trigger();
  // The second-to-last prompt is the VB one, and the last prompt is the one asked again after the
  // refusal.
  EXPECT_EQ(prompter.inputs.at(prompter.inputs.size() - 2).defaultValue, "Nowy Skrypt VB");
  EXPECT_EQ(prompter.messages.size(), 2);
  EXPECT_FALSE(QFileInfo::exists(program.file("Skrypty/zle.vbs")));
}

TEST_F(ScriptManagerDialogTest, RenamingInPlace) {
  // Setting the item's text directly goes through the same rename handling as editing in place.
  dialog->selectNode({1, -1});
  QTreeWidgetItem* item = dialog->tree()->currentItem();
  item->setText(0, u8("Obsługa formularzy"));
  QTRY_COMPARE(dialog->tree()->topLevelItem(1)->text(0), u8("Obsługa formularzy"));
  // A category caption is saved to the index under its folder name.
  EXPECT_TRUE(ini().contains(u8("Formularze=Obsługa formularzy")));
  // Reopened, the window shows the new caption.
  ScriptManagerDialog again(prompter, program.file("Skrypty"), program.file("skrypty.ini"));
  EXPECT_EQ(again.tree()->topLevelItem(1)->text(0), u8("Obsługa formularzy"));

  // A caption with "=" is refused and the old one comes back.
  dialog->selectNode({0, 0});
  // An "=" in a caption is refused, because it would break the key=value lines of the index.
  dialog->tree()->currentItem()->setText(0, "a=b");
  QTRY_COMPARE(dialog->tree()->topLevelItem(0)->child(0)->text(0), "Zegar");
  // The refusal adds exactly one message.
  EXPECT_EQ(prompter.messages.size(), 1);
}

TEST_F(ScriptManagerDialogTest, F2EditsTheCaptionInPlaceAndDelDeletes) {
  dialog->show();
  // The key shortcuts need an active window with the tree focused.
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  dialog->selectNode({1, 0});
  dialog->tree()->setFocus();
  QTest::keyClick(dialog->tree(), Qt::Key_F2);
  QLineEdit* editor = nullptr;
  // F2 opens an in-place line editor inside the tree's viewport, and the code waits until it is
  // visible.
  QTRY_VERIFY((editor = dialog->tree()->viewport()->findChild<QLineEdit*>()) && editor->isVisible());
  editor->selectAll();
  QTest::keyClicks(editor, "Sprawdzanie");
  QTest::keyClick(editor, Qt::Key_Return);
  QTRY_COMPARE(dialog->tree()->topLevelItem(1)->child(0)->text(0), "Sprawdzanie");
  EXPECT_TRUE(ini().contains("Formularze_sprawdz.js=Sprawdzanie"));

  dialog->selectNode({1, 0});
  dialog->tree()->setFocus();
  // The Yes answer is queued before Delete, so the confirmation question gets it.
  prompter.questionAnswers << Prompter::Yes;
  QTest::keyClick(dialog->tree(), Qt::Key_Delete);
  EXPECT_EQ(prompter.questions.size(), 1);
  EXPECT_FALSE(QFileInfo::exists(program.file("Skrypty/Formularze/sprawdz.js")));
}

TEST_F(ScriptManagerDialogTest, DeletingAsksForScriptsAndRefusesFullCategories) {
  dialog->selectNode({0, -1});
  // A category that still holds a script is refused with a message, and its folder stays.
  action("usun")->trigger();
  EXPECT_EQ(prompter.messages, QStringList({u8("Można usuwać tylko pustą kategorię!")}));
  EXPECT_TRUE(QFileInfo::exists(program.file("Skrypty/Daty")));

  dialog->selectNode({0, 0});
  // Answering No keeps the script file.
  prompter.questionAnswers << Prompter::No;
  action("usun")->trigger();
  ASSERT_EQ(prompter.questions.size(), 1);
  EXPECT_EQ(prompter.questions[0].caption, "Vorna 2.1");
  EXPECT_EQ(prompter.questions[0].message,
            u8("Usuwając skrypt usuwasz plik dyskowy, w którym jest on zapisany!\n\nCzy chcesz kontynuować?"));
  EXPECT_TRUE(QFileInfo::exists(program.file("Skrypty/Daty/zegar.js")));

  dialog->selectNode({0, 0});
  prompter.questionAnswers << Prompter::Yes;
  action("usun")->trigger();
  // Answering Yes removes the file and the node.
  EXPECT_FALSE(QFileInfo::exists(program.file("Skrypty/Daty/zegar.js")));
  EXPECT_EQ(shown(), QStringList({"Daty", "Formularze", "  sprawdz.js"}));
  dialog->selectNode({0, -1});
  // Once it is empty, the category and its folder can be deleted.
  action("usun")->trigger();
  EXPECT_FALSE(QFileInfo::exists(program.file("Skrypty/Daty")));
  EXPECT_EQ(shown(), QStringList({"Formularze", "  sprawdz.js"}));
}

TEST_F(ScriptManagerDialogTest, SavingCodeAndDescriptions) {
  dialog->selectNode({1, 0});
  child<QPlainTextEdit>("Memo1")->setPlainText(u8("nowy();\nkod ż"));
  child<QPlainTextEdit>("Memo2")->setPlainText(u8("Sprawdza pola"));
  QTest::mouseClick(child<QPushButton>("zapiszModyfikacje"), Qt::LeftButton);
  // The code is saved in CP1250 with CRLF line ends and a final CRLF.
  EXPECT_EQ(program.readFile("Skrypty/Formularze/sprawdz.js"), cp1250::encode(u8("nowy();\r\nkod ż\r\n")));
  // A script's description is stored under the folder_file key.
  EXPECT_TRUE(ini().contains("Formularze_sprawdz.js=Sprawdza pola"));

  dialog->selectNode({1, -1});
  child<QPlainTextEdit>("Memo2")->setPlainText(u8("Formularze i pola"));
  QTest::mouseClick(child<QPushButton>("zapiszModyfikacje"), Qt::LeftButton);
  // A category's description is stored under its folder name.
  EXPECT_TRUE(ini().contains("Formularze=Formularze i pola"));
  EXPECT_TRUE(prompter.messages.isEmpty());

  // Leaving a script without saving loses the edit.
  dialog->selectNode({0, 0});
  child<QPlainTextEdit>("Memo1")->setPlainText("zmienione");
  dialog->selectNode({1, 0});
  dialog->selectNode({0, 0});
  // Coming back reloads the code from the file on disk.
  EXPECT_EQ(child<QPlainTextEdit>("Memo1")->toPlainText(), "zegar();\n");
}

}  // namespace
