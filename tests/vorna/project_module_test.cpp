// The project module as the program installs it: the "Projekt" tab and menu over the project
// list, adding the active document, the code-page commands and "Importuj RTF" on the
// workspace, and the "Statystyki" tab filled when it is shown.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/command_registry.h"
#include "app/document_commands.h"
#include "app/editor_operations.h"
#include "app/extension_points.h"
#include "app/file_browser.h"
#include "app/find_in_files.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "config/user_tool_runner.h"
#include "project/project.h"
#include "project/site_work.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/test_files.h"
#include "vorna/vorna_modules.h"

namespace {

// Collects the text of each item in row order, so a whole list can be compared as one QStringList;
// an empty list gives an empty QStringList.
QStringList rows(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// Members are built in declaration order, so the temporary program directory, the prompter and the
// desktop services exist before Services takes their addresses, and Services exists before
// MainWindow takes it.
class ProjectModuleTest : public ::testing::Test {
protected:
  // installModules runs only after the window is built, so the modules find the window's tabs and
  // menus to fill.
  ProjectModuleTest() : services(&prompter, &desktop), window(services) {
    installModules(services);
  }

  // projectList, projectButton and click all search under this page, so buttons on other tabs are
  // never matched.
  QWidget* projectPage() { return window.mainPage(MainTab::Project); }
  // "Importuj RTF" with the file the prompter answers, until its message or error is shown.
  void importAndWait() {
    // The wait is for one message more than before the trigger, so messages from earlier imports
    // in the same test do not end it early. The conversion can finish after trigger returns, so
    // the wait allows up to 60 seconds.
    const qsizetype before = prompter.messages.size();
    ASSERT_EQ(services.commands().trigger("file.importRtf"), CommandRegistry::Status::Done);
    EXPECT_TRUE(QTest::qWaitFor([&] { return prompter.messages.size() > before; }, 60000));
  }
  // The list is found by its object name "Projekt1"; if no such child exists, this gives null.
  QListWidget* projectList() { return projectPage()->findChild<QListWidget*>("Projekt1"); }
  // Gives the first button on the project page whose text matches exactly, leading spaces
  // included, or null if none does.
  QPushButton* projectButton(const QString& caption) {
    for (QPushButton* b : projectPage()->findChildren<QPushButton*>())
      if (b->text() == caption) return b;
    return nullptr;
  }
  // The caption is streamed into the failure message, so a missing button is named in the test
  // output.
  void click(const QString& caption) {
    QPushButton* b = projectButton(caption);
    ASSERT_NE(b, nullptr) << caption.toStdString();
    b->click();
  }
  // The lookup is by exact object name on the Statistics page, so names that differ only in case,
  // such as "stat_Box1" and "Stat_box3", stay distinct.
  QListWidget* statList(const char* name) {
    return window.mainPage(MainTab::Statistics)->findChild<QListWidget*>(name);
  }

  // Declared first, so this directory is set up before any service is constructed.
  TempProgramDir program{TempProgramDir::Empty};
  // Holds the files the tests write. It is removed together with the fixture.
  QTemporaryDir dir;
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
};

// Captions are matched exactly, so the leading spaces of "  Wczytaj stronę do edytora", " Wczytaj
// wszystkie strony" and " Windows" are part of what is checked.
TEST_F(ProjectModuleTest, TabHoldsTheListAndEveryButtonAndTheMenuItsItems) {
  ASSERT_NE(projectList(), nullptr);
  for (const char* caption : {"Nowy", "Otwórz", "Zapisz", "Usuń", "Stronę", "Obrazek", "Muzykę",
                              "Plik", "Umieść w jednym katalogu", "  Wczytaj stronę do edytora",
                              " Wczytaj wszystkie strony", "ISO", " Windows"})
    EXPECT_NE(projectButton(QString::fromUtf8(caption)), nullptr) << caption;
  // The tooltip text differs from the button's caption.
  EXPECT_EQ(projectButton("Umieść w jednym katalogu")->toolTip(), "Umieść pliki w jednym katalogu");
  QStringList menu;
  // Menu texts keep their '&' mnemonic markers and are compared as written.
  for (QAction* a : window.menu(MainMenu::Project)->actions()) menu << a->text();
  EXPECT_EQ(menu, QStringList({"&Nowy", "&Otwórz", "&Zapisz", "&Umieść w katalogu",
                               "Sprawdź stronę &kodową"}));
  // Two lookups give the same pointer, so a single Project object is registered.
  EXPECT_EQ(services.find<Project>(), services.find<Project>());
  ASSERT_NE(services.find<Project>(), nullptr);
}

TEST_F(ProjectModuleTest, ButtonsDriveTheList) {
  Project& project = *services.find<Project>();
  // "Usuń" on an empty project.
  click("Usuń");
  EXPECT_EQ(prompter.messages, QStringList({"Nie mogę"}));

  // The four answers are used one per open dialog, in the order the buttons are clicked. The
  // repeated "/s/a.htm" shows that the list keeps duplicates.
  prompter.openAnswers << "/s/a.htm" << "/s/b.gif" << "/s/c.wav" << "/s/a.htm";
  click("Stronę");
  click("Obrazek");
  click("Muzykę");
  click("Plik");
  EXPECT_EQ(rows(projectList()), QStringList({"/s/a.htm", "/s/b.gif", "/s/c.wav", "/s/a.htm"}));
  EXPECT_EQ(prompter.openRequests.at(1).filterIndex, 2);  // "Grafika"

  // Kind-3 user tools get the entries as they stand.
  EXPECT_EQ(projectFiles(), project.entries());

  // Row 1 is "/s/b.gif". After "Usuń", the remaining rows keep their order, and both copies of
  // "/s/a.htm" stay.
  projectList()->setCurrentRow(1);
  click("Usuń");
  EXPECT_EQ(rows(projectList()), QStringList({"/s/a.htm", "/s/c.wav", "/s/a.htm"}));

  // Saved and opened again through the menu's commands.
  const QString file = dir.filePath("site.kpr");
  // The answer has no extension, yet the file is read back from "site.kpr". Each entry is written
  // on its own line ending in "\r\n".
  prompter.saveAnswers << dir.filePath("site");
  click("Zapisz");
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), "/s/a.htm\r\n/s/c.wav\r\n/s/a.htm\r\n");

