/*
 * Runs the built command-line program as a separate process against files in a fresh temporary
 * folder, and checks its exit codes, standard output, error text and the files it leaves behind.
 * The helper cli starts the program with the given arguments, can send standard output to a file
 * or run it in another folder, and collects the result into a CliRun; cliIn is the same call given
 * only a folder. Each test of the Cli fixture gets its own QTemporaryDir, and file() names paths
 * inside it, so tests share no files. The commands exercised are code-page conversion, rtf2html,
 * strip-tags, stats and grep.
 */
#include <gtest/gtest.h>
#include "tests/support/test_files.h"
#include "tests/support/test_paths.h"

#include <QProcess>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include "common/cp1250.h"
#include "project/rtf_import.h"

namespace {

// Result of one run. exitCode stays -1 when the program did not finish normally, so a hang or
// crash fails any expectation of 0, 1 or 2.
struct CliRun {
  int exitCode = -1;
  QByteArray out, err;
};

// Starts the program from the build folder and waits up to 120000 ms, two minutes. With stdoutFile
// set, the output goes to that file and run.out stays empty. With workingFolder set, relative
// paths in the arguments resolve against that folder. Out and err are read only after the process
// has finished, so both are complete.
CliRun cli(const QStringList& arguments, const QString& stdoutFile = {},
           const QString& workingFolder = {}) {
  QProcess process;
  process.setProgram(testpaths::build("/vorna-cli"));
  process.setArguments(arguments);
  if (!stdoutFile.isEmpty()) process.setStandardOutputFile(stdoutFile);
  if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
  process.start();
  CliRun run;
  // A timeout or a crash returns the default CliRun, with exitCode -1 and empty output.
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.exitCode = process.exitCode();
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

// Fixture whose temporary folder is created for each test and removed with it.
class Cli : public ::testing::Test {
protected:
  QString file(const QString& name) { return dir.filePath(name); }
  QTemporaryDir dir;
};

// Help exits with 0 and names every command. Each wrong call must exit with 2, write its message
// to standard error and write nothing to standard output.
TEST_F(Cli, HelpIsPolishAndWrongCallsExitWithTwo) {
  const CliRun help = cli({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(QString::fromUtf8(help.out).startsWith(u8("Użycie: vorna-cli POLECENIE")));
  for (const QString& name : {"iso", "cp1250", "rtf2html", "strip-tags", "stats"})
    EXPECT_TRUE(help.out.contains(name.toUtf8())) << name.toStdString();

  const struct {
    QStringList args;
    const char* says;
  } cases[] = {{{}, "nie podano polecenia."},
               {{"zrób"}, "nieznane polecenie \"zrób\"."},
               {{"iso"}, "nie podano plików do zamiany."},
               {{"rtf2html"}, "rtf2html wymaga"},
               {{"strip-tags", "a", "b"}, "strip-tags wymaga jednego pliku."},
               {{"stats"}, "stats wymaga jednego pliku projektu."}};
  // Each case checks only that its message appears in the error text, not the whole text.
  for (const auto& c : cases) {
    const CliRun r = cli(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.says;
    EXPECT_TRUE(QString::fromUtf8(r.err).contains(u8(c.says))) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
  }
}

// One call rewrites both files in place. Then cp1250 on a.htm alone restores its original bytes,
// so on these bytes the two conversions undo each other.
TEST_F(Cli, ConvertsFilesInPlaceBothWays) {
  const QByteArray windows = "<P>\xA5\x8C\x8F\xB9\x9C\x9F \xB3\r\n";
  const QByteArray iso = "<P>\xA1\xA6\xAC\xB1\xB6\xBC \xB3\r\n";
  writeFile(file("a.htm"), windows);
  writeFile(file("b.htm"), windows);
  const CliRun toIso = cli({"iso", file("a.htm"), file("b.htm")});
  EXPECT_EQ(toIso.exitCode, 0) << toIso.err.toStdString();
  EXPECT_EQ(readFile(file("a.htm")), iso);
  EXPECT_EQ(readFile(file("b.htm")), iso);
  EXPECT_EQ(cli({"cp1250", file("a.htm")}).exitCode, 0);
  EXPECT_EQ(readFile(file("a.htm")), windows);
}

// Pages between the three code pages: utf8 takes a page from the code page it declares (else
// Windows-1250), iso and cp1250 take a UTF-8 page whole; declarations follow, line ends stay.
TEST_F(Cli, ConvertsPagesToAndFromUtf8) {
  const QByteArray utf8Letters = u8("ĄŚŹąśź ł").toUtf8();
  const QByteArray windowsLetters = "\xA5\x8C\x8F\xB9\x9C\x9F \xB3";
  const QByteArray isoLetters = "\xA1\xA6\xAC\xB1\xB6\xBC \xB3";
  const QByteArray isoMeta = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-2\">";
  const struct {
    const char* name;
    const char* command;
    QByteArray before;
    QByteArray after;
    const char* err;
  } cases[] = {
      {"Windows-1250 without declaration to UTF-8", "utf8", "<p>" + windowsLetters + "\n",
       "<p>" + utf8Letters + "\n", ""},
      {"declared ISO-8859-2 to UTF-8", "utf8", isoMeta + "\r\n<p>" + isoLetters + "\r\n",
       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n<p>" +
           utf8Letters + "\r\n", ""},
      {"declared Windows-1250 to UTF-8", "utf8", "<meta charset=\"Windows-1250\"><p>" + windowsLetters,
       "<meta charset=\"utf-8\"><p>" + utf8Letters, ""},
      {"UTF-8 stays as it is", "utf8", "\xEF\xBB\xBF<p>" + utf8Letters, "\xEF\xBB\xBF<p>" + utf8Letters, ""},
      {"UTF-8 to Windows-1250", "cp1250", "<meta charset=utf-8>\n<p>" + utf8Letters + "\n",
       "<meta charset=windows-1250>\n<p>" + windowsLetters + "\n", ""},
      {"UTF-8 with BOM to ISO-8859-2", "iso", "\xEF\xBB\xBF<p>" + utf8Letters, "<p>" + isoLetters, ""},
      {"UTF-8 with a character ISO-8859-2 lacks", "iso", u8("<p>€ ą").toUtf8(), "<p>&#8364; \xB1",
       "znaków spoza ISO-8859-2 jest 1, zapisałem je jako kody HTML (na przykład &#8364;).\n"},
      {"Windows-1250 to ISO-8859-2 as before", "iso", "<p>" + windowsLetters + "\r\n",
       "<p>" + isoLetters + "\r\n", ""},
  };
  for (const auto& c : cases) {
    // Names the case in any failure inside this iteration.
    SCOPED_TRACE(c.name);
    writeFile(file("p.html"), c.before);
    const CliRun r = cli({c.command, file("p.html")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(readFile(file("p.html")), c.after);
    // A non-empty expected message is prefixed with the program name and the file path; an empty
    // one means standard error must stay empty. *c.err is the first character, so it is zero
    // exactly for "".
    EXPECT_EQ(QString::fromUtf8(r.err),
              *c.err ? u8("vorna-cli: %1: ").arg(file("p.html")) + u8(c.err) : QString());
  }
  // There and back again gives the same bytes.
  const QByteArray page = "<meta charset=windows-1250>\r\n<p>" + windowsLetters + "\r\n";
  writeFile(file("r.html"), page);
  EXPECT_EQ(cli({"utf8", file("r.html")}).exitCode, 0);
  EXPECT_EQ(cli({"cp1250", file("r.html")}).exitCode, 0);
  EXPECT_EQ(readFile(file("r.html")), page);
  // A call with no file is a wrong call and exits with 2; a missing file is a failure and exits
  // with 1.
  EXPECT_EQ(cli({"utf8"}).exitCode, 2);
  EXPECT_EQ(cli({"utf8", file("brak.html")}).exitCode, 1);
}

// Files are handled in the order given. a.htm is converted before the missing file stops the run,
// so a.htm holds the converted byte, c.htm keeps its original one, and the exit code is 1.
TEST_F(Cli, StopsAtTheFirstFileThatFails) {
  writeFile(file("a.htm"), "\xB9");
  writeFile(file("c.htm"), "\xB9");
  const CliRun r = cli({"iso", file("a.htm"), file("brak.htm"), file("c.htm")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(QString::fromUtf8(r.err),
            u8("vorna-cli: Nie mogę odczytać pliku %1: plik nie istnieje.\n").arg(file("brak.htm")));
  EXPECT_EQ(readFile(file("a.htm")), "\xB1");
  EXPECT_EQ(readFile(file("c.htm")), "\xB9");
}

TEST_F(Cli, RtfToHtmlGivesTheImportedDocument) {
  const QString rtf = testpaths::fixtures("/project/rtf/libreoffice.rtf");
  // The expected HTML comes from the same import function, called in-process, so the command must
  // add nothing to it and drop nothing from it.
  const QByteArray expected = rtf::importDocument(rtf, readFile(rtf));
  const CliRun toStdout = cli({"rtf2html", rtf});
  EXPECT_EQ(toStdout.exitCode, 0);
  EXPECT_EQ(toStdout.out, expected);
  EXPECT_TRUE(toStdout.out.contains(cp1250::encode(u8("Zażółć gęślą jaźń"))));

  // With a second argument the HTML goes to that file and standard output stays empty.
  const CliRun toFile = cli({"rtf2html", rtf, file("wynik.html")});
  EXPECT_EQ(toFile.exitCode, 0);
  EXPECT_TRUE(toFile.out.isEmpty());
  EXPECT_EQ(readFile(file("wynik.html")), expected);

  // A file that is not RTF still becomes HTML. As the expected string shows, each line becomes its
  // text followed by <BR>, with CRLF line ends.
  writeFile(file("tekst.txt"), "a\nb");
  EXPECT_EQ(cli({"rtf2html", file("tekst.txt")}).out,
            "<HTML><BODY>\r\na<BR>\r\nb<BR>\r\n</BODY></HTML>\r\n");

  const CliRun missing = cli({"rtf2html", file("brak.rtf")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.out.isEmpty());
  // The output's folder does not exist, so the write fails with exit code 1.
  const CliRun unwritable = cli({"rtf2html", rtf, file("nie/ma/wynik.html")});
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_TRUE(QString::fromUtf8(unwritable.err).contains(u8("Nie mogę zapisać pliku")));
}

// Tags are removed and the text between them is kept. The lone LF after </B> and the final lone CR
// both become CRLF in the expected output, and "1 < 2" stays as written.
TEST_F(Cli, StripTagsLeavesTheTextOfTheDocument) {
  writeFile(file("a.htm"), "<HTML><BODY>\r\n<P>Za\xBF\xF3\xB3\xE6 <B>g\xEA\x9Cl\xB9</B>\n1 < 2\r");
  const CliRun r = cli({"strip-tags", file("a.htm")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "\r\nZa\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9\r\n1 < 2\r\n");
  // An empty page gives empty output.
  writeFile(file("puste.htm"), "");
  EXPECT_EQ(cli({"strip-tags", file("puste.htm")}).out, "");
}

// The project file lists four paths, one per line with CRLF, encoded as Windows-1250. The expected
// size 7075 is 5000 + 2000 + 75. d.htm does not exist and adds no bytes, yet it is counted among
// the 4 files. a.GIF counts as a picture despite its upper-case extension, and with d.htm missing
// no page is counted.
TEST_F(Cli, StatsPrintsTheProjectList) {
  writeFile(file("a.GIF"), QByteArray(5000, 'g'));
  writeFile(file("b.wav"), QByteArray(2000, 'w'));
  writeFile(file("c.txt"), QByteArray(75, 't'));
  writeFile(file("p.kpr"), cp1250::encode(file("a.GIF") + "\r\n" + file("b.wav") + "\r\n" +
                                          file("c.txt") + "\r\n" + file("d.htm") + "\r\n"));
  const CliRun r = cli({"stats", file("p.kpr")});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(QString::fromUtf8(r.out),
            u8("Wielkość: 7075 bajtów\nLiczba plików: 4\nLiczba obrazków: 1\nLiczba dźwięków: 1\n"
               "Liczba stron: 0\nCzasy wysyłania:\nModemem 14.4: 3s\nModemem 28.8: 1s\n"
               "Modemem 33.6: 1s\nModemem 56.6: 1s\n"));
  // A missing project file is a failure with exit code 1.
  EXPECT_EQ(cli({"stats", file("brak.kpr")}).exitCode, 1);
}

// /dev/full rejects every write, so each command whose standard output goes there must notice the
// failed write and exit with 1 and its message, help included. The 100000-byte page gives
// strip-tags and rtf2html a sizeable amount of output to write.
TEST_F(Cli, AFullDiskIsAFailure) {
  // Skipped where the system has no /dev/full.
  if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  writeFile(file("a.htm"), QByteArray(100000, 'a'));
  for (const QStringList& args : {QStringList{"strip-tags", file("a.htm")}, QStringList{"--help"},
                                  QStringList{"rtf2html", file("a.htm")}}) {
    const CliRun r = cli(args, "/dev/full");
    EXPECT_EQ(r.exitCode, 1) << args.join(' ').toStdString();
    EXPECT_TRUE(QString::fromUtf8(r.err).contains(u8("nie mogę zapisać wyniku")));
  }
}

// The RTF is never overwritten by its own HTML, whichever name the output is given: the same
// name, another spelling of it, a symbolic link or a hard link to it.
TEST_F(Cli, RtfToHtmlRefusesAnOutputThatIsTheInput) {
  const QByteArray rtf = "{\\rtf1 Ala\\par}";
  writeFile(file("s.rtf"), rtf);
  // A symbolic link to the RTF.
  ASSERT_TRUE(QFile::link(file("s.rtf"), file("dowiazanie.html")));
  // A hard link, so both names share one inode.
  ASSERT_EQ(::link(QFile::encodeName(file("s.rtf")).constData(),
                   QFile::encodeName(file("twarde.html")).constData()), 0);
  // The same file named four ways: the plain path, the path with "/./" inside it, the symbolic
  // link and the hard link.
  const QString outputs[] = {file("s.rtf"), dir.path() + "/./s.rtf", file("dowiazanie.html"),
                             file("twarde.html")};
  for (const QString& output : outputs) {
    const CliRun r = cli({"rtf2html", file("s.rtf"), output});
    EXPECT_EQ(r.exitCode, 1) << output.toStdString();
    // The message repeats the output path as it was given, not a normalized form of it.
    EXPECT_EQ(QString::fromUtf8(r.err),
              u8("vorna-cli: plik wyjściowy %1 to ten sam plik co wejściowy %2; podaj inny plik "
                 "wyjściowy.\n").arg(output, file("s.rtf")));
    // The RTF keeps its bytes after every refused call.
    EXPECT_EQ(readFile(file("s.rtf")), rtf) << output.toStdString();
  }
  // Another file of the same content is no reason to refuse.
  writeFile(file("kopia.rtf"), rtf);
  // Refusal depends on which file the output is, not on its content: kopia.rtf is overwritten with
  // HTML.
  EXPECT_EQ(cli({"rtf2html", file("s.rtf"), file("kopia.rtf")}).exitCode, 0);
  EXPECT_TRUE(readFile(file("kopia.rtf")).startsWith("<HTML><BODY>"));
}

// A page with a second name (a hard link) is converted under both names: the conversion writes
// the file in place once the converted copy is complete, and leaves no copy behind.
TEST_F(Cli, ConversionKeepsHardLinks) {
  const QByteArray windows = "<P>\xA5\x8C\x8F\xB9\x9C\x9F\r\n";
  const QByteArray iso = "<P>\xA1\xA6\xAC\xB1\xB6\xBC\r\n";
  writeFile(file("a.htm"), windows);
  // b.htm is a hard link to a.htm and c.htm is a symbolic link to it, so a write through any of
  // the names must reach the same inode.
  ASSERT_EQ(::link(QFile::encodeName(file("a.htm")).constData(),
                   QFile::encodeName(file("b.htm")).constData()), 0);
  ASSERT_TRUE(QFile::link(file("a.htm"), file("c.htm")));
  // Inode and mode before any conversion, compared after every step.
  struct stat before {};
  ASSERT_EQ(::stat(QFile::encodeName(file("a.htm")).constData(), &before), 0);

  const struct {
    const char* command;
    QString path;
    QByteArray expected;
  } steps[] = {{"iso", file("a.htm"), iso},
               {"cp1250", file("b.htm"), windows},
               {"iso", file("c.htm"), iso},
               {"cp1250", file("c.htm"), windows},
               // Through Unicode (the page recoded whole), the same.
               {"utf8", file("a.htm"), u8("<P>ĄŚŹąśź\r\n").toUtf8()},
               {"iso", file("b.htm"), iso}};
  // The steps alternate names and commands. After each step both names show the expected bytes,
  // and b.htm keeps a.htm's inode, a link count of 2 and the same mode. Replacing the file with a
  // renamed copy would give it a new inode and fail these checks.
  for (const auto& step : steps) {
    const CliRun r = cli({step.command, step.path});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(readFile(file("a.htm")), step.expected) << step.command;
    EXPECT_EQ(readFile(file("b.htm")), step.expected) << step.command;
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(file("b.htm")).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(after.st_mode, before.st_mode);
  }
  // Only the three names remain, hidden entries included, so no temporary copy is left in the
  // folder.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"a.htm", "b.htm", "c.htm"}));
}

}  // namespace

namespace {

// The program run in `folder`, as a script in that folder runs it.
CliRun cliIn(const QString& folder, const QStringList& arguments) {
  // Relative paths in the arguments resolve against folder.
  return cli(arguments, {}, folder);
}

// "FILE:LINE" of each line of grep-like output, once per line.
QStringList fileLines(const QByteArray& output, bool withColumn) {
  QStringList out;
  // Each key is the line's text up to its second colon. With withColumn, our output has one line
  // per match, so a key equal to the one just before it is dropped: "a:2:1:x" and "a:2:9:x" both
  // give "a:2", kept once. This matches grep -rn, which prints each line once. Sorting makes the
  // two lists comparable whatever the file order.
  for (const QByteArray& line : output.split('\n')) {
    if (line.isEmpty()) continue;
    const QList<QByteArray> parts = line.split(':');
    const QString key = QString::fromUtf8(parts[0] + ':' + parts[1]);
    if (!withColumn || out.isEmpty() || out.last() != key) out << key;
  }
  out.sort();
  return out;
}

}  // namespace

// Every match as FILE:LINE:COLUMN:TEXT, files named from the path given as grep -rn names them,
// each read in its own code page; exit status 1 when nothing is found.
TEST_F(Cli, GrepGivesEveryMatchWithItsLineAndColumn) {
  const QString fixtures = testpaths::fixtures();
  // -i ignores case and -w takes whole words only, so "kotek" and "kot_1" give no match while
  // "KOT" and "Kot" do. styl.css is reached twice, once through the folder and once as a named
  // path, so its three matches appear again at the end, in the order the paths were given.
  const CliRun words = cliIn(fixtures, {"grep", "-iw", "kot", "find_in_files/", "find_in_files/styl.css"});
  EXPECT_EQ(words.exitCode, 0) << words.err.toStdString();
  EXPECT_EQ(QString::fromUtf8(words.out),
            u8("find_in_files/dane.dat:1:1:kot\n"
               "find_in_files/notatki.txt:1:22:żółw bez deklaracji: KOT\n"
               "find_in_files/notatki.txt:2:1:kot\n"
               "find_in_files/strona.htm:2:17:<P>Żółw i ŻÓŁW, kot i Kot.</P>\n"
               "find_in_files/strona.htm:2:23:<P>Żółw i ŻÓŁW, kot i Kot.</P>\n"
               "find_in_files/strona.htm:3:10:<P>kotek KOT kot_1 kot</P>\n"
               "find_in_files/strona.htm:3:20:<P>kotek KOT kot_1 kot</P>\n"
               "find_in_files/styl.css:1:3:p.kot { }\n"
               "find_in_files/styl.css:2:3:b.Kot { }\n"
               "find_in_files/styl.css:3:1:kot\n"
               "find_in_files/sub/bom.shtml:1:1:kot na płocie\n"
               "find_in_files/sub/utf.html:2:1:Kot, kotek; kot\n"
               "find_in_files/sub/utf.html:2:13:Kot, kotek; kot\n"
               "find_in_files/sub/utf.html:3:3:€ kot\n"
               "find_in_files/styl.css:1:3:p.kot { }\n"
               "find_in_files/styl.css:2:3:b.Kot { }\n"
               "find_in_files/styl.css:3:1:kot\n"));
  const CliRun regex = cliIn(fixtures, {"grep", "-E", "-i", "ż[oó]+\\w", "find_in_files/sub"});
  EXPECT_EQ(QString::fromUtf8(regex.out),
            u8("find_in_files/sub/bom.shtml:2:1:ŻÓŁW\n"
               "find_in_files/sub/utf.html:1:3:Zażółć gęślą jaźń: żółw\n"
               "find_in_files/sub/utf.html:1:20:Zażółć gęślą jaźń: żółw\n"));

  // The same files and lines as grep -rn gives for the UTF-8 pages, with a plain text.
  QProcess grep;
  grep.setWorkingDirectory(fixtures);
  // -F takes the pattern as plain text. The comparison runs only when the system grep starts and
  // finishes normally; otherwise it is left out.
  grep.start("grep", {"-rnF", "kot", "find_in_files/sub"});
  if (grep.waitForFinished(30000) && grep.exitStatus() == QProcess::NormalExit) {
    const CliRun ours = cliIn(fixtures, {"grep", "kot", "find_in_files/sub"});
    EXPECT_EQ(fileLines(ours.out, true), fileLines(grep.readAllStandardOutput(), false));
  }

  // No match gives exit code 1 and no output, as with grep.
  const CliRun none = cliIn(fixtures, {"grep", "pies", "find_in_files"});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_TRUE(none.out.isEmpty());
  const struct {
    QStringList args;
    const char* says;
  } wrong[] = {{{"grep", "kot"}, "grep wymaga wzorca i co najmniej jednej ścieżki."},
               {{"grep", "-x", "kot", "."}, "nieznana opcja -x polecenia grep."},
               {{"grep", "-E", "(kot", "."}, "Błędne wyrażenie regularne (znak 5)"}};
  // A call without a path, an unknown option and a bad regular expression all exit with 2.
  for (const auto& w : wrong) {
    const CliRun r = cliIn(fixtures, w.args);
    EXPECT_EQ(r.exitCode, 2) << w.says;
    EXPECT_TRUE(QString::fromUtf8(r.err).contains(u8(w.says))) << r.err.toStdString();
  }
  // For grep a missing path also exits with 2, unlike the conversion commands, which exit with 1.
  // The message names the path as given, relative to the working folder.
  const CliRun missing = cliIn(fixtures, {"grep", "kot", "nie_ma.htm"});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_EQ(QString::fromUtf8(missing.err),
            u8("vorna-cli: Nie mogę odczytać pliku nie_ma.htm: plik nie istnieje.\n"));
  // Help describes the grep options and their order.
  EXPECT_TRUE(cli({"--help"}).out.contains("grep [-i] [-w] [-E] WZORZEC"));
}
