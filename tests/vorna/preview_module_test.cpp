// The preview and the web import as the program installs them: the tab "Podgląd" with its
// view, the outside browsers through the desktop services, the temporary file and its
// deletion at a close request, the menu of `pliki`, and "Otwórz z sieci..." against a local
// HTTP server.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "app/command_registry.h"
#include "app/document_commands.h"
#include "app/extension_points.h"
#include "app/file_browser.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "project/preview.h"
#include "project/preview_page.h"
#include "project/preview_viewer.h"
#include "project/project.h"
#include "project/web_import_dialog.h"
#include "tests/project/local_http_server.h"
#include "tests/support/fake_dialog_runner.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/test_files.h"
#include "tests/support/utf8_text.h"
#include "tests/support/widget_lookup.h"
#include "vorna/vorna_modules.h"

namespace {


// Each test gets the program with all modules installed over an empty program folder, plus a
// temporary folder where the tests write the pages they open.
class PreviewModuleTest : public ::testing::Test {
protected:
  // Modules are installed only after the initializer list has built the window from services.
  PreviewModuleTest() : services(&prompter, &desktop), window(services) {
    installModules(services);
  }

  CommandRegistry& commands() { return services.commands(); }
  Workspace& workspace() { return services.workspace(); }
  QTabWidget* mainTabs() { return window.findChild<QTabWidget*>("glowne"); }
  QListWidget* openList() { return window.findChild<QListWidget*>("pliki"); }
  PreviewViewer* viewer() {
    // Returns nullptr until the preview tab has shown something, which the open-list and
    // file-browser tests rely on to tell that nothing was previewed.
    auto* view = window.mainPage(MainTab::Preview)->findChild<PlainPreviewViewer*>("viewer1");
    return view;
  }
  // Gives an empty QUrl when there is no viewer yet, so comparisons fail cleanly instead of
  // dereferencing null.
  QUrl shown() { return viewer() ? viewer()->address() : QUrl(); }
  // A page on disk opened in a new tab.
  int openPage(const QString& path, const QByteArray& bytes) {
    writeFile(path, bytes);
    services.documents().openInNewTab(path);
    // The page is written first so that opening it reads these exact bytes. The returned index is
    // whichever tab is active after opening.
    return workspace().activeIndex();
  }
  // The preview's temporary file sits beside the document: for dir/index.html it is
  // dir/_vorna_tmp.html.
  QString temp(const QString& folder) { return QDir(folder).filePath("_vorna_tmp.html"); }

