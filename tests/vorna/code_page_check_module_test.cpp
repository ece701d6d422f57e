// "Sprawdź stronę kodową" as the program installs it: its places, the list of findings and
// going from a finding to its line, and the project conversion that asks first when a page
// is in the target code page already.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "app/check_window.h"
#include "app/command_registry.h"
#include "app/document_commands.h"
#include "app/extension_points.h"
#include "app/file_browser.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "project/project.h"
#include "project/site_work.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/test_files.h"
#include "tests/support/utf8_text.h"
#include "tests/support/widget_lookup.h"
#include "vorna/vorna_modules.h"

namespace {


// Writes the bytes exactly as given, with no text conversion, so each page holds the very
// code-page bytes a test needs. A failed open is only a non-fatal failure, and the path is still
// returned, so the test goes on with a missing or empty page.
QString writePage(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return path;
}

// The rows of the open list window: "file|line|finding".
QStringList rows(QTreeWidget* list) {
  // The three columns of each top-level row are joined with '|' so that a whole list compares as
  // one string list, in the order the window shows the rows.
  QStringList out;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = list->topLevelItem(i);
    out << item->text(0) + '|' + item->text(1) + '|' + item->text(2);
  }
  return out;
}

class CodePageCheckModuleTest : public ::testing::Test {
protected:
  // Members are built in declaration order, so prompter and desktop exist before services takes
  // their addresses, and window is built on services. installModules runs only after both, putting
  // the module's commands into menus the window already has.
  CodePageCheckModuleTest() : services(&prompter, &desktop), window(services) {
    installModules(services);
  }

  CommandRegistry& commands() { return services.commands(); }
  Workspace& workspace() { return services.workspace(); }
  // The result window, when it is open.
  checks::CheckWindow* checkWindow() {
    // Looks up the check window without creating one. A hidden window counts as absent, so a test
    // can see that a step opened no list.
    checks::CheckWindow* window = checks::existingCheckWindow(services);
    return window && window->isVisible() ? window : nullptr;
  }

  // Declared before services and window, so it is built before them and destroyed after them.
  TempProgramDir program{TempProgramDir::Empty};
  QTemporaryDir dir;
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
};

TEST_F(CodePageCheckModuleTest, CommandsSitInToolsProjectAndTheFileBrowser) {
  EXPECT_EQ(captions(window.menu(MainMenu::Tools)->actions()).count(u8("Sprawdź stronę kodową")), 1);
  // The Project menu caption carries an '&' accelerator, so its text differs from the Tools and
  // file browser captions.
  EXPECT_TRUE(captions(window.menu(MainMenu::Project)->actions()).contains(u8("Sprawdź stronę &kodową")));
  const QStringList file = captions(services.extensions().menu("File")->actions());
  const int at = file.indexOf(u8("Sprawdź stronę kodową"));
  // Strictly greater than 0, because the next line reads the item before it; at 0 it would read
  // index -1.
  ASSERT_GT(at, 0);
  EXPECT_EQ(file.at(at - 1), u8("Konwertuj do UTF-8"));
  // Disabled while no document is open.
  EXPECT_FALSE(commands().isEnabled("check.codePage"));  // no document yet
  EXPECT_TRUE(commands().undefinedPlacements().isEmpty());
}

TEST_F(CodePageCheckModuleTest, ActiveDocumentFindingsAndDoubleClickGoesToTheLine) {
  const QString page = writePage(dir.filePath("strona.htm"),
                                 "<HTML>\r\n<META CONTENT=\"text/html; charset=windows-1250\">\r\n"
                                 "<P>\xB9</P>\r\n<P>1 \xB1 2</P>\r\n</HTML>\r\n");
  ASSERT_TRUE(services.documents().openInNewTab(page));
  // The list is read straight after the trigger without waiting, so for an open document the
  // findings are expected to be ready at once.
  EXPECT_EQ(commands().trigger("check.codePage"), CommandRegistry::Status::Done);
  checks::CheckWindow* list = checkWindow();
  ASSERT_TRUE(list);
  EXPECT_EQ(rows(list->list()),
            QStringList({u8("strona.htm|2|Deklaruje stronę kodową: windows-1250"),
                         u8("strona.htm|3|Bajty liter ą ś ź Ą Ś Ź według Windows-1250: 1, "
                            "według ISO-8859-2: 1"),
                         u8("strona.htm|4|Konwersja zamieni: ± na ą")}));
  // The same words for a line as the other check windows and the status bar use.
  QTreeWidgetItem* header = list->list()->headerItem();
  EXPECT_EQ(QStringList({header->text(0), header->text(1), header->text(2)}),
            QStringList({"Plik", "Wiersz", "Uwaga"}));
  auto* summary = list->findChild<QLabel*>(QStringLiteral("podsumowanie"));
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->text(),
            u8("Stron: 1, uwag: 3.   Dwukrotne kliknięcie uwagi otwiera stronę w tym wierszu."));
  EXPECT_EQ(workspace().active().caretLine(), 1);
  QTreeWidgetItem* trap = list->list()->topLevelItem(2);
  list->list()->setCurrentItem(trap);
  // Emitting itemActivated directly does what a double click does, without synthesising mouse
  // events.
  emit list->list()->itemActivated(trap, 2);
  EXPECT_EQ(workspace().active().caretLine(), 4);
  EXPECT_EQ(workspace().active().caretColumn(), 1);
}

