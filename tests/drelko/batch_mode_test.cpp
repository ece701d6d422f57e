/*
 * Tests drelko's batch mode. parseBatchArguments turns options into a ButtonDesign and a pattern
 * number, or into a Polish error. runBatch then writes the pictures and the _guziki.html page into
 * the folder, prints one line per written file on standard output and sends messages to standard
 * error. The exit code is 0 on success, 2 when the arguments or an input list cannot be used, and
 * 1 when the run itself fails. Fault scopes, a small mounted file system, a FIFO and /dev/full
 * drive the failure paths.
 */
#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QFileInfo>
#include <QProcess>

#include "drelko/batch_mode.h"
#include "tests/support/file_faults.h"

using namespace drelko;

TEST(BatchArguments, FontOptionsWithoutNumberSetEveryStateAndWithNumberOne) {
  // A font option without a number applies to all three states, while a suffix 1 to 3 targets one
  // state and overrides it. Values may follow as the next argument or after "=".
  const BatchRequest r = parseBatchArguments(
      {"--batch", "--napis", "Start", "--kolor", "#FF0000", "--kolor2=#0000FF", "--styl3", "bi",
       "--poziomo1", "lewo", "--pionowo", "dol", "--rozmiar", "12", "--font", "DejaVu Sans"});
  ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
  EXPECT_TRUE(r.batch);
  EXPECT_EQ(r.design.fonts[0].color, QColor(255, 0, 0));
  EXPECT_EQ(r.design.fonts[1].color, QColor(0, 0, 255));
  EXPECT_EQ(r.design.fonts[2].color, QColor(255, 0, 0));
  EXPECT_TRUE(r.design.fonts[2].bold && r.design.fonts[2].italic);
  EXPECT_FALSE(r.design.fonts[0].bold);
  EXPECT_EQ(r.design.fonts[0].hAlign, HAlign::Left);
  // Only state 1 was given --poziomo1, so state 2 keeps the default centre.
  EXPECT_EQ(r.design.fonts[1].hAlign, HAlign::Centre);
  for (const StateFont& f : r.design.fonts) {
    EXPECT_EQ(f.vAlign, VAlign::Bottom);
    // "--rozmiar 12" ends up as pixel size 16, a factor of 4/3.
    EXPECT_EQ(f.pixelSize, 16);
    EXPECT_EQ(f.family, QStringLiteral("DejaVu Sans"));
  }
}

TEST(BatchArguments, OutputOptions) {
  const BatchRequest r = parseBatchArguments(
      {"--batch", "--napis", "A", "--napis", "B", "--adres", "a.html", "--format", "gif",
       "--stany", "13", "--jakosc", "40", "--przeplot", "nie", "--przezroczysty", "#FFFFFF",
       "--html", "nie", "--wzor", "3", "--katalog", "/tmp"});
  ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
  EXPECT_EQ(r.design.texts, (QStringList{"A", "B"}));
  EXPECT_EQ(r.design.links, QStringList{"a.html"});
  EXPECT_EQ(r.design.format, ImageFormat::Gif);
  // "--stany 13" lists state digits: states 1 and 3 on, state 2 off.
  EXPECT_EQ(r.design.states, (std::array<bool, 3>{true, false, true}));
  EXPECT_EQ(r.design.jpegQuality, 40);
  EXPECT_FALSE(r.design.gifInterlaced);
  // Giving a transparent colour also switches transparency on.
  EXPECT_TRUE(r.design.gifTransparent);
  EXPECT_EQ(r.design.gifTransparentColor, QColor(Qt::white));
  EXPECT_FALSE(r.design.generateHtml);
  EXPECT_EQ(r.pattern, 3);
  EXPECT_EQ(r.design.folder, QStringLiteral("/tmp"));
}