  TempProgramDir program{TempProgramDir::Empty};
  QTemporaryDir dir;
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  // The window is built last, after the services and fakes it is constructed from.
  MainWindow window;
};

TEST_F(PreviewModuleTest, CommandsSitInTheirMenusAndToolbar) {
  const QStringList page = captions(window.menu(MainMenu::Page)->actions());
  // The preview commands, before the code-page submenu that ends the menu.
  const qsizetype first = page.indexOf(QStringLiteral("&Podgląd domyślną przeglądarką"));
  ASSERT_GE(first, 0);
  EXPECT_EQ(page.mid(first, 6),
            QStringList({"&Podgląd domyślną przeglądarką", "Podgląd przeglądarką #1",
                         "Podgląd przeglądarką #2", "Podgląd przeglądarką #3",
                         "Podgląd wewnętrzny [IE]", "Podgląd na żywo"}));
  QStringList hints;
  for (QAction* a : window.toolbar(Toolbar::Main)->actions()) hints << a->toolTip();
  // Taking the list from "Drukuj" to its end checks that the two preview buttons are the last on
  // the toolbar.
  EXPECT_EQ(hints.mid(hints.indexOf("Drukuj")),
            QStringList({"Drukuj", "Podgląd domyślną przeglądarką", "Podgld wewnętrzny"}));

  const QList<QAction*> files = window.menu(MainMenu::Files)->actions();
  const QStringList fileCaptions = captions(files);
  const int web = fileCaptions.indexOf(u8("Otwórz z sieci..."));
  // A position greater than 0 both proves the item exists and makes web - 1 a valid index for the
  // check below.
  ASSERT_GT(web, 0);
  EXPECT_EQ(fileCaptions.at(web - 1), u8("&Otwórz"));
  EXPECT_EQ(files.at(web)->toolTip(), "Otwórz plik z sieci");

  EXPECT_EQ(captions(services.extensions().menu("Opens")->actions()),
            QStringList({"Podgląd wewn.", "Zapisz", "Zapisz jako...", "Dołącz do projektu",
                         "Zamknij", "-", "Zapisz wszystkie", "Zamknij wszystkie"}));
  for (const char* id : {"file.openFromWeb", "preview.browser1", "preview.browser2",
                         "preview.browser3", "preview.defaultBrowser", "preview.internal"}) {
    EXPECT_TRUE(commands().isDefined(id)) << id;
  }
  // An empty list means every placed menu or toolbar item refers to a command that was defined.
  EXPECT_TRUE(commands().undefinedPlacements().isEmpty())
      << commands().undefinedPlacements().join(' ').toStdString();
}

TEST_F(PreviewModuleTest, BrowsersGetTheTemporaryFileBesideTheDocumentAndItsUnsavedText) {
  const QString page = dir.filePath("index.html");
  openPage(page, "<P>stary</P>\r\n");
  // The unsaved text now differs from the file on disk, so the test can tell which of the two the
  // preview uses.
  workspace().active().setText(u8("<P>nowy ą ✓</P>\n<P>druga</P>"));

  ASSERT_EQ(commands().trigger("preview.defaultBrowser"), CommandRegistry::Status::Done);
  // The default browser gets the temporary file through the desktop services, not the document's
  // own path.
  ASSERT_EQ(desktop.openedUrls, QList<QUrl>({QUrl::fromLocalFile(temp(dir.path()))}));
  // The document's own bytes; what the code page lacks goes as a character reference.
  EXPECT_EQ(readFile(temp(dir.path())), "<P>nowy \xB9 &#10003;</P>\r\n<P>druga</P>\r\n");
  // Previewing never writes the document itself.
  EXPECT_EQ(readFile(page), "<P>stary</P>\r\n");

  window.setBrowserPath(1, "/opt/przegladarka jedna/bin");
  ASSERT_EQ(commands().trigger("preview.browser1"), CommandRegistry::Status::Done);
  ASSERT_EQ(desktop.started.size(), 1);
  EXPECT_EQ(desktop.started[0].program, "/opt/przegladarka jedna/bin");
  // The configured path is used as the program even with a space in it, and the temporary file is
  // its only argument.
  EXPECT_EQ(desktop.started[0].arguments, QStringList({temp(dir.path())}));

  // A browser that is not configured starts nothing and says so.
  window.setBrowserPath(2, QString());
  commands().trigger("preview.browser2");
  EXPECT_EQ(desktop.started.size(), 1);
  // The message carries the browser's number, here 2.
  EXPECT_EQ(prompter.messages, QStringList({preview::kNoBrowser.arg(2)}));
  // Nothing to preview without a document.
  prompter.questionAnswers << Prompter::No;
  // The queued No answers the question that closing asks, and afterwards there is no document, so
  // the default-browser command reports Disabled.
  commands().trigger("file.closeAll");
  EXPECT_EQ(commands().trigger("preview.defaultBrowser"), CommandRegistry::Status::Disabled);
}

TEST_F(PreviewModuleTest, TheInternalPreviewIsRegeneratedAtEveryChangeToItsTab) {
  window.show();
  const QString page = dir.filePath("index.html");
  openPage(page, "<P>pierwsza</P>\r\n");
  ASSERT_EQ(commands().trigger("preview.internal"), CommandRegistry::Status::Done);
  // Index 2 is the preview tab, which the parent check below confirms.
  EXPECT_EQ(mainTabs()->currentIndex(), 2);
  ASSERT_NE(viewer(), nullptr);
  EXPECT_EQ(viewer()->widget()->parentWidget(), window.mainPage(MainTab::Preview));
  EXPECT_EQ(shown(), QUrl::fromLocalFile(temp(dir.path())));
  EXPECT_EQ(readFile(temp(dir.path())), "<P>pierwsza</P>\r\n");

  // Back to the editor, a change, and the tab again by hand: the preview follows the text.
  mainTabs()->setCurrentIndex(0);
  workspace().active().setText("<P>druga</P>");
  mainTabs()->setCurrentIndex(2);
  // Bringing tab 2 to the front by hand rewrote the temporary file from the current text, with
  // CRLF added at the end.
  EXPECT_EQ(readFile(temp(dir.path())), "<P>druga</P>\r\n");
  // "Podgląd" of the group "Zakładki" does the same, also with the tab in front already.
  QAction* tabItem = nullptr;
  for (QAction* a : window.groupMenu(u8("Zakładki"))->actions())
    if (a->text() == u8("Podgląd")) tabItem = a;
  ASSERT_TRUE(tabItem);
  mainTabs()->setCurrentIndex(0);
  workspace().active().setText("<P>trzecia</P>");
  tabItem->trigger();
  EXPECT_EQ(mainTabs()->currentIndex(), 2);
  EXPECT_EQ(readFile(temp(dir.path())), "<P>trzecia</P>\r\n");
  QCoreApplication::processEvents();   // a person's second press comes in a later event
  workspace().active().setText("<P>czwarta</P>");
  tabItem->trigger();
  // A second press with the preview tab already in front still regenerates the file. Throughout,
  // the document on disk stays as it was first written.
  EXPECT_EQ(readFile(temp(dir.path())), "<P>czwarta</P>\r\n");
  EXPECT_EQ(readFile(page), "<P>pierwsza</P>\r\n");
  EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(PreviewModuleTest, ANeverSavedDocumentIsPreviewedInThePrivateTemporaryFolder) {
  commands().trigger("file.new");
  workspace().active().setText("<P>nowy</P>");
  commands().trigger("preview.internal");
  // A document with no path is previewed in the path preview::tempPathFor gives for
  // Workspace::kNewDocument, which must not be empty.
  const QString path = preview::tempPathFor(Workspace::kNewDocument);
  ASSERT_FALSE(path.isEmpty());
  EXPECT_EQ(shown(), QUrl::fromLocalFile(path));
  EXPECT_EQ(readFile(path), "<P>nowy</P>\r\n");
  services.runCloseHooks();
  // The close hooks delete that temporary file.
  EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(PreviewModuleTest, ACloseRequestDeletesOnlyTheLastTemporaryFile) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("a"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("b"));
  openPage(dir.filePath("a/a.htm"), "a");
  commands().trigger("preview.internal");
  openPage(dir.filePath("b/b.htm"), "b");
  commands().trigger("preview.defaultBrowser");
  ASSERT_TRUE(QFileInfo::exists(temp(dir.filePath("a"))));
  // Each document's preview wrote its own temporary file, one in folder a and one in folder b.
  ASSERT_TRUE(QFileInfo::exists(temp(dir.filePath("b"))));
  // The user stays after the question ("&Cofnij"): the file is gone all the same.
  prompter.questionAnswers << Prompter::Cancel;
  window.close();
  EXPECT_TRUE(QFileInfo::exists(temp(dir.filePath("a"))));
  // Only b's file, the last one written, is removed; a's stays, and so does the document b.htm.
  EXPECT_FALSE(QFileInfo::exists(temp(dir.filePath("b"))));
  EXPECT_TRUE(QFileInfo::exists(dir.filePath("b/b.htm")));
  // A second request with the file already gone is no error.
  prompter.questionAnswers << Prompter::Cancel;
  window.close();
  // The second close finds b's file already gone and shows no message.
  EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(PreviewModuleTest, AFileThatCannotBeWrittenEndsThePreviewWithTheReason) {
  openPage(dir.filePath("a.htm"), "a");
  commands().trigger("preview.internal");
  const QUrl before = shown();
  // The document now points into a folder "brak" that the test never creates, so the temporary
  // file beside it cannot be written.
  workspace().setPath(workspace().activeIndex(), dir.filePath("brak/a.htm"));
  commands().trigger("preview.internal");
  commands().trigger("preview.defaultBrowser");
  window.setBrowserPath(3, "/usr/bin/przegladarka");
  commands().trigger("preview.browser3");
  ASSERT_EQ(prompter.messages.size(), 3);
  EXPECT_FALSE(prompter.messages[0].isEmpty());
  EXPECT_EQ(prompter.messages[1], prompter.messages[0]);
  EXPECT_EQ(prompter.messages[2], prompter.messages[0]);
  // Each of the three previews reports the same non-empty message, and the internal view keeps the
  // address it had before.
  EXPECT_EQ(shown(), before);
  EXPECT_TRUE(desktop.openedUrls.isEmpty());
  // Neither the desktop services nor an outside browser was asked to open anything.
  EXPECT_TRUE(desktop.started.isEmpty());
}

TEST_F(PreviewModuleTest, TheOpenListShowsAndJoinsTheSelectedDocument) {
  Project& project = *services.find<Project>();
  const QString first = dir.filePath("a.htm");
  openPage(first, "<P>a</P>\r\n");
  // The open list now holds a.htm in row 0 and a never-saved document in row 1.
  commands().trigger("file.new");
  QMenu* menu = services.extensions().menu("Opens");

  const auto item = [menu](const QString& caption) -> QAction* {
    for (QAction* a : menu->actions())
      if (a->text() == caption) return a;
    return nullptr;
  };
  QAction* previewItem = item(u8("Podgląd wewn."));
  QAction* joinItem = item(u8("Dołącz do projektu"));
  ASSERT_TRUE(previewItem && joinItem);
  QAction* button = nullptr;
  for (QAction* a : window.toolbar(Toolbar::Main)->actions())
    if (a->toolTip() == u8("Podgld wewnętrzny")) button = a;
  ASSERT_TRUE(button);

  // Nothing selected: both items are disabled; the toolbar's button is not.
  openList()->setCurrentRow(-1);
  // The signal is emitted by hand because the enabled state of these items is refreshed when the
  // menu is about to show.
  emit menu->aboutToShow();
  EXPECT_FALSE(previewItem->isEnabled());
  EXPECT_FALSE(joinItem->isEnabled());
  EXPECT_TRUE(button->isEnabled());
  commands().trigger("preview.chosen");
  commands().trigger("open.addToProject");
  // With no row chosen, both commands do nothing: no preview appears and the project stays empty.
  EXPECT_EQ(viewer(), nullptr);
  EXPECT_TRUE(project.isEmpty());

  openList()->setCurrentRow(0);
  emit menu->aboutToShow();
  EXPECT_TRUE(previewItem->isEnabled());
  EXPECT_TRUE(joinItem->isEnabled());
  commands().trigger("open.addToProject");
  EXPECT_EQ(project.entries(), QStringList({first}));
  commands().trigger("open.addToProject");  // no check for duplicates
  // Joining the same file twice stores it twice.
  EXPECT_EQ(project.entries(), QStringList({first, first}));

  // "Podgląd wewn.": the chosen document becomes the active one and is shown.
  workspace().setActive(1);
  openList()->setCurrentRow(0);
  ASSERT_EQ(commands().trigger("preview.chosen"), CommandRegistry::Status::Done);
  // Choosing row 0 while tab 1 is active makes row 0's document active before the preview is
  // shown.
  EXPECT_EQ(workspace().activeIndex(), 0);
  EXPECT_EQ(mainTabs()->currentIndex(), 2);
  EXPECT_EQ(shown(), QUrl::fromLocalFile(temp(dir.path())));

  // A never-saved document is not joined.
  openList()->setCurrentRow(1);
  commands().trigger("open.addToProject");
  // Row 1 has no path, so the project keeps its two entries.
  EXPECT_EQ(project.count(), 2);
}

TEST_F(PreviewModuleTest, TheFileBrowserShowsTheChosenFileItselfWithoutATemporaryCopy) {
  QStringList fileMenu = captions(services.extensions().menu("File")->actions());
  EXPECT_EQ(fileMenu.mid(0, 4), QStringList({"Wczytaj do edycji", "Uruchom",
                                             "Podgląd w obiekcie IE", "Dodaj do projektu"}));
  const QString file = dir.filePath("strona.html");
  writeFile(file, "<P>plik</P>");
  FileBrowser& browser = *services.find<FileBrowser>();
  // With no file chosen, the preview command shows nothing.
  browser.choose(QString());
  commands().trigger("browser.previewFile");
  EXPECT_EQ(viewer(), nullptr);   // nothing was shown yet
  browser.choose(file);
  commands().trigger("browser.previewFile");
  EXPECT_EQ(mainTabs()->currentIndex(), 2);
  EXPECT_EQ(shown(), QUrl::fromLocalFile(file));
  EXPECT_FALSE(QFileInfo::exists(temp(dir.path())));
  // The file is shown straight from its own path: no temporary copy is written beside it, and the
  // preview records no last temporary path.
  EXPECT_EQ(services.find<PreviewPage>()->files().lastPath(), QString());
}

// ---------------------------------------------------------------------------------------------
// "Otwórz z sieci..."

class WebImportCommandTest : public PreviewModuleTest {
protected:
  // With the fake runner provided as the DialogRunner service, the web import dialog is answered
  // by each test.
  WebImportCommandTest() { services.provide<DialogRunner>(&runner); }

  // Types the address, presses "&Bierz" and waits until the dialog closes or says why not.
  static bool take(WebImportDialog& dialog, const QString& address, FakePrompter& prompter) {
    bool closed = false;
    // The lambda is tied to the dialog, and `closed` turns true once the dialog finishes with any
    // result.
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&closed] { closed = true; });
    // The message count before the click lets the wait below notice a new message from this
    // attempt only.
    const qsizetype messages = prompter.messages.size();
    dialog.addressField()->setText(address);
    dialog.takeButton()->click();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return closed || prompter.messages.size() > messages; }, 60000));
    // Returns true only if the dialog closed. A new message without closing counts as a refused
    // address or a failed download.
    return closed;
  }

  FakeDialogRunner runner;
  LocalServer server;
};

