// The texts of the image, link, applet and object experts, the picture gallery's files and the
// bookmarks offered by the link expert.
#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include "common/program_dir.h"
#include "experts/applet_expert.h"
#include "experts/bookmarks.h"
#include "experts/image_expert.h"
#include "experts/link_expert.h"
#include "experts/object_expert.h"
#include "tests/support/temp_program_dir.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Image

TEST(ImageText, FollowsTheAttributeOrderWithItsBlanks) {
  // Each case is named so that a failing expectation says which settings broke.
  struct Case {
    const char* name;
    ImageSettings settings;
    QString expected;
  };
  // Every attribute ticked: after SRC and alt, each value gets a blank after its opening quote,
  // and the attributes are separated by two blanks. One blank comes before ">".
  ImageSettings full;
  full.address = "a.gif";
  full.alt = "Kot";
  full.alignOn = true;
  full.align = "left";
  full.borderOn = true;
  full.border = 2;
  full.widthOn = true;
  full.width = 100;
  full.heightOn = true;
  full.height = 50;
  // alt unticked with an address that has blanks at both ends: the address is written exactly as
  // given, with its blanks kept.
  ImageSettings blanks;
  blanks.address = " moje zdjęcie.jpg ";
  blanks.altOn = false;
  // With panels on, the script text follows SRC after one blank, the style text follows the
  // script, and ">" comes straight after them.
  ImageSettings panels;
  panels.altOn = false;
  panels.scriptOn = true;
  panels.script = "onClick=\"x()\"\r\n";
  panels.styleOn = true;
  panels.style = "\r\nstyle=\" \"\r\n";
  ImageSettings unticked = full;
  unticked.altOn = unticked.alignOn = unticked.borderOn = unticked.widthOn = unticked.heightOn = false;
  unticked.script = "x\r\n";  // a panel that is off leaves no trace
  const Case cases[] = {
      {"design values", ImageSettings(), "<IMG SRC=\"\" alt=\"\" >"},
      {"everything", full,
       "<IMG SRC=\"a.gif\" alt=\"Kot\"  align=\" left\"  BORDER=\" 2\"  WIDTH=\" 100\"  "
       "HEIGHT=\" 50\" >"},
      {"address with blanks", blanks, "<IMG SRC=\" moje zdjęcie.jpg \" >"},
      {"script then style", panels, "<IMG SRC=\"\" onClick=\"x()\"\r\n\r\nstyle=\" \"\r\n>"},
      {"nothing ticked", unticked, "<IMG SRC=\"a.gif\" >"},
  };
  for (const Case& c : cases) EXPECT_EQ(buildImage(c.settings), c.expected) << c.name;
}

// The gallery path ends with a slash and names a folder that does not exist yet. Each test creates
// it through ensureFolder or finds it missing.
class GalleryTest : public ::testing::Test {
protected:
  TempProgramDir program{TempProgramDir::Empty};
  ImageGallery gallery{program.file("galerie/")};
};

// created is true only on the call that made the folder. A second call succeeds and reports false.
TEST_F(GalleryTest, MissingFolderIsCreatedOnceAndSaid) {
  bool created = false;
  QString error;
  ASSERT_TRUE(gallery.ensureFolder(&created, &error)) << error.toStdString();
  EXPECT_TRUE(created);
  EXPECT_TRUE(QFileInfo(program.file("galerie")).isDir());
  ASSERT_TRUE(gallery.ensureFolder(&created, &error));
  EXPECT_FALSE(created);
}

