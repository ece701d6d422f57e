// Every way of replacing a document's whole text is a change: the recovery keeper writes the
// new text and the document's listeners hear of it, while a file loaded from disk stays
// unchanged.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <Qsci/qsciscintilla.h>
#include <functional>

#include "app/command_registry.h"
#include "app/find_replace.h"
#include "app/main_window.h"
#include "app/recovery_keeper.h"
#include "app/search_state.h"
#include "app/services.h"
#include "app/workspace.h"
#include "automation/automation.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "vorna/vorna_modules.h"

namespace {

class TextChangesRecoveryTest : public ::testing::Test {
protected:
  TextChangesRecoveryTest() : services(&prompter, &desktop), window(services) {
    installModules(services);
    automation = services.find<Automation>();
    keeper = services.find<RecoveryKeeper>();
  }

  Workspace& workspace() { return services.workspace(); }
  // A page loaded from its file, made active: it holds what the file holds.
  void openPage(const QString& name, const QByteArray& bytes) {
    program.writeFile(name, bytes);
    ASSERT_TRUE(automation->OpenFile(program.file(name))) << automation->errorMessage().toStdString();
  }
  // The texts of the recovery files written so far.
  QList<QByteArray> recoveryTexts() {
    keeper->writeChanged();
    keeper->waitForWrites();
    QList<QByteArray> texts;
    QDirIterator it(program.file("odzysk"), {"*.txt"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile file(it.next());
      if (file.open(QIODevice::ReadOnly)) texts << file.readAll();
    }
    return texts;
  }
  QByteArray activeTextUtf8() { return workspace().active().textRange(1, workspace().active().length() + 1).toUtf8(); }

  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
  Automation* automation = nullptr;
  RecoveryKeeper* keeper = nullptr;
};

TEST_F(TextChangesRecoveryTest, EveryReplacementOfTheWholeTextReachesRecoveryAndListeners) {
  ASSERT_NE(keeper, nullptr);
  program.writeFile("tekst.rtf", "{\\rtf1\\ansi zaimportowany tekst\\par}");
  SearchState search;
  FindReplace findReplace(search, prompter);
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"SetActivText", [&] { ASSERT_TRUE(automation->SetActivText("<p>nowy</p>")); }},
      {"SetOpenText", [&] { ASSERT_TRUE(automation->SetOpenText(0, "<p>inny</p>")); }},
      {"Usuń znaczniki",
       [&] {
         prompter.questionAnswers.enqueue(Prompter::Yes);
         services.commands().trigger("tags.removeTags");
       }},
      {"Konwertuj do ISO", [&] { services.commands().trigger("convert.toIso"); }},
      {"Importuj RTF",
       [&] {
         prompter.openAnswers.enqueue(program.file("tekst.rtf"));
         services.commands().trigger("file.importRtf");
         // The import converts on a thread of its own and opens the document when done.
         ASSERT_TRUE(QTest::qWaitFor([&] { return workspace().count() == 2; }, 20000));
       }},
      {"Import ze strony",
       [&] {
         // What the web import does with the bytes the server sent.
         const int index = workspace().newDocumentTab(Workspace::kNewDocument);
         ASSERT_TRUE(workspace().loadBytes(index, "<p>ze strony</p>\r\n"));
       }},
      {"Zamień wszystkie",
       [&] {
         EditorOperations ops = workspace().active();
         findReplace.replaceAll(ops, "p>", "div>", true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A Windows-1250 page, the one the letter conversions change.
    openPage("strona.htm", "<p>\xB9\x9C\x9F</p>\r\n");
    ASSERT_TRUE(recoveryTexts().isEmpty()) << "a page as its file holds it is not kept";
    QSignalSpy heard(workspace().activeEditor(), &QsciScintilla::textChanged);
    const QsciScintilla* before = workspace().activeEditor();
    c.change();
    const QByteArray now = activeTextUtf8();
    ASSERT_NE(now, QByteArray("<p>ąśź</p>\r\n"));
    EXPECT_TRUE(recoveryTexts().contains(now)) << now.toStdString();
    // Marked changed: reopening the file, say, must ask before it throws the text away.
    EXPECT_FALSE(workspace().isUnchanged(workspace().activeIndex()));
    // The document changed in place is heard of; an import makes a new document.
    if (workspace().activeEditor() == before) EXPECT_TRUE(heard.count() > 0 || heard.wait(2000));
    while (workspace().count() > 0) workspace().remove(0);
    keeper->waitForWrites();
  }
}

// Loading stays a load: a file opened through the interface and a script given to the script
// editor are not changes.
TEST_F(TextChangesRecoveryTest, LoadingIsNoChange) {
  openPage("strona.htm", "<p>ąśź</p>\r\n");
  openPage("druga.htm", "<p>b</p>\r\n");
  EXPECT_TRUE(recoveryTexts().isEmpty());
  EXPECT_TRUE(workspace().isUnchanged(0));
  EXPECT_TRUE(workspace().isUnchanged(1));
}

}  // namespace