  // Answers are used in order. The first "Nowy" gets No and keeps the three entries; the second
  // gets Yes and clears the list.
  prompter.questionAnswers << Prompter::No << Prompter::Yes;
  click("Nowy");
  EXPECT_EQ(projectList()->count(), 3);
  click("Nowy");
  EXPECT_EQ(projectList()->count(), 0);

  prompter.openAnswers << file;
  // The project is reopened through the command rather than the button, and the rows come back in
  // the saved order.
  ASSERT_EQ(services.commands().trigger("project.open"), CommandRegistry::Status::Done);
  EXPECT_EQ(rows(projectList()), QStringList({"/s/a.htm", "/s/c.wav", "/s/a.htm"}));
}

TEST_F(ProjectModuleTest, OpensOneOrAllPagesAndAddsTheActiveDocument) {
  const QString page = dir.filePath("a.htm");
  const QString html = dir.filePath("b.HTML");
  writeFile(page, "strona\r\n");
  writeFile(html, "druga\r\n");
  Project& project = *services.find<Project>();
  // "c.gif" is an entry, but loading all pages opens only the two pages. "b.HTML" is opened as
  // well, so the extension is recognised in upper case too.
  project.setEntries({page, dir.filePath("c.gif"), html});
  Workspace& workspace = services.workspace();

  click(" Wczytaj wszystkie strony");
  ASSERT_EQ(workspace.count(), 2);
  EXPECT_EQ(workspace.path(0), page);
  EXPECT_EQ(workspace.path(1), html);
  // The last page opened becomes the active tab, index 1.
  EXPECT_EQ(workspace.activeIndex(), 1);

  // With no current row, the button opens nothing and the count stays 2.
  click("  Wczytaj stronę do edytora");  // nothing selected
  EXPECT_EQ(workspace.count(), 2);
  projectList()->setCurrentRow(0);
  // Opening "a.htm" again adds a third tab rather than switching to tab 0, so the count goes from
  // 2 to 3.
  click("  Wczytaj stronę do edytora");
  ASSERT_EQ(workspace.count(), 3);
  EXPECT_EQ(workspace.active().text(), "strona\r\n");

  // "Dodaj do projektu" appends a saved document and leaves a never-saved one out.
  EXPECT_EQ(services.commands().trigger("project.addDocument"), CommandRegistry::Status::Done);
  // The active document is "a.htm" from row 0, so it is appended at the end, giving 4 entries.
  EXPECT_EQ(project.entries().last(), page);
  // The new tab has never been saved, so adding it leaves the count at 4.
  services.commands().trigger("file.new");
  ASSERT_TRUE(workspace.isNeverSaved(workspace.activeIndex()));
  services.commands().trigger("project.addDocument");
  EXPECT_EQ(project.count(), 4);
}

