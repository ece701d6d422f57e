// The image, link, applet and object dialogs: their design values, the boxes that tick, the
// gallery, the bookmarks button, and the commands that open them in a real main window.
#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <cerrno>

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/command_registry.h"
#include "app/main_window.h"
#include "app/markup_module.h"
#include "app/services.h"
#include "app/workspace.h"
#include "common/program_dir.h"
#include "experts/applet_dialog.h"
#include "experts/bookmarks.h"
#include "experts/code_panel.h"
#include "experts/experts_module.h"
#include "experts/image_dialog.h"
#include "experts/link_dialog.h"
#include "experts/object_dialog.h"
#include "tests/experts/experts_window_test.h"
#include "tests/support/fake_dialog_runner.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/file_faults.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/widget_lookup.h"

namespace {

// Host given to every dialog here: it reports no active document and no window, so the dialogs run
// without a parent, and each prompt or dialog run goes to the fake objects, whose recorded calls
// and queued answers the tests read back.
class MediaHost : public ExpertHost {
public:
  std::optional<EditorOperations> activeDocument() override { return std::nullopt; }
  Prompter& prompter() override { return fake; }
  DialogRunner& dialogs() override { return runner; }
  QString& dialogResult() override { return result; }
  QWidget* window() override { return nullptr; }
  QString activeDocumentPath() override { return documentPath; }

  FakePrompter fake;
  FakeDialogRunner runner;
  QString result;
  // Starts as an unsaved page. A test sets a real path before chooseFile, and the chosen file is
  // then written relative to that page's folder: "/home/ja/strony/o mnie.html" under
  // ".../strony/index.html" gives "o mnie.html".
  QString documentPath = Workspace::kNewDocument;
};

// An empty program folder with only the shipped parts these experts read: the descriptions and
// the gallery (a copy of the whole data folder would cost more than the tests themselves).
// The descriptions and the gallery of the shipped data.
void copyShippedParts(const TempProgramDir& program) {
  // Only these two subfolders are copied from the data folder into the temporary program folder. A
  // folder copied here exists before any dialog in the test is built.
  for (const char* part : {"dane/opisy", "galerie"})
    programdir::copyMissing(testpaths::data("/") + part, program.file(part));
}

// Holds a temporary empty program folder. The member dir is built before the constructor body
// runs, so the copy always has a folder to write into. The dialogs read the gallery from this
// folder, as the address expected in the gallery test shows.
struct ShippedParts {
  ShippedParts() { copyShippedParts(dir); }
  QString path() const { return dir.path(); }
  QString file(const QString& relative) const { return dir.file(relative); }
  QByteArray readFile(const QString& relative) const { return dir.readFile(relative); }
  void writeFile(const QString& relative, const QByteArray& bytes) const { dir.writeFile(relative, bytes); }

