// The automation object over the program as vorna/ wires it: every module installed over one
// Services and a real main window, driven only through the operations' own entry points.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>

#include "app/command_registry.h"
#include "app/extension_points.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "automation/automation.h"
#include "experts/expert_host.h"
#include "experts/experts_module.h"
#include "experts/style_editor_dialog.h"
#include "tests/support/fake_dialog_runner.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "vorna/vorna_modules.h"

namespace {

// Separator for building expected open lists, where every path, the last one included, is followed
// by CR LF.
const QString kCrLf = QStringLiteral("\r\n");

// Each test gets a fresh temporary program folder, fake prompter and desktop, one Services and a
// real MainWindow, with every module installed before the Automation object is fetched. Members
// are built in declaration order, so the folder, prompter and desktop exist before Services takes
// their addresses, and Services exists before the window is built from it.
class AutomationTest : public ::testing::Test {
protected:
  AutomationTest() : services(&prompter, &desktop), window(services) {
    // Modules are installed only once the window exists, and Automation is looked up after that;
    // if the lookup finds nothing, the pointer stays null, which the first test asserts.
    installModules(services);
    automation = services.find<Automation>();
  }

  Workspace& workspace() { return services.workspace(); }
  // A never-saved document holding `text`, made active.
  int newDocument(const QString& text) {
    // EXPECT rather than ASSERT, because gtest's ASSERT can only be used in functions returning
    // void. Opening kNewDocument makes the new tab active, so activeIndex right after it is that
    // tab's index.
    EXPECT_TRUE(automation->OpenFile(Workspace::kNewDocument));
    const int index = workspace().activeIndex();
    // The text goes straight into the workspace document rather than through an Automation call.
    workspace().active().setText(text);
    return index;
  }
  // The bytes land in the temporary program folder; the full path is returned because OpenFile,
  // ActivGetName and GetOpenList all work with full paths.
  QString writeFile(const QString& name, const QByteArray& bytes) {
    program.writeFile(name, bytes);
    return program.file(name);
  }