TEST_F(ProjectModuleTest, ProjectConversionButtonsRewriteThePages) {
  const QString page = dir.filePath("a.htm");
  // The page holds one non-ASCII byte between two ASCII letters. Its expected bytes after the
  // conversion are given below.
  writeFile(page, "z\xB9" "b");
  // "brak.htm" is never written, so the job reports it and goes on with the other pages.
  services.find<Project>()->setEntries({page, dir.filePath("brak.htm")});
  click("ISO");
  // The pages are converted on a thread of their own.
  QTRY_COMPARE(sitework::SiteJob::running(), 0);
  QFile f(page);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "z\xB1" "b");
  // There is one message for the missing page, then a single "Już skonwertowałem" when the job
  // ends.
  EXPECT_EQ(prompter.messages,
            QStringList({"Plik " + dir.filePath("brak.htm") + "nie istnieje!",
                         "Już skonwertowałem"}));

  // "UTF-8" recodes every page whole, in the code page each one is in; pictures stay.
  const QString iso = dir.filePath("b.html");
  // The page declares its charset in a meta tag. After conversion the tag reads utf-8, so the
  // declaration is rewritten as well as the bytes.
  writeFile(iso, "<meta charset=iso-8859-2>\n\xA1");
  const QString gif = dir.filePath("c.gif");
  writeFile(gif, "GIF89a\xB9");
  services.find<Project>()->setEntries({page, iso, gif});
  // Cleared so that the check below sees only this job's messages.
  prompter.messages.clear();
  click("UTF-8");
  QTRY_COMPARE(sitework::SiteJob::running(), 0);
  // Closed and reopened so that readAll reads the file again from its start.
  f.close();
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // "a.htm", already changed by the "ISO" step above, is now recoded to UTF-8 from that code page.
  EXPECT_EQ(f.readAll(), QString::fromUtf8("z±b").toUtf8());
  QFile g(iso);
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  EXPECT_EQ(g.readAll(), QString::fromUtf8("<meta charset=utf-8>\nĄ").toUtf8());
  QFile picture(gif);
  ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
  EXPECT_EQ(picture.readAll(), "GIF89a\xB9");
  EXPECT_EQ(prompter.messages, QStringList({"Już skonwertowałem"}));
}

