/*
 * Tests ScriptManager against a temporary program folder that starts empty. Categories are
 * subfolders of "Skrypty" and scripts are files inside them, while captions and descriptions live
 * in the cp1250-encoded index skrypty.ini. Each test first lays out folders, files and sometimes
 * the index, then opens a manager. It drives the manager with a FakePrompter whose queued answers
 * replace dialog input. It then checks the returned outcome, the files on disk, the displayed tree
 * and the raw index text. A test that writes skrypty.ini itself must reload the IniFile before
 * opening a manager.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "common/cp1250.h"
#include "common/ini_file.h"
#include "scripts/script_manager.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "tests/tags/qstring_printer.h"

namespace {

using Outcome = ScriptManager::Outcome;

// Every test gets a fresh empty program folder. The same IniFile object, bound to skrypty.ini in
// that folder, is passed to each manager the test opens, so a reopened manager sees what an
// earlier one wrote.
class ScriptManagerTest : public ::testing::Test {
protected:
  ScriptManagerTest() : program(TempProgramDir::Empty), index(program.file("skrypty.ini")) {}
  // Builds a new manager each call; tests call it again inside one test to check what was
  // persisted rather than what was only held in memory.
  ScriptManager open() { return ScriptManager(program.file("Skrypty"), index); }
  // Decodes the raw index bytes from cp1250, so expectations can be written as Unicode literals
  // with their CRLF line ends.
  QString ini() const { return cp1250::decode(program.readFile("skrypty.ini")); }
  // Flattens the tree into categories followed by their scripts indented by two spaces, e.g.
  // {"Okna", "  inny.js"}.
  static QStringList captions(const ScriptManager& m) {
    QStringList out;
    for (const ScriptCategory& c : m.tree().categories) {
      out << c.caption;
      for (const ScriptEntry& s : c.scripts) out << "  " + s.caption;
    }
    return out;
  }
  // Must stay declared before index, because index's initializer calls program.file.
  TempProgramDir program;
  IniFile index;
  FakePrompter prompter;
};

TEST_F(ScriptManagerTest, CreatingACategoryTwiceAsksAgainWithTheTypedName) {
  ScriptManager m = open();
  // The first call consumes this one answer, creating both the folder and a tree entry whose
  // caption is the typed name.
  prompter.inputAnswers << QString("Formularze");
  EXPECT_EQ(m.newCategory(prompter).outcome, Outcome::Done);
  EXPECT_TRUE(QFileInfo(program.file("Skrypty/Formularze")).isDir());
  EXPECT_EQ(captions(m), QStringList({"Formularze"}));
  // The prompter records every input box it was asked to show, with its caption, prompt and
  // default text.
  ASSERT_EQ(prompter.inputs.size(), 1);
  EXPECT_EQ(prompter.inputs[0].caption, "Nowa kategoria");
  EXPECT_EQ(prompter.inputs[0].prompt, QString::fromUtf8("Podaj nazwę nowej kategorii"));
  EXPECT_EQ(prompter.inputs[0].defaultValue, "Nowa kategoria");

  // The second time the name is taken (in any letter case): the message, then the box again
  // with the typed text; cancelling there stops.
  prompter.inputAnswers << QString("formularze") << std::nullopt;
  // Two answers are queued. "formularze" clashes with the existing "Formularze" regardless of
  // letter case, and the nullopt then cancels the second box. This brings the total to three input
  // requests and gives the outcome Nothing.
  EXPECT_EQ(m.newCategory(prompter).outcome, Outcome::Nothing);
  EXPECT_EQ(prompter.messages, QStringList({QString::fromUtf8("Nazwa już zarezerwowana - podaj inną!")}));
  EXPECT_EQ(prompter.messageCaptions, QStringList({"Vorna 2.1"}));
  ASSERT_EQ(prompter.inputs.size(), 3);
  // The repeated box offers the rejected text as its default, not the standard default name.
  EXPECT_EQ(prompter.inputs[2].defaultValue, "formularze");
  EXPECT_EQ(captions(m), QStringList({"Formularze"}));
}

TEST_F(ScriptManagerTest, NamesAFileSystemCannotHoldAreRefused) {
  // nameProblem returns an optional message, and any engaged value means the name is refused.
  // Empty and blank names, the exact names "." and "..", both slash kinds, '=' and control
  // characters are among those refused.
  const char* bad[] = {"", "  ", ".", "..", "a/b", "../x", "a\\b", "a=b", "tab\there", "nowa\nlinia",
                       "\x7F", "\xE2\x82\xAC\xE2\x98\x83"};
  for (const char* name : bad)
    EXPECT_TRUE(scriptmanager::nameProblem(QString::fromUtf8(name))) << name;
  // A dot inside a name or leading a longer name is accepted; only the whole names "." and ".."
  // are refused.
  for (const char* name : {"Formularze", "Obsługa okien", "a.b", "..a", "x_y-z (2)"})
    EXPECT_FALSE(scriptmanager::nameProblem(QString::fromUtf8(name))) << name;

  ScriptManager m = open();
  // "../poza" is refused with exactly nameProblem's message and the box is asked again; nothing is
  // created outside Skrypty.
  prompter.inputAnswers << QString("../poza") << QString("Okna");
  EXPECT_EQ(m.newCategory(prompter).outcome, Outcome::Done);
  ASSERT_EQ(prompter.messages.size(), 1);
  EXPECT_EQ(prompter.messages[0], *scriptmanager::nameProblem("../poza"));
  EXPECT_FALSE(QFileInfo::exists(program.file("poza")));
  EXPECT_EQ(captions(m), QStringList({"Okna"}));

  // Direct calls with a bad name return Refused without prompting and leave the tree as it was.
  EXPECT_EQ(m.createScript(0, "a/b", ScriptIcon::JavaScript).outcome, Outcome::Refused);
  EXPECT_EQ(m.renameCategory(0, "").outcome, Outcome::Refused);
  EXPECT_EQ(m.renameCategory(0, "a=b").outcome, Outcome::Refused);
  EXPECT_EQ(captions(m), QStringList({"Okna"}));
}

TEST_F(ScriptManagerTest, NewScriptsOfBothKinds) {
  program.writeFile("Skrypty/Okna/stary.js", "x");
  ScriptManager m = open();
  // "test" is used for both kinds because the extensions differ. The third call's "Test" clashes
  // with test.js regardless of case, so that call consumes "Test" and then "inny".
  prompter.inputAnswers << QString("test") << QString("test") << QString("Test") << QString("inny");
  EXPECT_EQ(m.newScript(prompter, 0, ScriptIcon::JavaScript).outcome, Outcome::Done);
  EXPECT_EQ(m.newScript(prompter, 0, ScriptIcon::VBScript).outcome, Outcome::Done);
  // test.js is there: refused, asked again.
  EXPECT_EQ(m.newScript(prompter, 0, ScriptIcon::JavaScript).outcome, Outcome::Done);
  // The default name offered depends on the script kind.
  EXPECT_EQ(prompter.inputs[0].defaultValue, "Nowy Skrypt Java");
  EXPECT_EQ(prompter.inputs[1].defaultValue, "Nowy Skrypt VB");
  EXPECT_EQ(prompter.inputs[3].defaultValue, "Test");
  EXPECT_EQ(prompter.messages, QStringList({QString::fromUtf8("Nazwa już zarezerwowana - podaj inną!")}));
  // Scripts are listed by file name with the extension chosen by the kind; stary.js existed before
  // the manager opened.
  EXPECT_EQ(captions(m), QStringList({"Okna", "  inny.js", "  stary.js", "  test.js", "  test.vbs"}));
  // Index 2 in that order is the new test.js: an empty file that reads without error and has the
  // placeholder description.
  const ScriptManager::NodeView v = m.view(0, 2);
  EXPECT_EQ(v.code, "");
  EXPECT_EQ(v.readError, "");
  EXPECT_EQ(v.description, "Brak opisu skryptu...");
  EXPECT_EQ(program.readFile("Skrypty/Okna/test.js"), QByteArray());
  // No category: nothing is asked.
  EXPECT_EQ(m.newScript(prompter, 5, ScriptIcon::JavaScript).outcome, Outcome::Nothing);
  // Still four: the call for a missing category index asked nothing.
  EXPECT_EQ(prompter.inputs.size(), 4);
}

TEST_F(ScriptManagerTest, RenamingWritesTheIndexAndKeepsTheFolder) {
  QDir().mkpath(program.file("Skrypty/Puste"));
  program.writeFile("Skrypty/Zegary/zegar.js", "x");
  {
    ScriptManager m = open();
    // The expanded flag is kept in memory through renames, as checked below.
    m.setExpanded(1, true);
    EXPECT_EQ(m.renameCategory(0, QString::fromUtf8("Pusta kategoria")).outcome, Outcome::Done);
    EXPECT_EQ(m.renameScript(1, 0, QString::fromUtf8("Zegar cyfrowy")).outcome, Outcome::Done);
    // Renaming to the caption the script already has is reported as Nothing, not Done.
    EXPECT_EQ(m.renameScript(1, 0, QString::fromUtf8("Zegar cyfrowy")).outcome, Outcome::Nothing);
    EXPECT_TRUE(m.tree().categories[1].expanded);
  }
  // Reopened: the new captions, the folders and files as they were.
  const ScriptManager m = open();
  // Only captions changed: the category folder keeps the name "Puste".
  EXPECT_EQ(captions(m), QStringList({"Pusta kategoria", "Zegary", "  Zegar cyfrowy"}));
  EXPECT_EQ(m.tree().categories[0].folderName, "Puste");
  // Category captions are keyed by folder name, and script captions by folder name, an underscore
  // and the file name.
  EXPECT_EQ(ini(), QString::fromUtf8("[KATEGORIE]\r\nPuste=Pusta kategoria\r\n"
                                     "[SKRYPTY]\r\nZegary_zegar.js=Zegar cyfrowy\r\n"));
}

TEST_F(ScriptManagerTest, DeletingACategoryWithAScriptIsRefusedUntilTheScriptIsGone) {
  program.writeFile("Skrypty/Formularze/a.js", "x");
  ScriptManager m = open();
  // Removing a category while it still lists a script is refused with a message, before any
  // question is asked.
  EXPECT_EQ(m.remove(prompter, 0).outcome, Outcome::Refused);
  EXPECT_EQ(prompter.messages, QStringList({QString::fromUtf8("Można usuwać tylko pustą kategorię!")}));

  // Deleting the script asks first; "&Nie" keeps it.
  prompter.questionAnswers << Prompter::No << Prompter::Yes;
  EXPECT_EQ(m.remove(prompter, 0, 0).outcome, Outcome::Nothing);
  EXPECT_TRUE(QFileInfo::exists(program.file("Skrypty/Formularze/a.js")));
  ASSERT_EQ(prompter.questions.size(), 1);
  EXPECT_EQ(prompter.questions[0].caption, "Vorna 2.1");
  EXPECT_EQ(prompter.questions[0].message,
            QString::fromUtf8("Usuwając skrypt usuwasz plik dyskowy, w którym jest on zapisany!\n\n"
                              "Czy chcesz kontynuować?"));
  // The deletion question offers all three buttons.
  EXPECT_TRUE(prompter.questions[0].yes && prompter.questions[0].no && prompter.questions[0].cancel);

  EXPECT_EQ(m.remove(prompter, 0, 0).outcome, Outcome::Done);
  EXPECT_FALSE(QFileInfo::exists(program.file("Skrypty/Formularze/a.js")));
  EXPECT_EQ(captions(m), QStringList({"Formularze"}));
  // Once its last script is gone, the category removal succeeds and its folder is deleted.
  EXPECT_EQ(m.remove(prompter, 0).outcome, Outcome::Done);
  EXPECT_FALSE(QFileInfo::exists(program.file("Skrypty/Formularze")));
  EXPECT_TRUE(m.tree().categories.isEmpty());
}

TEST_F(ScriptManagerTest, ACategoryFolderHoldingOtherFilesIsNotRemoved) {
  // A .txt file is not listed as a script, so the category counts as empty and removal is tried.
  // Deleting the folder then fails, giving Failed rather than Refused, and the file is left
  // intact.
  program.writeFile("Skrypty/Formularze/notatki.txt", "moje");
  ScriptManager m = open();
  const ScriptManager::Result r = m.remove(prompter, 0);
  EXPECT_EQ(r.outcome, Outcome::Failed);
  EXPECT_EQ(prompter.messages, QStringList({QString::fromUtf8("Nie udało się usunąć katalogu kategorii!")}));
  EXPECT_EQ(program.readFile("Skrypty/Formularze/notatki.txt"), "moje");
}

TEST_F(ScriptManagerTest, MovingAScriptKeepsItsCaptionAndDescription) {
  program.writeFile("Skrypty/Formularze/a.js", "kod");
  program.writeFile("Skrypty/Okna/b.js", "x");
  // The description key joins the category caption with the script caption; Formularze has no
  // caption entry, so its caption is its folder name.
  program.writeFile("skrypty.ini", cp1250::encode(QString::fromUtf8(
                                       "[KATEGORIE]\r\nOkna=Okienka\r\n"
                                       "[SKRYPTY]\r\nFormularze_a.js=Sprawdź\r\n"
                                       "[OPISY]\r\nFormularze_Sprawdź=Sprawdza pola\r\n")));
  // Needed because index was constructed before this file was written.
  index.reload();
  ScriptManager m = open();
  // Dropped onto a script of the other category: the category of that script is the target.
  EXPECT_EQ(m.moveScript(0, 0, 0).outcome, Outcome::Nothing);
  EXPECT_EQ(m.moveScript(0, 0, 1).outcome, Outcome::Done);
  EXPECT_FALSE(QFileInfo::exists(program.file("Skrypty/Formularze/a.js")));
  // The file moves with its content unchanged.
  EXPECT_EQ(program.readFile("Skrypty/Okna/a.js"), "kod");
  EXPECT_EQ(captions(m), QStringList({"Formularze", "Okienka", QString::fromUtf8("  Sprawdź"), "  b.js"}));
  EXPECT_EQ(m.view(1, 0).description, "Sprawdza pola");
  // After the move, the caption key takes the new folder name. The description key takes the
  // target's caption "Okienka", so both survive.
  EXPECT_EQ(ini(), QString::fromUtf8("[KATEGORIE]\r\nOkna=Okienka\r\n"
                                     "[SKRYPTY]\r\nOkna_a.js=Sprawdź\r\n"
                                     "[OPISY]\r\nOkienka_Sprawdź=Sprawdza pola\r\n"));
}

TEST_F(ScriptManagerTest, MovingOntoAFileOfTheSameNameReplacesNothing) {
  program.writeFile("Skrypty/A/s.js", "pierwszy");
  // The target folder already holds the same name in other letter case. The move fails instead of
  // replacing it, and both contents stay as they were.
  program.writeFile("Skrypty/B/S.JS", "drugi");
  ScriptManager m = open();
  const ScriptManager::Result r = m.moveScript(0, 0, 1);
  EXPECT_EQ(r.outcome, Outcome::Failed);
  EXPECT_EQ(r.message, QString::fromUtf8("Nie udało się przesunąć skryptu!"));
  EXPECT_EQ(program.readFile("Skrypty/A/s.js"), "pierwszy");
  EXPECT_EQ(program.readFile("Skrypty/B/S.JS"), "drugi");
}

TEST_F(ScriptManagerTest, SavingCodeAndDescriptions) {
  program.writeFile("Skrypty/Formularze/a.js", "stary");
  ScriptManager m = open();
  EXPECT_EQ(m.view(0, 0).code, "stary");
  EXPECT_EQ(m.view(0).description, "Brak opisu kategorii...");
  // Saving turns each LF into CRLF, adds a trailing CRLF and encodes the code in cp1250, as the
  // expected file bytes show.
  ASSERT_TRUE(m.saveScript(0, 0, QString::fromUtf8("x\ny żółw"), "opis\r\ndwa").ok());
  ASSERT_TRUE(m.saveCategoryDescription(0, QString::fromUtf8("Pola formularzy")).ok());
  EXPECT_EQ(program.readFile("Skrypty/Formularze/a.js"), cp1250::encode(QString::fromUtf8("x\r\ny żółw\r\n")));
  EXPECT_EQ(m.view(0, 0).description, "opis\r\ndwa");
  EXPECT_EQ(m.view(0).description, "Pola formularzy");
  // The description's inner line break is stored in escaped form so the entry stays on one index
  // line, yet view returns it with CRLF. The literal is split because a hex escape would otherwise
  // swallow the hex digit 'd' of "dwa".
  EXPECT_EQ(program.readFile("skrypty.ini"),
            "[OPISY]\r\nFormularze_a.js=opis\xFE\xFF" "dwa\r\nFormularze=Pola formularzy\r\n");

  // A description the index could not keep whole is refused, with the code unsaved.
  const QString tooLong(1024, u'x');
  ScriptManager::Result r = m.saveScript(0, 0, "nowy", tooLong);
  EXPECT_EQ(r.outcome, Outcome::Refused);
  EXPECT_EQ(r.message, QString::fromUtf8("Opis jest za długi: może mieć najwyżej 1023 znaki."));
  EXPECT_EQ(m.saveCategoryDescription(0, tooLong).outcome, Outcome::Refused);
  EXPECT_EQ(program.readFile("Skrypty/Formularze/a.js"), cp1250::encode(QString::fromUtf8("x\r\ny żółw\r\n")));
  EXPECT_TRUE(m.saveCategoryDescription(0, QString(1023, u'y')).ok());
  EXPECT_EQ(m.view(0).description, QString(1023, u'y'));

  // A script file that cannot be read or written reports the system's message.
  QFile::remove(program.file("Skrypty/Formularze/a.js"));
  // A directory now stands where the script file was, so both reading and writing it fail.
  QDir().mkpath(program.file("Skrypty/Formularze/a.js"));
  EXPECT_FALSE(m.view(0, 0).readError.isEmpty());
  r = m.saveScript(0, 0, "x", "y");
  EXPECT_EQ(r.outcome, Outcome::Failed);
  // The failure message names the file.
  EXPECT_TRUE(r.message.contains("a.js")) << r.message.toStdString();
}

}  // namespace