// A folder with no list file gives no categories. Saving keeps the order and the duplicate
// "Ikony".
TEST_F(GalleryTest, ListsAreWindows1250LinesWithCrLf) {
  ASSERT_TRUE(gallery.ensureFolder(nullptr, nullptr));
  EXPECT_EQ(gallery.categories(), QStringList());
  QString error;
  ASSERT_TRUE(gallery.saveCategories({"Ikony", "Tła", "Ikony"}, &error));
  EXPECT_EQ(program.readFile("galerie/_img.lst"), "Ikony\r\nT\xb3" "a\r\nIkony\r\n");
  EXPECT_EQ(gallery.categories(), QStringList({"Ikony", "Tła", "Ikony"}));

  // A category added twice shares one file.
  EXPECT_FALSE(gallery.pictures("Ikony").has_value());
  ASSERT_TRUE(gallery.createCategory("Ikony", &error));
  EXPECT_EQ(program.readFile("galerie/Ikony.kat"), "");
  EXPECT_EQ(gallery.pictures("Ikony"), QStringList());
  // Each picture entry is written as one CRLF-ended line, blanks included. A second createCategory
  // on the same name truncates the shared file to empty.
  ASSERT_TRUE(gallery.savePictures("Ikony", {"/a/b.gif", "c d.png"}, &error));
  EXPECT_EQ(program.readFile("galerie/Ikony.kat"), "/a/b.gif\r\nc d.png\r\n");
  ASSERT_TRUE(gallery.createCategory("Ikony", &error));  // the second entry empties it
  EXPECT_EQ(gallery.pictures("Ikony"), QStringList());
}

// Removing deletes only A.kat. Removing it again still succeeds, since a file that is already gone
// counts as done.
TEST_F(GalleryTest, RemovingACategoryDeletesExactlyItsFile) {
  ASSERT_TRUE(gallery.ensureFolder(nullptr, nullptr));
  QString error;
  ASSERT_TRUE(gallery.createCategory("A", &error));
  ASSERT_TRUE(gallery.createCategory("B", &error));
  ASSERT_TRUE(gallery.removeCategory("A", &error));
  EXPECT_FALSE(QFile::exists(program.file("galerie/A.kat")));
  EXPECT_TRUE(QFile::exists(program.file("galerie/B.kat")));
  EXPECT_TRUE(gallery.removeCategory("A", &error));  // already gone: no error
}