TEST_F(ProjectModuleTest, FileBrowserMenuAddsAndConvertsTheChosenFile) {
  QStringList captions;
  // Separators are recorded as "-", so their positions would show in the comparison. The expected
  // list holds none.
  for (QAction* a : services.extensions().menu("File")->actions())
    captions << (a->isSeparator() ? QString("-") : a->text());
  EXPECT_EQ(captions, QStringList({"Wczytaj do edycji", "Uruchom", "Podgląd w obiekcie IE",
                                   "Dodaj do projektu",
                                   "Wstaw jako", "Konweruj do ISO", "Konwertuj do CP-1250",
                                   "Konwertuj do UTF-8", "Sprawdź stronę kodową",
                                   "Pokazuj pliki jako", "Odśwież"}));

  FileBrowser& browser = *services.find<FileBrowser>();
  const QString file = dir.filePath("a.htm");
  writeFile(file, "\xA5\x8C\x8F\xB9\x9C\x9F");
  // With an empty choice, neither command changes anything: the project stays empty and no message
  // is shown.
  browser.choose(QString());
  services.commands().trigger("browser.addToProject");
  services.commands().trigger("browser.toIso");
  EXPECT_TRUE(services.find<Project>()->isEmpty());
  EXPECT_TRUE(prompter.messages.isEmpty());

  browser.choose(file);
  services.commands().trigger("browser.addToProject");
  EXPECT_EQ(services.find<Project>()->entries(), QStringList({file}));
  // Converting to ISO and then to Windows gives back the first bytes, so the two conversions undo
  // each other on these six bytes.
  services.commands().trigger("browser.toIso");
  QFile converted(file);
  ASSERT_TRUE(converted.open(QIODevice::ReadOnly));
  EXPECT_EQ(converted.readAll(), "\xA1\xA6\xAC\xB1\xB6\xBC");
  converted.close();
  services.commands().trigger("browser.toWindows");
  ASSERT_TRUE(converted.open(QIODevice::ReadOnly));
  EXPECT_EQ(converted.readAll(), "\xA5\x8C\x8F\xB9\x9C\x9F");
  converted.close();
  services.commands().trigger("browser.toUtf8");
  ASSERT_TRUE(converted.open(QIODevice::ReadOnly));
  EXPECT_EQ(converted.readAll(), QString::fromUtf8("ĄŚŹąśź").toUtf8());
  // Each of the three conversions shows the message once.
  EXPECT_EQ(prompter.messages,
            QStringList({"Już skonwertwałem", "Już skonwertwałem", "Już skonwertwałem"}));
}

TEST_F(ProjectModuleTest, CodePageCommandsConvertTheActiveDocumentKeepingTheSelection) {
  CommandRegistry& c = services.commands();
  // With no document open, the command reports Disabled instead of Done.
  EXPECT_EQ(c.trigger("convert.toIso"), CommandRegistry::Status::Disabled);

  c.trigger("file.new");
  EditorOperations editor = services.workspace().active();
  editor.setText(QString::fromUtf8("Ząb źle\r\nŚwit"));
  // Selection offsets count from 1, as the editor operations give them.
  const int from = editor.text().indexOf(QString::fromUtf8("ą")) + 1;
  // The selection covers exactly one character.
  editor.setSelStart(from);
  editor.setSelEnd(from + 1);
  ASSERT_EQ(editor.selText(), QString::fromUtf8("ą"));

  // The text had no line end, but the result ends in "\r\n". The selection start is kept, and the
  // selected character is the converted one.
  ASSERT_EQ(c.trigger("convert.toIso"), CommandRegistry::Status::Done);
  // Windows-1250 bytes 0xB1, 0xBC and 0xA6 read as ±, Ľ and ¦ in that code page.
  EXPECT_EQ(editor.text(), QString::fromUtf8("Z±b Ľle\r\n¦wit\r\n"));
  EXPECT_EQ(editor.selStart(), from);
  EXPECT_EQ(editor.selText(), QString::fromUtf8("±"));

  // Converting back restores the letters, and the text still ends in a single "\r\n".
  ASSERT_EQ(c.trigger("convert.toWindows"), CommandRegistry::Status::Done);
  EXPECT_EQ(editor.text(), QString::fromUtf8("Ząb źle\r\nŚwit\r\n"));
  EXPECT_EQ(editor.selText(), QString::fromUtf8("ą"));
}