TEST_F(WebImportCommandTest, ThePageOpensAsANeverSavedDocument) {
  runner.answer<WebImportDialog>([this](WebImportDialog& d) {
    EXPECT_EQ(d.objectName(), "TForm16h");
    EXPECT_EQ(d.windowTitle(), "Import z sieci");
    EXPECT_EQ(d.addressField()->text(), "http://www.");
    EXPECT_EQ(d.takeButton()->text(), "&Bierz");
    EXPECT_EQ(d.cancelButton()->text(), "&Anuluj");
    // The address leads through a redirect on the local server, and returning take's result
    // accepts the dialog once the page arrives.
    return take(d, server.url("/przekierowanie"), prompter);
  });
  ASSERT_EQ(commands().trigger("file.openFromWeb"), CommandRegistry::Status::Done);
  ASSERT_EQ(workspace().count(), 1);
  // The page opens under the never-saved name rather than under its address.
  EXPECT_EQ(workspace().activePath(), "nowy dokument");
  EXPECT_EQ(workspace().active().text(), u8("<HTML>\r\n<BODY>Strona ą\r\n</BODY></HTML>\r\n"));
  // The downloaded bytes are also kept in tmp/fromnet.htm of the program folder.
  EXPECT_EQ(program.readFile("tmp/fromnet.htm"), kPage);
  EXPECT_TRUE(prompter.messages.isEmpty());
}