// A file outside the gallery is planted first. Names with "/", "\" or ".." are refused by every
// operation: isUsableName, create with error text, remove, and pictures. The planted file is still
// unchanged at the end.
TEST_F(GalleryTest, NamesWithFolderSeparatorsNeverReachOutsideTheFolder) {
  ASSERT_TRUE(gallery.ensureFolder(nullptr, nullptr));
  program.writeFile("dane/x.kat", "keep\r\n");
  for (const char* name : {"../dane/x", "..\\dane\\x", "a/b", ".."}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(ImageGallery::isUsableName(name));
    QString error;
    EXPECT_FALSE(gallery.createCategory(name, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(gallery.removeCategory(name, &error));
    EXPECT_FALSE(gallery.pictures(name).has_value());
  }
  EXPECT_EQ(program.readFile("dane/x.kat"), "keep\r\n");
  EXPECT_TRUE(ImageGallery::isUsableName(""));  // an empty answer is a name like any other
  EXPECT_TRUE(ImageGallery::isUsableName("Linie i tła"));
}

// Absolute entries are returned unchanged. Relative ones are joined to the program folder path,
// which ends with a slash. An empty entry stays empty.
TEST_F(GalleryTest, RelativeEntriesLieInTheProgramFolder) {
  EXPECT_EQ(ImageGallery::picturePath("/x/y.gif"), "/x/y.gif");
  EXPECT_EQ(ImageGallery::picturePath("galerie/obrazki/kula.png"),
            program.path() + "galerie/obrazki/kula.png");
  EXPECT_EQ(ImageGallery::picturePath(""), "");
}

// Checks the shipped gallery data itself: three categories, each with a non-empty list, and every
// entry resolving to an existing file.
TEST(ShippedGallery, EveryListedPictureExists) {
  TempProgramDir program(TempProgramDir::Empty);
  ASSERT_TRUE(programdir::copyMissing(testpaths::data("/galerie"), program.file("galerie")));
  ImageGallery gallery(program.file("galerie/"));
  const QStringList categories = gallery.categories();
  EXPECT_EQ(categories, QStringList({"Ikony", "Linie", "Tła"}));
  for (const QString& category : categories) {
    const std::optional<QStringList> pictures = gallery.pictures(category);
    ASSERT_TRUE(pictures.has_value()) << category.toStdString();
    EXPECT_FALSE(pictures->isEmpty());
    for (const QString& entry : *pictures)
      EXPECT_TRUE(QFileInfo(ImageGallery::picturePath(entry)).isFile()) << entry.toStdString();
  }
}

// ---------------------------------------------------------------------------------------------
// Link

TEST(LinkText, EachAttributeIsFollowedByABlank) {
  // Each ticked attribute is written as a blank, then name="value", then a blank, so ticked
  // neighbours are two blanks apart. With nothing ticked the tag is a bare "<A>".
  struct Case {
    const char* name;
    LinkSettings settings;
    QString expected;
  };
  LinkSettings nothing;
  nothing.content = "tekst";
  LinkSettings address = nothing;
  address.addressOn = true;  // the design text unchanged
  LinkSettings all = nothing;
  all.addressOn = all.nameOn = all.targetOn = true;
  all.address = "a.html";
  all.name = "n";
  all.target = "_blank";
  // With panels on: "<A ", then the script, then a blank, then the style, then ">". The content's
  // bare "\n" is passed through unchanged.
  LinkSettings panels;
  panels.scriptOn = true;
  panels.script = "\r\nonClick=\"x()\"\r\n";
  panels.styleOn = true;
  panels.style = "style=\" \"\r\n";
  panels.content = "a\nb";
  const Case cases[] = {
      {"nothing checked", nothing, "<A>tekst</A>"},
      {"empty content", LinkSettings(), "<A></A>"},
      {"design address", address, "<A href=\"http://www.???\" >tekst</A>"},
      {"all three", all, "<A href=\"a.html\"  name=\"n\"  target=\"_blank\" >tekst</A>"},
      {"script and style", panels, "<A \r\nonClick=\"x()\"\r\n style=\" \"\r\n>a\nb</A>"},
  };
  for (const Case& c : cases) EXPECT_EQ(buildLink(c.settings), c.expected) << c.name;
}

// ---------------------------------------------------------------------------------------------
// Applet

TEST(AppletText, AttributesInOrderThenParameterElementsAndTheClosingTag) {
  // Applet values are unquoted, and each is followed by one blank. The order is code, codebase,
  // alt, align, height, width, hspace, vspace, name. code is always written, and name is ticked by
  // default, so the design text has "code= name= ".
  struct Case {
    const char* name;
    AppletSettings settings;
    QString expected;
  };
  AppletSettings code;
  code.code = "Zegar.class";
  code.nameOn = false;
  AppletSettings size = code;
  size.heightOn = size.widthOn = true;
  size.height = "100";
  size.width = "200";
  AppletSettings all;
  all.code = "A.class";
  all.codebaseOn = all.altOn = all.alignOn = all.heightOn = all.widthOn = true;
  all.hspaceOn = all.vspaceOn = true;
  all.codebase = "klasy/";
  all.alt = "zegar";
  all.align = "middle";
  all.height = "1";
  all.width = "2";
  all.hspace = "3";
  all.vspace = "4";
  all.name = "A";
  // Parameter rows are written only when parametersOn is set and rows exist. Each row is its own
  // PARAM line ended by CRLF, and an empty name or value is still written.
  AppletSettings withParameters = code;
  withParameters.parametersOn = true;
  withParameters.parameters = {{"kolor", "red"}, {"", ""}};
  AppletSettings parametersOff = withParameters;
  parametersOff.parametersOn = false;
  AppletSettings noRows = code;
  noRows.parametersOn = true;
  // A ticked align with an empty entry is left out entirely, as the last case shows.
  AppletSettings alignTickedNoEntry = code;
  alignTickedNoEntry.alignOn = true;
  const Case cases[] = {
      {"design values", AppletSettings(), "<APPLET code= name= ></APPLET>"},
      {"only code", code, "<APPLET code=Zegar.class ></APPLET>"},
      {"height then width", size, "<APPLET code=Zegar.class height=100 width=200 ></APPLET>"},
      {"all nine", all,
       "<APPLET code=A.class codebase=klasy/ alt=zegar align=middle height=1 width=2 hspace=3 "
       "vspace=4 name=A ></APPLET>"},
      {"parameters", withParameters,
       "<APPLET code=Zegar.class >\r\n<PARAM name=\"kolor\" value=\"red\">\r\n"
       "<PARAM name=\"\" value=\"\">\r\n</APPLET>"},
      {"parameters unticked", parametersOff, "<APPLET code=Zegar.class ></APPLET>"},
      {"parameters ticked, no rows", noRows, "<APPLET code=Zegar.class ></APPLET>"},
      {"align without an entry", alignTickedNoEntry, "<APPLET code=Zegar.class ></APPLET>"},
  };
  for (const Case& c : cases) EXPECT_EQ(buildApplet(c.settings), c.expected) << c.name;
}

// The code is the text after the last "/" or "\". The cases show the name dropping only the
// ".class" ending: "Makefile" and ".ukryty" stay whole, and the inner dots of "Bez.kropki..."
// stay.
TEST(AppletText, ClassFileGivesCodeAndName) {
  struct Case {
    QString path, code, name;
  };
  const Case cases[] = {
      {"/home/ja/aplety/Zegar.class", "Zegar.class", "Zegar"},
      {"c:\\aplety\\Zegar.class", "Zegar.class", "Zegar"},
      {"Bez.kropki.w.nazwie.class", "Bez.kropki.w.nazwie.class", "Bez.kropki.w.nazwie"},
      {"/a/Makefile", "Makefile", "Makefile"},
      {"/a/.ukryty", ".ukryty", ".ukryty"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(appletCodeFromPath(c.path), c.code) << c.path.toStdString();
    EXPECT_EQ(appletNameFromCode(c.code), c.name) << c.path.toStdString();
  }
}

// ---------------------------------------------------------------------------------------------
// Object

TEST(ObjectText, EmbedFromAnyPageObjectOnlyFromItsOwn) {
  // With objectPage false the tag is EMBED. Music adds autostart, hidden and loop as "true" or
  // "false" strings. src, name and align are quoted, while height, width and border are not. A
  // ticked border of 0 is still written, and script and style never reach EMBED.
  struct Case {
    const char* name;
    ObjectSettings settings;
    QString expected;
  };
  ObjectSettings music;
  music.music = true;
  ObjectSettings musicOn = music;
  musicOn.autostart = musicOn.loop = true;
  ObjectSettings embedAll;
  embedAll.embedSrc = "muzyka.mid";
  embedAll.embedNameOn = embedAll.embedHeightOn = embedAll.embedWidthOn = true;
  embedAll.embedBorderOn = embedAll.embedAlignOn = true;
  embedAll.embedName = "m";
  embedAll.embedHeight = 20;
  embedAll.embedWidth = 30;
  embedAll.embedBorder = 0;
  embedAll.embedAlign = "center";
  embedAll.scriptOn = embedAll.styleOn = true;  // never reach EMBED
  embedAll.script = "x\r\n";
  embedAll.style = "style=\"a\"\r\n";
  ObjectSettings height;
  height.objectPage = true;
  height.heightOn = true;
  height.height = "100";
  // OBJECT writes each ticked attribute followed by a blank, then " >". standby, codebase, type
  // and codetype are quoted; the others are bare. With nothing ticked this gives "<OBJECT  >".
  ObjectSettings objectAll;
  objectAll.objectPage = true;
  objectAll.alignOn = objectAll.heightOn = objectAll.widthOn = objectAll.borderOn = true;
  objectAll.standbyOn = objectAll.vspaceOn = objectAll.hspaceOn = objectAll.codebaseOn = true;
  objectAll.typeOn = objectAll.codetypeOn = objectAll.classidOn = objectAll.dataOn = true;
  objectAll.nameOn = true;
  objectAll.align = "LEFT";
  objectAll.height = "1";
  objectAll.width = "2";
  objectAll.border = "3";
  objectAll.standby = "Czekaj";
  objectAll.vspace = "4";
  objectAll.hspace = "5";
  objectAll.codebase = "/x/y.cab";
  objectAll.type = "video/avi";
  objectAll.codetype = "application/java";
  objectAll.classid = "clsid:1";
  objectAll.data = "film.avi";
  objectAll.name = "f";
  // Panels in OBJECT: the script text, then a bare line feed, then the style text, then " >".
  ObjectSettings panels;
  panels.objectPage = true;
  panels.scriptOn = panels.styleOn = true;
  panels.script = "\r\n\r\n";
  panels.style = "\r\n\r\nstyle=\" \"\r\n";
  const Case cases[] = {
      {"right after opening", ObjectSettings(), "<EMBED src=\"\">"},
      {"music, three unticked", music,
       "<EMBED src=\"\" autostart=\"false\" hidden=\"false\" loop=\"false\">"},
      {"music, two ticked", musicOn,
       "<EMBED src=\"\" autostart=\"true\" hidden=\"false\" loop=\"true\">"},
      {"embed, everything", embedAll,
       "<EMBED src=\"muzyka.mid\" name=\"m\" height=20 width=30 border=0 align=\"center\">"},
      {"object, only height", height, "<OBJECT height=100  >"},
      {"object, nothing", [] {
         ObjectSettings s;
         s.objectPage = true;
         return s;
       }(), "<OBJECT  >"},
      {"object, every attribute", objectAll,
       "<OBJECT align=LEFT height=1 width=2 border=3 standby=\"Czekaj\" vspace=4 hspace=5 "
       "codebase=\"/x/y.cab\" type=\"video/avi\" codetype=\"application/java\" classid=clsid:1 "
       "data=film.avi name=f  >"},
      {"object, script then a line feed, then style", panels,
       "<OBJECT \r\n\r\n\n\r\n\r\nstyle=\" \"\r\n >"},
  };
  for (const Case& c : cases) EXPECT_EQ(buildObject(c.settings), c.expected) << c.name;
}

// ---------------------------------------------------------------------------------------------
// Bookmarks

// A small Firefox database: two bookmarks of addresses, a folder, a query, a separator.
bool makePlaces(const QString& file) {
  const QString connection = QUuid::createUuid().toString();
  bool ok = true;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
    db.setDatabaseName(file);
    if (!db.open()) return false;
    QSqlQuery q(db);
    // Rows: a folder (id 1), two address bookmarks under it at positions 1 and 0, one of them
    // untitled, a bookmark of a "place:" query, and a separator. Only the two address bookmarks
    // are expected out.
    for (const char* sql : {
             "CREATE TABLE moz_places (id INTEGER PRIMARY KEY, url TEXT, title TEXT)",
             "CREATE TABLE moz_bookmarks (id INTEGER PRIMARY KEY, type INTEGER, fk INTEGER, "
             "parent INTEGER, position INTEGER, title TEXT)",
             "INSERT INTO moz_places VALUES (1, 'https://example.org/b', 'B')",
             "INSERT INTO moz_places VALUES (2, 'http://example.org/a', 'A')",
             "INSERT INTO moz_places VALUES (3, 'place:sort=8', NULL)",
             "INSERT INTO moz_bookmarks VALUES (1, 2, NULL, 0, 0, 'menu')",
             "INSERT INTO moz_bookmarks VALUES (10, 1, 1, 1, 1, 'Druga')",
             "INSERT INTO moz_bookmarks VALUES (11, 1, 2, 1, 0, NULL)",
             "INSERT INTO moz_bookmarks VALUES (12, 1, 3, 1, 2, 'Ostatnio dodane')",
             "INSERT INTO moz_bookmarks VALUES (13, 3, NULL, 1, 3, NULL)",
         })
      ok = q.exec(sql) && ok;
    db.close();
  }
  QSqlDatabase::removeDatabase(connection);
  return ok;
}

// Ordered by position, so the untitled bookmark at 0 comes first, and it takes its address as its
// title.
const QList<Bookmark> kFirefox = {{"http://example.org/a", "http://example.org/a"},
                                  {"Druga", "https://example.org/b"}};
// Expected from the fixture file: bar, other and synced folders in order. The untitled entry again
// takes its address as its title, and "&" is kept as it is.
const QList<Bookmark> kChromium = {{"Strona główna", "http://example.org/"},
                                   {"http://example.org/bez-tytulu", "http://example.org/bez-tytulu"},
                                   {"Inne & więcej", "https://example.com/inne"}};

TEST(Bookmarks, FirefoxDatabaseGivesTheAddressesInFolderOrder) {
  QTemporaryDir dir;
  const QString places = dir.filePath("places.sqlite");
  ASSERT_TRUE(makePlaces(places));
  EXPECT_EQ(readFirefoxBookmarks(places), kFirefox);
}

TEST(Bookmarks, ADatabaseHeldLockedByTheBrowserIsStillReadAndNeverChanged) {
  QTemporaryDir dir;
  const QString places = dir.filePath("places.sqlite");
  ASSERT_TRUE(makePlaces(places));
  const QByteArray before = [&] {
    QFile f(places);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  {
    // A second connection holds an exclusive transaction with an uncommitted row while the reader
    // runs. The reader must still return the committed bookmarks, and the file must be
    // byte-for-byte the same after the rollback.
    QSqlDatabase browser = QSqlDatabase::addDatabase("QSQLITE", "browser");
    browser.setDatabaseName(places);
    ASSERT_TRUE(browser.open());
    QSqlQuery q(browser);
    ASSERT_TRUE(q.exec("BEGIN EXCLUSIVE"));
    ASSERT_TRUE(q.exec("INSERT INTO moz_places VALUES (9, 'http://nowy/', 'N')"));
    EXPECT_EQ(readFirefoxBookmarks(places), kFirefox);
    q.exec("ROLLBACK");
    browser.close();
  }
  QSqlDatabase::removeDatabase("browser");
  QFile f(places);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before);
}

// A missing file, a junk file, a folder, and a home folder with no browser profiles all give an
// empty list and no error.
TEST(Bookmarks, MissingOrDamagedFilesGiveNothing) {
  QTemporaryDir dir;
  EXPECT_TRUE(readFirefoxBookmarks(dir.filePath("brak.sqlite")).isEmpty());
  EXPECT_TRUE(readChromiumBookmarks(dir.filePath("Bookmarks")).isEmpty());
  QFile junk(dir.filePath("junk"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("to nie jest baza danych ani JSON {");
  junk.close();
  EXPECT_TRUE(readFirefoxBookmarks(junk.fileName()).isEmpty());
  EXPECT_TRUE(readChromiumBookmarks(junk.fileName()).isEmpty());
  EXPECT_TRUE(readFirefoxBookmarks(dir.path()).isEmpty());  // a folder
  EXPECT_TRUE(BrowserBookmarks(dir.path()).bookmarks().isEmpty());
}

TEST(Bookmarks, ChromiumFileGivesBarOtherAndSyncedFoldersWalkedInOrder) {
  EXPECT_EQ(readChromiumBookmarks(testpaths::fixtures("/experts/bookmarks/Bookmarks")), kChromium);
}

TEST(Bookmarks, ProfilesBelowTheHomeFolderAreFoundFirefoxFirst) {
  QTemporaryDir home;
  QDir(home.path()).mkpath(".mozilla/firefox/stary.default");
  QDir(home.path()).mkpath(".mozilla/firefox/abc.default-release");
  QDir(home.path()).mkpath(".config/chromium/Default");
  // Profile1 is marked Default=1, and the install section names abc.default-release as its
  // profile. The install's profile is used only once it has a places.sqlite; until then the
  // Default=1 profile is read.
  QFile ini(home.filePath(".mozilla/firefox/profiles.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[Profile1]\nName=stary\nIsRelative=1\nPath=stary.default\nDefault=1\n\n"
            "[Profile0]\nName=nowy\nIsRelative=1\nPath=abc.default-release\n\n"
            "[Install4F96D1932A9F858E]\nDefault=abc.default-release\nLocked=1\n");
  ini.close();
  // The installation's profile has no database yet: the default one is read.
  ASSERT_TRUE(makePlaces(home.filePath(".mozilla/firefox/stary.default/places.sqlite")));
  EXPECT_EQ(findFirefoxPlaces(home.path()),
            home.filePath(".mozilla/firefox/stary.default/places.sqlite"));
  ASSERT_TRUE(makePlaces(home.filePath(".mozilla/firefox/abc.default-release/places.sqlite")));
  EXPECT_EQ(findFirefoxPlaces(home.path()),
            home.filePath(".mozilla/firefox/abc.default-release/places.sqlite"));
  ASSERT_TRUE(QFile::copy(testpaths::fixtures("/experts/bookmarks/Bookmarks"),
                          home.filePath(".config/chromium/Default/Bookmarks")));
  EXPECT_EQ(findChromiumBookmarks(home.path()),
            QStringList{home.filePath(".config/chromium/Default/Bookmarks")});
  // The combined source lists the profile database's bookmarks first, then those from the Chromium
  // file.
  EXPECT_EQ(BrowserBookmarks(home.path()).bookmarks(), kFirefox + kChromium);
}

}  // namespace