// A document read in its own code page shows its letters right: the conversions change the
// code page it is saved in, never its letters.
TEST_F(ProjectModuleTest, CodePageCommandsOnAUtf8DocumentChangeOnlyItsCodePage) {
  const QString file = dir.filePath("u.html");
  // Written in UTF-8 with a "\n" line end.
  writeFile(file, QString::fromUtf8("<p>Ząb źle</p>\n").toUtf8());
  ASSERT_TRUE(services.documents().openInNewTab(file));
  Workspace& workspace = services.workspace();
  ASSERT_EQ(services.commands().trigger("convert.toIso"), CommandRegistry::Status::Done);
  // The editor shows "\r\n", yet the saved file below ends in "\n", so the file's own line ends
  // are kept on save.
  EXPECT_EQ(workspace.active().text(), QString::fromUtf8("<p>Ząb źle</p>\r\n"));
  EXPECT_EQ(workspace.format(0).codePage, codepages::CodePage::Iso8859_2);
  // Saving writes in the code page now set on the document.
  ASSERT_EQ(services.documents().save(), SaveStatus::Saved);
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), "<p>Z\xB1" "b \xBCle</p>\n");
}

TEST_F(ProjectModuleTest, ImportRtfOpensANewNeverSavedDocumentWithTheConvertedText) {
  CommandRegistry& c = services.commands();
  Workspace& workspace = services.workspace();

  // Cancelled: nothing opens.
  ASSERT_EQ(c.trigger("file.importRtf"), CommandRegistry::Status::Done);
  // The command reports Done even though nothing opens. Exactly one open dialog was requested.
  EXPECT_EQ(workspace.count(), 0);
  ASSERT_EQ(prompter.openRequests.size(), 1);
  EXPECT_EQ(prompter.openRequests.first().title, "Otwórz plik");
  EXPECT_EQ(prompter.openRequests.first().filterIndex, 3);  // "Tekst"

  const QString rtfFile = dir.filePath("ala.rtf");
  // The font table, colour table and \fs24 reach the output as FACE="Arial", COLOR="#000000" and
  // SIZE="4".
  writeFile(rtfFile, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                     "{\\colortbl\\red0\\green0\\blue0;}\\deflang1045 "
                     "\\pard\\plain\\f0\\fs24 Ala \\'b9\\par}");
  prompter.openAnswers << rtfFile;
  importAndWait();
  ASSERT_EQ(workspace.count(), 1);
  // The imported document has no file of its own, so it counts as never saved.
  EXPECT_TRUE(workspace.isNeverSaved(0));
  EXPECT_EQ(workspace.active().text(),
            QString::fromUtf8("<HTML><BODY>\r\n<P><FONT FACE=\"Arial\" COLOR=\"#000000\" "
                              "SIZE=\"4\">Ala ą\r\n</BODY></HTML>\r\n"));
  EXPECT_EQ(prompter.messages, QStringList({"Skończyłem!"}));

  const QString textFile = dir.filePath("a.txt");
  // A non-RTF file is taken as plain text. Each line is wrapped with <BR>, including the last one,
  // which has no line end.
  writeFile(textFile, "a\nb");
  prompter.openAnswers << textFile;
  importAndWait();
  ASSERT_EQ(workspace.count(), 2);
  EXPECT_TRUE(workspace.isNeverSaved(1));
  EXPECT_EQ(workspace.active().text(), "<HTML><BODY>\r\na<BR>\r\nb<BR>\r\n</BODY></HTML>\r\n");
  // This message breaks its lines with "\r" alone.
  EXPECT_EQ(prompter.messages.last(),
            "Operacja zakończona.\r\rImport obsługuje tylko pliki o rozszerzeniu \"RTF\", inne "
            "traktuje jako pliki tekstowe.\rJeżeli plik który chcesz importować jest tego typu, "
            "ale ma inne rozszerzenie - zmień je.");

  // A file that cannot be read opens nothing.
  prompter.openAnswers << dir.filePath("brak.rtf");
  // A missing file leaves the count at 2, and the error names its path.
  importAndWait();
  EXPECT_EQ(workspace.count(), 2);
  EXPECT_EQ(prompter.messages.last(),
            QString("Nie mogę odczytać pliku %1: plik nie istnieje.").arg(dir.filePath("brak.rtf")));
}

