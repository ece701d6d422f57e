// The image picker: filters, the folder lists, the status fields of a selected picture, tiling,
// and what "OK", Enter, "Cofnij" and Escape give to the opener.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "experts/expert_host.h"
#include "experts/image_picker.h"
#include "tests/support/fake_dialog_runner.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/key_presses.h"
#include "tests/support/temp_program_dir.h"

namespace {

// A host with no active document and no window; its dialogs go to a FakeDialogRunner the tests
// give answers, and its result starts as "poprzedni" so a test can see what the picker leaves
// there.
class TestHost : public ExpertHost {
public:
  std::optional<EditorOperations> activeDocument() override { return std::nullopt; }
  Prompter& prompter() override { return fakePrompter; }
  DialogRunner& dialogs() override { return runner; }
  QString& dialogResult() override { return result; }
  QWidget* window() override { return nullptr; }
  QString activeDocumentFolder() override { return documentFolder; }

  FakePrompter fakePrompter;
  QString documentFolder;
  FakeDialogRunner runner;
  QString result = QStringLiteral("poprzedni");
};

class ImagePickerTest : public ::testing::Test {
protected:
  // Each picture extension gets a file; "f.jpeg" and "notatki.txt" must match no filter,
  // "zepsuty.png" has a picture's name but not its content, and the two folders differ in the case
  // of their first letter to show the listing order.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    picture("a.png", 30, 20);
    picture("B.GIF", 4, 7, "GIF");
    picture("c.Jpg", 10, 10, "JPG");
    picture("d.bmp", 2, 3, "BMP");
    picture("e.tif", 5, 5, "TIFF");
    picture("f.jpeg", 5, 5, "JPG");
    writeFile("notatki.txt", "tekst");
    writeFile("zepsuty.png", "to nie jest obrazek");
    ASSERT_TRUE(QDir(dir.path()).mkdir("Podfolder"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("album"));
    picture("album/g.png", 8, 6);
  }
  void picture(const QString& name, int width, int height, const char* format = "PNG") {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Qt writes neither GIF nor TIFF: such a file holds a PNG, which the reader still knows.
    if (image.save(dir.filePath(name), format)) return;
    ASSERT_TRUE(image.save(dir.filePath(name), "PNG")) << name.toStdString();
  }
  void writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  static QString field(ImagePickerDialog& d, const char* name) {
    return d.findChild<QLabel*>(name)->text();
  }

  // Where the picker opened by pickImage() starts.
  QString startOfNextPick() {
    QString start;
    // The answer only notes the folder the dialog opens in and chooses nothing.
    host.runner.answer<ImagePickerDialog>([&start](ImagePickerDialog& d) {
      start = d.folder();
      return false;
    });
    experts::pickImage(host);
    return start;
  }

