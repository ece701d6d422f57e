/*
 * Drives DocumentCommands through a whole MainWindow, checking what new, open, save, save-as,
 * save-all, close, close-all and exit do to the tabs, to files in a temporary program folder and
 * to the recent-files list. A FakePrompter answers dialogs and questions from lists queued before
 * each command. It records every file-dialog request, question and message for the assertions. A
 * dialog with no queued answer is cancelled. Question answers 1, 2 and 3 stand for "&Tak", "&Nie"
 * and "&Cofnij".
 */
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>

#include "app/command_registry.h"
#include "app/document_commands.h"
#include "app/long_lines.h"
#include "tests/support/fake_prompter.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/recent_files.h"
#include "tests/support/temp_program_dir.h"
#include "app/workspace.h"

namespace {

// Members are constructed in declaration order, so the temporary folder, prompter and desktop
// exist before Services and MainWindow take them. The recent-files list is pointed at
// dane/mrulist.ini inside that folder, so each test reads and writes its own list.
class DocumentCommandsTest : public ::testing::Test {
protected:
  DocumentCommandsTest() : services(&prompter, &desktop), window(services) {
    window.recentFiles().setFile(program.file("dane/mrulist.ini"));
  }

  Workspace& ws() { return window.workspace(); }
  DocumentCommands& docs() { return window.documentCommands(); }
  // Pages live under strony/. The returned full path is what the commands are given.
  QString writeFile(const QString& name, const QByteArray& bytes) {
    program.writeFile("strony/" + name, bytes);
    return program.file("strony/" + name);
  }
  // Separators are skipped, so the captions hold the numbered entries and the "Wyczyść listę"
  // item.
  QStringList recentCaptions() {
    QStringList captions;
    for (QAction* a : window.findChild<QMenu*>("MnuReOpen")->actions())
      if (!a->isSeparator()) captions << a->text();
    return captions;
  }

  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
};

// Without a template the new tab is empty. Once szablony/zwykły.htm exists, the next new document
// opens as a second, active tab with the template's text, its LF turned into CR LF and a final CR
// LF added.
TEST_F(DocumentCommandsTest, NewDocumentUsesTheDefaultTemplateWhenPresent) {
  docs().newDocument();
  EXPECT_EQ(ws().activePath(), "nowy dokument");
  EXPECT_EQ(ws().active().text(), "");

  program.writeFile("szablony/zwykły.htm", "<HTML>\n</HTML>");
  docs().newDocument();
  EXPECT_EQ(ws().count(), 2);
  EXPECT_EQ(ws().activeIndex(), 1);
  EXPECT_EQ(ws().active().text(), "<HTML>\r\n</HTML>\r\n");
}

TEST_F(DocumentCommandsTest, OpenShowsTheHtmlFilterAndAddsToRecentFiles) {
  const QString path = writeFile("a.html", "x");
  // One answer per open() call, both the same path.
  prompter.openAnswers << path << path;
  docs().open();
  docs().open();
  ASSERT_EQ(prompter.openRequests.size(), 2);
  const FileDialogRequest& request = prompter.openRequests[0];
  EXPECT_EQ(request.title, "Otwórz plik");
  // Index 1, counting from 0, points at the HTML entry of the filter list.
  EXPECT_EQ(request.filterIndex, 1);
  EXPECT_EQ(request.filters,
            QStringList({"Wszystkie pliki (*)", "HTML (*.html *.htm *.shtml)",
                         "Grafika (*.jpg *.gif *.png *.pcx *.bmp *.wmf)",
                         "Tekst (*.txt *.doc *.rtf)",
                         "Muzyka (*.wav *.mid *.ra *.mp2 *.mp3 *.vqf)", "Projekty (*.kpr)"}));
  // The same file twice: two tabs, two list items, one recent entry.
  EXPECT_EQ(ws().count(), 2);
  EXPECT_EQ(window.findChild<QListWidget*>("pliki")->count(), 2);
  EXPECT_EQ(window.findChild<QTabWidget*>("Pagina2")->tabText(1), "a.html");
  // Opening the same path twice leaves it once in the list. The file stores one path per line,
  // each ending in CR LF.
  EXPECT_EQ(window.recentFiles().entries(), QStringList({path}));
  EXPECT_EQ(program.readFile("dane/mrulist.ini"), (path + "\r\n").toUtf8());
}

TEST_F(DocumentCommandsTest, OpenStartsInTheFolderOfTheActiveDocument) {
  const QString first = writeFile("a.html", "x");
  docs().open();  // nothing open, no page chosen yet: the dialog's own last folder
  docs().newDocument();
  docs().open();  // a document never saved: the same
  // Only the third open() gets an answer. The first two are cancelled and choose no page, so the
  // dialog folder stays empty for them.
  prompter.openAnswers << first;
  docs().open();
  docs().open();  // a.html is active now
  ws().setActive(0);
  docs().open();  // back on the never-saved document: where the last page was chosen
  ASSERT_EQ(prompter.openRequests.size(), 5);
  QStringList folders;
  for (const FileDialogRequest& r : prompter.openRequests) folders << r.directory;
  const QString pages = QFileInfo(first).absolutePath();
  EXPECT_EQ(folders, QStringList({"", "", "", pages, pages}));
}

// The next run starts its page dialogs where this one last chose a page, open or save alike,
// and a saved page's "Zapisz jako" starts beside it.
TEST_F(DocumentCommandsTest, PageDialogsStartWhereTheLastPageWasChosenAlsoInTheNextRun) {
  // Saving a never-saved document as inne/b writes inne/b.html, and its Save As then starts in
  // inne. A second window on fresh services starts both its open and its save dialogs in inne as
  // well.
  QDir().mkpath(program.file("inne"));
  docs().newDocument();
  prompter.saveAnswers << program.file("inne/b");
  ASSERT_EQ(docs().save(), SaveStatus::Saved);
  EXPECT_EQ(ws().activePath(), program.file("inne/b.html"));
  docs().saveAs();
  EXPECT_EQ(prompter.saveRequests.at(1).directory, QDir::cleanPath(program.file("inne")));

  FakePrompter nextPrompter;
  FakeDesktopServices nextDesktop;
  Services nextServices(&nextPrompter, &nextDesktop);
  MainWindow next(nextServices);
  next.documentCommands().newDocument();
  next.documentCommands().open();
  // No save answer is queued for the second window, so its save dialog is recorded and cancelled.
  next.documentCommands().save();
  ASSERT_EQ(nextPrompter.openRequests.size(), 1);
  ASSERT_EQ(nextPrompter.saveRequests.size(), 1);
  EXPECT_EQ(nextPrompter.openRequests[0].directory, QDir::cleanPath(program.file("inne")));
  EXPECT_EQ(nextPrompter.saveRequests[0].directory, QDir::cleanPath(program.file("inne")));
}

// No answer is queued, so the dialog is cancelled: no tab opens and nothing enters the recent
// list.
TEST_F(DocumentCommandsTest, CancelledOpenChangesNothing) {
  docs().open();
  EXPECT_EQ(ws().count(), 0);
  EXPECT_TRUE(window.recentFiles().entries().isEmpty());
}

TEST_F(DocumentCommandsTest, UnreadableFileGivesAMessageAndNoTab) {
  // A missing file and the program folder itself, a directory. Each gives one message naming the
  // last path component, taken after cleanPath() so that a trailing slash leaves no empty section.
  for (const QString& path : {program.file("nic.html"), program.path()}) {
    prompter.messages.clear();
    EXPECT_FALSE(docs().openInNewTab(path));
    EXPECT_EQ(ws().count(), 0);
    ASSERT_EQ(prompter.messages.size(), 1);
    EXPECT_TRUE(prompter.messages[0].contains(QDir::cleanPath(path).section('/', -1)))
        << prompter.messages[0].toStdString();
  }
}

// A page that is one enormous line is offered to be broken at tags: "&Tak" breaks it and the
// file stays as it was until saved; "&Nie" opens it as it is. Shorter lines ask nothing.
TEST_F(DocumentCommandsTest, AVeryLongLineIsOfferedToBeBrokenAtTags) {
  // Repeats a 10-character cell until the size first exceeds longlines::kOfferAbove, making one
  // line just over the limit.
  QByteArray page;
  while (page.size() <= longlines::kOfferAbove) page += "<td>a</td>";
  const QString path = writeFile("jeden.html", page);
  // The loaded text gains a final CR LF, so the unbroken text is the page plus "\r\n".
  const QString text = QString::fromLatin1(page) + "\r\n";

  prompter.questionAnswers << 2;
  ASSERT_TRUE(docs().openInNewTab(path));
  ASSERT_EQ(prompter.questions.size(), 1);
  EXPECT_EQ(prompter.questions[0].caption, QString::fromUtf8("Bardzo długi wiersz"));
  EXPECT_EQ(prompter.questions[0].message,
            DocumentCommands::longLinesQuestion(path, page.size()));
  // The question offers Yes and No but no Cancel, so the page always opens.
  EXPECT_TRUE(prompter.questions[0].yes && prompter.questions[0].no);
  EXPECT_FALSE(prompter.questions[0].cancel);
  EXPECT_EQ(ws().active().text(), text);

  prompter.questionAnswers << 1;
  ASSERT_TRUE(docs().openInNewTab(path));
  // Removing every CR LF from both texts gives the same characters, so breaking the line only
  // inserted line ends.
  const QString broken = ws().active().text();
  EXPECT_NE(broken, text);
  EXPECT_EQ(QString(broken).remove("\r\n"), QString(text).remove("\r\n"));
  EXPECT_EQ(program.readFile("strony/jeden.html"), page) << "the file waits for a save";

  const QString shortPage = writeFile("krotki.html", "<p>a</p>");
  ASSERT_TRUE(docs().openInNewTab(shortPage));
  // The short page adds no question; the count stays at the two asked above.
  EXPECT_EQ(prompter.questions.size(), 2);
  // longLinesQuestion() fills the path and the line's length in characters into a fixed message,
  // here 30010.
  EXPECT_TRUE(QString::fromUtf8(
                  "Plik %1 ma wiersz długi na 30010 znaków. Edytor pracuje z tak długimi wierszami "
                  "bardzo wolno.\n\nPodzielić długie wiersze wewnątrz znaczników (przed znakiem "
                  "„>”, po którym zaczyna się następny znacznik)? Strona wygląda w przeglądarce tak "
                  "samo, a plik zmieni się dopiero, gdy go zapiszesz.")
                  .arg(path) == DocumentCommands::longLinesQuestion(path, 30010));
}

// 254 byte values (all except CR and LF), with LF, CR and CR LF line ends and no final end. After
// opening and saving, each byte comes back as itself and every line end, including a new final
// one, is CR LF.
TEST_F(DocumentCommandsTest, BytesOfAnyCodePageSurviveLoadAndSave) {
  QByteArray all;
  for (int i = 0; i < 256; ++i)
    if (i != '\r' && i != '\n') all.append(char(i));
  const QByteArray original = all + "\nsecond\rthird\r\nlast";
  const QString path = writeFile("bin.dat", original);
  ASSERT_TRUE(docs().openInNewTab(path));
  ASSERT_EQ(docs().save(), SaveStatus::Saved);
  QByteArray expected = all + "\r\nsecond\r\nthird\r\nlast\r\n";
  EXPECT_EQ(program.readFile("strony/bin.dat"), expected);
}

TEST_F(DocumentCommandsTest, SavingANeverSavedDocumentAddsTheDefaultExtension) {
  docs().newDocument();
  ws().active().setText("tekst");
  // The fake prompter hands the name back as typed; the extension is the command's doing.
  prompter.saveAnswers << program.file("strony/strona");
  // The folder is created first because nothing else has written into strony/ yet.
  QDir().mkpath(program.file("strony"));
  EXPECT_EQ(docs().save(), SaveStatus::Saved);
  ASSERT_EQ(prompter.saveRequests.size(), 1);
  EXPECT_EQ(prompter.saveRequests[0].title, "Zapisz plik");
  EXPECT_EQ(prompter.saveRequests[0].defaultSuffix, "html");
  EXPECT_EQ(prompter.saveRequests[0].filters,
            QStringList({"Wszystkie pliki (*)", "HTML (*.html *.htm)",
                         "Grafika (*.bmp *.jpg *.pcx *.gif *.wmf *.png)", "Dźwięk (*.mid *.ra *.wav)",
                         "Projekty (*.kpr)", "Tekst (*.doc *.txt *.rtf)"}));
  EXPECT_EQ(ws().activePath(), program.file("strony/strona.html"));
  EXPECT_EQ(window.findChild<QTabWidget*>("Pagina2")->tabText(0), "strona.html");
  // The saved text gains a final CR LF.
  EXPECT_EQ(program.readFile("strony/strona.html"), "tekst\r\n");
  // Named now: the next save asks nothing.
  EXPECT_EQ(docs().save(), SaveStatus::Saved);
  EXPECT_EQ(prompter.saveRequests.size(), 1);
}

// The title is "Zapisz plik" followed directly by the document's path, so a new document gives
// "Zapisz pliknowy dokument".
TEST_F(DocumentCommandsTest, SaveAsTitleRunsPathOnWithoutSpace) {
  docs().newDocument();
  docs().saveAs();
  const QString path = writeFile("b.htm", "b");
  docs().openInNewTab(path);
  docs().saveAs();
  ASSERT_EQ(prompter.saveRequests.size(), 2);
  EXPECT_EQ(prompter.saveRequests[0].title, "Zapisz pliknowy dokument");
  EXPECT_EQ(prompter.saveRequests[1].title, "Zapisz plik" + path);
}

// Cancelled covers both no document and an empty dialog answer, neither with a message. Failed
// comes from a write that cannot happen. Saved comes from a successful Save As, which also sets
// the tab's path.
TEST_F(DocumentCommandsTest, SaveTellsSavedCancelledAndFailedApart) {
  EXPECT_EQ(docs().save(), SaveStatus::Cancelled);  // no document
  ws().newDocumentTab(Workspace::kNewDocument);
  prompter.saveAnswers << QString();
  EXPECT_EQ(docs().save(), SaveStatus::Cancelled);
  EXPECT_TRUE(prompter.messages.isEmpty());
  const QString file = writeFile("plik.html", "x");
  // plik.html is a regular file, so a path beneath it cannot be created.
  prompter.saveAnswers << file + "/x.html";  // a file where a folder should be
  EXPECT_EQ(docs().saveAs(), SaveStatus::Failed);
  prompter.saveAnswers << program.file("strony/a.html");
  EXPECT_EQ(docs().saveAs(), SaveStatus::Saved);
  EXPECT_EQ(ws().path(0), program.file("strony/a.html"));
}

// A failed Save As keeps the tab's old path and the old file's bytes, and its one message names
// the file that was attempted.
TEST_F(DocumentCommandsTest, FailedWriteKeepsOldPathAndOldFile) {
  const QString path = writeFile("stary.html", "old");
  docs().openInNewTab(path);
  ws().active().setText("new");
  // A folder in place of the file's parent cannot be written into.
  prompter.saveAnswers << program.file("strony/stary.html/x.html");
  EXPECT_EQ(docs().saveAs(), SaveStatus::Failed);
  EXPECT_EQ(ws().activePath(), path);
  EXPECT_EQ(program.readFile("strony/stary.html"), "old");
  ASSERT_EQ(prompter.messages.size(), 1);
  EXPECT_TRUE(prompter.messages[0].contains("x.html"));
}

// saveAll() shows one save dialog per never-saved tab, in tab order, titled by the tab's path,
// then reports with one message. A second saveAll() finds every tab named and opens no dialog, but
// still shows the message.
TEST_F(DocumentCommandsTest, SaveAllAsksForEveryNeverSavedDocumentTitledByItsPath) {
  docs().newDocument();
  docs().newDocument();
  QDir().mkpath(program.file("strony"));
  // The second name is given without an extension: the command adds ".html" itself.
  prompter.saveAnswers << program.file("strony/1.html") << program.file("strony/2");
  EXPECT_EQ(docs().saveAll(), SaveStatus::Saved);
  EXPECT_EQ(ws().path(1), program.file("strony/2.html"));
  EXPECT_TRUE(QFile::exists(program.file("strony/2.html")));
  EXPECT_FALSE(QFile::exists(program.file("strony/2")));
  ASSERT_EQ(prompter.saveRequests.size(), 2);
  EXPECT_EQ(prompter.saveRequests[0].title, "nowy dokument");
  EXPECT_EQ(prompter.saveRequests[1].title, "nowy dokument");
  EXPECT_EQ(prompter.messages, QStringList({"Skończyłem zapisywać pliki."}));
  EXPECT_EQ(docs().saveAll(), SaveStatus::Saved);
  EXPECT_EQ(prompter.saveRequests.size(), 2);
  EXPECT_EQ(prompter.messages.size(), 2);
}

// close() works on the active tab. "&Nie" removes it unsaved and "&Cofnij" keeps it, yet both
// leave the first tab active. "&Tak" with no queued save answer still closes.
TEST_F(DocumentCommandsTest, CloseAnswersAndWhichTabBecomesActive) {
  for (int i = 0; i < 3; ++i) docs().newDocument();
  // "&Nie" on the third tab: removed, the first tab in front.
  prompter.questionAnswers << 2;
  docs().close();
  EXPECT_EQ(ws().count(), 2);
  EXPECT_EQ(ws().activeIndex(), 0);
  ASSERT_EQ(prompter.questions.size(), 1);
  EXPECT_EQ(prompter.questions[0].caption, "Zamykanie dokumentu");
  EXPECT_EQ(prompter.questions[0].message, "Czy chcesz zapisać ten dokument przed zamknięciem?");
  // "&Cofnij" on the second: nothing removed, the first tab in front all the same.
  ws().setActive(1);
  prompter.questionAnswers << 3;
  docs().close();
  EXPECT_EQ(ws().count(), 2);
  EXPECT_EQ(ws().activeIndex(), 0);
  // "&Tak" with the save dialog cancelled still closes.
  prompter.questionAnswers << 1;
  docs().close();
  EXPECT_EQ(ws().count(), 1);
}

// closeAll() asks once, with an empty caption. On "&Tak" the changed c.html is saved and every tab
// is removed, even the never-saved one whose dialog gets no answer.
TEST_F(DocumentCommandsTest, CloseAllWithYesSavesThenRemovesEverything) {
  docs().newDocument();
  const QString path = writeFile("c.html", "c");
  docs().openInNewTab(path);
  ws().active().setText("changed");
  prompter.questionAnswers << 1;
  docs().closeAll();
  EXPECT_EQ(prompter.questions[0].caption, "");
  EXPECT_EQ(prompter.questions[0].message, "Czy chcesz zapisać dokumenty przed zamknięciem?");
  EXPECT_EQ(ws().count(), 0);
  EXPECT_EQ(program.readFile("strony/c.html"), "changed\r\n");
  // With no tabs left, the save command is disabled.
  EXPECT_FALSE(window.commands().isEnabled("file.save"));
}

TEST_F(DocumentCommandsTest, RecentMenuShowsTenOfTwelveAndKeepsAllInTheFile) {
  QByteArray lines;
  for (int i = 1; i <= 12; ++i) lines += "/strony/p" + QByteArray::number(i) + ".html\r\n";
  program.writeFile("dane/mrulist.ini", lines);
  window.recentFiles().read();
  const QStringList captions = recentCaptions();
  // Ten numbered entries plus the clear item give 11 captions; the separator is not counted.
  ASSERT_EQ(captions.size(), 11);  // ten entries and "Wyczyść listę"
  EXPECT_EQ(captions[0], "&1 /strony/p1.html");
  EXPECT_EQ(captions[9], "&10 /strony/p10.html");
  EXPECT_EQ(captions[10], "Wyczyść listę");
  window.recentFiles().addFile("/strony/P12.HTML");
  EXPECT_EQ(window.recentFiles().entries().size(), 12);
  // Matched without regard to case: the entry moves up and keeps its own case.
  EXPECT_EQ(window.recentFiles().entries()[0], "/strony/p12.html");
  // The file keeps all 12 entries even though the menu shows ten.
  EXPECT_EQ(program.readFile("dane/mrulist.ini").count("\r\n"), 12);
}

// openItem(0) on a missing file shows a message and drops the entry, so the existing file moves to
// index 0 and the second openItem(0) opens it. clear() empties both the file and the menu, leaving
// a placeholder caption.
TEST_F(DocumentCommandsTest, ReopeningAMissingFileRemovesItsEntry) {
  const QString path = writeFile("d.html", "d");
  program.writeFile("dane/mrulist.ini", "/nie/ma/takiego.html\r\n" + path.toUtf8() + "\r\n");
  window.recentFiles().read();
  window.recentFiles().openItem(0);
  EXPECT_EQ(prompter.messages, QStringList({"Plik /nie/ma/takiego.html nie istnieje!"}));
  EXPECT_EQ(window.recentFiles().entries(), QStringList({path}));
  window.recentFiles().openItem(0);
  EXPECT_EQ(ws().count(), 1);
  EXPECT_EQ(ws().activePath(), path);
  window.recentFiles().clear();
  EXPECT_EQ(recentCaptions(), QStringList({"(brak dokumentów)", "Wyczyść listę"}));
  EXPECT_EQ(program.readFile("dane/mrulist.ini"), "");
}

// confirmExit() returns false on "&Cofnij" and true on "&Nie" without saving. On "&Tak", the
// single save dialog gets no answer, yet it still returns true and shows the closing message.
TEST_F(DocumentCommandsTest, ExitQuestionDecidesTheClose) {
  docs().newDocument();
  prompter.questionAnswers << 3;
  EXPECT_FALSE(docs().confirmExit());
  EXPECT_EQ(prompter.questions[0].caption, "Zakończenie programu");
  EXPECT_EQ(prompter.questions[0].message, "Czy chcesz zapisać pliki z którymi pracowałeś?");
  prompter.questionAnswers << 2;
  EXPECT_TRUE(docs().confirmExit());
  // "&Tak" with one never-saved document: one save dialog, then the closing message.
  prompter.questionAnswers << 1;
  EXPECT_TRUE(docs().confirmExit());
  EXPECT_EQ(prompter.saveRequests.size(), 1);
  EXPECT_EQ(prompter.messages.last(), "Skończyłem zapisywać pliki.");
}

// startUp() opens each argument in its own tab and leaves the last one active. Files given this
// way are not added to the recent list.
TEST_F(DocumentCommandsTest, StartUpOpensArgumentsOrOneNewDocument) {
  const QString a = writeFile("a.html", "a");
  const QString b = writeFile("b.html", "b");
  window.startUp({a, b});
  EXPECT_EQ(ws().count(), 2);
  EXPECT_EQ(ws().activeIndex(), 1);
  EXPECT_TRUE(window.recentFiles().entries().isEmpty());
}

// Without arguments, startUp() makes one new-document tab, named the same in the workspace and in
// the tab bar.
TEST_F(DocumentCommandsTest, StartUpWithoutArgumentsGivesNowyDokument) {
  window.startUp({});
  EXPECT_EQ(ws().count(), 1);
  EXPECT_EQ(ws().activePath(), "nowy dokument");
  EXPECT_EQ(window.findChild<QTabWidget*>("Pagina2")->tabText(0), "nowy dokument");
}

}  // namespace