// Whatever a page declares, its bytes arrive unchanged: the editor reads them in the code page
// the server names (else the page's declaration, else its bytes) and "Zapisz jako" writes back
// exactly what the server sent. A page that declares UTF-8 but holds Windows-1250 is read in
// Windows-1250 and shows its Polish letters right.
TEST_F(WebImportCommandTest, ThePageKeepsTheServedBytesWhateverItDeclares) {
  struct Case {
    const char* path;
    const char* contentType;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"/cp1250-jako-utf8", "text/html; charset=utf-8",
       "<META charset=utf-8>\r\n<P>Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1</P>\r\n"},
      {"/utf8", "text/html; charset=utf-8", u8("<P>Zażółć gęślą jaźń Ę</P>\r\n").toUtf8()},
      {"/iso", "text/html",
       "<META http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\">\r\n"
       "\xA1\xA6\xAC\xB1\xB6\xBC\r\n"},
      {"/utf8-lf", "text/html; charset=UTF-8",
       u8("<!DOCTYPE html>\n<meta charset=\"utf-8\">\n<p>Zażółć</p>\n").toUtf8()},
  };
  QTemporaryDir saved;
  // Each case opens one more tab, so after the loop tabs 0 to 3 hold the four cases in order.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    server.addPage(c.path, c.contentType, c.bytes);
    const QString url = server.url(c.path);
    runner.answer<WebImportDialog>([this, url](WebImportDialog& d) { return take(d, url, prompter); });
    ASSERT_EQ(commands().trigger("file.openFromWeb"), CommandRegistry::Status::Done);
    EXPECT_EQ(program.readFile("tmp/fromnet.htm"), c.bytes);
    // The saved copy is named after the path, so "/utf8" is saved as utf8.html in a temporary
    // folder.
    const QString target = saved.filePath(QString(c.path).mid(1) + ".html");
    prompter.saveAnswers << target;
    ASSERT_EQ(services.documents().saveAs(), SaveStatus::Saved);
    // "Zapisz jako" must write back the bytes the server sent, byte for byte.
    EXPECT_EQ(readFile(target), c.bytes);
  }
  EXPECT_EQ(workspace().operations(0).text(),
            u8("<META charset=utf-8>\r\n<P>Zażółć gęślą jaźń</P>\r\n"));
  EXPECT_EQ(workspace().operations(1).text(), u8("<P>Zażółć gęślą jaźń Ę</P>\r\n"));
  EXPECT_TRUE(workspace().operations(2).text().endsWith(u8("ĄŚŹąśź\r\n")));
  // Tab 1 keeps UTF-8, tab 2 takes ISO 8859-2 from its META declaration, and tab 3 keeps LF line
  // ends.
  EXPECT_EQ(workspace().format(1).codePage, codepages::CodePage::Utf8);
  EXPECT_EQ(workspace().format(2).codePage, codepages::CodePage::Iso8859_2);
  EXPECT_EQ(workspace().format(3).lineEnd, codepages::LineEnd::Lf);
  EXPECT_TRUE(prompter.messages.isEmpty());
  EXPECT_TRUE(prompter.questions.isEmpty());
}