TEST(BatchArguments, WrongOptionsGivePolishMessages) {
  struct Case {
    QStringList args;
    const char* mentions;
  };
  // Each case must fail with an error containing the given text. An unknown option is named, and
  // an option at the end of the list without its value is reported.
  const Case cases[] = {
      {{"--batch"}, "Nie podano napisów"},
      {{"--batch", "--napis", "A", "--wzor", "29"}, "--wzor"},
      {{"--batch", "--napis", "A", "--jakosc", "101"}, "--jakosc"},
      {{"--batch", "--napis", "A", "--format", "png"}, "--format"},
      {{"--batch", "--napis", "A", "--stany", "14"}, "--stany"},
      {{"--batch", "--napis", "A", "--kolor2", "zielonkawy"}, "--kolor2"},
      {{"--batch", "--napis", "A", "--tlo1", "a.png"}, "--tlo1, --tlo2 i --tlo3"},
      {{"--batch", "--napis", "A", "--cos", "1"}, "Nieznana opcja --cos"},
      {{"--batch", "--napis"}, "wymaga wartości"},
  };
  for (const Case& c : cases) {
    const BatchRequest r = parseBatchArguments(c.args);
    EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.mentions)))
        << c.args.join(' ').toStdString() << " -> " << r.error.toStdString();
  }
}

TEST(BatchArguments, ListFilesAreUtf8OrWindows1250) {
  QTemporaryDir dir;
  QFile utf8(dir.filePath("u.txt")), cp(dir.filePath("c.txt"));
  ASSERT_TRUE(utf8.open(QIODevice::WriteOnly) && cp.open(QIODevice::WriteOnly));
  // Each file's last line ends in a different way, to show that both LF and CR LF are accepted.
  utf8.write("Żółw\r\nStart\n");
  cp.write("\xAF\xF3\xB3w\r\nStart\r\n");  // "Żółw" in Windows-1250
  utf8.close();
  cp.close();
  // One file serves as both the text list and the link list, and both encodings give the same two
  // texts.
  for (const QString& file : {utf8.fileName(), cp.fileName()}) {
    const BatchRequest r = parseBatchArguments({"--batch", "--napisy", file, "--adresy", file});
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(r.design.texts, (QStringList{QStringLiteral("Żółw"), QStringLiteral("Start")}));
    EXPECT_EQ(r.design.links.size(), 2);
  }
  // A missing list file is reported by its name.
  EXPECT_TRUE(parseBatchArguments({"--batch", "--napisy", dir.filePath("brak.txt")})
                  .error.contains(QStringLiteral("brak.txt")));
}

namespace {

struct BatchRun {
  int code;
  QString out, err;
};

BatchRun run(const QStringList& args) {
  QString out, err;
  QTextStream o(&out), e(&err);
  // runBatch writes to the given streams rather than the process's own output, so the test reads
  // both back as strings.
  const int code = runBatch(args, testpaths::data(), o, e);
  return {code, out, err};
}

}  // namespace

TEST(BatchRun, PrintsOneLinePerFileWritten) {
  QTemporaryDir dir;
  const BatchRun r = run({"--batch", "--napis", "Start", "--napis", "Kontakt", "--format", "gif",
                          "--stany", "13", "--katalog", dir.path()});
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
  const QString d = QDir::toNativeSeparators(dir.path()) + "/";
  // With states 1 and 3, each text gives two lines in text order, and the page comes last. A path
  // is the folder with native separators, then "/", then the name.
  EXPECT_EQ(r.out, d + "Start-s1.GIF\n" + d + "Start-s3.GIF\n" + d + "Kontakt-s1.GIF\n" + d +
                       "Kontakt-s3.GIF\n" + d + "_guziki.html\n");
  // Without custom backgrounds the pictures are 80x30.
  EXPECT_EQ(QImage(dir.filePath("Start-s1.GIF")).size(), QSize(80, 30));
}

TEST(BatchRun, CustomBackgroundsGiveTheirSize) {
  QTemporaryDir dir;
  QImage big(120, 40, QImage::Format_RGB32);
  big.fill(Qt::darkBlue);
  ASSERT_TRUE(big.save(dir.filePath("t.png")));
  const BatchRun r = run({"--batch", "--napis", "Start", "--tlo1", dir.filePath("t.png"), "--tlo2",
                          dir.filePath("t.png"), "--tlo3", dir.filePath("t.png"), "--html", "nie",
                          "--katalog", dir.path()});
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
  // With all three backgrounds given, the picture takes their 120x40 size. BMP is the default
  // format, as the .BMP name shows.
  EXPECT_EQ(QImage(dir.filePath("Start-s2.BMP")).size(), QSize(120, 40));
}