// Every check of pages answers in the same window, whatever ran before it.
TEST_F(CodePageCheckModuleTest, OneWindowServesEveryCheckOfPages) {
  // The windows that list findings, on the screen.
  const auto resultWindows = [] {
    // A window counts as a result window if it is visible and owns a tree named "wyniki", whatever
    // its class.
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->findChild<QTreeWidget*>(QStringLiteral("wyniki"))) found << w;
    return found;
  };
  const QString page = writePage(dir.filePath("strona.htm"), "<P>1 \xB1 2\r\n<IMG SRC=\"a.gif\">\r\n");
  ASSERT_TRUE(services.documents().openInNewTab(page));
  // Polls for up to 60000 ms until the last result window has the expected title prefix and its
  // summary no longer reads "Sprawdzam...", so checks that finish later are still awaited.
  const auto finished = [&](const QString& title) {
    return QTest::qWaitFor([&] {
      const QList<QWidget*> windows = resultWindows();
      const auto* status = windows.isEmpty() ? nullptr
                                             : windows.last()->findChild<QLabel*>(QStringLiteral("podsumowanie"));
      return status && windows.last()->windowTitle().startsWith(title) &&
             status->text() != u8("Sprawdzam...");
    }, 60000);
  };

  // Three different checks run in turn. After each one exactly one result window may be visible,
  // so every check must reuse the window left by the one before.
  for (const char* id : {"check.page", "check.codePage", "check.links"}) {
    ASSERT_EQ(commands().trigger(id), CommandRegistry::Status::Done) << id;
    const QString title = QString::fromLatin1(id) == "check.page"       ? u8("Sprawdź stronę - ")
                          : QString::fromLatin1(id) == "check.codePage" ? u8("Sprawdź stronę kodową")
                                                                        : u8("Sprawdź odnośniki - ");
    // The titles are compared as prefixes only, since the page and link check titles go on after "
    // - ".
    ASSERT_TRUE(finished(title)) << id;
    const QList<QWidget*> windows = resultWindows();
    ASSERT_EQ(windows.size(), 1) << id;
    QTreeWidgetItem* header = windows[0]->findChild<QTreeWidget*>(QStringLiteral("wyniki"))->headerItem();
    EXPECT_EQ(QStringList({header->text(0), header->text(1), header->text(2)}),
              QStringList({"Plik", "Wiersz", "Uwaga"})) << id;
    // Only the code page summary is compared: this two-line page gives two findings.
    if (QString::fromLatin1(id) == "check.codePage")
      EXPECT_EQ(windows[0]->findChild<QLabel*>(QStringLiteral("podsumowanie"))->text(),
                u8("Stron: 1, uwag: 2.   Dwukrotne kliknięcie uwagi otwiera stronę w tym wierszu."));
  }
}

TEST_F(CodePageCheckModuleTest, FileOfTheBrowserOpensAtTheFindingsLine) {
  const QString page = writePage(dir.filePath("iso.htm"), "<P>\r\n\r\n\xB1\r\n");
  auto* browser = services.find<FileBrowser>();
  ASSERT_TRUE(browser);
  // Choosing a file in the browser does not open it. The check reads the file from disk, and the
  // workspace stays empty until a finding is activated.
  browser->choose(page);
  commands().trigger("browser.checkCodePage");
  checks::CheckWindow* list = checkWindow();
  ASSERT_TRUE(list);
  EXPECT_EQ(rows(list->list()),
            QStringList({u8("iso.htm|1|Nie deklaruje strony kodowej (brak charset= w znaczniku "
                            "META)"),
                         u8("iso.htm|3|Bajty liter ą ś ź Ą Ś Ź według Windows-1250: 0, według "
                            "ISO-8859-2: 1")}));
  EXPECT_EQ(workspace().count(), 0);
  QTreeWidgetItem* letters = list->list()->topLevelItem(1);
  // Activating a finding of an unopened file opens it in a tab, with the caret on the finding's
  // line.
  emit list->list()->itemActivated(letters, 0);
  ASSERT_EQ(workspace().count(), 1);
  EXPECT_EQ(workspace().activePath(), page);
  EXPECT_EQ(workspace().active().caretLine(), 3);
  // A second visit goes to the open document instead of opening it again.
  emit list->list()->itemActivated(list->list()->topLevelItem(0), 0);
  EXPECT_EQ(workspace().count(), 1);
  EXPECT_EQ(workspace().active().caretLine(), 1);
}

