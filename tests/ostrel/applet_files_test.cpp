/*
 * Checks that copyAppletFiles copies an applet's listed files, and the values of its File-type
 * parameters, from aplety/<dir> into <target>/<dir>. It also checks the CopyOutcome it returns,
 * copyReport, and isContainedEntry. SetUp fills aplety/zegar with four files. load writes a
 * description, reads it, and loads it into a fresh AppletSession. target reads a copied file back.
 * Names are found whatever their case, entries or folders that lead out of their folder are
 * skipped with a reason, and the report says "OK!" only when nothing was skipped.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ostrel/applet_description.h"
#include "ostrel/applet_files.h"
#include "ostrel/applet_session.h"
#include "tests/ostrel/apl_text.h"
#include "tests/support/temp_program_dir.h"

using namespace ostrel;

namespace {

// Keeps only the entry names of the skipped files, in their order, so whole lists can be compared.
QStringList skippedEntries(const CopyOutcome& outcome) {
  QStringList entries;
  for (const SkippedFile& file : outcome.skipped) entries << file.entry;
  return entries;
}

class CopyFilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    m_program.writeFile("aplety/zegar/Zegar.class", "klasa");
    m_program.writeFile("aplety/zegar/Tarcza.GIF", "tarcza");
    m_program.writeFile("aplety/zegar/tlo.png", "tlo");
    m_program.writeFile("aplety/zegar/obrazki/cyfry.gif", "cyfry");
  }
  // The session is loaded straight from the description, so parameter values start at the
  // description's defaults.
  AppletSession load(const QString& text) {
    m_program.writeFile("aplety/zegar.apl", aplBytes(text));
    AppletSession s;
    s.load(readAppletDescription(m_program.file("aplety/zegar.apl")));
    return s;
  }
  // A file that cannot be opened reads as "<brak>", so a missing copy fails the comparison instead
  // of yielding empty bytes.
  QByteArray target(const QString& relative) const {
    QFile f(m_target.path() + '/' + relative);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
  }
  TempProgramDir m_program{TempProgramDir::Empty};
  QTemporaryDir m_target;
};

// Three listed files plus one File parameter make four copies. PARAM2 is Text, so its default
// "Zegar.class" is not copied a second time.
TEST_F(CopyFilesTest, CopiesFilesAndFileParametersIntoTheAppletFolder) {
  AppletSession s = load(
      "[APLET]\ndir=zegar\nfiles=3\nparams=2\n"
      "[FILES]\nfile1=Zegar.class\nfile2=tarcza.gif\nfile3=obrazki/cyfry.gif\n"
      "[PARAM1]\ntype=0\ndefault=tlo.png\nname=tlo\n"
      "[PARAM2]\ntype=2\ndefault=Zegar.class\nname=napis\n");
  // A stale Zegar.class is placed in the target first, to show that copying overwrites it.
  QDir().mkpath(m_target.path() + "/zegar");
  QFile old(m_target.path() + "/zegar/Zegar.class");
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("stara klasa");
  old.close();

  const CopyOutcome outcome = copyAppletFiles(s, m_program.file("aplety"), m_target.path());
  EXPECT_EQ(target("zegar/Zegar.class"), "klasa");  // replaced
  EXPECT_EQ(target("zegar/tarcza.gif"), "tarcza");  // found without regard to case
  EXPECT_EQ(target("zegar/obrazki/cyfry.gif"), "cyfry");
  EXPECT_EQ(target("zegar/tlo.png"), "tlo");
  EXPECT_EQ(outcome.copied.size(), 4);
  EXPECT_TRUE(outcome.skipped.isEmpty());
  EXPECT_EQ(copyReport(outcome), "OK!");
}

// Skipped entries come in order: the listed files first, then the File parameter. The tlo.png that
// can be copied is still copied.
TEST_F(CopyFilesTest, FailingCopiesAreSkippedAndTheRestGoesOn) {
  AppletSession s = load(
      "[APLET]\ndir=zegar\nfiles=3\nparams=1\n"
      "[FILES]\nfile1=Brak.class\nfile2=../../poza.txt\nfile3=tlo.png\n"
      "[PARAM1]\ntype=0\ndefault=nie_ma.gif\nname=tlo\n");
  const CopyOutcome outcome = copyAppletFiles(s, m_program.file("aplety"), m_target.path());
  EXPECT_EQ(target("zegar/tlo.png"), "tlo");
  EXPECT_EQ(skippedEntries(outcome), (QStringList{"Brak.class", "../../poza.txt", "nie_ma.gif"}));
  // The "../../poza.txt" entry must not produce any file outside the target folder.
  EXPECT_FALSE(QFile::exists(m_target.path() + "/../poza.txt"));

  // The report names every file that was not copied and why; it never says "OK!".
  const QString source = QDir::toNativeSeparators(m_program.file("aplety") + "/zegar/");
  EXPECT_EQ(copyReport(outcome),
            "Nie wszystkie pliki apletu zostały skopiowane do katalogu " +
                QDir::toNativeSeparators(m_target.path() + "/zegar") +
                ".\n"
                "Skopiowane: 1, nieskopiowane: 3.\n"
                "\nBrak.class – Nie mogę odczytać pliku " + source + "Brak.class: plik nie istnieje."
                "\n../../poza.txt – nazwa prowadzi poza katalog apletu, więc plik pominięto."
                "\nnie_ma.gif – Nie mogę odczytać pliku " + source + "nie_ma.gif: plik nie istnieje.");
}

// A plain file at target/zegar stops the applet folder from being created, so the one entry is
// skipped with a write reason.
TEST_F(CopyFilesTest, UnwritableTargetIsReportedWithItsReason) {
  AppletSession s = load("[APLET]\ndir=zegar\nfiles=1\n[FILES]\nfile1=Zegar.class\n");
  // A file where the applet's folder should be: nothing can be written below it.
  QFile blocker(m_target.path() + "/zegar");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const CopyOutcome outcome = copyAppletFiles(s, m_program.file("aplety"), m_target.path());
  EXPECT_TRUE(outcome.copied.isEmpty());
  ASSERT_EQ(outcome.skipped.size(), 1);
  EXPECT_EQ(outcome.skipped[0].entry, "Zegar.class");
  EXPECT_TRUE(outcome.skipped[0].reason.startsWith(
      "Nie mogę zapisać pliku " + QDir::toNativeSeparators(m_target.path() + "/zegar/Zegar.class")))
      << outcome.skipped[0].reason.toStdString();
  EXPECT_NE(copyReport(outcome), "OK!");
}

// A File parameter whose value is an absolute path outside the applet folder is copied into
// target/zegar under its own file name, spaces included.
TEST_F(CopyFilesTest, FileChosenElsewhereIsCopiedUnderItsName) {
  QTemporaryDir elsewhere;
  QFile chosen(elsewhere.path() + "/moje tlo.jpg");
  ASSERT_TRUE(chosen.open(QIODevice::WriteOnly));
  chosen.write("moje");
  chosen.close();
  AppletSession s = load("[APLET]\ndir=zegar\nfiles=0\nparams=1\n[PARAM1]\ntype=0\nname=tlo\n");
  s.setValue(0, chosen.fileName());
  copyAppletFiles(s, m_program.file("aplety"), m_target.path());
  EXPECT_EQ(target("zegar/moje tlo.jpg"), "moje");
}

// When dir leads out of aplety, each listed file is skipped with the same reason, even though
// plik.txt exists.
TEST_F(CopyFilesTest, FolderLeadingOutOfTheAppletsIsNotUsed) {
  m_program.writeFile("tajne/plik.txt", "tajne");
  AppletSession s = load("[APLET]\ndir=../tajne\nfiles=1\n[FILES]\nfile1=plik.txt\n");
  const CopyOutcome outcome = copyAppletFiles(s, m_program.file("aplety"), m_target.path());
  EXPECT_TRUE(outcome.copied.isEmpty());
  EXPECT_EQ(outcome.skipped, (QList<SkippedFile>{
                                 {"plik.txt", "katalog apletu „../tajne” prowadzi poza katalog "
                                              "aplety, więc plik pominięto."}}));
}

// Relative names with either separator are contained. "..", absolute paths, drive letters and the
// empty name are not.
TEST(ContainedEntry, RejectsPathsLeavingTheFolder) {
  const struct {
    const char* entry;
    bool contained;
  } cases[] = {{"a.class", true},      {"img/a.gif", true},   {"img\\a.gif", true},
               {"../a.gif", false},    {"img/../../a", false}, {"/etc/passwd", false},
               {"c:\\a.gif", false},   {"..\\a.gif", false},  {"", false}};
  for (const auto& c : cases)
    EXPECT_EQ(isContainedEntry(QString::fromUtf8(c.entry)), c.contained) << c.entry;
}

}  // namespace