TEST(BatchRun, FailuresExitNonZeroWithTheMessage) {
  QTemporaryDir dir;
  // A slash cannot appear in a file name, so "a/b" fails with code 1 and is quoted in the message.
  // The three pictures already written for Start are kept and listed.
  BatchRun r = run({"--batch", "--napis", "Start", "--napis", "a/b", "--katalog", dir.path()});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.err.contains(QStringLiteral("„a/b”")));
  EXPECT_EQ(r.out.count('\n'), 3);  // Start's three pictures stay
  // A folder that does not exist fails with code 1 and is named.
  r = run({"--batch", "--napis", "Start", "--katalog", dir.filePath("brak")});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.err.contains(QStringLiteral("brak")));
  // An unknown format is an argument error: code 2, and nothing is printed.
  r = run({"--batch", "--format", "tiff", "--napis", "A"});
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.out.isEmpty());
}

TEST(BatchRun, HelpIsPolishAndNamesEveryOption) {
  const BatchRun r = run({"--help"});
  EXPECT_EQ(r.code, 0);
  // "--help" alone selects batch mode; an empty argument list does not.
  EXPECT_TRUE(wantsBatch({"--help"}));
  EXPECT_FALSE(wantsBatch({}));
  for (const char* option :
       {"--napis", "--napisy", "--adres", "--adresy", "--wzor", "--tlo1", "--font", "--rozmiar",
        "--kolor", "--styl", "--poziomo", "--pionowo", "--format", "--stany", "--jakosc",
        "--przeplot", "--przezroczysty", "--katalog", "--html"})
    EXPECT_TRUE(r.out.contains(QString::fromLatin1(option))) << option;
  EXPECT_TRUE(r.out.contains(QStringLiteral("przycisków")));
}

// A full disk: the run exits non-zero, leaves no empty picture and keeps an existing page, both
// through the writer's seam (failing the pictures, or only the page) and on a real full file
// system where the test may mount one.
TEST(BatchRun, FullDiskExitsNonZeroAndKeepsTheOldPage) {
  const QByteArray oldPage = "<HTML>stara strona</HTML>\r\n";
  const auto prepare = [&](const QString& folder) {
    QFile page(folder + "/_guziki.html");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(oldPage);
  };
  const auto pageOf = [](const QString& folder) {
    QFile page(folder + "/_guziki.html");
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
  };
  for (const QString& onlyTo : {QString(), QStringLiteral("_guziki.html")}) {
    SCOPED_TRACE(onlyTo.toStdString());
    QTemporaryDir dir;
    prepare(dir.path());
    // Every write fails from its first byte. writeOnlyTo then limits the failure to one file name,
    // and an empty name means all files.
    textfile::Faults faults = diskFullAfter(0);
    faults.writeOnlyTo = onlyTo;
    BatchRun r;
    {
      FaultScope scope(faults);
      r = run({"--batch", "--napis", "Start", "--katalog", dir.path()});
    }
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.endsWith(": brak miejsca na dysku.\n")) << r.err.toStdString();
    EXPECT_EQ(pageOf(dir.path()), oldPage);
    // When every write fails, only the old page is left, with no empty pictures. When only the
    // page fails, the three pictures stay and the old page is unchanged.
    const QStringList expected =
        onlyTo.isEmpty() ? QStringList{"_guziki.html"}
                         : QStringList{"Start-s1.BMP", "Start-s2.BMP", "Start-s3.BMP", "_guziki.html"};
    EXPECT_EQ(allEntries(dir.path()), expected);
    // A non-zero size shows no file was left truncated or empty.
    for (const QString& name : expected) EXPECT_GT(QFileInfo(dir.filePath(name)).size(), 0);
  }

  SmallFileSystem fs(64);
  if (!fs.mounted()) GTEST_SKIP() << "no permission to mount a small file system";
  prepare(fs.path());
  // Fills the free space with .filler so that the first picture write runs out of room.
  fs.fill();
  const BatchRun r = run({"--batch", "--napis", "Start", "--katalog", fs.path()});
  EXPECT_EQ(r.code, 1);
  // The run stops at the first file it cannot write and names that file.
  EXPECT_EQ(r.err, "Nie mogę zapisać pliku " + fs.path() + "/Start-s1.BMP: brak miejsca na dysku.\n");
  EXPECT_EQ(pageOf(fs.path()), oldPage);
  EXPECT_EQ(allEntries(fs.path()), (QStringList{".filler", "_guziki.html"}));
}