  // Declared first, so the temporary program folder is in place before Services and the window are
  // built.
  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
  // Set by the constructor; the tests dereference it without checking, relying on
  // IsPublishedInServices.
  Automation* automation = nullptr;
};

TEST_F(AutomationTest, IsPublishedInServices) { ASSERT_NE(automation, nullptr); }

// ---------------------------------------------------------------------------------------------
// Bookkeeping

TEST_F(AutomationTest, ErrorCodeIsZeroAfterSuccessAndMinusOneAfterFailureUntilRead) {
  newDocument("ab");
  QString text;
  ASSERT_TRUE(automation->GetOpenText(0, text));
  EXPECT_EQ(automation->getLastErrCode(), 0);

  // Only document 0 is open, so index 1 fails, and the message names the valid range 0 to 0.
  EXPECT_FALSE(automation->GetOpenText(1, text));
  EXPECT_EQ(automation->errorMessage(),
            QString::fromUtf8("Nie ma dokumentu o numerze 1 (dokumenty mają numery od 0 do 0)."));
  EXPECT_EQ(automation->getLastErrCode(), -1);
  // The first read gives -1 and clears the code, so a second read with no call in between gives 0.
  EXPECT_EQ(automation->getLastErrCode(), 0);  // reading reset it
  // Writing the property is accepted and changes nothing.
  EXPECT_FALSE(automation->SetActiv(7));
  // SetActiv(7) has just failed and left -1; writing 5 does not replace it, so the read still
  // gives -1.
  automation->setLastErrCode(5);
  EXPECT_EQ(automation->getLastErrCode(), -1);
}

// The name recorded is the operation's own spelling, not the C++ method's: GetActivSeltext records
// "GetActivSelText", Closefile records "CloseFile" and getListItems records "GetListItems". Calls
// that fail, such as Closefile(9) with one document, record their name too.
TEST_F(AutomationTest, LastOpRecordsTheOperationsOwnTexts) {
  newDocument("ab");
  QString a, b;
  int n = 0;
  struct Case {
    std::function<void()> call;
    const char* lastOp;
  };
  const Case cases[] = {
      {[&] { automation->GetActivSeltext(a); }, "GetActivSelText"},
      {[&] { automation->getListItems(a); }, "GetListItems"},
      {[&] { automation->setListItems("x"); }, "SetListItems"},
      {[&] { automation->Closefile(9, n, n); }, "CloseFile"},
      {[&] { automation->RunExpert(a, b); }, "RunExpert"},
      {[&] { automation->GetOpenCount(n); }, "GetOpenCount"},
      {[&] { automation->CreateToolbar(7, "t", n); }, "CreateToolbar"},
  };
  for (const Case& c : cases) {
    c.call();
    EXPECT_EQ(automation->getLastOp(), QString::fromLatin1(c.lastOp));
    // Reading LastOp or LastErrCode records nothing.
    automation->getLastErrCode();
    // Written "zzz" is ignored: the check below still expects the name of the operation just
    // called.
    automation->setLastOp("zzz");
    EXPECT_EQ(automation->getLastOp(), QString::fromLatin1(c.lastOp));
  }
}

// With no tab open, each call on the active document fails; the numbered call gets its own message
// because there is no range to name, while GetOpenCount still succeeds with 0.
TEST_F(AutomationTest, OperationsOnTheActiveDocumentFailWithoutOne) {
  QString a;
  int n = 0;
  EXPECT_FALSE(automation->GetActivText(a));
  EXPECT_EQ(automation->errorMessage(), QString::fromUtf8("Nie ma otwartego dokumentu."));
  EXPECT_FALSE(automation->SetActivSelStart(1));
  EXPECT_FALSE(automation->ActivGetName(a));
  EXPECT_FALSE(automation->GetOpenText(0, a));
  EXPECT_EQ(automation->errorMessage(),
            QString::fromUtf8("Nie ma dokumentu o numerze 0: żaden dokument nie jest otwarty."));
  EXPECT_TRUE(automation->GetOpenCount(n));
  EXPECT_EQ(n, 0);
}

// A failed call leaves its output arguments as they were, so callers cannot count on them being
// reset.
TEST_F(AutomationTest, ResultsAreNotWrittenOnFailure) {
  QString a = "unchanged";
  int n = 42;
  EXPECT_FALSE(automation->GetActivSeltext(a));
  EXPECT_EQ(a, "unchanged");
  EXPECT_FALSE(automation->GetActivSelStart(n));
  EXPECT_EQ(n, 42);
}

// ---------------------------------------------------------------------------------------------
// Text, selection and offsets

TEST_F(AutomationTest, SetActivSelTextLeavesTheInsertedTextSelectedWithTheCaretAtItsStart) {
  newDocument("xy");
  // Offsets start at 1, so 2 lies between x and y; that is where "abc" goes, giving "xabcy".
  ASSERT_TRUE(automation->SetActivSelStart(2));
  ASSERT_TRUE(automation->SetActivSelText("abc"));
  int start = 0, end = 0;
  ASSERT_TRUE(automation->GetActivSelStart(start));
  ASSERT_TRUE(automation->GetActivSelEnd(end));
  EXPECT_EQ(start, 2);
  // The selection spans exactly the three inserted characters, start 2 and end 5.
  EXPECT_EQ(end - start, 3);
  EXPECT_EQ(workspace().active().caretPosition(), 2);
  QString sel;
  ASSERT_TRUE(automation->GetActivSeltext(sel));
  EXPECT_EQ(sel, "abc");
  QString text;
  automation->GetActivText(text);
  EXPECT_EQ(text, "xabcy");
  // One undo step takes it back.
  ASSERT_TRUE(automation->ActivUndo());
  automation->GetActivText(text);
  EXPECT_EQ(text, "xy");
  ASSERT_TRUE(automation->ActivRedo());
  automation->GetActivText(text);
  EXPECT_EQ(text, "xabcy");
}

TEST_F(AutomationTest, SetActivSelTextMeasuresLineBreaksAsTheDocumentHoldsThem) {
  newDocument("");
  // A lone LF becomes CR LF in the document: the selection covers all of it.
  ASSERT_TRUE(automation->SetActivSelText("a\nb"));
  QString sel;
  automation->GetActivSeltext(sel);
  EXPECT_EQ(sel, "a\r\nb");
}

TEST_F(AutomationTest, OffsetsCountLineBreaksAsTwo) {
  newDocument("ab\r\ncd");
  // The letter c is at 5; selecting it: the start first, then the end.
  ASSERT_TRUE(automation->SetActivSelStart(5));
  // End 6 is just past c, so the selection is the single letter.
  ASSERT_TRUE(automation->SetActivSelEnd(6));
  QString sel;
  automation->GetActivSeltext(sel);
  EXPECT_EQ(sel, "c");
  int start = 0, end = 0;
  automation->GetActivSelStart(start);
  automation->GetActivSelEnd(end);
  EXPECT_EQ(start, 5);
  EXPECT_EQ(end, 6);
  // The caret stays where SetActivSelStart put it.
  EXPECT_EQ(workspace().active().caretPosition(), 5);

  // A range over the line break.
  ASSERT_TRUE(automation->SetActivSelStart(2));
  // 2 is b, 3 the CR, 4 the LF and 5 the c; ending at 6 takes four characters, b, CR, LF and c.
  ASSERT_TRUE(automation->SetActivSelEnd(6));
  automation->GetActivSeltext(sel);
  EXPECT_EQ(sel, "b\r\nc");
}

// The text "ab\r\ncd" has six characters, so valid offsets run from 1 to 7.
TEST_F(AutomationTest, OffsetsOutsideTheTextFailAndChangeNothing) {
  newDocument("ab\r\ncd");
  ASSERT_TRUE(automation->SetActivSelStart(2));
  struct Case {
    int offset;
  };
  // 0 and -3 fall below the first place, while 8 and 1000 lie past the end.
  for (int offset : {0, -3, 8, 1000}) {
    EXPECT_FALSE(automation->SetActivSelStart(offset)) << offset;
    EXPECT_EQ(automation->errorMessage(),
              QString::fromUtf8("Pozycja %1 leży poza tekstem dokumentu (od 1 do 7).").arg(offset));
    EXPECT_FALSE(automation->SetActivSelEnd(offset)) << offset;
  }
  // None of the failed calls above moved the start left at 2.
  int start = 0;
  automation->GetActivSelStart(start);
  EXPECT_EQ(start, 2);
  // The end of the text is a place.
  EXPECT_TRUE(automation->SetActivSelStart(7));
  // Between CR and LF stands for the end of the line.
  EXPECT_TRUE(automation->SetActivSelStart(4));
  // Offset 4 falls between CR (3) and LF (4), so it is moved back to 3, just before the CR.
  automation->GetActivSelStart(start);
  EXPECT_EQ(start, 3);
}

TEST_F(AutomationTest, WholeTextOfActiveAndNumberedDocuments) {
  // Two tabs, numbered 0 and 1; the second one is left active.
  newDocument("one");
  newDocument("two");
  QString text;
  ASSERT_TRUE(automation->GetOpenText(0, text));
  EXPECT_EQ(text, "one");
  // A lone LF written by number is stored as CR LF, just as through the selection.
  ASSERT_TRUE(automation->SetOpenText(0, "first\nline"));
  automation->GetOpenText(0, text);
  EXPECT_EQ(text, "first\r\nline");
  // This writes document 1, the active one, and leaves document 0 alone.
  ASSERT_TRUE(automation->SetActivText("second"));
  ASSERT_TRUE(automation->GetActivText(text));
  EXPECT_EQ(text, "second");
  // With two documents only 0 and 1 are valid; 2 and -1 both fail.
  EXPECT_FALSE(automation->SetOpenText(2, "x"));
  EXPECT_FALSE(automation->SetOpenText(-1, "x"));
}

// The text handed out is the document's own, line break for line break: none is added at the
// end, and one that is there stays.
TEST_F(AutomationTest, WholeTextIsTheDocumentsTextExactly) {
  // The cases cover an empty text, CR LF at the end, nothing but line breaks and non-ASCII
  // letters.
  for (const QString& document :
       {QString(), QString("ab"), QString("ab\r\ncd"), QString("ab\r\n"), QString("\r\n\r\n"),
        QString::fromUtf8("zażółć\r\n\r\ngęślą")}) {
    SCOPED_TRACE(document.toStdString());
    // Every pass opens another tab, so each document is read back by its own index as well as
    // being the active one.
    const int index = newDocument(document);
    QString active, numbered;
    ASSERT_TRUE(automation->GetActivText(active));
    ASSERT_TRUE(automation->GetOpenText(index, numbered));
    // Compared as std::string, so a failure prints both texts in readable form.
    EXPECT_EQ(active.toStdString(), document.toStdString());
    EXPECT_EQ(numbered.toStdString(), document.toStdString());
    // Handed back, the text leaves the document as it was.
    ASSERT_TRUE(automation->SetActivText(active));
    EXPECT_TRUE(automation->GetActivText(active));
    EXPECT_EQ(active.toStdString(), document.toStdString());
  }
}

// ---------------------------------------------------------------------------------------------
// Open documents

TEST_F(AutomationTest, OpenFileWithNewDocumentOpensAnEmptyUntitledTab) {
  ASSERT_TRUE(automation->OpenFile(Workspace::kNewDocument));
  EXPECT_EQ(workspace().count(), 1);
  // The untitled tab's path is the kNewDocument value itself.
  EXPECT_EQ(workspace().path(0), Workspace::kNewDocument);
  QString text;
  automation->GetActivText(text);
  EXPECT_EQ(text, "");
}

TEST_F(AutomationTest, OpenFileLoadsTheFileIntoANewActiveTab) {
  // The lone byte 0xB9 is expected back as ą, so the file is read as single-byte text, not as
  // UTF-8.
  const QString path = writeFile("strona.htm", "<p>\xb9\r\nb");
  newDocument("x");
  ASSERT_TRUE(automation->OpenFile(path));
  EXPECT_EQ(workspace().count(), 2);
  // The opened file is added after the existing tab and made active.
  EXPECT_EQ(workspace().activeIndex(), 1);
  QString name, text, list;
  automation->ActivGetName(name);
  EXPECT_EQ(name, path);
  automation->GetActivText(text);
  EXPECT_EQ(text, QString::fromUtf8("<p>ą\r\nb"));
  ASSERT_TRUE(automation->GetOpenList(list));
  // Each tab is listed on its own CR LF-ended line, the untitled one as "nowy dokument".
  EXPECT_EQ(list, "nowy dokument\r\n" + path + "\r\n");
}

TEST_F(AutomationTest, OpenFileThatCannotBeReadFailsAndLeavesNoTab) {
  ASSERT_FALSE(automation->OpenFile(program.file("brak.htm")));
  EXPECT_FALSE(automation->errorMessage().isEmpty());
  EXPECT_EQ(workspace().count(), 0);
  // Failure is reported only through the error message; nothing goes to the prompter.
  EXPECT_TRUE(prompter.messages.isEmpty());  // the object shows nothing itself
}

TEST_F(AutomationTest, SetActivChoosesTheTab) {
  newDocument("a");
  newDocument("b");
  ASSERT_TRUE(automation->SetActiv(0));
  EXPECT_EQ(workspace().activeIndex(), 0);
  // Index 2 is out of range and leaves the active tab where it was.
  EXPECT_FALSE(automation->SetActiv(2));
  EXPECT_EQ(workspace().activeIndex(), 0);
}

TEST_F(AutomationTest, ActivCloseWithoutSavingRemovesExactlyTheLastTab) {
  const QString a = writeFile("a.htm", "a"), b = writeFile("b.htm", "b"),
                c = writeFile("c.htm", "c");
  for (const QString& path : {a, b, c}) ASSERT_TRUE(automation->OpenFile(path));
  int x = 0, how = 0, result = 7;
  // Way 0 closes the active tab, the last one opened, without saving, and the result is set to 0
  // over the 7.
  ASSERT_TRUE(automation->ActivClose(x, how, result));
  EXPECT_EQ(result, 0);
  QString list;
  automation->GetOpenList(list);
  EXPECT_EQ(list, a + kCrLf + b + kCrLf);
  // Another way does nothing.
  how = 5;
  // An unknown way still reports success but closes nothing.
  ASSERT_TRUE(automation->ActivClose(x, how, result));
  EXPECT_EQ(workspace().count(), 2);
}

TEST_F(AutomationTest, ActivCloseWithSavingKeepsADocumentWhoseSaveDidNotHappen) {
  newDocument("keep me");
  // An empty save answer stands for a cancelled dialog, so the close fails and the tab stays.
  prompter.saveAnswers.enqueue("");  // the save dialog is cancelled
  int x = 0, how = 1, c = 0;
  EXPECT_FALSE(automation->ActivClose(x, how, c));
  EXPECT_EQ(workspace().count(), 1);

  const QString path = program.file("zapis.htm");
  prompter.saveAnswers.enqueue(path);
  ASSERT_TRUE(automation->ActivClose(x, how, c));
  EXPECT_EQ(workspace().count(), 0);
  // The saved file ends with CR LF although the text had none, so saving adds a final line break
  // that GetActivText does not show.
  EXPECT_EQ(program.readFile("zapis.htm"), "keep me\r\n");
}

TEST_F(AutomationTest, ClosefileClosesByIndexAndKeepsTheActiveDocument) {
  const QString a = writeFile("a.htm", "a"), b = writeFile("b.htm", "b"),
                c = writeFile("c.htm", "c");
  for (const QString& path : {a, b, c}) automation->OpenFile(path);
  int how = 0, result = 9;
  // Closing tab 0 renumbers the others; c stays active, and with two tabs left, index 2 no longer
  // exists.
  ASSERT_TRUE(automation->Closefile(0, how, result));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(workspace().count(), 2);
  EXPECT_EQ(workspace().activePath(), c);
  EXPECT_FALSE(automation->Closefile(2, how, result));
  // The failed call still records its name.
  EXPECT_EQ(automation->getLastOp(), "CloseFile");
}

TEST_F(AutomationTest, CloseAllWithoutAskingEmptiesTheList) {
  for (int i = 0; i < 3; ++i) newDocument("x");
  int a = 0, b = 9;
  // Way 0 closes everything without a question, and b reports 0.
  ASSERT_TRUE(automation->CloseAll(a, b));
  EXPECT_EQ(b, 0);
  QString list = "x";
  automation->GetOpenList(list);
  EXPECT_EQ(list, "");
  EXPECT_TRUE(prompter.questions.isEmpty());
}

TEST_F(AutomationTest, CloseAllThroughTheCommandAsksAndReportsWhatStayed) {
  newDocument("x");
  prompter.questionAnswers.enqueue(Prompter::Cancel);
  int a = 1, b = 9;
  // Way 1 goes through the close-all command, which asks; Cancel keeps the one document, and b
  // reports 1.
  ASSERT_TRUE(automation->CloseAll(a, b));
  ASSERT_EQ(prompter.questions.size(), 1);
  EXPECT_EQ(prompter.questions[0].message,
            QString::fromUtf8("Czy chcesz zapisać dokumenty przed zamknięciem?"));
  EXPECT_EQ(b, 1);
}

TEST_F(AutomationTest, CloseProgramAsksTheExitQuestion) {
  newDocument("x");
  prompter.questionAnswers.enqueue(Prompter::Cancel);
  int a = 0, b = 0;
  ASSERT_TRUE(automation->CloseProgram(a, b));
  ASSERT_FALSE(prompter.questions.isEmpty());
  // Only the last question is checked, since others may come before it; Cancel keeps the document
  // open.
  EXPECT_EQ(prompter.questions.last().message,
            QString::fromUtf8("Czy chcesz zapisać pliki z którymi pracowałeś?"));
  EXPECT_EQ(workspace().count(), 1);
}

TEST_F(AutomationTest, SavingDocumentsAsNamedFiles) {
  newDocument("one");
  newDocument("two");
  const QString first = program.file("pierwszy.htm");
  // The last argument 1 renames the tab to the saved path; with 0, a copy is written and the tab
  // stays untitled.
  ASSERT_TRUE(automation->SaveFileAs(0, first, 1));
  EXPECT_EQ(program.readFile("pierwszy.htm"), "one\r\n");
  EXPECT_EQ(workspace().path(0), first);
  ASSERT_TRUE(automation->SaveFileAs(1, program.file("kopia.htm"), 0));
  EXPECT_EQ(workspace().path(1), Workspace::kNewDocument);
  EXPECT_FALSE(automation->SaveFileAs(2, program.file("x.htm"), 0));

  int b = 0;
  // b is set to 1 inside the call. Saving into a folder that does not exist fails.
  ASSERT_TRUE(automation->ActivSaveAs(program.file("drugi.htm"), b = 1));
  EXPECT_EQ(workspace().activePath(), program.file("drugi.htm"));
  EXPECT_FALSE(automation->ActivSaveAs(program.file("brak/folderu/x.htm"), b));
}

TEST_F(AutomationTest, ActivSaveTellsWhetherTheDocumentHasANameNow) {
  newDocument("text");
  int b = 7;
  prompter.saveAnswers.enqueue("");
  // The call succeeds even when the save dialog is cancelled; b tells whether the document has a
  // name now, 0 before and 1 after the second save.
  ASSERT_TRUE(automation->ActivSave(0, b));
  EXPECT_EQ(b, 0);
  prompter.saveAnswers.enqueue(program.file("nowy.htm"));
  ASSERT_TRUE(automation->ActivSave(0, b));
  EXPECT_EQ(b, 1);
  EXPECT_EQ(program.readFile("nowy.htm"), "text\r\n");
}

TEST_F(AutomationTest, SaveFileSavesByIndexAndReactivatesTheRememberedTab) {
  const QString a = writeFile("a.htm", "a");
  automation->OpenFile(a);
  newDocument("b");
  // Tab 0 is changed while tab 1 is active, so saving by index has to switch tabs and then come
  // back.
  workspace().operations(0).setText("changed");
  int index = 0, b = 5;
  // Saves tab 0, sets b to 0 and leaves tab 1 active again; index 3 is out of range.
  ASSERT_TRUE(automation->SaveFile(index, b));
  EXPECT_EQ(b, 0);
  EXPECT_EQ(workspace().activeIndex(), 1);
  EXPECT_EQ(program.readFile("a.htm"), "changed\r\n");
  index = 3;
  EXPECT_FALSE(automation->SaveFile(index, b));
}

// ---------------------------------------------------------------------------------------------
// Panels, fixed texts and dialogs

TEST_F(AutomationTest, FixedTexts) {
  QString a;
  ASSERT_TRUE(automation->GetExecutor(a));
  EXPECT_EQ(a, "Vorna");
  ASSERT_TRUE(automation->GetPath(a));
  // GetPath is the program folder with a closing slash.
  EXPECT_EQ(a, program.path());
  EXPECT_TRUE(a.endsWith('/'));
  ASSERT_TRUE(automation->GetWebAdress(a));
  EXPECT_EQ(a, Automation::kWebAddress);
  ASSERT_TRUE(automation->GetAutorEmail(a));
  EXPECT_EQ(a, Automation::kAuthorEmail);
}

TEST_F(AutomationTest, PytajShowsTheChosenButtonsAndGivesTheAnswer) {
  struct Case {
    int c, d, e, answer, expected;
  };
  // c, d and e choose the yes, no and cancel buttons; when an answer is queued, it comes back in f
  // unchanged, and the last case queues none.
  const Case cases[] = {{1, 1, 0, 1, 1}, {1, 1, 1, 2, 2}, {0, 0, 1, 3, 3}, {1, 0, 0, 0, 3}};
  for (const Case& k : cases) {
    prompter.questions.clear();
    if (k.answer) prompter.questionAnswers.enqueue(k.answer);
    QString caption = "Tytuł", message = "Pytanie?";
    int f = 0;
    ASSERT_TRUE(automation->Pytaj(caption, message, k.c, k.d, k.e, f));
    ASSERT_EQ(prompter.questions.size(), 1);
    EXPECT_EQ(prompter.questions[0].caption, "Tytuł");
    EXPECT_EQ(prompter.questions[0].message, "Pytanie?");
    EXPECT_EQ(prompter.questions[0].yes, k.c != 0);
    EXPECT_EQ(prompter.questions[0].no, k.d != 0);
    EXPECT_EQ(prompter.questions[0].cancel, k.e != 0);
    EXPECT_EQ(f, k.expected);
  }
}

TEST_F(AutomationTest, MegaSlotsListsAndProject) {
  QStringList texts;
  for (int i = 0; i < 10; ++i) texts << QString("slot %1").arg(i);
  // Exactly ten slots are taken; two are refused below.
  ASSERT_TRUE(automation->SetMegaItems(texts));
  QStringList back;
  ASSERT_TRUE(automation->GetMegaItems(back));
  EXPECT_EQ(back, texts);
  EXPECT_FALSE(automation->SetMegaItems({"too", "few"}));

  ASSERT_TRUE(automation->setListItems("jeden\r\ndwa"));
  QString items;
  ASSERT_TRUE(automation->getListItems(items));
  // The list comes back with a CR LF after its last item too.
  EXPECT_EQ(items, "jeden\r\ndwa\r\n");

  ASSERT_TRUE(automation->SetProjectList("/a/x.htm\r\n/a/y.gif\r\n"));
  QString project, unused = "left";
  // The second argument is left as it was.
  ASSERT_TRUE(automation->GetProjectList(project, unused));
  EXPECT_EQ(project, "/a/x.htm\r\n/a/y.gif\r\n");
  EXPECT_EQ(unused, "left");
}

TEST_F(AutomationTest, FileBrowserFolder) {
  QDir().mkpath(program.file("strony"));
  ASSERT_TRUE(automation->SetDir(program.file("strony")));
  QString dir = "x", file = "x";
  ASSERT_TRUE(automation->GetFileList(file));
  // With nothing selected, both the file list and the folder name come back empty; a folder that
  // does not exist is refused.
  EXPECT_EQ(file, "");  // nothing selected
  ASSERT_TRUE(automation->GetDirName(dir));
  EXPECT_EQ(dir, "");
  EXPECT_FALSE(automation->SetDir(program.file("nie-ma")));
}

TEST_F(AutomationTest, GetScriptRunsTheScriptEditorWithTheTextAndReturnsItsResult) {
  // The hook stands in for the script editor; its result goes both into the argument and into
  // services.dialogResult(). An empty result still succeeds, leaving the argument empty.
  automation->hooks().scriptEditor = [](const QString& text) { return text + "// done"; };
  QString a = "alert(1);";
  ASSERT_TRUE(automation->GetScript(a));
  EXPECT_EQ(a, "alert(1);// done");
  EXPECT_EQ(services.dialogResult().text, "alert(1);// done");
  automation->hooks().scriptEditor = [](const QString&) { return QString(); };
  ASSERT_TRUE(automation->GetScript(a));
  EXPECT_EQ(a, "");
}

// GetStyl opens the style editor of the experts as a returning dialog.
TEST_F(AutomationTest, GetStylReturnsWhatTheStyleEditorGives) {
  FakeDialogRunner runner;
  // The cast takes the experts' host to be a WorkspaceExpertHost; the fake runner answers the
  // style editor in its place, saving the text the dialog holds and accepting it.
  static_cast<WorkspaceExpertHost&>(services.find<ExpertsModule>()->host())
      .setDialogRunner(&runner);
  QString shown;
  runner.answer<StyleEditorDialog>([&shown](StyleEditorDialog& dialog) {
    shown = dialog.text();
    return true;
  });
  QString a = "stary";
  ASSERT_TRUE(automation->GetStyl(a));
  EXPECT_EQ(a, shown);
  EXPECT_EQ(services.dialogResult().text, shown);
  // After cancel, the call still succeeds but gives an empty text; both showings are recorded.
  runner.cancel();
  ASSERT_TRUE(automation->GetStyl(a));
  EXPECT_EQ(a, "");
  ASSERT_EQ(runner.shown.size(), 2);
  EXPECT_EQ(runner.shown[0].title, QString::fromUtf8("Edytor stylu"));
  // Cleared so the host does not keep a pointer to the local runner once it is gone.
  static_cast<WorkspaceExpertHost&>(services.find<ExpertsModule>()->host()).setDialogRunner(nullptr);
}

TEST_F(AutomationTest, RunExpertLeavesItsArgumentsAlone) {
  QString a = "a", b = "b";
  ASSERT_TRUE(automation->RunExpert(a, b));
  EXPECT_EQ(a, "a");
  EXPECT_EQ(b, "b");
}

TEST_F(AutomationTest, ViewActivInternalBringsThePreviewPageToTheFront) {
  ASSERT_TRUE(automation->ViewActivInternal());
  // The preview page is the third main tab, index 2.
  EXPECT_EQ(window.mainTabs()->currentIndex(), 2);
}

// ---------------------------------------------------------------------------------------------
// Menus and toolbars for plug-ins

TEST_F(AutomationTest, CreateToolbarNumbersFromOneAfterTheBuiltInToolbar) {
  int first = 0, second = 0;
  // The first argument plays no part in the number given: 1 and 9 give 1 and 2, in order of
  // creation, and number 0 is the built-in PlugBar toolbar.
  ASSERT_TRUE(automation->CreateToolbar(1, "Pierwszy", first));
  ASSERT_TRUE(automation->CreateToolbar(9, "Drugi", second));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(automation->toolbarAt(0), services.extensions().toolbar("PlugBar"));
  EXPECT_EQ(automation->toolbarAt(1)->windowTitle(), "Pierwszy");
}

TEST_F(AutomationTest, CreateButtonPutsACaptionedButtonOnTheNumberedToolbar) {
  QStringList calls;
  // The hook records each plug-in call as library:function, so triggering the button can be
  // checked without loading any library.
  automation->hooks().callPlugin = [&](const QString& lib, const QString& fn) {
    calls << lib + ":" + fn;
  };
  ASSERT_TRUE(automation->CreateButton(0, "", "moja.so", "Zrob&To", "", ""));
  QToolBar* bar = automation->toolbarAt(0);
  ASSERT_FALSE(bar->actions().isEmpty());
  QAction* action = bar->actions().last();
  EXPECT_EQ(action->toolTip(), "moja.so");
  action->trigger();
  // The function name is passed exactly as given, & included, and the tooltip shows the library.
  EXPECT_EQ(calls, QStringList{"moja.so:Zrob&To"});
  // No toolbar 1 exists yet, so the valid range is 0 to 0.
  EXPECT_FALSE(automation->CreateButton(1, "", "moja.so", "f", "", ""));
  EXPECT_EQ(automation->errorMessage(),
            QString::fromUtf8("Nie ma paska wtyczek o numerze 1 (paski mają numery od 0 do 0)."));
}

TEST_F(AutomationTest, CreateMenuItemAppendsToTheNamedMenuOnly) {
  QStringList calls;
  automation->hooks().callPlugin = [&](const QString& lib, const QString& fn) {
    calls << lib + ":" + fn;
  };
  QMenu* plugins = services.extensions().menu("Main");
  const int before = plugins->actions().size();
  // The status tip shows the library, and the shortcut is parsed from the text given.
  ASSERT_TRUE(automation->CreateMenuItem("Main", "Funkcja", "lib.so", "Ctrl+Shift+P", "", ""));
  ASSERT_EQ(plugins->actions().size(), before + 1);
  QAction* item = plugins->actions().last();
  EXPECT_EQ(item->statusTip(), "lib.so");
  EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+Shift+P"));
  item->trigger();
  EXPECT_EQ(calls, QStringList{"lib.so:Funkcja"});

  // Compared exactly: "main" shows nowhere; a text that names no key gives no shortcut.
  ASSERT_TRUE(automation->CreateMenuItem("main", "Inna", "lib.so", "Ctrl+Nic", "", ""));
  EXPECT_EQ(plugins->actions().size(), before + 1);
  // The item for "main" is only counted as unplaced, and "Ctrl+Nic" names no key, so it gives an
  // empty shortcut.
  EXPECT_EQ(automation->unplacedMenuItems(), 1);
  ASSERT_TRUE(automation->CreateMenuItem("Edit", "Edycja", "lib.so", "Ctrl+Nic", "", ""));
  QAction* edit = services.extensions().menu("Edit")->actions().last();
  EXPECT_EQ(edit->text(), "Edycja");
  EXPECT_TRUE(edit->shortcut().isEmpty());
}

TEST_F(AutomationTest, HideAllBeforeAnyPluginToolbarHidesTheBuiltInOnes) {
  // With no plug-in toolbar yet, HideAll hides the built-in Main toolbar, and ShowAll brings it
  // back.
  ASSERT_TRUE(automation->HideAll());
  EXPECT_FALSE(window.isPanelShown(int(Toolbar::Main)));
  ASSERT_TRUE(automation->ShowAll());
  EXPECT_TRUE(window.isPanelShown(int(Toolbar::Main)));
}

}  // namespace