// The file is converted on a thread of its own: the command returns at once, the window's
// event loop runs on (a progress dialog over the window with "Anuluj" shows when it takes a
// while), and the document is made on the window's thread when the text is ready. "Anuluj"
// drops the result.
TEST_F(ProjectModuleTest, ImportRtfConvertsOffTheWindowsThread) {
  CommandRegistry& c = services.commands();
  Workspace& workspace = services.workspace();
  const QString rtfFile = dir.filePath("obraz.rtf");
  // The picture group is padded until the file is at least 4 << 20 bytes. Each pass adds 128 hex
  // characters plus "\r\n", which is 130 bytes. This makes the conversion last long enough for the
  // progress dialog to be found and cancelled.
  QByteArray rtf = "{\\rtf1\\ansi\\deflang1045 \\pard\\plain Obraz:{\\pict\\pngblip\r\n";
  while (rtf.size() < (4 << 20)) rtf += QByteArray("0123456789abcdef").repeated(8) + "\r\n";
  // The expected text "Obraz: koniec" shows that the picture data is left out of the output.
  rtf += "} koniec\\par}\r\n";
  writeFile(rtfFile, rtf);

  // The window is shown before the trigger, and the progress dialog is then looked up among its
  // children.
  window.show();
  prompter.openAnswers << rtfFile;
  ASSERT_EQ(c.trigger("file.importRtf"), CommandRegistry::Status::Done);
  // Nothing is opened from inside the command: the result comes through the event loop.
  EXPECT_EQ(workspace.count(), 0);
  EXPECT_TRUE(prompter.messages.isEmpty());
  // A QPointer turns null when the dialog is deleted. The wait below relies on this.
  QPointer<QProgressDialog> progress = window.findChild<QProgressDialog*>();
  ASSERT_TRUE(progress);
  EXPECT_EQ(progress->labelText(), QString("Importuję plik %1…").arg(rtfFile));
  EXPECT_TRUE(QTest::qWaitFor([&] { return workspace.count() == 1; }, 120000));
  EXPECT_TRUE(workspace.active().text().contains("Obraz: koniec"));
  EXPECT_EQ(prompter.messages, QStringList({"Skończyłem!"}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return progress.isNull(); }, 10000));

  // Cancelled: nothing opens and nothing is said.
  prompter.openAnswers << rtfFile;
  c.trigger("file.importRtf");
  progress = window.findChild<QProgressDialog*>();
  ASSERT_TRUE(progress);
  // The first push button inside the dialog is taken as its cancel button, and its caption is
  // checked.
  QPushButton* cancel = progress->findChild<QPushButton*>();
  ASSERT_TRUE(cancel);
  EXPECT_EQ(cancel->text(), "Anuluj");
  cancel->click();
  EXPECT_TRUE(QTest::qWaitFor([&] { return progress.isNull(); }, 120000));
  // The short wait lets any late queued result arrive, so the counts below show that nothing was
  // opened or said.
  QTest::qWait(50);
  // The one document and one message left are from the first import.
  EXPECT_EQ(workspace.count(), 1);
  EXPECT_EQ(prompter.messages.size(), 1);
}

