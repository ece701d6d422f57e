// The checks in a real main window: the commands run, the result window lists the findings,
// and choosing one brings its page to the front at that line.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>

#include "app/command_registry.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "app/check_window.h"
#include "checks/checks_module.h"
#include "project/statistics.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"

namespace {

class CheckWindowTest : public ::testing::Test {
protected:
  // The check sources are built here, not taken from the program: the attribute dictionary knows
  // only IMG, with SRC and ALT, so any other attribute of IMG, such as KOLOR, is reported. Every
  // other tag gets no entry.
  CheckWindowTest() : services(&prompter, &desktop), window(services) {
    checks::CheckSources sources;
    sources.transferTimes = statistics::transferTimeLines;
    sources.attributes = [](const QString& tag) -> std::optional<QStringList> {
      if (tag == u"IMG") return QStringList{"SRC", "ALT"};
      return std::nullopt;
    };
    // The project's pages are read through the captured pointer when the command runs. A test must
    // therefore set `pages` before it triggers the project check.
    sources.projectPages = [this] { return pages; };
    module = checks::installChecksModule(services, sources);
  }
  Workspace& ws() { return window.workspace(); }
  void open(const QString& text) {
    ws().newDocumentTab(Workspace::kNewDocument);
    ws().active().setText(text);
  }
  // Runs a command and waits for its result.
  checks::CheckWindow* run(const QString& id) {
    EXPECT_EQ(services.commands().trigger(id), CommandRegistry::Status::Done);
    // The window is null when the command ended without a check, as with a project that has no
    // pages. The caller then gets null at once instead of waiting.
    checks::CheckWindow* w = module->window();
    if (!w) return nullptr;
    // A check runs on a thread of its own, so the command returns before the list is filled. One
    // minute is the limit for the result.
    EXPECT_TRUE(QTest::qWaitFor([w] { return !w->isRunning(); }, 60000));
    return w;
  }
  QStringList rows(const checks::CheckWindow* w) {
    QStringList out;
    // Each row is rebuilt as line, text, file, so expectations read like a printed finding, for
    // example "4 | ... | nowy dokument".
    for (int i = 0; i < w->list()->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* item = w->list()->topLevelItem(i);
      // Line, finding, page; the columns are "Plik", "Wiersz", "Uwaga".
      out << item->text(1) + " | " + item->text(2) + " | " + item->text(0);
    }
    return out;
  }
  void doubleClick(checks::CheckWindow* w, int row) {
    QTreeWidget* list = w->list();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    // Scrolling first keeps the row's rectangle inside the viewport, so both clicks land on the
    // row and not outside the visible part.
    list->scrollToItem(list->topLevelItem(row));
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    // A press first: a double-click acts on the item the press chose.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }
  int caretLine() {
    int line = 0, index = 0;
    ws().activeEditor()->getCursorPosition(&line, &index);
    return line + 1;
  }

  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
  checks::ChecksModule* module = nullptr;
  QStringList pages;
};

TEST_F(CheckWindowTest, TheCommandsSitInTheToolsMenu) {
  QStringList captions;
  for (const QAction* a : services.shell().menu(MainMenu::Tools)->actions()) captions << a->text();
  for (const char* caption : {"Sprawdź &odnośniki", "Sprawdź odnośniki &projektu", "Sprawdź st&ronę"})
    EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
}

TEST_F(CheckWindowTest, PageFindingsAreListedAndADoubleClickGoesToTheLine) {
  open("<HTML><HEAD><TITLE>t</TITLE><META CHARSET=\"utf-8\"></HEAD>\r\n<BODY>\r\n<P>a\r\n"
       "<IMG SRC=\"a.gif\" KOLOR=1>\r\n<DIV>\r\n</BODY>\r\n");
  open("<P>inny dokument</P>\r\n");
  // The first document is made active so that check.page runs on it and not on the one opened
  // last.
  ws().setActive(0);
  checks::CheckWindow* w = run("check.page");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Sprawdź stronę - nowy dokument");
  const QStringList expected = {
      "4 | Atrybut KOLOR nieznany dla znacznika <IMG> (według słownika) | nowy dokument",
      "4 | Obrazek <IMG> bez atrybutu ALT | nowy dokument",
      "5 | Element <DIV> nie jest zamknięty | nowy dokument"};
  EXPECT_EQ(rows(w), expected);
  EXPECT_EQ(w->status(), "Błędów: 3. Dwukrotne kliknięcie otwiera stronę w tym wierszu.");

  // Another document in front: the finding still goes to the page that was checked.
  ws().setActive(1);
  doubleClick(w, 2);
  EXPECT_EQ(ws().activeIndex(), 0);
  EXPECT_EQ(caretLine(), 5);
}

TEST_F(CheckWindowTest, ProjectLinkFindingsOpenTheirPage) {
  QTemporaryDir dir;
  const QString page = dir.filePath("a.htm");
  QFile f(page);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The missing image sits on the third line, after an empty one. That line is where the
  // double-click below must put the caret.
  f.write("<P>\r\n\r\n<IMG SRC=\"brak.gif\" ALT=\"\">\r\n");
  f.close();
  pages = {page};
  checks::CheckWindow* w = run("check.projectLinks");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(rows(w), QStringList{"3 | Brak pliku: brak.gif | a.htm"});
  // The workspace starts with no document, so the double-click opens the page from disk as the
  // only one.
  doubleClick(w, 0);
  ASSERT_EQ(ws().count(), 1);
  EXPECT_EQ(ws().activePath(), page);
  EXPECT_EQ(caretLine(), 3);
  // Chosen again, the open page is used rather than a second copy.
  doubleClick(w, 0);
  EXPECT_EQ(ws().count(), 1);
}

TEST_F(CheckWindowTest, AProjectWithoutPagesIsToldSo) {
  // With `pages` left empty, the command only tells the user through the prompter and opens no
  // result window.
  EXPECT_EQ(services.commands().trigger("check.projectLinks"), CommandRegistry::Status::Done);
  EXPECT_EQ(prompter.messages, QStringList{"W projekcie nie ma stron do sprawdzenia."});
  EXPECT_EQ(module->window(), nullptr);
}

TEST_F(CheckWindowTest, ANewCheckReplacesOneStillRunning) {
  // A large page: the first check is stopped by the second, whose result alone is shown.
  QString big;
  // 200000 lines of 27 characters, about 5.4 million in all, keep the first check busy long enough
  // for the second command to find it running.
  for (int i = 0; i < 200000; ++i) big += "<B>x</B><IMG SRC=\"a.gif\">\r\n";
  open(big);
  EXPECT_EQ(services.commands().trigger("check.page"), CommandRegistry::Status::Done);
  // The command returns at once: the page is read on a thread of its own.
  ASSERT_NE(module->window(), nullptr);
  EXPECT_TRUE(module->window()->isRunning());
  EXPECT_EQ(module->window()->status(), "Sprawdzam...");
  EXPECT_EQ(module->window()->list()->topLevelItemCount(), 0);
  // The second check runs on this new, tiny active document. Its empty findings and its one-page
  // summary show that the first check's result was dropped.
  open("<IMG>");
  checks::CheckWindow* w = run("check.links");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->windowTitle().startsWith("Sprawdź odnośniki"));
  EXPECT_TRUE(w->report().findings.isEmpty());
  EXPECT_EQ(w->report().summary.value(0), "Strona: 7 B, z plikami, które wczytuje (0): 7 B");
}

TEST_F(CheckWindowTest, PrzerwijStopsACheckAndKeepsWhatItFound) {
  // A check of ten pages that has found one problem in three and then waits to be stopped.
  auto reached = std::make_shared<QSemaphore>();
  // The work reports 3 of 10 pages done and releases the semaphore so the test knows it got there.
  // It then spins until cancelled and still returns one finding, which the window must keep.
  checks::CheckWindow::Work work = [reached](const std::atomic<bool>& cancel,
                                             checks::CheckWindow::Progress& progress) {
    progress.total.store(10);
    progress.done.store(3);
    reached->release();
    while (!cancel.load()) QThread::msleep(5);
    checks::Report report;
    report.findings.append({"/strony/c.htm", 4, "Brak pliku: a.gif"});
    return report;
  };
  checks::CheckWindow& w = checks::sharedCheckWindow(services);
  w.run("Sprawdź odnośniki projektu", work, {});
  // Waits up to 20 s for the work to reach its waiting point, so the progress values are set
  // before the status is read.
  ASSERT_TRUE(reached->tryAcquire(1, 20000));
  EXPECT_TRUE(w.isRunning());
  ASSERT_TRUE(w.stopButton()->isVisible());
  EXPECT_EQ(w.stopButton()->text(), "P&rzerwij");
  EXPECT_TRUE(QTest::qWaitFor([&w] { return w.status() == "Sprawdzam... 3 z 10 stron"; }, 20000))
      << w.status().toStdString();
  // The button's key, as a person presses it in the window.
  QTest::keyClick(&w, Qt::Key_R, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.isRunning(); }, 20000));
  EXPECT_FALSE(w.stopButton()->isVisible());
  // After a stop, the status keeps the progress at that moment, 3 of 10, and counts the one
  // finding the work returned after the cancel.
  EXPECT_EQ(w.status(), "Przerwałem sprawdzanie po 3 z 10 stron. Błędów: 1. Dwukrotne kliknięcie "
                        "otwiera stronę w tym wierszu.");
  ASSERT_EQ(w.list()->topLevelItemCount(), 1);
  EXPECT_EQ(w.list()->topLevelItem(0)->text(2), "Brak pliku: a.gif");
}

TEST_F(CheckWindowTest, TheSummaryOfAThousandPagesScrollsInsteadOfGrowingTheWindow) {
  checks::Report report;
  for (int i = 0; i < 1000; ++i)
    report.summary << QStringLiteral("strona%1.htm: Strona: 100 B").arg(i);
  checks::CheckWindow& w = checks::sharedCheckWindow(services);
  w.present("Sprawdź odnośniki projektu", report, {});
  QCoreApplication::processEvents();
  EXPECT_EQ(w.summary()->toPlainText(), report.summary.join('\n'));
  // The summary box must stay within twelve lines of its font. The 1000 lines then scroll inside
  // it, and the window stays under 1000 pixels.
  EXPECT_LE(w.summary()->height(), 12 * w.summary()->fontMetrics().lineSpacing());
  EXPECT_LT(w.height(), 1000);
  // One page's summary fits without scrolling.
  report.summary = QStringList{"Strona: 7 B, z plikami, które wczytuje (0): 7 B"};
  w.present("Sprawdź odnośniki", report, {});
  EXPECT_EQ(w.summary()->verticalScrollBar()->maximum(), 0);
}

}  // namespace
