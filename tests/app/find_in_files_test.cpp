// "Znajdź w plikach" and "Zamień w plikach" in a real main window: the results list, opening a
// result, replacing with a read-only file among the files, and an open document replaced in its
// editor rather than on disk.
#include <gtest/gtest.h>

#include <Qsci/qsciscintilla.h>
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>

#include "app/command_registry.h"
#include "app/document_commands.h"
#include "app/find_in_files.h"
#include "app/main_window.h"
#include "app/markup_module.h"
#include "app/services.h"
#include "app/shell.h"
#include "app/workspace.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"

namespace {

using findinfiles::FindInFilesWindow;
using findinfiles::Where;

class FindInFilesTest : public ::testing::Test {
protected:
  // The members are built in declaration order, so prompter and desktop exist before services
  // takes their addresses, and services exists before window. The markup module is installed
  // before the find-in-files module.
  FindInFilesTest() : services(&prompter, &desktop), window(services) {
    installMarkupModule(services);
    // The lambda reads projectFiles each time it is called rather than copying it here, so a test
    // that assigns projectFiles after construction, as the project test does, is seen by the next
    // search.
    module = findinfiles::installFindInFilesModule(services, [this] { return projectFiles; });
  }

  QString file(const QString& name) const { return dir.filePath(name); }
  // The parent folders are made first, so names with a folder part such as "sub/b.html" can be
  // written. The ASSERT only leaves this helper, not the calling test.
  void put(const QString& name, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(file(name)).absolutePath());
    QFile f(file(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray bytesOf(const QString& name) const {
    QFile f(file(name));
    // A file that cannot be opened yields "<brak>" instead of an empty array, so a missing file
    // cannot pass for an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
  }

  // Runs a search (or a replacement) in the folder and waits for its end.
  void run(FindInFilesWindow& w, bool replace) {
    // The spy is attached before the search starts. wait runs the event loop until searchEnded
    // arrives or 20 s pass. The processEvents call after it lets events still queued at that
    // moment run before the test reads the list.
    QSignalSpy ended(&w, &FindInFilesWindow::searchEnded);
    replace ? w.replace() : w.find();
    ASSERT_TRUE(ended.wait(20000));
    QCoreApplication::processEvents();
  }

  // The rows of the list, columns joined by '|'.
  QStringList rows(const FindInFilesWindow& w) const {
    // Reads the display text of every cell. Find rows come out as file|line|column|text, and
    // replace rows as file|line|old line|new line, as the expected lists show.
    QStringList out;
    const QAbstractItemModel* m = w.results();
    for (int r = 0; r < m->rowCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < m->columnCount(); ++c) cells << m->index(r, c).data().toString();
      out << cells.join('|');
    }
    return out;
  }

  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
  findinfiles::FindInFilesModule* module = nullptr;
  QStringList projectFiles;
  // The temporary folder and every file written into it are removed when the fixture is destroyed.
  QTemporaryDir dir;
};

TEST_F(FindInFilesTest, ResultsListFileLineColumnAndTextAndOpenAtTheMatch) {
  // a.htm declares no charset, and the expected row shows its second line decoded from
  // Windows-1250. KOT starts after "<P>" (3), "żółw" (4) and " i " (3), at offset 10, so the
  // column is 11. The mark at 95 is (10, 3): that offset and the match length.
  put("a.htm", QByteArray("<P>Ala ma kota</P>\r\n<P>\xBF\xF3\xB3w i KOT</P>\r\n"));  // Windows-1250
  put("sub/b.html", QString("<meta charset=\"utf-8\">\nżółw kot\n").toUtf8());
  // c.dat matches but is missing from the first results. It shows up only after the mask becomes
  // "*" at 115.
  put("c.dat", "kot\n");
  window.commands().trigger(findinfiles::kFindCommand);
  FindInFilesWindow& w = module->window();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), "Znajdź w plikach");
  w.setQuery({"KOT", false, true, false});
  w.setWhere(Where::ChosenFolder, dir.path());
  run(w, false);
  EXPECT_EQ(rows(w), QStringList({"a.htm|2|11|<P>żółw i KOT</P>", "sub/b.html|2|6|żółw kot"}));
  EXPECT_EQ(w.results()->index(0, 3).data(findinfiles::ResultModel::MarkRole).toPoint(),
            QPoint(10, 3));
  EXPECT_EQ(w.status(), "Wystąpień: 2, plików: 2.");

  // Only the files the mask names.
  w.setWhere(Where::ChosenFolder, dir.path());
  w.setMask("*.htm");
  run(w, false);
  EXPECT_EQ(rows(w), QStringList({"a.htm|2|11|<P>żółw i KOT</P>"}));

  // Activating a result opens the page as "Otwórz plik" does and selects the match.
  w.openResult(0);
  Workspace& ws = window.workspace();
  ASSERT_TRUE(ws.hasActive());
  EXPECT_EQ(ws.activePath(), file("a.htm"));
  EXPECT_EQ(ws.active().selText(), "KOT");
  // The page opens in the code page the search read it with, not a default.
  EXPECT_EQ(ws.format(ws.activeIndex()).codePage, codepages::CodePage::Windows1250);

