/*
 * Checks the command-line batch mode. It calls runBatch in process and checks its exit code,
 * standard output and standard error, and it also starts the built program as a child process. The
 * fixture writes trzy.apl from kThreeParams with width and alt added to the [APLET] section. Code
 * is written with CRLF line ends. The exit codes seen here are 0 for success, 1 for a description
 * that cannot be read, 2 for a bad command line, and 3 when standard output cannot be written.
 */
#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>

#include "tests/ostrel/apl_text.h"
#include "ostrel/batch_mode.h"
#include "tests/support/temp_program_dir.h"

using namespace ostrel;

namespace {

class BatchTest : public ::testing::Test {
protected:
  // The two keys are added right after the section header of the shared three-parameter text.
  void SetUp() override {
    QString text = QString::fromUtf8(kThreeParams);
    text.replace("[APLET]\n", QStringLiteral("[APLET]\nwidth=120\nalt=Trzy ćmy\n"));
    m_dir.writeFile("aplety/trzy.apl", aplBytes(text));
  }
  TempProgramDir m_dir{TempProgramDir::Empty};
};

// alt comes out before width although the file gives width first. The optional "wybor" parameter
// is absent because its tick box starts unticked.
const char* kDefaultCode =
    "<APPLET codebase=trzy code=Trzy.class alt=\"Trzy ćmy\" width=120>\r\n"
    "<PARAM name=napis value=\"Ala\">\r\n"
    "<PARAM name=liczba value=\"7\">\r\n"
    "</APPLET>\r\n";

TEST_F(BatchTest, DefaultsFromTheDescription) {
  const BatchResult r = runBatch({"--code", "trzy.apl"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, QString::fromUtf8(kDefaultCode));
  EXPECT_EQ(r.err, "");
  // The description can be named with or without ".apl", or by its full path, and each form gives
  // the same code.
  EXPECT_EQ(runBatch({"--code", "trzy"}).out, r.out);  // extension may be left out
  EXPECT_EQ(runBatch({"--code", m_dir.file("aplety/trzy.apl")}).out, r.out);
}

// --exclude drops the optional number and --include adds the choice. The value "wybor=a=b" is
// split at its first '=', giving the value "a=b", and --page wraps the code in HTML and BODY.
TEST_F(BatchTest, ValuesInclusionAndPage) {
  const BatchResult r = runBatch({"--code", "trzy.apl", "--param", "napis=Ola ma kota",
                                  "--exclude", "liczba", "--include", "wybor", "--param",
                                  "wybor=a=b", "--page"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, QStringLiteral("<HTML>\r\n<BODY>\r\n"
                                  "<APPLET codebase=trzy code=Trzy.class alt=\"Trzy ćmy\" "
                                  "width=120>\r\n"
                                  "<PARAM name=napis value=\"Ola ma kota\">\r\n"
                                  "<PARAM name=wybor value=\"a=b\">\r\n"
                                  "</APPLET>\r\n</BODY>\r\n</HTML>\r\n"));
}

// Each failure writes nothing to standard output and starts standard error with its message and a
// newline. The repeated --code gives 2, not 1, although neither file exists, so options are
// checked before any description is read.
TEST_F(BatchTest, Failures) {
  const struct {
    QStringList args;
    int exitCode;
    const char* message;
  } cases[] = {
      {{"--code", "nie_ma.apl"}, 1, "Nie można odczytać opisu apletu „nie_ma.apl”: nie ma takiego pliku."},
      {{"--param", "a=b"}, 2, "Brak opcji --code NAZWA.apl."},
      {{"--code"}, 2, "Po opcji --code brakuje wartości."},
      {{"--code", "trzy.apl", "--param", "brak=1"}, 2, "Aplet nie ma parametru „brak”."},
      {{"--code", "trzy.apl", "--param", "napis"}, 2,
       "Parametr „napis” należy podać jako NAZWA=WARTOŚĆ."},
      {{"--code", "trzy.apl", "--exclude", "napis"}, 2,
       "Parametr „napis” jest wymagany i nie można go pominąć."},
      {{"--code", "trzy.apl", "--wrap"}, 2, "Nieznana opcja „--wrap”."},
      {{"--code", "a.apl", "--code", "b.apl"}, 2, "Opcję --code można podać tylko raz."},
  };
  for (const auto& c : cases) {
    const BatchResult r = runBatch(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.message;
    EXPECT_TRUE(r.out.isEmpty()) << c.message;
    // The message must be followed by '\n', so the check matches whole messages and not just
    // prefixes.
    EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(c.message) + '\n')) << r.err.toStdString();
  }
}

// An unknown type is not a failure: the code is still written, the problem goes to standard error,
// and the exit code stays 0.
TEST_F(BatchTest, BadTypeIsReportedButTheCodeIsWritten) {
  m_dir.writeFile("aplety/zly.apl",
                  aplBytes("[APLET]\ndir=z\nparams=1\n[FILES]\nfile1=Z.class\n"
                           "[PARAM1]\ntype=kolor\nname=k\ndefault=red\n"));
  const BatchResult r = runBatch({"--code", "zly.apl"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.out.contains("<PARAM name=k value=\"red\">"));
  EXPECT_TRUE(r.err.contains("nieznany typ „kolor”"));
}

// An empty argument list does not select batch mode. --help, -h and --code do, and the help text
// goes to standard output with exit code 0.
TEST(BatchInvocation, OptionsSelectTheBatchMode) {
  EXPECT_FALSE(isBatchInvocation({}));
  EXPECT_TRUE(isBatchInvocation({"--help"}));
  EXPECT_TRUE(isBatchInvocation({"-h"}));
  EXPECT_TRUE(isBatchInvocation({"--code", "x.apl"}));
  const BatchResult help = runBatch({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out, batchHelpText());
  for (const char* word : {"Użycie:", "--code NAZWA.apl", "--param NAZWA=WARTOŚĆ", "--include",
                           "--exclude", "--page", "Kod wyjścia"})
    EXPECT_TRUE(help.out.contains(QString::fromUtf8(word))) << word;
}

// The program itself: standard output, standard error and the exit code.
TEST_F(BatchTest, ProgramPrintsTheCodeWithoutAWindow) {
  const QString program = testpaths::build("/ostrel");
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // VORNA_HOME points the program at the temporary folder. Removing the display variables means
  // the run succeeds only if batch mode opens no window.
  env.insert("VORNA_HOME", m_dir.path());
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  env.remove("QT_QPA_PLATFORM");
  p.setProcessEnvironment(env);
  p.start(program, {"--code", "trzy.apl"});
  ASSERT_TRUE(p.waitForFinished(30000)) << program.toStdString();
  EXPECT_EQ(p.exitCode(), 0);
  EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(kDefaultCode));

  // The same QProcess is started again for the failing case, and its output is read afresh.
  p.start(program, {"--code", "nie_ma.apl"});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 1);
  EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
  EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("Nie można odczytać opisu apletu"));
}

// A folder or a pipe given as the description is named for what it is.
TEST_F(BatchTest, FoldersAndPipesAreNamedForWhatTheyAre) {
  // A folder given directly, and a pipe given by its short name, are both named for what they are.
  // The pipe's message shows the full resolved path.
  const QString folder = m_dir.file("aplety");
  BatchResult r = runBatch({"--code", folder});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "Nie można odczytać opisu apletu „" + folder + "”: to jest folder, nie plik.\n");
  const QString pipe = m_dir.file("aplety/rura.apl");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
  r = runBatch({"--code", "rura.apl"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "Nie można odczytać opisu apletu „" + pipe +
                       "”: to jest potok (FIFO), nie zwykły plik.\n");
}

// Code that cannot be written to standard output is no success.
TEST_F(BatchTest, OutputThatCannotBeWrittenFailsTheProgram) {
  // Writing to /dev/full fails with "no space", which must turn into exit code 3 and a message on
  // standard error.
  if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VORNA_HOME", m_dir.path());
  env.remove("DISPLAY");
  p.setProcessEnvironment(env);
  p.setStandardOutputFile("/dev/full");
  p.start(testpaths::build("/ostrel"), {"--code", "trzy.apl"});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 3);
  EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()),
            "Nie mogę wypisać wyniku na standardowe wyjście: brak miejsca na dysku.\n");
}

}  // namespace
