/*
 * Exercises the file browser as installed into a set of services with a main window, over a
 * temporary program folder. The services are built on a fake prompter and fake desktop services,
 * so questions, messages and opened addresses are recorded rather than shown. Each fixture makes a
 * "www" folder holding the subfolder "obrazki" and the files a.gif and d.txt, opens one document
 * tab and points the browser at "www". The tests then drive the browser's insert, folder,
 * outside-action, menu, filter, view and folder-box commands and check the editor text, the disk,
 * the recorded calls and the widgets. One test watches the folder with inotify and a named pipe to
 * show that listing it opens none of its files.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QFileSystemModel>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "app/document_commands.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/file_faults.h"
#include "tests/support/key_presses.h"
#include "app/file_browser.h"
#include "app/file_insertions.h"
#include "app/main_window.h"
#include "app/services.h"
#include "tests/support/temp_program_dir.h"
#include "app/workspace.h"

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The first argument is put in front of the inserted tag, as "x" shows. contents gives three
// pieces: an opening comment with the file name, the lines joined and ended by CR LF, and a
// closing comment with the full path.
TEST(FileInsertions, TextsForAChosenFile) {
  EXPECT_EQ(fileinsert::image("", "/www/a.gif"), "<IMG src=\"/www/a.gif\" border=0>");
  EXPECT_EQ(fileinsert::image("x", "/www/a.gif"), "x<IMG src=\"/www/a.gif\" border=0>");
  EXPECT_EQ(fileinsert::link("tu", "/www/b.html"), "<A href=\"/www/b.html\">tu</A>");
  EXPECT_EQ(fileinsert::sound("", "/www/c.mid"), "<EMBED src=\"/www/c.mid\">");
  EXPECT_EQ(fileinsert::contents("S", "d.txt", "/www/d.txt", {"l1", "l2"}),
            QStringList({"S<!-- Zawartość pliku: d.txt -->\r\n", "l1\r\nl2\r\n",
                         "<!-- Koniec zawartości pliku: /www/d.txt -->\r\n"}));
}

class FileBrowserTest : public ::testing::Test {
protected:
  // browser() looks the browser up in the services, so installFileBrowser has to run before the
  // first browser() call below.
  FileBrowserTest() : services(&prompter, &desktop), window(services) {
    installFileBrowser(services);
    QDir().mkpath(program.file("www/obrazki"));
    program.writeFile("www/a.gif", "GIF89a");
    program.writeFile("www/d.txt", "jeden\ndwa");
    window.workspace().newDocumentTab("nowy dokument");
    browser()->setFolder(QDir::cleanPath(program.file("www")));
  }
  FileBrowser* browser() { return services.find<FileBrowser>(); }
  EditorOperations ops() { return window.workspace().active(); }

  // Members are built in the order they are declared and destroyed in reverse. The prompter and
  // desktop come before the services that point to them, and the services come before the window
  // built on them.
  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
};

TEST_F(FileBrowserTest, InsertAsImageLinkAndSound) {
  browser()->choose(program.file("www/a.gif"));
  browser()->insertAsImage();
  // With nothing selected, the image tag is the whole text, and the editor adds the closing CR LF.
  EXPECT_EQ(ops().text(), "<IMG src=\"" + program.file("www/a.gif") + "\" border=0>\r\n");
  ops().setText("napis");
  ops().selectAll();
  // The selected text "napis" becomes the text of the link.
  browser()->insertAsLink();
  EXPECT_EQ(ops().text(), "<A href=\"" + program.file("www/a.gif") + "\">napis</A>\r\n");
}

TEST_F(FileBrowserTest, InsertContentsIsThreeUndoSteps) {
  browser()->choose(program.file("www/d.txt"));
  // d.txt was written with LF alone, yet its lines come back ended by CR LF.
  browser()->insertContents();
  const QString expected = "<!-- Zawartość pliku: d.txt -->\r\njeden\r\ndwa\r\n<!-- Koniec "
                           "zawartości pliku: " + program.file("www/d.txt") + " -->\r\n";
  EXPECT_EQ(ops().text(), expected);
  // One undo removes only the closing comment; two more clear the text, so each of the three
  // pieces is its own undo step.
  ops().undo();
  EXPECT_EQ(ops().text(), "<!-- Zawartość pliku: d.txt -->\r\njeden\r\ndwa\r\n");
  ops().undo();
  ops().undo();
  EXPECT_EQ(ops().text(), "");
}

TEST_F(FileBrowserTest, NewFolderIsMadeInTheCurrentFolder) {
  // Only the first question has an answer queued. The two later createFolder calls get none, which
  // the fake treats as Cancel, so they fall back to "nazwa".
  prompter.inputAnswers << QString("test");
  browser()->createFolder();
  EXPECT_TRUE(QDir(program.file("www/test")).exists());
  ASSERT_EQ(prompter.inputs.size(), 1);
  EXPECT_EQ(prompter.inputs[0].caption, "Nowy katalog");
  EXPECT_EQ(prompter.inputs[0].prompt, "Podaj nazwę");
  EXPECT_EQ(prompter.inputs[0].defaultValue, "nazwa");
  // Cancel gives the default name; a second folder of that name cannot be made.
  browser()->createFolder();
  EXPECT_TRUE(QDir(program.file("www/nazwa")).exists());
  browser()->createFolder();
  EXPECT_EQ(prompter.messages,
            QStringList({"Nie mogę utworzyć katalogu" + QDir::cleanPath(program.file("www")) +
                         "/nazwa"}));
}

TEST_F(FileBrowserTest, OutsideActionsGoThroughDesktopServices) {
  browser()->choose(program.file("www/obrazki"));
  browser()->exploreChosen();
  browser()->choose(program.file("www/a.gif"));
  browser()->runChosen();
  // Both outside actions went through the fake desktop services; the second opened the file by its
  // local path.
  ASSERT_EQ(desktop.openedUrls.size(), 2);
  EXPECT_EQ(desktop.openedUrls[1].toLocalFile(), program.file("www/a.gif"));
}

TEST_F(FileBrowserTest, RightClickOffersTheMenuOfTheEntry) {
  window.show();
  auto* model = browser()->findChild<QFileSystemModel*>();
  ASSERT_TRUE(model);
  const QModelIndex root = model->index(QDir::cleanPath(program.file("www")));
  // The model fills the folder from another thread, so the test waits for the three entries:
  // obrazki, a.gif and d.txt.
  ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(root) == 3; }, 30000));
  QAbstractItemView* view = browser()->currentView();
  // rectOf gives the centre of an entry's rectangle in the view, where the right click lands.
  auto rectOf = [&](const QString& name) {
    return view->visualRect(model->index(program.file("www/" + name))).center();
  };
  // A click lands on an entry only once the view has laid its items out.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
  ASSERT_TRUE(QTest::qWaitFor([&] {
    for (const char* name : {"obrazki", "a.gif"})
      if (view->indexAt(rectOf(name)) != model->index(program.file("www/") + name)) return false;
    return true;
  }, 30000));
  QTest::mouseClick(view->viewport(), Qt::RightButton, {}, rectOf("obrazki"));
  EXPECT_TRUE(browser()->folderMenu()->isVisible());
  EXPECT_EQ(browser()->chosen(), program.file("www/obrazki"));
  browser()->folderMenu()->hide();
  QTest::mouseClick(view->viewport(), Qt::RightButton, {}, rectOf("a.gif"));
  EXPECT_TRUE(browser()->fileMenu()->isVisible());
  browser()->fileMenu()->hide();
  // A spot near the bottom-right corner of the viewport is below every entry, so a right click
  // there opens neither menu.
  QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(view->viewport()->width() - 3,
                                                                  view->viewport()->height() - 3));
  EXPECT_FALSE(browser()->fileMenu()->isVisible());
  EXPECT_FALSE(browser()->folderMenu()->isVisible());
}

TEST_F(FileBrowserTest, FilterAndViewStyles) {
  EXPECT_EQ(FileBrowser::filterCaptions(),
            QStringList({"Wszystkie pliki (*.*)", "Grafika (*.gif;*.jpg;*.pcx;*.bmp;*.png;)",
                         "Dźwięk (*.mid;*.wav;*.mp3;*.mp2;*.ra;)", "HTML (*.htm; *.html)",
                         "Dokumenty (*.doc;*.txt)"}));
  // The patterns of filter 1 also hold the upper-case form of each extension.
  EXPECT_TRUE(FileBrowser::filterPatterns(1).contains("*.GIF"));
  browser()->setViewStyle(FileBrowser::ViewStyle::Report);
  EXPECT_EQ(browser()->currentView()->objectName(), "raport");
  // Going up from "www" leads to the program folder itself.
  browser()->goUp();
  EXPECT_EQ(browser()->folder(), QDir::cleanPath(program.path()));
}

// The names of the entries of a folder that were opened since the watch began (inotify).
class OpenedEntries {
public:
  // With IN_NONBLOCK, a read with no events pending fails at once instead of waiting, which ends
  // the loop in names(). If inotify_init1 fails, m_fd is negative and watching() is false.
  explicit OpenedEntries(const QString& folder) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (m_fd >= 0) ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS);
  }
  ~OpenedEntries() {
    if (m_fd >= 0) ::close(m_fd);
  }
  bool watching() const { return m_fd >= 0; }
  QStringList names() {
    // The buffer is aligned for inotify_event, so the cast below points at a properly aligned
    // record.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
      for (char* p = buffer; p < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(p);
        // Events of the folder itself (its listing) carry no name.
        if (event->len > 0 && !m_names.contains(QFile::decodeName(event->name)))
          m_names << QFile::decodeName(event->name);
        // Each record is the fixed header followed by len bytes of name, so the next record starts
        // right after both.
        p += sizeof(inotify_event) + event->len;
      }
    }
    // Names are collected across calls and each is kept once.
    return m_names;
  }

private:
  int m_fd;
  QStringList m_names;
};

// Listing a folder never opens its files: not to tell their type or icon (a file without a
// known extension was read for it, and a file that never ends, as /proc/kmsg, hung the list),
// and a named pipe is listed like any other entry without anything waiting on it.
TEST_F(FileBrowserTest, ListingAFolderNeverReadsItsFiles) {
  const QString folder = QDir::cleanPath(program.file("potoki"));
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(makeFifo(folder + "/potok"));
  program.writeFile("potoki/bez_rozszerzenia", "<HTML><BODY>strona</BODY></HTML>");
  program.writeFile("potoki/strona.htm", "<HTML>");
  program.writeFile("potoki/obrazek.gif", "GIF89a");
  // If anything opened the pipe for reading, the watchdog frees it after a while and says so.
  FifoWatchdog watchdog(folder + "/potok", 20);
  OpenedEntries opened(folder);
  ASSERT_TRUE(opened.watching());

  // The report view shows column 2, the type, which the check below waits on.
  browser()->setViewStyle(FileBrowser::ViewStyle::Report);
  browser()->setFolder(folder);
  QAbstractItemView* view = browser()->currentView();
  auto* model = qobject_cast<QFileSystemModel*>(view->model());
  ASSERT_TRUE(model);
  view->resize(400, 300);
  view->show();
  const QModelIndex root = view->rootIndex();
  // Every entry with its type, which the model's gatherer thread fills in once it looked at it.
  const auto listed = [&] {
    // Four entries: the pipe and the three files written above.
    if (model->rowCount(root) != 4) return false;
    for (int row = 0; row < 4; ++row)
      if (model->index(row, 2, root).data().toString().isEmpty()) return false;
    return true;
  };
  EXPECT_TRUE(QTest::qWaitFor(listed, 30000));
  QStringList names;
  for (int row = 0; row < model->rowCount(root); ++row) {
    const QModelIndex name = model->index(row, 0, root);
    names << name.data().toString();
    // The icon is asked for too, so finding it is covered by the check that nothing was opened.
    name.data(Qt::DecorationRole);
    if (names.last() == "potok")
      EXPECT_EQ(model->index(row, 2, root).data().toString(), "Potok (FIFO)");
  }
  names.sort();
  EXPECT_EQ(names, QStringList({"bez_rozszerzenia", "obrazek.gif", "potok", "strona.htm"}));
  // The wait lets late inotify events arrive before they are read.
  QTest::qWait(200);
  // Joining the names makes a failure show which entries were opened.
  EXPECT_EQ(opened.names().join(", ").toStdString(), "");
  EXPECT_FALSE(watchdog.fired());
}

// A person clicks into the folder box, types a path over the shown one and presses Enter.
TEST_F(FileBrowserTest, TypingAPathIntoTheFolderBoxGoesThere) {
  auto* box = browser()->findChild<QComboBox*>("katalogi");
  ASSERT_TRUE(box && box->lineEdit());
  // Keys go to the focused widget, so the box must hold the focus before typing.
  ASSERT_TRUE(keys::focus(box));
  const QString www = QDir::cleanPath(program.file("www"));
  struct Case {
    QString typed;
    QString folder;   // where the browser is afterwards
    QString message;  // what the user is told
  } cases[] = {
      {www + "/obrazki", www + "/obrazki", {}},
      {www + "/", www, {}},
      {www + "/brak", www, "Nie ma takiego katalogu: " + www + "/brak"},
  };
  for (const Case& c : cases) {
    prompter.messages.clear();
    // Selecting all makes the first key replace the shown path instead of adding to it.
    box->lineEdit()->selectAll();
    for (int i = 0; i < c.typed.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), c.typed.at(i).toLatin1());
      // Each key must add exactly one character, so a completer or other edit cannot change the
      // typed path unseen.
      ASSERT_EQ(box->lineEdit()->text().toStdString(), c.typed.left(i + 1).toStdString());
    }
    keys::press(Qt::Key_Return);
    // "www/" ends in the cleaned path "www", and the missing "www/brak" leaves the browser where
    // it was.
    EXPECT_EQ(browser()->folder().toStdString(), c.folder.toStdString()) << c.typed.toStdString();
    EXPECT_EQ(prompter.messages.join('|').toStdString(), c.message.toStdString());
    // A wrong path stays in the box to be corrected.
    EXPECT_EQ(box->lineEdit()->text().toStdString(),
              (c.message.isEmpty() ? c.folder : c.typed).toStdString());
  }
}

}  // namespace