  // The active document's folder is searched from then on.
  w.setWhere(Where::DocumentFolder);
  w.setMask("*");
  run(w, false);
  // The active document's folder gives c.dat but not sub/b.html. Its rows are also listed by name
  // relative to that folder.
  EXPECT_EQ(rows(w), QStringList({"a.htm|2|11|<P>żółw i KOT</P>", "c.dat|1|1|kot"}));
}

TEST_F(FindInFilesTest, TheProjectsFilesAndWhatCannotBeSearched) {
  put("a.htm", "kot\n");
  put("b.css", "kot\n");
  put("c.gif", "kot\n");
  // c.gif is listed between the two pages but yields no row. Project results carry full paths,
  // unlike folder results.
  projectFiles = {file("a.htm"), file("c.gif"), file("b.css")};
  FindInFilesWindow& w = module->window();
  w.showFor(false, Where::Project);
  w.setQuery({"kot", true, false, false});
  run(w, false);
  const QStringList expected = {file("a.htm") + "|1|1|kot", file("b.css") + "|1|1|kot"};
  EXPECT_EQ(rows(w), expected);

  // Each refused search must neither start nor end without a message. It must show exactly its one
  // message. The missing folder matters only to the ChosenFolder case, and the DocumentFolder case
  // is refused because this test opens no document.
  const struct {
    Where where;
    QString pattern;
    const char* message;
  } refusals[] = {
      {Where::Project, "", "Podaj szukany tekst."},
      {Where::DocumentFolder, "kot", "Nie ma aktywnego dokumentu."},
      {Where::ChosenFolder, "kot", "Katalog /nie/ma/takiego nie istnieje."},
  };
  for (const auto& r : refusals) {
    prompter.messages.clear();
    w.setQuery({r.pattern, true, false, false});
    w.setWhere(r.where, "/nie/ma/takiego");
    w.find();
    EXPECT_FALSE(w.isRunning());
    EXPECT_EQ(prompter.messages, QStringList{QString::fromUtf8(r.message)});
  }
  // The empty project needs projectFiles cleared and a valid pattern, so it is checked apart from
  // the table.
  projectFiles.clear();
  prompter.messages.clear();
  w.setQuery({"kot", true, false, false});
  w.setWhere(Where::Project);
  w.find();
  EXPECT_EQ(prompter.messages, QStringList{"Projekt nie ma plików."});
}

// The read-only file is named and stays as it was; the other files are replaced, each in its
// own code page, after one question that follows the list of changed lines.
TEST_F(FindInFilesTest, ReplaceWritesEveryFileButTheReadOnlyOne) {
  put("a.htm", QByteArray("<P>kot</P>\r\n<P>Kot i kot</P>\r\n"));
  put("b.htm", QByteArray("kot tylko do odczytu\r\n"));
  put("c.html", QString("<meta charset=\"utf-8\">\nżółty kot\n").toUtf8());
  // The mode is set after writing, because put opens the file for writing.
  ASSERT_EQ(::chmod(QFile::encodeName(file("b.htm")).constData(), 0444), 0);
  FindInFilesWindow& w = module->window();
  window.commands().trigger(findinfiles::kReplaceCommand);
  EXPECT_EQ(w.windowTitle(), "Zamień w plikach");
  w.setQuery({"kot", true, false, false});
  w.setReplacement("żółw");
  w.setWhere(Where::ChosenFolder, dir.path());
  // The answer is queued before the run because the question is asked while the replacement runs.
  prompter.questionAnswers << Prompter::Yes;
  run(w, true);

  ASSERT_EQ(prompter.questions.size(), 1);
  EXPECT_EQ(prompter.questions[0].caption, "Zamień w plikach");
  // Four matches: two in a.htm ("Kot" does not count with these settings), plus one each in b.htm
  // and c.html. The read-only file is still counted in the question.
  EXPECT_EQ(prompter.questions[0].message, "Zamienić wystąpienia: 4, w plikach: 3?");
  EXPECT_EQ(rows(w), QStringList({"a.htm|1|<P>kot</P>|<P>żółw</P>",
                                  "a.htm|2|<P>Kot i kot</P>|<P>Kot i żółw</P>",
                                  "b.htm|1|kot tylko do odczytu|żółw tylko do odczytu",
                                  "c.html|2|żółty kot|żółty żółw"}));
  // After b.htm fails, the totals drop to 3 matches in 2 files, followed by the reason for each
  // file left unchanged.
  EXPECT_EQ(prompter.messages,
            QStringList({"Zamieniono wystąpienia: 3, w plikach: 2.\n\nTych plików nie zmieniono:\n"
                         "Nie mogę zapisać pliku " + file("b.htm") +
                         ": plik jest tylko do odczytu."}));
  EXPECT_EQ(bytesOf("a.htm"), QByteArray("<P>\xBF\xF3\xB3w</P>\r\n<P>Kot i \xBF\xF3\xB3w</P>\r\n"));
  EXPECT_EQ(bytesOf("b.htm"), QByteArray("kot tylko do odczytu\r\n"));
  EXPECT_EQ(bytesOf("c.html"), QString("<meta charset=\"utf-8\">\nżółty żółw\n").toUtf8());
  // Listing hidden files too checks that no extra file is left beside the three pages.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({"a.htm", "b.htm", "c.html"}));

  // "&Nie" changes nothing.
  prompter.messages.clear();
  prompter.questionAnswers << Prompter::No;
  w.setReplacement("pies");
  w.setQuery({"żółw", true, false, false});
  run(w, true);
  // A second question was asked and refused. No message follows, and the file is unchanged.
  EXPECT_EQ(prompter.questions.size(), 2);
  EXPECT_TRUE(prompter.messages.isEmpty());
  EXPECT_EQ(bytesOf("c.html"), QString("<meta charset=\"utf-8\">\nżółty żółw\n").toUtf8());
}