TEST_F(ProjectModuleTest, StatisticsAreFilledWhenTheTabIsShown) {
  ASSERT_NE(statList("stat_Box1"), nullptr);
  ASSERT_NE(statList("stat_Box2"), nullptr);
  ASSERT_NE(statList("Stat_box3"), nullptr);
  const QString picture = dir.filePath("a.GIF");
  const QString sound = dir.filePath("b.wav");
  const QString text = dir.filePath("c.txt");
  // The files hold 5 + 3 + 2 = 10 bytes. "d.htm" is never written: it still counts among the 4
  // files, but "Liczba stron" stays 0.
  writeFile(picture, "12345");
  writeFile(sound, "123");
  writeFile(text, "12");
  services.find<Project>()->setEntries({picture, sound, text, dir.filePath("d.htm")});

  services.commands().trigger("file.new");
  // Stored with a trailing "\r\n", this text is "ab\r\nc\r\n": 7 bytes and 2 lines.
  services.workspace().active().setText("ab\r\nc");
  services.commands().trigger("file.new");
  // "x" becomes "x\r\n": 3 bytes and 1 line, as box 1 shows for the active document. Box 2 adds up
  // to 7 + 3 = 10 bytes, the largest is 7, and the lines are 3.
  services.workspace().active().setText("x");

  window.show();
  ASSERT_EQ(services.commands().trigger("tab.statistics"), CommandRegistry::Status::Done);
  EXPECT_EQ(rows(statList("stat_Box1")),
            QStringList({"Wielkość: 3 bajtów", "Ilość linii: 1", "Czasy wysyłania:",
                         "Modemem 14.4: 0s", "Modemem 28.8: 0s", "Modemem 33.6: 0s",
                         "Modemem 56.6: 0s"}));
  EXPECT_EQ(rows(statList("stat_Box2")),
            QStringList({"Liczba dokumentów: 2", "Wielkość: 10 bajtów",
                         "Największy dokument: 7", "Ilość linii: 3", "Czasy wysyłania:",
                         "Modemem 14.4: 0s", "Modemem 28.8: 0s", "Modemem 33.6: 0s",
                         "Modemem 56.6: 0s"}));
  const QStringList project = {"Wielkość: 10 bajtów", "Liczba plików: 4", "Liczba obrazków: 1",
                               "Liczba dźwięków: 1", "Liczba stron: 0", "Czasy wysyłania:",
                               "Modemem 14.4: 0s", "Modemem 28.8: 0s", "Modemem 33.6: 0s",
                               "Modemem 56.6: 0s"};
  // The project box fills later than the other boxes, so the test waits up to 15 seconds for it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !rows(statList("Stat_box3")).isEmpty(); }, 15000));
  EXPECT_EQ(rows(statList("Stat_box3")), project);

  // Between two visits nothing changes; the next visit counts again.
  services.find<Project>()->setEntries({});
  // Leaving the tab keeps the old counts even though the entries were just cleared.
  services.commands().trigger("tab.editor");
  EXPECT_EQ(rows(statList("Stat_box3")), project);
  // Showing the tab again counts anew; row 1 becomes "Liczba plików: 0".
  services.commands().trigger("tab.statistics");
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return rows(statList("Stat_box3")).value(1) == "Liczba plików: 0"; }, 15000));
}

}  // namespace

namespace {

// "Znajdź w plikach" of the project page searches the project's files that the mask names.
TEST_F(ProjectModuleTest, FindInFilesOfTheProjectPageSearchesTheProjectsFiles) {
  // Both "a.htm" and "b.gif" contain "kot", yet only "a.htm" is reported.
  writeFile(dir.filePath("a.htm"), "<P>kot</P>\r\n");
  writeFile(dir.filePath("b.gif"), "kot");
  writeFile(dir.filePath("c.htm"), "<P>pies</P>\r\n");
  services.find<Project>()->setEntries(
      {dir.filePath("a.htm"), dir.filePath("b.gif"), dir.filePath("c.htm")});
  click("Znajdź w plikach");
  auto* search = services.find<findinfiles::FindInFilesModule>();
  // The window exists only after the button was clicked.
  ASSERT_TRUE(search && search->existingWindow());
  findinfiles::FindInFilesWindow& w = *search->existingWindow();
  EXPECT_TRUE(w.isVisible());
  w.setQuery({"kot", false, false, false});
  // The spy is attached before find(), so a searchEnded emitted during the search is still caught.
  QSignalSpy ended(&w, &findinfiles::FindInFilesWindow::searchEnded);
  w.find();
  ASSERT_TRUE(ended.wait(20000));
  ASSERT_EQ(w.results()->rowCount(), 1);
  EXPECT_EQ(w.results()->index(0, 0).data().toString(), dir.filePath("a.htm"));
  EXPECT_EQ(w.status(), "Wystąpień: 1, plików: 1.");
}

}  // namespace