// A text that Windows-1250 cannot hold could not be named by the page: refused before anything
// is written. Without the page such a text is a fine file name.
TEST(BatchRun, TextsOutsideTheCodePageAreRefusedBeforeWriting) {
  QTemporaryDir dir;
  // The text check runs before any file is written. The message gives the line number 2, the text
  // and the character Windows-1250 lacks, and the folder stays empty.
  BatchRun r = run({"--batch", "--napis", "Start", "--napis", "Жук", "--katalog", dir.path()});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, QString::fromUtf8(
                       "Napis w wierszu 2 („Жук”) zawiera znak „Ж”, którego nie ma w stronie "
                       "kodowej Windows-1250, więc strona _guziki.html nie mogłaby wskazać jego "
                       "obrazów. Zmień napis albo wyłącz generowanie kodu HTML. Nie zapisano "
                       "żadnego pliku.\n"));
  EXPECT_TRUE(allEntries(dir.path()).isEmpty());
  // With "--html nie" the same text is fine and becomes the picture's file name.
  r = run({"--batch", "--napis", "Жук", "--html", "nie", "--stany", "1", "--katalog", dir.path()});
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_EQ(allEntries(dir.path()), QStringList{QString::fromUtf8("Жук-s1.BMP")});
}

TEST(BatchRun, FoldersThatAreFilesAndPipesAreNamedForWhatTheyAre) {
  QTemporaryDir dir;
  QFile plain(dir.filePath("plik"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  BatchRun r = run({"--batch", "--napis", "A", "--katalog", dir.filePath("plik")});
  EXPECT_EQ(r.code, 1);
  // A folder path that is an ordinary file fails with code 1 and says what it is.
  EXPECT_EQ(r.err, dir.filePath("plik") + " to plik, nie katalog.\n");
  ASSERT_TRUE(makeFifo(dir.filePath("napisy")));
  // Guards against a read blocking on the pipe. fired() staying false shows that the FIFO was
  // refused without hanging the run.
  FifoWatchdog watchdog(dir.filePath("napisy"), 30);
  r = run({"--batch", "--napisy", dir.filePath("napisy"), "--katalog", dir.path()});
  // An input list that cannot be read counts as an argument error, code 2.
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.err, "Nie mogę odczytać pliku " + dir.filePath("napisy") +
                       ": to jest potok (FIFO), nie zwykły plik.\n");
  EXPECT_FALSE(watchdog.fired());
}

// The list of written files cannot be printed (standard output on a full disk): the program
// says so on standard error and exits non-zero.
TEST(BatchRun, OutputThatCannotBeWrittenFailsTheProgram) {
  if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  QTemporaryDir dir;
  QProcess p;
  // Every write to /dev/full fails for lack of space, so printing the list of files fails.
  p.setStandardOutputFile("/dev/full");
  // The built program runs as a child process so that its real standard output, not a string
  // stream, is the output that fails.
  p.start(testpaths::build("/drelko"),
          {"--batch", "--napis", "Start", "--stany", "1", "--katalog", dir.path()});
  ASSERT_TRUE(p.waitForFinished(60000));
  // Every file was written, yet failing to print the list still gives exit code 1.
  EXPECT_EQ(p.exitCode(), 1);
  // Qt may put warnings of its own before the message.
  const QString err = QString::fromUtf8(p.readAllStandardError());
  EXPECT_TRUE(err.endsWith("\nNie mogę wypisać wyniku na standardowe wyjście: brak miejsca na "
                           "dysku.\n") ||
              err == "Nie mogę wypisać wyniku na standardowe wyjście: brak miejsca na dysku.\n")
      << err.toStdString();
}