// An open document is searched and replaced in what its editor holds, as one undo step; its
// file stays as it is until the user saves.
TEST_F(FindInFilesTest, AnOpenDocumentIsChangedInItsEditorNotOnDisk) {
  put("a.htm", QByteArray("<P>kot</P>\r\n"));
  put("b.htm", QByteArray("<P>kot</P>\r\n"));
  ASSERT_TRUE(services.documents().openInNewTab(file("a.htm")));
  Workspace& ws = window.workspace();
  EditorOperations ops = ws.active();
  // The editor now holds a second line that the file on disk does not have.
  ops.setText("<P>kot</P>\r\n<P>drugi kot, jeszcze nie zapisany</P>\r\n");
  FindInFilesWindow& w = module->window();
  w.showFor(true, Where::ChosenFolder);
  w.setQuery({"kot", true, true, false});
  w.setReplacement("pies");
  w.setWhere(Where::ChosenFolder, dir.path());
  prompter.questionAnswers << Prompter::Yes;
  run(w, true);
  EXPECT_EQ(rows(w), QStringList({"a.htm|1|<P>kot</P>|<P>pies</P>",
                                  "a.htm|2|<P>drugi kot, jeszcze nie zapisany</P>|"
                                  "<P>drugi pies, jeszcze nie zapisany</P>",
                                  "b.htm|1|<P>kot</P>|<P>pies</P>"}));
  // Replacement works on the editor's text, including the unsaved line, while the file on disk
  // keeps its old bytes.
  EXPECT_EQ(ws.operations(0).text(), "<P>pies</P>\r\n<P>drugi pies, jeszcze nie zapisany</P>\r\n");
  EXPECT_EQ(bytesOf("a.htm"), QByteArray("<P>kot</P>\r\n"));
  EXPECT_EQ(bytesOf("b.htm"), QByteArray("<P>pies</P>\r\n"));
  EXPECT_EQ(prompter.messages, QStringList({"Zamieniono wystąpienia: 3, w plikach: 2."}));
  // One undo takes back both replacements in the open document.
  ws.operations(0).undo();
  EXPECT_EQ(ws.operations(0).text(), "<P>kot</P>\r\n<P>drugi kot, jeszcze nie zapisany</P>\r\n");
}

TEST_F(FindInFilesTest, BothCommandsStandInTheEditMenuAfterReplace) {
  QStringList captions;
  for (QAction* a : window.menu(MainMenu::Edit)->actions()) captions << a->text();
  // The two commands must come directly after this entry.
  const qsizetype at = captions.indexOf("Znajdź i zastą&p");
  ASSERT_GE(at, 0);
  EXPECT_EQ(captions.mid(at + 1, 2),
            QStringList({"Znajdź w p&likach...", "Zamień w pl&ikach..."}));
}

}  // namespace

namespace {

// "Przerwij" ends a running search at once; the window is ready for the next one.
TEST_F(FindInFilesTest, StopEndsTheSearchAndSaysSo) {
  // 200 files of 20000 bytes give the search enough work that it is still running when stop is
  // called.
  for (int i = 0; i < 200; ++i) put(QString("s%1.htm").arg(i), QByteArray(20000, 'x') + "kot\r\n");
  FindInFilesWindow& w = module->window();
  w.showFor(false, Where::ChosenFolder);
  w.setWhere(Where::ChosenFolder, dir.path());
  w.setQuery({"kot", true, false, false});
  QSignalSpy ended(&w, &FindInFilesWindow::searchEnded);
  w.find();
  EXPECT_TRUE(w.isRunning());
  w.stop();
  // stop acts at once: no event loop runs between the call and these checks, yet the search has
  // ended and signalled.
  EXPECT_FALSE(w.isRunning());
  EXPECT_EQ(ended.size(), 1);
  EXPECT_TRUE(w.status().startsWith("Przerwano. Wystąpień: ")) << w.status().toStdString();
  QCoreApplication::processEvents();
  // Processing events afterwards brings no second searchEnded from the stopped search.
  EXPECT_EQ(ended.size(), 1);

  // A full search after the stop finds the match in every file.
  run(w, false);
  EXPECT_EQ(w.results()->rowCount(), 200);
  EXPECT_EQ(w.status(), "Wystąpień: 200, plików: 200.");
}

}  // namespace