  TempProgramDir dir{TempProgramDir::Empty};
};

// Finds the tab widget named "strony" and lists its captions in tab order, for comparing the page
// layout with a literal list.
QStringList tabCaptions(QDialog& dialog) {
  QStringList out;
  auto* tabs = child<QTabWidget>(dialog, "strony");
  for (int i = 0; i < tabs->count(); ++i) out << tabs->tabText(i);
  return out;
}

// Lists the texts of a list widget's rows in order, so that a whole list can be compared in one
// expectation.
QStringList items(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// ---------------------------------------------------------------------------------------------
// Image

class ImageDialogTest : public ::testing::Test {
protected:
  ShippedParts program;
  MediaHost host;
};

// The design state: the settings equal a default ImageSettings except for the two panel templates,
// which are runs of CRLF lines with a style line at the end of the style one. The alt box starts
// ticked, which is why the design text carries alt="". No message is shown because the gallery
// folder was copied in.
TEST_F(ImageDialogTest, StartsAtTheDesignValues) {
  ImageDialog dialog(host);
  EXPECT_EQ(dialog.settings(), [] {
    ImageSettings s;
    s.script = "\r\n\r\n\r\n\r\n\r\n\r\n";
    s.style = "\r\n\r\n\r\n\r\n\r\n\r\n\r\nstyle=\" \"\r\n";
    return s;
  }());
  EXPECT_EQ(buildImage(dialog.settings()), "<IMG SRC=\"\" alt=\"\" >");
  EXPECT_EQ(dialog.windowTitle(), "Obrazek");
  EXPECT_EQ(dialog.objectName(), "TForm2");
  EXPECT_EQ(tabCaptions(dialog), QStringList({"Obraz", "Galeria", "Styl", "Skrypt", "Opis"}));
  EXPECT_EQ(dialog.cancelButton()->text(), "Cofnij  [Esc]");
  auto* address = child<QComboBox>(dialog, "adres");
  ASSERT_EQ(address->count(), 4);
  EXPECT_EQ(address->itemText(1), "http://www.");
  EXPECT_EQ(child<QLineEdit>(dialog, "tekst")->toolTip(), "tekst zastępczy");
  EXPECT_EQ(dialog.scriptPanel()->box()->text(), "Skrypt");
  EXPECT_EQ(dialog.stylePanel()->box()->text(), "styl");
  EXPECT_TRUE(child<QPlainTextEdit>(dialog, "opis")->toPlainText().startsWith("Obrazek <IMG>"));
  EXPECT_TRUE(host.fake.messages.isEmpty());
}

// chTekst starts ticked, so the click unticks it and typing "Kot" ticks it again. One step down in
// the alignment list gives "right". One step up in the border spin box gives 1. The builder puts a
// blank after each opening quote of these values, hence align=" right".
TEST_F(ImageDialogTest, ChangingAValueTicksItsBox) {
  ImageDialog dialog(host);
  child<QCheckBox>(dialog, "chTekst")->click();
  QTest::keyClicks(child<QLineEdit>(dialog, "tekst"), "Kot");
  child<QComboBox>(dialog, "wyrownanie")->setFocus();
  QTest::keyClick(child<QComboBox>(dialog, "wyrownanie"), Qt::Key_Down);
  QTest::keyClick(child<QSpinBox>(dialog, "ramka"), Qt::Key_Up);
  QTest::keyClicks(child<QComboBox>(dialog, "adres")->lineEdit(), "kot.gif");
  const ImageSettings s = dialog.settings();
  EXPECT_TRUE(s.altOn && s.alignOn && s.borderOn);
  // Width and height were not touched, so they stay unticked even though the other values changed.
  EXPECT_FALSE(s.widthOn || s.heightOn);
  EXPECT_EQ(buildImage(s), "<IMG SRC=\"kot.gif\" alt=\"Kot\"  align=\" right\"  BORDER=\" 1\" >");
}

// Categories come from the shipped list file. Row 1 holds three pictures. Selecting the first
// picture of row 0 turns its relative entry into a path in the program folder and reads its real
// size, 32 × 32, into width and height. The label and the preview show it too.
TEST_F(ImageDialogTest, ClickingAGalleryPictureShowsItAndOffersItsRealSize) {
  ImageDialog dialog(host);
  auto* categories = child<QListWidget>(dialog, "kategorie");
  auto* pictures = child<QListWidget>(dialog, "obrazki");
  EXPECT_EQ(items(categories), QStringList({"Ikony", "Linie", "Tła"}));
  categories->setCurrentRow(1);
  EXPECT_EQ(items(pictures).size(), 3);
  categories->setCurrentRow(0);
  ASSERT_EQ(items(pictures).first(), "galerie/obrazki/kula.png");
  dialog.selectPicture(0);
  const ImageSettings s = dialog.settings();
  EXPECT_EQ(s.address, program.path() + "galerie/obrazki/kula.png");
  EXPECT_EQ(s.width, 32);
  EXPECT_EQ(s.height, 32);
  EXPECT_FALSE(s.widthOn || s.heightOn);  // offered, not written until ticked
  EXPECT_EQ(child<QLabel>(dialog, "rozmiar")->text(), "Rozmiar obrazka: 32 × 32 pikseli");
  EXPECT_EQ(child<QLabel>(dialog, "podglad")->pixmap().size(), QSize(32, 32));
  EXPECT_TRUE(host.fake.messages.isEmpty());
}

// Two entries are added: an absolute path that does not exist and a file that is not an image.
// "Zle" is added straight to the widget as row 3, so choosing that row reads Zle.kat. Each bad
// entry adds exactly one message, and neither changes the address or the picture list.
TEST_F(ImageDialogTest, MissingOrUndecodablePicturesAreReportedAndChangeNothing) {
  program.writeFile("galerie/Zle.kat", "/nie/ma/takiego.gif\r\ngalerie/zepsuty.png\r\n");
  program.writeFile("galerie/zepsuty.png", "to nie jest obrazek");
  ImageDialog dialog(host);
  child<QListWidget>(dialog, "kategorie")->addItem("Zle");
  child<QListWidget>(dialog, "kategorie")->setCurrentRow(3);
  dialog.selectPicture(0);
  ASSERT_EQ(host.fake.messages.size(), 1);
  EXPECT_EQ(host.fake.messages[0], "Ten plik nie istnieje!");
  dialog.selectPicture(1);
  ASSERT_EQ(host.fake.messages.size(), 2);
  EXPECT_TRUE(host.fake.messages[1].startsWith("Nie mogę pokazać obrazka")) << host.fake.messages[1].toStdString();
  EXPECT_EQ(dialog.settings().address, "");
  EXPECT_EQ(items(child<QListWidget>(dialog, "obrazki")).size(), 2);
}

// The dialog lives in an inner block so that it closes before the category list file is read. Four
// answers are queued for four prompts. The two identical names give two rows, and the refused name
// "../poza" gives the only message. Only the valid name gets an empty .kat file.
TEST_F(ImageDialogTest, CategoriesAreAddedRemovedAndSavedOnEveryClose) {
  {
    ImageDialog dialog(host);
    auto* categories = child<QListWidget>(dialog, "kategorie");
    host.fake.inputAnswers << QString("Zwierzęta") << QString("Zwierzęta") << std::nullopt
                           << QString("../poza");
    dialog.addCategory();
    dialog.addCategory();  // twice: two entries, one file
    dialog.addCategory();  // cancelled: an empty name, added like any other
    dialog.addCategory();  // refused
    ASSERT_EQ(host.fake.inputs.size(), 4);
    EXPECT_EQ(host.fake.inputs[0].caption, "Nowa kategoria");
    EXPECT_EQ(host.fake.inputs[0].prompt, "Podaj nazwę nowej kategorii");
    EXPECT_EQ(host.fake.inputs[0].defaultValue, "");
    EXPECT_EQ(items(categories), QStringList({"Ikony", "Linie", "Tła", "Zwierzęta", "Zwierzęta", ""}));
    ASSERT_EQ(host.fake.messages.size(), 1);
    EXPECT_EQ(host.fake.messages[0], "Nazwa kategorii nie może zawierać znaków / ani \\.");
    EXPECT_EQ(program.readFile("galerie/Zwierzęta.kat"), "");

    // "-": No keeps it, Yes removes exactly the selected entry and its file.
    categories->setCurrentRow(1);
    // The first removal gets No and the list keeps all six rows. The second gets Yes and removes
    // row 1 ("Linie") and Linie.kat, while Ikony.kat stays. The question has no cancel button.
    host.fake.questionAnswers << Prompter::No << Prompter::Yes;
    dialog.removeCategory();
    EXPECT_EQ(categories->count(), 6);
    EXPECT_EQ(host.fake.questions[0].message, "Czy chcesz usunąć tę kategorię?");
    EXPECT_FALSE(host.fake.questions[0].cancel);
    dialog.removeCategory();
    EXPECT_EQ(items(categories), QStringList({"Ikony", "Tła", "Zwierzęta", "Zwierzęta", ""}));
    EXPECT_FALSE(QFile::exists(program.file("galerie/Linie.kat")));
    EXPECT_TRUE(QFile::exists(program.file("galerie/Ikony.kat")));
    // Cancel still closes the dialog the normal way, and closing saves the category list.
    dialog.cancelButton()->click();
  }
  // The saved list holds the five rows that remain, in order, each ended by CRLF. The empty name
  // becomes an empty line. The non-ASCII names are written as single-byte text.
  EXPECT_EQ(program.readFile("galerie/_img.lst"),
            "Ikony\r\nT\xb3" "a\r\nZwierz\xea" "ta\r\nZwierz\xea" "ta\r\n\r\n");
}

// "Rewritten whole": after each change the category file holds exactly the current picture list.
// Removing row 1 of "Linie" leaves two lines, and adding the address appends a third.
TEST_F(ImageDialogTest, PicturesOfACategoryAreRewrittenWhole) {
  ImageDialog dialog(host);
  auto* categories = child<QListWidget>(dialog, "kategorie");
  auto* pictures = child<QListWidget>(dialog, "obrazki");
  // Without a category there is no file to save to.
  child<QComboBox>(dialog, "adres")->setEditText("/x/teraz.gif");
  // With no category row chosen, the picture is refused with a message and the picture list stays
  // empty.
  dialog.addCurrentPicture();
  EXPECT_EQ(host.fake.messages.value(0), "Najpierw wybierz kategorię na karcie „Galeria”.");
  EXPECT_EQ(pictures->count(), 0);

  categories->setCurrentRow(1);  // Linie
  pictures->setCurrentRow(1);
  dialog.removePicture();
  EXPECT_EQ(program.readFile("galerie/Linie.kat"),
            "galerie/obrazki/linia_niebieska.png\r\ngalerie/obrazki/kropki.gif\r\n");
  dialog.addCurrentPicture();
  EXPECT_EQ(program.readFile("galerie/Linie.kat"),
            "galerie/obrazki/linia_niebieska.png\r\ngalerie/obrazki/kropki.gif\r\n/x/teraz.gif\r\n");
  // An empty address adds nothing.
  child<QComboBox>(dialog, "adres")->setEditText("");
  // An empty address is ignored, so the list keeps its three entries.
  dialog.addCurrentPicture();
  EXPECT_EQ(pictures->count(), 3);

  // A category whose file is gone shows an empty list, never the one before it.
  program.writeFile("galerie/_img.lst", "");
  // "Bez pliku" has no .kat file. Choosing it must clear the picture list rather than leave the
  // pictures of "Linie" showing.
  categories->addItem("Bez pliku");
  categories->setCurrentRow(3);
  EXPECT_EQ(pictures->count(), 0);
}

// Inside the scope every text file write fails with ENOSPC. The failed save names Ikony.kat in its
// message, but the new entry stays in the widget. Rejecting the dialog then fails to save the
// category list and adds a second message.
TEST_F(ImageDialogTest, AFailedWriteIsReportedAndTheListsKeepTheirChanges) {
  ImageDialog dialog(host);
  auto* categories = child<QListWidget>(dialog, "kategorie");
  categories->setCurrentRow(0);
  child<QComboBox>(dialog, "adres")->setEditText("/x/nowy.gif");
  {
    textfile::Faults faults;
    faults.writeErrno = ENOSPC;
    FaultScope full(faults);
    dialog.addCurrentPicture();
    ASSERT_EQ(host.fake.messages.size(), 1);
    EXPECT_TRUE(host.fake.messages[0].contains("Ikony.kat")) << host.fake.messages[0].toStdString();
    EXPECT_EQ(items(child<QListWidget>(dialog, "obrazki")).last(), "/x/nowy.gif");
    dialog.reject();  // the category list cannot be written either
    EXPECT_EQ(host.fake.messages.size(), 2);
  }
  // After the scope the file on disk still has its four shipped entries, so the failed write left
  // the old content in place.
  EXPECT_EQ(program.readFile("galerie/Ikony.kat"),
            "galerie/obrazki/kula.png\r\ngalerie/obrazki/gwiazda.gif\r\n"
            "galerie/obrazki/strzalka.gif\r\ngalerie/obrazki/plus.gif\r\n");
}

// The program folder has no gallery. The first dialog creates the folder, says so once, and shows
// no categories and an empty description, since no description files are there. Rejecting writes
// an empty list file. A second dialog finds the folder and adds no message.
TEST(ImageGalleryFolder, AMissingFolderIsCreatedAndTheUserIsTold) {
  TempProgramDir program(TempProgramDir::Empty);
  MediaHost host;
  {
    ImageDialog dialog(host);
    EXPECT_TRUE(QFileInfo(program.file("galerie")).isDir());
    ASSERT_EQ(host.fake.messages.size(), 1);
    EXPECT_EQ(host.fake.messages[0], "Nie było folderu galerii obrazków, więc został utworzony: " +
                                         program.path() + "galerie/");
    EXPECT_EQ(child<QListWidget>(dialog, "kategorie")->count(), 0);
    EXPECT_EQ(child<QPlainTextEdit>(dialog, "opis")->toPlainText(), "");
    dialog.reject();
  }
  EXPECT_EQ(program.readFile("galerie/_img.lst"), "");
  ImageDialog again(host);
  EXPECT_EQ(host.fake.messages.size(), 1);
}

// ---------------------------------------------------------------------------------------------
// Link

class FixedBookmarks : public BookmarkSource {
public:
  // Returns the same list on every call. An empty list lets a test check that no favourites button
  // is made.
  explicit FixedBookmarks(QList<Bookmark> list) : m_list(std::move(list)) {}
  QList<Bookmark> bookmarks() override { return m_list; }

private:
  QList<Bookmark> m_list;
};

// The selection becomes the link's content unchanged, including its bare "\n". With no bookmark
// source, or a source with no bookmarks, the dialog makes no favourites button and no child named
// "ulubione".
TEST(LinkDialog, StartsAtTheDesignValuesWithTheSelection) {
  ShippedParts program;
  MediaHost host;
  LinkDialog dialog(host, nullptr, "wiersz 1\nwiersz 2");
  LinkSettings expected;
  expected.content = "wiersz 1\nwiersz 2";
  expected.script = "\r\n\r\n\r\n\r\n\r\n\r\n";
  expected.style = "\r\n\r\n\r\n\r\n\r\nstyle=\" \"\r\n";
  EXPECT_EQ(dialog.settings(), expected);
  EXPECT_EQ(buildLink(dialog.settings()), "<A>wiersz 1\nwiersz 2</A>");
  EXPECT_EQ(dialog.windowTitle(), "Nowy odsyłacz [Link]");
  EXPECT_EQ(dialog.objectName(), "TForm6");
  EXPECT_EQ(tabCaptions(dialog), QStringList({"HTML", "Skrypt", "Styl", "Opis"}));
  EXPECT_EQ(dialog.scriptPanel()->box()->text(), "JavaScript");
  EXPECT_EQ(dialog.stylePanel()->box()->text(), "Styl");
  EXPECT_EQ(child<QComboBox>(dialog, "cel")->count(), 4);
  // No bookmarks: no button.
  EXPECT_EQ(dialog.favouritesButton(), nullptr);
  EXPECT_EQ(dialog.findChild<QToolButton*>("ulubione"), nullptr);
  FixedBookmarks none({});
  LinkDialog empty(host, &none, "");
  EXPECT_EQ(empty.favouritesButton(), nullptr);
}

// A "&" in a bookmark title is doubled in the menu text so that Qt shows it as text and not as a
// shortcut marker. Triggering an entry fills the address and ticks its box.
TEST(LinkDialog, FileAndBookmarksFillTheAddressAndTickIt) {
  ShippedParts program;
  MediaHost host;
  FixedBookmarks source({{"Pierwsza & druga", "http://a/"}, {"B", "http://b/"}});
  LinkDialog dialog(host, &source, "x");
  ASSERT_NE(dialog.favouritesButton(), nullptr);
  QMenu* menu = dialog.favouritesButton()->menu();
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions()[0]->text(), "Pierwsza && druga");
  menu->actions()[1]->trigger();
  EXPECT_TRUE(dialog.settings().addressOn);
  EXPECT_EQ(dialog.settings().address, "http://b/");

  // The click unticks the address. The first open answer is empty, as if cancelled, and leaves it
  // unticked. The second picks a file beside the page, which is written relative to it and ticks
  // the box again.
  child<QCheckBox>(dialog, "chAdres")->click();
  host.documentPath = "/home/ja/strony/index.html";
  host.fake.openAnswers << "" << "/home/ja/strony/o mnie.html";
  dialog.chooseFile();  // cancelled
  EXPECT_FALSE(dialog.settings().addressOn);
  dialog.chooseFile();
  EXPECT_EQ(host.fake.openRequests[0].title, "Otwórz plik");
  EXPECT_TRUE(dialog.settings().addressOn);
  EXPECT_EQ(dialog.settings().address, "o mnie.html");
  QTest::keyClicks(child<QComboBox>(dialog, "cel")->lineEdit(), "_top");
  EXPECT_EQ(buildLink(dialog.settings()), "<A href=\"o mnie.html\"  target=\"_top\" >x</A>");
}

// ---------------------------------------------------------------------------------------------
// Applet

TEST(AppletDialog, DesignValuesFileButtonAndParameters) {
  // This dialog takes only a prompter. With the empty program folder, the description falls back
  // to the three lines built into the expert. Choosing the class file fills code "Zegar.class" and
  // name "Zegar".
  TempProgramDir program(TempProgramDir::Empty);
  FakePrompter prompter;
  AppletDialog dialog(prompter);
  EXPECT_EQ(dialog.settings(), AppletSettings());
  EXPECT_EQ(dialog.windowTitle(), "Aplet");
  EXPECT_EQ(dialog.objectName(), "TForm11");
  EXPECT_EQ(dialog.cancelButton()->text(), "&Cofnij  [Esc]");
  // Without its file the description shows the expert's own three lines.
  EXPECT_EQ(child<QPlainTextEdit>(dialog, "opis")->toPlainText(),
            "Znacznik APPLET pozwala na \numieszczenie na stronie apletów \nJavy.");
  EXPECT_EQ(child<QComboBox>(dialog, "wyrownanie")->count(), 9);

  prompter.openAnswers << "/aplety/Zegar.class";
  dialog.chooseCode();
  EXPECT_EQ(prompter.openRequests[0].title, "Otwórz plik");
  QTest::keyClicks(child<QLineEdit>(dialog, "wysokosc"), "100");
  QTest::keyClicks(child<QLineEdit>(dialog, "szerokosc"), "200");

  // "+" appends both rows whatever is answered; "--" removes the selected row from both.
  prompter.inputAnswers << QString("kolor") << QString("red") << std::nullopt << std::nullopt
                        << QString("tlo") << QString("");
  // Each "+" asks two questions, a name and then a value, so three calls use six answers. The
  // nullopt answers still add a row, with empty texts.
  dialog.addParameter();
  dialog.addParameter();
  dialog.addParameter();
  ASSERT_EQ(prompter.inputs.size(), 6);
  EXPECT_EQ(prompter.inputs[0].caption, "Dodaj parametr");
  EXPECT_EQ(prompter.inputs[0].prompt, "Pdaj nazwę parametru");
  EXPECT_EQ(prompter.inputs[1].caption, "Wartość");
  EXPECT_EQ(prompter.inputs[1].prompt, "Podaj wartość parametru");
  // Choosing row 1 in the values list also selects row 1 in the names list. removeParameter then
  // removes that row, the empty one, from both lists, leaving "kolor" and "tlo".
  child<QListWidget>(dialog, "wartosciParametrow")->setCurrentRow(1);
  EXPECT_EQ(child<QListWidget>(dialog, "nazwyParametrow")->currentRow(), 1);
  dialog.removeParameter();
  // The rows exist, but parameters are written only after chParametry is ticked. Each row then
  // becomes a PARAM line ended by CRLF, even one with an empty value.
  EXPECT_EQ(buildApplet(dialog.settings()),
            "<APPLET code=Zegar.class height=100 width=200 name=Zegar ></APPLET>");
  child<QCheckBox>(dialog, "chParametry")->click();
  EXPECT_EQ(buildApplet(dialog.settings()),
            "<APPLET code=Zegar.class height=100 width=200 name=Zegar >\r\n"
            "<PARAM name=\"kolor\" value=\"red\">\r\n<PARAM name=\"tlo\" value=\"\">\r\n</APPLET>");
}

// ---------------------------------------------------------------------------------------------
// Object

TEST(ObjectDialog, ThePageInFrontChoosesTheTag) {
  // The dialog opens on page 1, EMBED, so the first text is an EMBED element. The style template
  // is two CRLF lines and a style line; the script template is ten CRLF lines.
  ShippedParts program;
  MediaHost host;
  ObjectDialog dialog(host);
  EXPECT_EQ(dialog.windowTitle(), "Obiekt");
  EXPECT_EQ(dialog.objectName(), "TForm10");
  EXPECT_EQ(tabCaptions(dialog), QStringList({"Obiekt", "EMBED", "Styl", "Skrypt", "Opis"}));
  auto* tabs = child<QTabWidget>(dialog, "strony");
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_EQ(buildObject(dialog.settings()), "<EMBED src=\"\">");
  EXPECT_EQ(dialog.stylePanel()->textWithLineEnds(), "\r\n\r\nstyle=\" \"\r\n");
  EXPECT_EQ(dialog.scriptPanel()->textWithLineEnds(), QString(10, 'x').replace("x", "\r\n"));

  // Typing in the style panel ticks it, but the style reaches only OBJECT.
  tabs->setCurrentIndex(2);
  dialog.stylePanel()->editor()->setCursorPosition(0, 0);
  QTest::keyClicks(dialog.stylePanel()->editor()->viewport(), "a");
  EXPECT_TRUE(dialog.stylePanel()->isOn());
  EXPECT_EQ(buildObject(dialog.settings()), "<EMBED src=\"\">");

  // Ticking music adds autostart, hidden and loop, all false until ticked. One step down in the
  // alignment list gives "left" and ticks it. One step up in the height spin box gives 20 and
  // ticks it.
  child<QCheckBox>(dialog, "chMuzyka")->click();
  EXPECT_EQ(buildObject(dialog.settings()),
            "<EMBED src=\"\" autostart=\"false\" hidden=\"false\" loop=\"false\">");
  child<QComboBox>(dialog, "embedAlign")->setFocus();
  QTest::keyClick(child<QComboBox>(dialog, "embedAlign"), Qt::Key_Down);
  EXPECT_TRUE(dialog.settings().embedAlignOn);
  QTest::keyClick(child<QSpinBox>(dialog, "embedHeight"), Qt::Key_Up);
  EXPECT_EQ(dialog.settings().embedHeight, 20);
  EXPECT_TRUE(dialog.settings().embedHeightOn);

  // Page 0 switches to OBJECT. Typing into classid ticks it, and the click unticks it again. Style
  // is switched off by hand, so only height remains, followed by the two trailing blanks of the
  // OBJECT form.
  tabs->setCurrentIndex(0);
  QTest::keyClicks(child<QLineEdit>(dialog, "classid"), "clsid:1");
  QTest::keyClicks(child<QLineEdit>(dialog, "height"), "100");
  EXPECT_TRUE(dialog.settings().classidOn);
  child<QCheckBox>(dialog, "chclassid")->click();
  dialog.stylePanel()->setOn(false);
  EXPECT_EQ(buildObject(dialog.settings()), "<OBJECT height=100  >");

  // The two open answers go to codebase and then to source. The codebase appears in OBJECT. The
  // source appears only once the Opis page, index 4, is in front, which gives EMBED again with the
  // earlier height and alignment.
  host.fake.openAnswers << "/home/ja/obiekt.cab" << "/home/ja/muzyka.mid";
  dialog.chooseCodebase();
  dialog.chooseSource();
  EXPECT_EQ(buildObject(dialog.settings()),
            "<OBJECT height=100 codebase=\"/home/ja/obiekt.cab\"  >");
  tabs->setCurrentIndex(4);
  EXPECT_EQ(buildObject(dialog.settings()),
            "<EMBED src=\"/home/ja/muzyka.mid\" height=20 align=\"left\" autostart=\"false\" "
            "hidden=\"false\" loop=\"false\">");
}

// ---------------------------------------------------------------------------------------------
// The commands in a real main window

class MediaCommandsTest : public ExpertsWindowTest {
protected:
  // Builds a real main window whose program folder gets the shipped parts before the experts are
  // made. Removing the bookmark source keeps the link dialog free of a favourites button and of
  // any browser profile on this machine.
  MediaCommandsTest()
      : ExpertsWindowTest([](TempProgramDir& program, Services&) { copyShippedParts(program); }) {
    module->setBookmarks(nullptr);
  }
  QString text() { return ExpertsWindowTest::text(0); }
};

// For each command: every menu or toolbar placement is enabled when a page is open. The first
// trigger, with the runner set to cancel, shows one modal window of the expected name and title
// and leaves the page unchanged. The second trigger, set to confirm, inserts the design text. The
// link wraps the selected "ab", while the others add their element after it.
TEST_F(MediaCommandsTest, EachCommandIsPlacedOpensItsWindowAndInsertsItsDesignText) {
  struct Case {
    const char* id;
    const char* objectName;
    const char* title;
    QString inserted;  // the document after "&Wstaw" on "ab" with "ab" selected
  };
  const Case cases[] = {
      {"expert.image", "TForm2", "Obrazek", "ab<IMG SRC=\"\" alt=\"\" >\r\n"},
      {"expert.link", "TForm6", "Nowy odsyłacz [Link]", "<A>ab</A>\r\n"},
      {"expert.applet", "TForm11", "Aplet", "ab<APPLET code= name= ></APPLET>\r\n"},
      {"expert.object", "TForm10", "Obiekt", "ab<EMBED src=\"\">\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const QList<QAction*> placements = window.commands().placements(c.id);
    ASSERT_FALSE(placements.isEmpty());
    open("ab", 1, 3);
    for (QAction* a : placements) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    // Clearing the record makes shown[0] the window opened by this command, not one left from the
    // case before.
    runner.shown.clear();
    runner.cancel();  // Escape
    placements[0]->trigger();
    ASSERT_EQ(runner.shown.size(), 1);
    EXPECT_EQ(runner.shown[0].objectName, c.objectName);
    EXPECT_EQ(runner.shown[0].title, c.title);
    EXPECT_TRUE(runner.shown[0].modal);
    EXPECT_EQ(text(), "ab\r\n");
    runner.confirm();
    window.commands().trigger(c.id);
    EXPECT_EQ(text(), c.inserted);
    // Removing the tab lets the next case open its own page at index 0.
    window.workspace().remove(0);
  }
}

// A gallery picture goes into the page by an address relative to the page's folder, so the
// page keeps working away from this machine; a page never saved has no folder and gets the
// full path.
TEST_F(MediaCommandsTest, AGalleryPictureIsAddressedFromThePagesFolder) {
  // Each case opens a page with the given path, picks the first picture of "Ikony", and confirms.
  // The expected SRC is the same file addressed from that page's folder: "galerie/..." beside it,
  // "../../galerie/..." two folders down, and the full path for an unsaved page.
  const QString kula = program.file("galerie/obrazki/kula.png");
  const QPair<QString, QString> cases[] = {
      {program.file("index.html"), "galerie/obrazki/kula.png"},
      {program.file("strony/o mnie/żółw.html"), "../../galerie/obrazki/kula.png"},
      {Workspace::kNewDocument, kula},
  };
  for (const auto& [document, address] : cases) {
    SCOPED_TRACE(document.toStdString());
    ws().newDocumentTab(document);
    // The callback runs on the dialog once it is shown, and returning true confirms it, so the
    // command then inserts the result.
    runner.answer<ImageDialog>([](ImageDialog& d) {
      d.findChild<QListWidget*>("kategorie")->setCurrentRow(0);  // "Ikony"
      d.selectPicture(0);
      return true;
    });
    window.commands().trigger("expert.image");
    EXPECT_EQ(ws().active().text(), "<IMG SRC=\"" + address + "\" alt=\"\" >\r\n");
    EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
  }
}

TEST_F(MediaCommandsTest, LinkTakesAMultiLineSelectionAndGivesItBackInsideTheElement) {
  open("x\r\nwiersz 1\r\nwiersz 2\r\ny", 4, 22);
  runner.answer<LinkDialog>([](LinkDialog& d) {
    EXPECT_EQ(d.settings().content, "wiersz 1\nwiersz 2");
    LinkSettings s = d.settings();
    s.addressOn = true;
    d.setSettings(s);
    return true;
  });
  window.commands().trigger("expert.link");
  EXPECT_EQ(text(), "x\r\n<A href=\"http://www.???\" >wiersz 1\r\nwiersz 2</A>\r\ny\r\n");
}

// Return in the style panel confirms and closes the dialog at once. The "a" typed at the start of
// the style template goes into the image element before its style lines. The callback returns
// false because acceptance has already happened.
TEST_F(MediaCommandsTest, EnterInTheStylePanelInsertsTheImage) {
  open("", 1, 1);
  runner.answer<ImageDialog>([](ImageDialog& d) {
    d.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.findChild<QTabWidget*>("strony")->setCurrentIndex(2);
    QsciScintilla* editor = d.stylePanel()->editor();
    editor->setFocus();
    QTest::keyClicks(editor->viewport(), "a");
    QTest::keyClick(editor->viewport(), Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    return false;  // Enter has already confirmed it
  });
  window.commands().trigger("expert.image");
  EXPECT_EQ(text(), "<IMG SRC=\"\" alt=\"\" a\r\n\r\n\r\n\r\n\r\n\r\n\r\nstyle=\" \"\r\n>\r\n");
}

// The list file is written just before the trigger, so the dialog reads "Jedna". Escape in the
// script panel rejects the dialog, so nothing is inserted. Closing still saves the categories,
// which writes back the same "Jedna" line.
TEST_F(MediaCommandsTest, EscapeInTheScriptPanelInsertsNothingAndStillSavesTheCategories) {
  open("ab", 1, 3);
  program.writeFile("galerie/_img.lst", "Jedna\r\n");
  runner.answer<ImageDialog>([](ImageDialog& d) {
    d.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.findChild<QTabWidget*>("strony")->setCurrentIndex(3);
    QsciScintilla* editor = d.scriptPanel()->editor();
    editor->setFocus();
    QTest::keyClick(editor->viewport(), Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    return true;  // not reached as a confirmation: Escape has closed it
  });
  window.commands().trigger("expert.image");
  EXPECT_EQ(text(), "ab\r\n");
  EXPECT_EQ(program.readFile("galerie/_img.lst"), "Jedna\r\n");
}

// The same ticked style is set on each run. With page 2 (Styl) in front, the tag is EMBED and the
// style is dropped. With page 0 the tag is OBJECT, and it carries the style text with its CRLF
// before the closing " >".
TEST_F(MediaCommandsTest, StyleIsWrittenOnlyFromThePageObject) {
  for (int page : {2, 0}) {
    SCOPED_TRACE(page);
    open("", 1, 1);
    runner.answer<ObjectDialog>([page](ObjectDialog& d) {
      d.stylePanel()->setText("style=\"color: red\"");
      d.stylePanel()->setOn(true);
      d.findChild<QTabWidget*>("strony")->setCurrentIndex(page);
      d.insertButton()->click();
      return true;
    });
    window.commands().trigger("expert.object");
    EXPECT_EQ(text(), page == 2 ? "<EMBED src=\"\">\r\n" : "<OBJECT style=\"color: red\"\r\n >\r\n");
    window.workspace().remove(0);
  }
}

}  // namespace
