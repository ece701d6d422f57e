/*
 * Tests the programdir lookup of files under the program folder: a path asked in any case and with
 * either slash resolves to the names on disk, an exact spelling beats other casings, and a missing
 * tail is joined as asked. It also checks that setPath and initialize leave the stored path ending
 * in one slash and that VORNA_HOME sets it. It checks that copyMissing fills a target from a
 * source without replacing what is already there. Tests that change the global path save it first
 * and restore it afterwards, since later tests in the process read programdir::path().
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/program_dir.h"
#include "tests/support/temp_program_dir.h"

namespace {

TEST(ProgramDir, FindsDataFilesWithoutRegardToCase) {
  // The Empty temporary folder becomes the program folder, as the next check expects, so every
  // lookup below resolves against it.
  TempProgramDir dir(TempProgramDir::Empty);
  dir.writeFile("dane/img.par", "x");
  dir.writeFile("Skrypty/Java/Zegar.txt", "y");
  EXPECT_EQ(programdir::path(), dir.path());

  // Each asked path, in any case and with backslashes, must come back as the spelling on disk
  // joined to the program folder. Trailing separators are kept, so "skrypty\\java\\" gives
  // "Skrypty/Java/".
  const struct {
    const char* asked;
    const char* found;
  } cases[] = {
      {"dane/img.par", "dane/img.par"},
      {"dane/IMG.par", "dane/img.par"},
      {"DANE/Img.PAR", "dane/img.par"},
      {"dane\\IMG.PAR", "dane/img.par"},
      {"skrypty/java/zegar.TXT", "Skrypty/Java/Zegar.txt"},
      {"skrypty/", "Skrypty/"},
      {"skrypty\\java\\", "Skrypty/Java/"},
      // Missing files give the plain join, with what exists matched on the way.
      {"dane/nowy.ini", "dane/nowy.ini"},
      {"SKRYPTY/Nowy/Plik.txt", "Skrypty/Nowy/Plik.txt"},
      {"tmp/a.htm", "tmp/a.htm"},
  };
  // The asked path goes into the failure message so a failing row names itself.
  for (const auto& c : cases) EXPECT_EQ(programdir::file(c.asked), dir.path() + c.found) << c.asked;
  EXPECT_TRUE(programdir::exists("DANE/IMG.PAR"));
  EXPECT_FALSE(programdir::exists("dane/brak.par"));
}

// With both dane/Img.par and dane/img.par on disk, each exact spelling returns itself rather than
// the other case-insensitive match.
TEST(ProgramDir, ExactNameWinsOverOtherCase) {
  TempProgramDir dir(TempProgramDir::Empty);
  dir.writeFile("dane/Img.par", "upper");
  dir.writeFile("dane/img.par", "lower");
  EXPECT_EQ(programdir::file("dane/img.par"), dir.path() + "dane/img.par");
  EXPECT_EQ(programdir::file("dane/Img.par"), dir.path() + "dane/Img.par");
}

TEST(ProgramDir, FindCaseInsensitiveBelowAnyFolder) {
  QTemporaryDir base;
  QDir(base.path()).mkpath("A/b");
  // The lookup works from any base folder, not only the program folder. A base with or without a
  // trailing slash gives a single slash, and the missing c.txt is joined as written.
  EXPECT_EQ(programdir::findCaseInsensitive(base.path(), "a/B"), base.path() + "/A/b");
  EXPECT_EQ(programdir::findCaseInsensitive(base.path() + '/', "a\\B\\c.txt"),
            base.path() + "/A/b/c.txt");
}

TEST(ProgramDir, SetPathEndsWithSlash) {
  QTemporaryDir base;
  const QString previous = programdir::path();
  // The slash is added when missing and not doubled when present; restoring previous keeps later
  // tests on the original folder.
  programdir::setPath(base.path());
  EXPECT_EQ(programdir::path(), base.path() + '/');
  programdir::setPath(base.path() + '/');
  EXPECT_EQ(programdir::path(), base.path() + '/');
  programdir::setPath(previous);
}

TEST(ProgramDir, VornaHomeDecides) {
  QTemporaryDir home;
  const QString previous = programdir::path();
  // The old value is kept so the environment can be put back; an empty old value is treated as
  // unset and removed.
  const QByteArray oldHome = qgetenv("VORNA_HOME");
  qputenv("VORNA_HOME", home.path().toLocal8Bit());
  // initialize reads VORNA_HOME again, so the new setting takes effect only through this call.
  programdir::initialize();
  EXPECT_EQ(programdir::path(), home.path() + '/');
  if (oldHome.isEmpty()) qunsetenv("VORNA_HOME");
  else qputenv("VORNA_HOME", oldHome);
  programdir::setPath(previous);
}

TEST(ProgramDir, CopyMissingFillsWithoutOverwriting) {
  QTemporaryDir source;
  QTemporaryDir target;
  const auto put = [](const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  };
  const auto get = [](const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  };
  put(source.path() + "/dane/konfig.ini", "shipped");
  put(source.path() + "/dane/opisy/a.txt", "opis");
  put(source.path() + "/szablony/zwykly.htm", "html");
  put(source.path() + "/skrypty.ini", "index");
  put(source.path() + "/vorna", "program");
  // The file is made executable in the source, and the check below expects it to be left out of
  // the copy.
  QFile::setPermissions(source.path() + "/vorna",
                        QFile::permissions(source.path() + "/vorna") | QFile::ExeOwner);
  put(target.path() + "/dane/konfig.ini", "user's own");

  // Per the checks: dane/, which the target already has, is kept whole, while folders and files
  // the target lacks are copied.
  EXPECT_TRUE(programdir::copyMissing(source.path(), target.path()));
  EXPECT_EQ(get(target.path() + "/dane/konfig.ini"), "user's own");
  // The user's dane/ is kept whole: its missing files are not mixed in.
  EXPECT_EQ(get(target.path() + "/dane/opisy/a.txt"), "<missing>");
  EXPECT_EQ(get(target.path() + "/szablony/zwykly.htm"), "html");
  EXPECT_EQ(get(target.path() + "/skrypty.ini"), "index");
  EXPECT_FALSE(QFile::exists(target.path() + "/vorna"));
}

}  // namespace