// A page in UTF-16 (with a byte-order mark or only its zero bytes) opens as its text in UTF-8,
// and the user is told it was recoded; what is no text (a picture, broken UTF-16) opens nothing and the
// message says what it is.
TEST_F(WebImportCommandTest, Utf16PagesOpenAsTheirTextAndBinaryOnesNotAtAll) {
  const QString text = u8("<P>Zażółć gęślą jaźń</P>\r\n");
  // Only the little-endian copy starts with the byte-order mark FF FE. The big-endian one has only
  // its zero bytes to show what it is.
  QByteArray little("\xFF\xFE"), big;
  for (const QChar c : text) {
    // Each UTF-16 code unit is split into two bytes. For 'ż', U+017C, little-endian gives 7C 01
    // and big-endian gives 01 7C.
    little += char(c.unicode() & 0xFF);
    little += char(c.unicode() >> 8);
    big += char(c.unicode() >> 8);
    big += char(c.unicode() & 0xFF);
  }
  const QString recoded = u8("Strona jest zapisana w UTF-16: otworzyłem ją przekodowaną na UTF-8 "
                             "i w UTF-8 zostanie zapisana.");
  struct Case {
    const char* path;
    const char* contentType;
    QByteArray bytes;
    QString message;
    bool opens;
  };
  const Case cases[] = {
      {"/utf16le", "text/html; charset=utf-16", little, recoded, true},
      {"/utf16be", "text/html", big, recoded, true},
      {"/obrazek", "image/png", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
       u8("Pobrany plik nie jest tekstem, tylko danymi binarnymi (serwer podał typ image/png), "
          "więc nie otwieram go w edytorze."),
       false},
      {"/zly-utf16", "text/html", little + "x",
       u8("Pobrany plik wygląda na tekst w UTF-16, ale nie jest poprawnym tekstem UTF-16, więc "
          "nie otwieram go w edytorze."),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    server.addPage(c.path, c.contentType, c.bytes);
    const QString url = server.url(c.path);
    runner.answer<WebImportDialog>([this, url](WebImportDialog& d) { return take(d, url, prompter); });
    const int before = workspace().count();
    // Messages are cleared per case so that each case must produce exactly its own single message.
    prompter.messages.clear();
    ASSERT_EQ(commands().trigger("file.openFromWeb"), CommandRegistry::Status::Done);
    EXPECT_EQ(prompter.messages, QStringList{c.message});
    ASSERT_EQ(workspace().count(), before + (c.opens ? 1 : 0));
    // A case that opens nothing has no text or code page to check.
    if (!c.opens) continue;
    EXPECT_EQ(workspace().active().text(), text);
    EXPECT_EQ(workspace().format(workspace().activeIndex()).codePage, codepages::CodePage::Utf8);
  }
}

TEST_F(WebImportCommandTest, AFailureKeepsTheDialogOpenForACorrectedAddress) {
  runner.answer<WebImportDialog>([this](WebImportDialog& d) {
    EXPECT_FALSE(take(d, "http://www.", prompter));
    // An address with no server name is refused before any download: the general message goes to
    // the prompter and the reason to the dialog's status line.
    EXPECT_EQ(prompter.messages, QStringList({u8("Błąd podczas ściągania pliku")}));
    EXPECT_EQ(d.statusText(),
              u8("Adres musi zaczynać się od http:// lub https:// i zawierać nazwę serwera."));
    // The take button stays enabled so that a corrected address can be tried in the same dialog.
    EXPECT_TRUE(d.takeButton()->isEnabled());
    EXPECT_FALSE(take(d, server.url("/brak"), prompter));
    EXPECT_EQ(d.statusText(), u8("Serwer 127.0.0.1 odpowiedział: 404 Not Found."));
    return take(d, server.url("/strona"), prompter);
  });
  commands().trigger("file.openFromWeb");
  // Only the two failures produced messages; the third address succeeded and closed the dialog.
  EXPECT_EQ(prompter.messages.size(), 2);
  ASSERT_EQ(workspace().count(), 1);
  EXPECT_EQ(workspace().active().text(), u8("<HTML>\r\n<BODY>Strona ą\r\n</BODY></HTML>\r\n"));
}

TEST_F(WebImportCommandTest, CancellingStopsTheDownloadAndOpensNothing) {
  // Earlier contents of the download file, which must survive a cancelled download.
  program.writeFile("tmp/fromnet.htm", "poprzednia");
  runner.answer<WebImportDialog>([this](WebImportDialog& d) {
    d.addressField()->setText(server.url("/cisza"));
    d.takeButton()->click();
    // Right after the click the download is still running, with take disabled and cancel enabled.
    EXPECT_TRUE(d.downloader().isRunning());
    EXPECT_FALSE(d.takeButton()->isEnabled());
    EXPECT_TRUE(d.cancelButton()->isEnabled());
    d.cancelButton()->click();
    EXPECT_FALSE(d.downloader().isRunning());
    return false;
  });
  commands().trigger("file.openFromWeb");
  // Cancelled before any download.
  runner.cancel();
  commands().trigger("file.openFromWeb");
  EXPECT_EQ(workspace().count(), 0);
  EXPECT_TRUE(prompter.messages.isEmpty());
  // Neither attempt opened a tab, showed a message or touched the earlier download file.
  EXPECT_EQ(program.readFile("tmp/fromnet.htm"), "poprzednia");
}

}  // namespace
