/*
 * Runs the whole button generation into a temporary folder with a measurer that reports a 31 by 13
 * box for every text. The tests check the files written and their order, the observer's calls, the
 * page written after the pictures, how an invalid text or a missing folder stops the run, and how
 * the generate command reports the outcome through a fake prompter and desktop. Each test starts
 * from a design with three plain 80 by 30 backgrounds in the test's own folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "drelko/button_generator.h"
#include "tests/drelko/fake_measurer.h"
#include "tests/support/fake_prompter.h"
#include "drelko/generate_command.h"

using namespace drelko;

namespace {

// Records each generator callback, keeping only the file name of each written path so checks do
// not depend on the temporary folder.
class RecordingObserver : public GenerationObserver {
public:
  std::array<bool, kStateCount> states{};
  // Starts at -1 so a run that never called started is told apart from one with zero texts.
  int texts = -1;
  QList<int> advances;
  QStringList written;
  int finishedCount = 0;
  void started(const std::array<bool, kStateCount>& s, int n) override {
    states = s;
    texts = n;
  }
  void advanced(int state) override { advances << state; }
  void fileWritten(const QString& path) override { written << QFileInfo(path).fileName(); }
  void finished() override { ++finishedCount; }
};

class GeneratorTest : public ::testing::Test {
protected:
  // The backgrounds get a known size here, and the written pictures take it, as the 80 by 30 check
  // on Start-s1.GIF shows.
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    m_design.folder = m_dir.path();
    for (QImage& picture : m_design.backgrounds) {
      picture = QImage(80, 30, QImage::Format_RGB32);
      picture.fill(QColor(40, 40, 90));
    }
  }
  QStringList filesInFolder() const {
    // Sorted by name, so this order differs from the order the observer saw.
    return QDir(m_dir.path()).entryList(QDir::Files, QDir::Name);
  }
  QTemporaryDir m_dir;
  ButtonDesign m_design;
  FixedMeasurer m_measurer{QSize(31, 13)};
};

}  // namespace

TEST_F(GeneratorTest, StartAndKontaktAsGifWithStatesOneAndThree) {
  m_design.texts = {QStringLiteral("Start"), QStringLiteral("Kontakt")};
  m_design.format = ImageFormat::Gif;
  m_design.states = {true, false, true};
  m_design.generateHtml = false;
  RecordingObserver observer;
  const GenerationResult result = generateButtons(m_design, m_measurer, &observer);
  ASSERT_TRUE(result.ok) << result.error.toStdString();
  EXPECT_EQ(observer.written, (QStringList{"Start-s1.GIF", "Start-s3.GIF", "Kontakt-s1.GIF",
                                           "Kontakt-s3.GIF"}));
  EXPECT_EQ(filesInFolder(), (QStringList{"Kontakt-s1.GIF", "Kontakt-s3.GIF", "Start-s1.GIF",
                                          "Start-s3.GIF"}));
  // The progress of state 2 never moves; the window keeps its bar hidden.
  EXPECT_EQ(observer.states, (std::array<bool, 3>{true, false, true}));
  EXPECT_EQ(observer.texts, 2);
  // One advance per written picture, naming its state, text by text: 1 and 3 for Start, then 1 and
  // 3 for Kontakt.
  EXPECT_EQ(observer.advances, (QList<int>{1, 3, 1, 3}));
  EXPECT_EQ(observer.finishedCount, 1);
  EXPECT_EQ(QImage(m_dir.filePath("Start-s1.GIF")).size(), QSize(80, 30));
}

TEST_F(GeneratorTest, WritesThePageWithCrLfAfterThePictures) {
  m_design.texts = {QStringLiteral("Start")};
  m_design.links = {QStringLiteral("index.html")};
  const GenerationResult result = generateButtons(m_design, m_measurer);
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(QFileInfo(result.pagePath).fileName(), QStringLiteral("_guziki.html"));
  QFile page(result.pagePath);
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QByteArray bytes = page.readAll();
  // Every line ends in CR LF on disk, the last one included.
  EXPECT_TRUE(bytes.startsWith("<HTML>\r\n<BODY bgcolor=black>\r\n"));
  // The design's default format is BMP, so the picture reference ends in .BMP.
  EXPECT_TRUE(bytes.contains("<img src=\"Start-s1.BMP\" border=0\r\n"));
  EXPECT_TRUE(bytes.endsWith("</BODY></HTML>\r\n"));
  EXPECT_EQ(result.written.size(), 3);
}

TEST_F(GeneratorTest, StopsAtAnInvalidTextAndKeepsWhatWasWritten) {
  struct Case {
    QString bad;
    const char* mentions;
  };
  const Case cases[] = {{QStringLiteral("a/b"), "„a/b”"}, {QString(), "wierszu 2 jest pusty"}};
  for (const Case& c : cases) {
    QTemporaryDir dir;
    m_design.folder = dir.path();
    m_design.texts = {QStringLiteral("Start"), c.bad, QStringLiteral("Kontakt")};
    const GenerationResult result = generateButtons(m_design, m_measurer);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QString::fromUtf8(c.mentions))) << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(c.bad + QStringLiteral("-s1.BMP")))
        << result.error.toStdString();
    // Texts are checked as they are reached: Start's three pictures remain and Kontakt, after the
    // bad text, is never written.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"Start-s1.BMP", "Start-s2.BMP", "Start-s3.BMP"}));
  }
}

TEST_F(GeneratorTest, UnwritableFolderNamesTheFile) {
  // The folder does not exist and is not created, so the very first picture fails and nothing is
  // listed as written.
  m_design.folder = m_dir.filePath(QStringLiteral("nie-ma-takiego"));
  m_design.texts = {QStringLiteral("Start")};
  const GenerationResult result = generateButtons(m_design, m_measurer);
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.error.startsWith(QStringLiteral("Nie mogę zapisać pliku ")));
  EXPECT_TRUE(result.error.contains(QStringLiteral("Start-s1.BMP")));
  EXPECT_TRUE(result.written.isEmpty());
}

TEST_F(GeneratorTest, CommandAsksToOpenThePageAndOpensItOnYes) {
  m_design.texts = {QStringLiteral("Start")};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  prompter.questionAnswers << Prompter::Yes;
  runGenerateCommand(m_design, m_measurer, prompter, desktop);
  ASSERT_EQ(prompter.questions.size(), 1);
  EXPECT_EQ(prompter.questions[0].caption, QStringLiteral("Masz wiadomość"));
  // The message joins its parts with CR LF and shows the page path with native separators.
  EXPECT_EQ(prompter.questions[0].message,
            QStringLiteral("Gotowe! Strona wyświetlająca \r\nwygenerowane przyciski znajduje się "
                           "w \r\nkatalogu: ") +
                QDir::toNativeSeparators(m_dir.path() + "/_guziki.html") +
                QStringLiteral(".Czy chcesz ją teraz obejrzeć?"));
  EXPECT_TRUE(prompter.questions[0].yes && prompter.questions[0].no);
  EXPECT_FALSE(prompter.questions[0].cancel);
  ASSERT_EQ(desktop.openedUrls.size(), 1);
  // The Yes answer opens the page as a local file address.
  EXPECT_EQ(desktop.openedUrls[0].toLocalFile(), m_dir.path() + "/_guziki.html");
}

TEST_F(GeneratorTest, CommandWithoutPageSaysWhereThePicturesAre) {
  m_design.texts = {QStringLiteral("Start")};
  m_design.generateHtml = false;
  FakePrompter prompter;
  FakeDesktopServices desktop;
  runGenerateCommand(m_design, m_measurer, prompter, desktop);
  // With no page there is nothing to open, so one plain message naming the folder replaces the
  // question.
  EXPECT_TRUE(prompter.questions.isEmpty());
  EXPECT_EQ(prompter.messages,
            QStringList{QStringLiteral("Skończyłem! Przyciski znajdują się w katalogu ") +
                        QDir::toNativeSeparators(m_dir.path())});
  EXPECT_FALSE(QFile::exists(m_dir.filePath("_guziki.html")));
}

TEST_F(GeneratorTest, CommandReportsAFailureAndOpensNothing) {
  m_design.texts = {QStringLiteral("a/b")};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  prompter.questionAnswers << Prompter::Yes;
  // The invalid text ends the run before any question, so the queued Yes is never used.
  runGenerateCommand(m_design, m_measurer, prompter, desktop);
  ASSERT_EQ(prompter.messages.size(), 1);
  EXPECT_TRUE(prompter.messages[0].contains(QStringLiteral("a/b")));
  EXPECT_TRUE(prompter.questions.isEmpty());
  EXPECT_TRUE(desktop.openedUrls.isEmpty());
  EXPECT_FALSE(QFile::exists(m_dir.filePath("_guziki.html")));
}