TEST_F(CodePageCheckModuleTest, ProjectConversionAsksWhenAPageIsInTheTargetAlready) {
  // Per the expected question, only a.htm is judged to be in ISO-8859-2 already, so only it is
  // listed.
  const QByteArray isoBytes = "<P>\xB1\xB6</P>\r\n";
  const QByteArray windowsBytes = "<P>\xB9\x9C</P>\r\n";
  const QString iso = writePage(dir.filePath("a.htm"), isoBytes);
  const QString windows = writePage(dir.filePath("b.htm"), windowsBytes);
  services.find<Project>()->setEntries({iso, windows});
  QPushButton* toIso = nullptr;
  for (QPushButton* b : window.mainPage(MainTab::Project)->findChildren<QPushButton*>())
    if (b->text() == "ISO") toIso = b;
  ASSERT_TRUE(toIso);
  // The question is a heading, then one "path: już w ISO-8859-2" line for each page already in the
  // target, in project order, then the final ask.
  const QString question = u8("Sprawdziłem strony projektu przed konwersją do ISO-8859-2:\n") + iso +
                           u8(": już w ISO-8859-2\n\nKonwertować mimo to wszystkie strony "
                              "projektu?");

  // "&Anuluj": nothing happens.
  prompter.questionAnswers.enqueue(Prompter::Cancel);
  // Cancel: the question is asked once, and afterwards no file changes and no list opens.
  toIso->click();
  // Polls until no site job is running, so the check and any conversion have finished before files
  // are read.
  QTRY_COMPARE(sitework::SiteJob::running(), 0);
  ASSERT_EQ(prompter.questions.size(), 1);
  EXPECT_EQ(prompter.questions[0].caption, u8("Konwersja projektu"));
  EXPECT_EQ(prompter.questions[0].message, question);
  EXPECT_EQ(readFile(windows), windowsBytes);
  EXPECT_EQ(checkWindow(), nullptr);

  // "&Pokaż sprawdzenie": the list of both pages, nothing converted.
  prompter.questionAnswers.enqueue(Prompter::No);
  toIso->click();
  QTRY_COMPARE(sitework::SiteJob::running(), 0);
  ASSERT_TRUE(checkWindow());
  EXPECT_EQ(checkWindow()->list()->topLevelItemCount(), 4);
  EXPECT_EQ(readFile(windows), windowsBytes);
  EXPECT_TRUE(prompter.messages.isEmpty());

  // "&Konwertuj": the conversion as before, the page in ISO already staying as it is.
  prompter.questionAnswers.enqueue(Prompter::Yes);
  // Yes converts: b.htm ends up with the same bytes as a.htm, a.htm is unchanged, and one
  // completion message is shown.
  toIso->click();
  QTRY_COMPARE(sitework::SiteJob::running(), 0);
  EXPECT_EQ(readFile(windows), QByteArray("<P>\xB1\xB6</P>\r\n"));
  EXPECT_EQ(readFile(iso), isoBytes);
  EXPECT_EQ(prompter.messages, QStringList({u8("Już skonwertowałem")}));

  // A second conversion to ISO: both pages are in ISO now, and the question names both.
  prompter.questions.clear();
  prompter.questionAnswers.enqueue(Prompter::Cancel);
  for (QPushButton* b : window.mainPage(MainTab::Project)->findChildren<QPushButton*>())
    if (b->text() == "ISO") b->click();
  QTRY_COMPARE(sitework::SiteJob::running(), 0);
  ASSERT_EQ(prompter.questions.size(), 1);
  EXPECT_EQ(prompter.questions[0].message,
            u8("Sprawdziłem strony projektu przed konwersją do ISO-8859-2:\n") + iso +
                u8(": już w ISO-8859-2\n") + windows +
                u8(": już w ISO-8859-2\n\nKonwertować mimo to wszystkie strony projektu?"));
}

TEST_F(CodePageCheckModuleTest, ProjectConversionWithoutPagesInTheTargetAsksNothing) {
  const QString windows = writePage(dir.filePath("b.htm"), "<P>\xB9</P>");
  services.find<Project>()->setEntries({windows});
  // With no page already in the target, no question is asked: the conversion runs at once and
  // reports once.
  for (QPushButton* b : window.mainPage(MainTab::Project)->findChildren<QPushButton*>())
    if (b->text() == "ISO") b->click();
  QTRY_COMPARE(sitework::SiteJob::running(), 0);
  EXPECT_TRUE(prompter.questions.isEmpty());
  EXPECT_EQ(readFile(windows), QByteArray("<P>\xB1</P>"));
  EXPECT_EQ(prompter.messages, QStringList({u8("Już skonwertowałem")}));
}

}  // namespace