  TempProgramDir program{TempProgramDir::Empty};  // where the last picture's folder is kept
  QTemporaryDir dir;
  TestHost host;
};

TEST(ImagePickerFilters, CaptionsAndMasksInOrder) {
  const QList<experts::ImageFilter>& filters = experts::imageFilters();
  // Five filters: the first, "Grafika", holds every mask of the other four plus "*.png", which has
  // no filter of its own.
  ASSERT_EQ(filters.size(), 5);
  const QStringList captions{"Grafika", "GIF", "JPG", "BMP", "TIF"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(filters[i].caption, captions[i]);
  // Joining with ';' and adding one more gives the exact mask string, so both the masks and their
  // order are checked.
  EXPECT_EQ(filters[0].masks.join(';') + ';', "*.bmp;*.gif;*.jpg;*.png;*.tif;");
  EXPECT_EQ(filters[1].masks, QStringList{"*.gif"});
  EXPECT_EQ(filters[4].masks, QStringList{"*.tif"});
}

TEST(ImagePickerFilters, MasksMatchWholeNamesWithoutRegardToCase) {
  struct Case {
    const char* name;
    const char* mask;
    bool matches;
  } cases[] = {
      {"a.gif", "*.gif", true},    {"A.GIF", "*.gif", true},   {"x.Gif", "*.gif", true},
      {"a.gif.txt", "*.gif", false}, {"agif", "*.gif", false}, {"a.giff", "*.gif", false},
      {".gif", "*.gif", true},     {"a.jpeg", "*.jpg", false}, {"foto.JPG", "*.jpg", true},
  };
  // A mask matches the whole name, ignoring case: "*.gif" matches ".gif" with nothing before the
  // dot, but not "a.giff", "a.gif.txt" or "agif", and "*.jpg" does not match "a.jpeg".
  for (const Case& c : cases)
    EXPECT_EQ(experts::matchesMasks(c.name, {c.mask}), c.matches) << c.name << " " << c.mask;
}

TEST_F(ImagePickerTest, StartsInTheHomeFolderWithTheFirstFilterAndEmptyStatus) {
  ImagePickerDialog d;
  EXPECT_EQ(d.objectName(), "TForm22");
  EXPECT_EQ(d.windowTitle(), "Podgląd obrazków");
  EXPECT_EQ(d.folder(), QDir::cleanPath(QDir::homePath()));
  EXPECT_EQ(d.filter(), 0);
  // With nothing selected the path is empty and the size fields show their captions "Wys:" and
  // "Szer:" instead of numbers.
  EXPECT_EQ(field(d, "sciezka"), "");
  EXPECT_EQ(field(d, "wysokosc"), "Wys:");
  EXPECT_EQ(field(d, "szerokosc"), "Szer:");
  EXPECT_EQ(d.chosenPath(), "");
}

TEST_F(ImagePickerTest, EachFilterListsItsFiles) {
  ImagePickerDialog d;
  d.setFolder(dir.path());
  const struct {
    int filter;
    QStringList names;
  } cases[] = {
      {0, {"a.png", "B.GIF", "c.Jpg", "d.bmp", "e.tif", "zepsuty.png"}},
      {1, {"B.GIF"}},
      {2, {"c.Jpg"}},
      {3, {"d.bmp"}},
      {4, {"e.tif"}},
  };
  // The all-pictures filter lists "zepsuty.png" by its name alone and leaves out "f.jpeg",
  // "notatki.txt" and the picture inside "album"; the names are in order without regard to case,
  // since by character code "B.GIF" would come before "a.png".
  for (const auto& c : cases) {
    d.setFilter(c.filter);
    EXPECT_EQ(d.fileNames(), c.names) << c.filter;
  }
  auto* folders = d.findChild<QListWidget*>("foldery");
  // The folder list holds only the two subfolders, again ordered without regard to case, so
  // "album" comes before "Podfolder".
  ASSERT_EQ(folders->count(), 2);
  EXPECT_EQ(folders->item(0)->text(), "album");
  EXPECT_EQ(folders->item(1)->text(), "Podfolder");
}

TEST_F(ImagePickerTest, SelectingAPictureFillsTheStatusFieldsAndThePreview) {
  ImagePickerDialog d;
  d.setFolder(dir.path());
  ASSERT_TRUE(d.selectFile("a.png"));
  EXPECT_EQ(field(d, "sciezka"), QDir::toNativeSeparators(dir.filePath("a.png")));
  // "a.png" is 30 wide and 20 high, so the height field reads "20" and the width field "30".
  EXPECT_EQ(field(d, "wysokosc"), "20");
  EXPECT_EQ(field(d, "szerokosc"), "30");
  EXPECT_EQ(d.preview()->picture().size(), QSize(30, 20));
  EXPECT_EQ(d.preview()->minimumSize(), QSize(30, 20));  // natural size, scrolled
  // Moving through the list with the keys selects as a click does.
  auto* files = d.findChild<QListWidget*>("pliki");
  files->setFocus();
  // Down moves from "a.png" to the next listed name, "B.GIF", a 4 by 7 picture.
  QTest::keyClick(files, Qt::Key_Down);
  EXPECT_EQ(field(d, "sciezka"), QDir::toNativeSeparators(dir.filePath("B.GIF")));
  EXPECT_EQ(field(d, "wysokosc"), "7");
  EXPECT_EQ(field(d, "szerokosc"), "4");
}

TEST_F(ImagePickerTest, AFileThatIsNoPictureIsChosenWithoutSizes) {
  ImagePickerDialog d;
  d.setFolder(dir.path());
  ASSERT_TRUE(d.selectFile("a.png"));
  // A file that does not load as a picture is still chosen, but the size fields go back to their
  // captions and the preview holds no picture, clearing what "a.png" left.
  ASSERT_TRUE(d.selectFile("zepsuty.png"));
  EXPECT_EQ(d.chosenPath(), dir.filePath("zepsuty.png"));
  EXPECT_EQ(field(d, "wysokosc"), "Wys:");
  EXPECT_EQ(field(d, "szerokosc"), "Szer:");
  EXPECT_TRUE(d.preview()->picture().isNull());
}

TEST_F(ImagePickerTest, AFileDeletedAfterListingIsNotSelected) {
  ImagePickerDialog d;
  d.setFolder(dir.path());
  ASSERT_TRUE(QFile::remove(dir.filePath("d.bmp")));
  // The name is still in the list, so selectFile returns true, yet the file is gone and neither
  // the path field nor the chosen path is set.
  ASSERT_TRUE(d.selectFile("d.bmp"));
  EXPECT_EQ(field(d, "sciezka"), "");
  EXPECT_EQ(d.chosenPath(), "");
}

TEST_F(ImagePickerTest, TiledPreviewFillsTheAreaAndUntickedShowsOnce) {
  ImagePickerDialog d;
  d.setFolder(dir.path());
  ASSERT_TRUE(d.selectFile("a.png"));
  // Tiling drops the preview's minimum size to zero so it fills the scroll area instead of keeping
  // the picture's size.
  d.tiledBox()->click();
  EXPECT_TRUE(d.preview()->tiled());
  EXPECT_EQ(d.preview()->minimumSize(), QSize(0, 0));
  d.resize(700, 500);
  d.show();
  QImage shown = d.preview()->grab().toImage();
  ASSERT_GT(shown.width(), 60);
  // The area is wider than 60 pixels, twice the 30-pixel picture, so a red pixel near its far
  // corner shows the picture repeated.
  EXPECT_EQ(QColor(shown.pixel(shown.width() - 2, shown.height() - 2)), QColor(Qt::red));
  d.tiledBox()->click();
  EXPECT_FALSE(d.preview()->tiled());
  shown = d.preview()->grab().toImage();
  // Untiled, the picture is drawn once at the top left: its last pixel (29, 19) is red but the far
  // corner is not.
  EXPECT_NE(QColor(shown.pixel(shown.width() - 2, shown.height() - 2)), QColor(Qt::red));
  EXPECT_EQ(QColor(shown.pixel(29, 19)), QColor(Qt::red));
}

TEST_F(ImagePickerTest, FoldersGoDownAndUpToTheListOfVolumes) {
  ImagePickerDialog d;
  d.setFolder(dir.path());
  ASSERT_TRUE(d.enterFolder("album"));
  EXPECT_EQ(d.folder(), QDir::cleanPath(dir.filePath("album")));
  EXPECT_EQ(d.fileNames(), QStringList{"g.png"});
  // Going up returns to the parent and selects the folder just left, "album", in the folder list.
  d.goUp();
  EXPECT_EQ(d.folder(), QDir::cleanPath(dir.path()));
  EXPECT_EQ(d.findChild<QListWidget*>("foldery")->currentItem()->text(), "album");
  d.setFolder("/");
  // Above the root is a list of volumes: the folder reads empty, no files are listed, and the
  // folder list holds the volumes, from which "/" can be entered.
  d.goUp();
  EXPECT_EQ(d.folder(), "");
  EXPECT_TRUE(d.fileNames().isEmpty());
  auto* folders = d.findChild<QListWidget*>("foldery");
  ASSERT_GT(folders->count(), 0);
  EXPECT_TRUE(d.enterFolder("/"));
  EXPECT_EQ(d.folder(), "/");
}

TEST_F(ImagePickerTest, OkGivesTheFullPathOfTheChosenPicture) {
  host.runner.answer<ImagePickerDialog>([this](ImagePickerDialog& d) {
    d.setFolder(dir.path());
    d.selectFile("c.Jpg");
    d.findChild<QPushButton*>("ok")->click();
    return true;
  });
  // OK returns the full path and also writes it into the host's result, replacing "poprzedni"; the
  // picker is shown once and modally.
  EXPECT_EQ(experts::pickImage(host), dir.filePath("c.Jpg"));
  EXPECT_EQ(host.result, dir.filePath("c.Jpg"));
  ASSERT_EQ(host.runner.shown.size(), 1);
  EXPECT_TRUE(host.runner.shown[0].modal);
}

TEST_F(ImagePickerTest, ChoosingAPathShowsItsFolderAndSelectsIt) {
  ImagePickerDialog d;
  // choosePath opens the file's folder, "album", and selects the file there, filling its sizes.
  EXPECT_TRUE(d.choosePath(dir.filePath("album/g.png")));
  EXPECT_EQ(d.folder(), QDir::cleanPath(dir.filePath("album")));
  EXPECT_EQ(d.chosenPath(), dir.filePath("album/g.png"));
  EXPECT_EQ(field(d, "wysokosc"), "6");
  d.setFilter(1);
  // Under the GIF filter "a.png" is not listed, so choosing it fails and the earlier choice stays.
  EXPECT_FALSE(d.choosePath(dir.filePath("a.png")));  // not a GIF
  EXPECT_EQ(d.chosenPath(), dir.filePath("album/g.png"));
}

TEST_F(ImagePickerTest, EnterIsOkAndWithoutASelectionGivesNothing) {
  host.runner.answer<ImagePickerDialog>([this](ImagePickerDialog& d) {
    d.setFolder(dir.path());
    d.selectFile("a.png");
    // Enter in the file list acts as OK and closes the dialog itself.
    QTest::keyClick(d.findChild<QListWidget*>("pliki"), Qt::Key_Return);
    return false;  // Enter has closed it already
  });
  EXPECT_EQ(experts::pickImage(host), dir.filePath("a.png"));
  // A fresh picker with nothing selected gives an empty path even when OK is pressed.
  host.runner.answer<ImagePickerDialog>([](ImagePickerDialog& d) {
    d.findChild<QPushButton*>("ok")->click();
    return true;
  });
  EXPECT_EQ(experts::pickImage(host), "");
}

TEST_F(ImagePickerTest, EnterInTheFolderListOpensTheFolder) {
  ImagePickerDialog d;
  d.setFolder(dir.path());
  auto* folders = d.findChild<QListWidget*>("foldery");
  folders->setCurrentRow(0);
  folders->setFocus();
  bool finished = false;
  QObject::connect(&d, &QDialog::finished, [&finished] { finished = true; });
  // Enter in the folder list opens the current row, "album", and does not finish the dialog.
  QTest::keyClick(folders, Qt::Key_Return);
  EXPECT_FALSE(finished);
  EXPECT_EQ(d.folder(), QDir::cleanPath(dir.filePath("album")));
}

TEST_F(ImagePickerTest, EscapeAndCofnijEmptyTheResult) {
  host.runner.answer<ImagePickerDialog>([this](ImagePickerDialog& d) {
    d.setFolder(dir.path());
    d.selectFile("a.png");
    // Escape cancels after a picture was selected, and the result is emptied rather than left at
    // "poprzedni".
    QTest::keyClick(d.findChild<QListWidget*>("pliki"), Qt::Key_Escape);
    return true;  // Escape has cancelled it already
  });
  EXPECT_EQ(experts::pickImage(host), "");
  EXPECT_EQ(host.result, "");
  // The result is set again so the second run shows that "cofnij" empties it as well.
  host.result = "stary";
  host.runner.answer<ImagePickerDialog>([this](ImagePickerDialog& d) {
    d.setFolder(dir.path());
    d.selectFile("a.png");
    d.findChild<QPushButton*>("cofnij")->click();
    return true;
  });
  EXPECT_EQ(experts::pickImage(host), "");
  EXPECT_EQ(host.result, "");
}

// Pictures usually sit beside the page: the picker starts in the active page's folder, and for
// a page never saved where the last picture was chosen (in this run or an earlier one).
TEST_F(ImagePickerTest, StartsBesideThePageElseWhereTheLastPictureWas) {
  // With no page folder and no picture chosen before, the picker starts in the home folder.
  EXPECT_EQ(startOfNextPick(), QDir::cleanPath(QDir::homePath())) << "nothing known yet";
  // A saved page's folder comes first, here "album".
  host.documentFolder = QDir::cleanPath(dir.filePath("album"));
  EXPECT_EQ(startOfNextPick(), host.documentFolder);

  host.runner.answer<ImagePickerDialog>([this](ImagePickerDialog& d) {
    d.choosePath(dir.filePath("c.Jpg"));
    d.findChild<QPushButton*>("ok")->click();
    return true;
  });
  ASSERT_EQ(experts::pickImage(host), dir.filePath("c.Jpg"));
  // With the page folder cleared, the start is the folder of "c.Jpg", chosen in the run above.
  host.documentFolder.clear();
  EXPECT_EQ(startOfNextPick(), QDir::cleanPath(dir.path()));
}

// A person who knows where the picture is types its folder or its path and presses Enter.
TEST_F(ImagePickerTest, APathTypedIntoThePathFieldIsShown) {
  ImagePickerDialog d;
  auto* field = d.findChild<QLineEdit*>("wpisanaSciezka");
  ASSERT_TRUE(field);
  ASSERT_TRUE(keys::focus(field));
  bool finished = false;
  QObject::connect(&d, &QDialog::finished, [&finished] { finished = true; });
  const auto typeAndEnter = [&](const QString& text) {
    field->selectAll();
    QTest::keyClicks(field, text);
    keys::press(Qt::Key_Return);
  };
  // A typed folder is shown with its files, here "album" with "g.png".
  typeAndEnter(dir.filePath("album"));
  EXPECT_EQ(d.folder(), QDir::cleanPath(dir.filePath("album")));
  EXPECT_EQ(d.fileNames(), QStringList{"g.png"});
  // A typed file opens its folder and chooses it.
  typeAndEnter(dir.filePath("c.Jpg"));
  EXPECT_EQ(d.folder(), QDir::cleanPath(dir.path()));
  EXPECT_EQ(d.chosenPath(), dir.filePath("c.Jpg"));
  // A path to nothing shows the error label with the typed path, keeps the choice of "c.Jpg" and
  // leaves the picker open.
  typeAndEnter(dir.filePath("brak"));
  auto* problem = d.findChild<QLabel*>("bladSciezki");
  ASSERT_TRUE(problem);
  EXPECT_TRUE(problem->isVisible());
  EXPECT_EQ(problem->text(), "Nie ma takiego folderu ani pliku: " + dir.filePath("brak"));
  EXPECT_EQ(d.chosenPath(), dir.filePath("c.Jpg")) << "a wrong path changes nothing";
  EXPECT_FALSE(finished) << "Enter in the path field does not close the picker";
}

TEST_F(ImagePickerTest, TheFileListShowsADozenNamesAtOnce) {
  // Twenty more names, "z00.png" to "z19.png", make the list longer than twelve rows.
  for (int i = 0; i < 20; ++i) picture(QStringLiteral("z%1.png").arg(i, 2, 10, QLatin1Char('0')), 2, 2);
  ImagePickerDialog d;
  d.setFolder(dir.path());
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  auto* files = d.findChild<QListWidget*>("pliki");
  ASSERT_GT(files->count(), 12);
  // The visible list must fit at least twelve rows of the first row's height.
  EXPECT_GE(files->viewport()->height(), 12 * files->sizeHintForRow(0));
}

}  // namespace
