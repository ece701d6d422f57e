/*
 * Drives the main window through its public methods and named child widgets, with a fake prompter
 * answering questions, colour and save dialogs from queued answers and a fake desktop recording
 * opened addresses. Covered are the starting design, pattern choice kept in step between list and
 * gallery, previews following background size, the close question, help text, stamping on
 * canvases, building, copying and saving the page, the text numbers, generation, the progress
 * bars, per-state font pages and the picture chooser.
 */
#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "drelko/drelko_window.h"
#include "tests/support/fake_prompter.h"
#include "drelko/help_text.h"
#include "drelko/pattern_gallery.h"
#include "drelko/picture_chooser.h"
#include "drelko/progress_bars.h"

using namespace drelko;

namespace {

class WindowTest : public ::testing::Test {
protected:
  // The fakes are declared before the window, so they exist when it is built and are destroyed
  // only after it.
  WindowTest() : m_window(testpaths::data(), &m_prompter, &m_desktop) {}
  template <typename T>
  T* find(const char* name) {
    // A missing widget fails the test, but the null pointer is still returned.
    T* widget = m_window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  FakePrompter m_prompter;
  FakeDesktopServices m_desktop;
  DrelkoWindow m_window;
};

}  // namespace

TEST_F(WindowTest, StartsWithTheInitialDesignOnThePatternsPage) {
  EXPECT_EQ(m_window.windowTitle(), QStringLiteral("Drelko"));
  EXPECT_EQ(m_window.currentPage(), DrelkoWindow::Wzorek);
  EXPECT_EQ(m_window.currentPattern(), 12);
  const ButtonDesign d = m_window.design();
  EXPECT_EQ(d.texts, QStringList{"Tekst"});
  EXPECT_EQ(d.links, QStringList{"Tekst"});
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(d.backgrounds[k].size(), QSize(80, 30));
    // Every state starts with the default StateFont, 11 pixels high.
    EXPECT_EQ(d.fonts[k], StateFont{});
    EXPECT_EQ(d.fonts[k].family, QStringLiteral("Arial"));
    EXPECT_EQ(d.fonts[k].pixelSize, 11);
    EXPECT_EQ(d.fonts[k].color, QColor(0, 255, 0));
  }
  EXPECT_EQ(d.folder, QDir::currentPath());
  EXPECT_EQ(d.format, ImageFormat::Bmp);
  EXPECT_EQ(d.states, (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(d.jpegQuality, 100);
  EXPECT_TRUE(d.gifInterlaced);
  EXPECT_FALSE(d.gifTransparent);
  EXPECT_EQ(d.gifTransparentColor, QColor(0, 0, 0));
  EXPECT_TRUE(d.generateHtml);
  EXPECT_FALSE(m_window.stampInChosenColour());
  // Previews are numbered 1 to 3 while the design's arrays use 0 to 2.
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(m_window.preview(k)->size(), QSize(80, 30));
}

TEST_F(WindowTest, ChoosingAPatternSetsBackgroundsListAndGallery) {
  auto* list = find<QListWidget>("Wzory");
  auto* gallery = find<PatternGallery>("galeria");
  EXPECT_EQ(list->count(), 29);
  // A list row moves the gallery highlight and the backgrounds; a gallery click moves the list row
  // back.
  list->setCurrentRow(16);
  EXPECT_EQ(m_window.currentPattern(), 16);
  EXPECT_EQ(gallery->highlighted(), 16);
  const PatternLibrary library{testpaths::data()};
  EXPECT_EQ(m_window.backgrounds()[2], library.pattern(16)[2]);
  emit gallery->patternClicked(3);
  EXPECT_EQ(list->currentRow(), 3);
  EXPECT_EQ(m_window.backgrounds()[0], library.pattern(3)[0]);
}

TEST_F(WindowTest, CustomBackgroundResizesThePreviews) {
  QImage big(120, 40, QImage::Format_RGB32);
  big.fill(Qt::darkGreen);
  m_window.setBackgrounds({big, big, big});
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(m_window.preview(k)->size(), QSize(120, 40));
}

TEST_F(WindowTest, ClosingAsksAndOnlyYesCloses) {
  m_window.show();
  m_prompter.questionAnswers << Prompter::No << Prompter::Yes;
  // No makes close() return false so the window stays; the second call gets Yes.
  EXPECT_FALSE(m_window.close());
  EXPECT_TRUE(m_window.close());
  ASSERT_EQ(m_prompter.questions.size(), 2);
  EXPECT_EQ(m_prompter.questions[0].caption, QStringLiteral("Ważne pytanie"));
  EXPECT_EQ(m_prompter.questions[0].message, QStringLiteral("Czy na pewno chcesz zakończyć program?"));
  EXPECT_TRUE(m_prompter.questions[0].yes && m_prompter.questions[0].no);
  EXPECT_FALSE(m_prompter.questions[0].cancel);
}

TEST_F(WindowTest, HelpPageShowsItsTwentyTwoLines) {
  auto* help = find<QPlainTextEdit>("pomoc");
  EXPECT_EQ(helpLines().size(), 22);
  // The box holds the lines joined by single breaks, so splitting returns them.
  EXPECT_EQ(help->toPlainText().split(QLatin1Char('\n')), helpLines());
  EXPECT_EQ(helpLines()[2], QStringLiteral(
      "Tworzenie przycisków nie musi być meczące. Z tym programem to naprawdę "));
  EXPECT_TRUE(help->isReadOnly());
}

TEST_F(WindowTest, StampSwatchCancelledStillSelectsTheChosenColour) {
  m_prompter.colorAnswers << std::nullopt;
  // Cancelling the colour dialog still switches stamping to the chosen colour.
  m_window.chooseStampColour();
  EXPECT_EQ(m_prompter.colorDialogs, 1);
  EXPECT_TRUE(m_window.stampInChosenColour());
}

TEST_F(WindowTest, StampOnCanvasThenOkOrCancel) {
  m_window.showPage(DrelkoWindow::Extra);
  // Canvas k starts as a copy of background k - 1.
  EXPECT_EQ(m_window.canvas(1), m_window.backgrounds()[0]);
  m_prompter.colorAnswers << QColor(255, 0, 255);
  m_window.chooseStampColour();
  m_window.selectStamp(2);
  m_window.stampAt(1, {30, 8});
  EXPECT_NE(m_window.canvas(1), m_window.backgrounds()[0]);
  // A 15 by 15 stamp put at (30, 8) has its middle at (37, 15).
  EXPECT_EQ(m_window.canvas(1).pixel(37, 15), qRgb(255, 0, 255));  // the heart's middle
  // Cancel restores the canvas from its background; accept copies the canvas into it.
  m_window.cancelCanvas(1);
  EXPECT_EQ(m_window.canvas(1), m_window.backgrounds()[0]);
  m_window.stampAt(2, {30, 8});
  const QImage painted = m_window.canvas(2);
  m_window.acceptCanvas(2);
  EXPECT_EQ(m_window.backgrounds()[1], painted);
}

TEST_F(WindowTest, HtmlPageBuiltTwiceHoldsItOnce) {
  find<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("Start\nKontakt"));
  find<QPlainTextEdit>("links")->setPlainText(QStringLiteral("index.html"));
  find<QRadioButton>("formatGIF")->setChecked(true);
  m_window.buildPage();
  // Building twice replaces the page text rather than appending, so the head appears once.
  m_window.buildPage();
  const QString text = find<QPlainTextEdit>("Memo2")->toPlainText();
  EXPECT_EQ(text.count(QStringLiteral("<HTML>")), 1);
  EXPECT_TRUE(text.contains(QStringLiteral("<A href=\"index.html\"><img src=\"Start-s1.GIF\" border=0")));
  EXPECT_TRUE(text.contains(QStringLiteral("<A href=\"\"><img src=\"Kontakt-s1.GIF\" border=0")));
  m_window.copyPage();
  EXPECT_EQ(QApplication::clipboard()->text(), text);
}

TEST_F(WindowTest, SavingThePageWritesCrLfAndCancelWritesNothing) {
  QTemporaryDir dir;
  m_window.buildPage();
  // An empty answer stands for a cancelled dialog and writes nothing; the next call saves to the
  // given path.
  m_prompter.saveAnswers << QString() << dir.filePath("strona.html");
  m_window.savePage();
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
  m_window.savePage();
  QFile file(dir.filePath("strona.html"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("<HTML>\r\n"));
  EXPECT_TRUE(bytes.endsWith("</BODY></HTML>\r\n"));
}

TEST_F(WindowTest, NumberListFollowsTheTextsAndPicksThePreviewText) {
  auto* numbers = find<QListWidget>("numery");
  auto* texts = find<QPlainTextEdit>("Memo1");
  texts->setPlainText(QStringLiteral("Start\nKontakt\nMapa"));
  ASSERT_EQ(numbers->count(), 3);
  // Numbers start at 0, so the third text shows 2.
  EXPECT_EQ(numbers->item(2)->text(), QStringLiteral("2"));
  const QImage first = m_window.preview(1)->pixmap().toImage();
  // Choosing another number renders that text in the previews.
  numbers->setCurrentRow(1);
  EXPECT_NE(m_window.preview(1)->pixmap().toImage(), first);
}

TEST_F(WindowTest, GenerateWritesTheFilesAndAsksAboutThePage) {
  QTemporaryDir dir;
  m_window.setOutputFolder(dir.path());
  find<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("Start\nKontakt"));
  find<QRadioButton>("formatGIF")->setChecked(true);
  // With state 2 off no s2 pictures are written, while _guziki.html is written beside the
  // pictures.
  find<QCheckBox>("stan2wlaczony")->setChecked(false);
  m_prompter.questionAnswers << Prompter::No;
  m_window.generate();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
            (QStringList{"Kontakt-s1.GIF", "Kontakt-s3.GIF", "Start-s1.GIF", "Start-s3.GIF",
                         "_guziki.html"}));
  ASSERT_EQ(m_prompter.questions.size(), 1);
  EXPECT_EQ(m_prompter.questions[0].caption, QStringLiteral("Masz wiadomość"));
  // Answering No to the page question opens nothing.
  EXPECT_TRUE(m_desktop.openedUrls.isEmpty());
  // The bars are hidden again once generation ends.
  for (int k = 1; k <= 3; ++k)
    EXPECT_FALSE(m_window.findChild<QProgressBar*>(QStringLiteral("postep%1").arg(k))->isVisible());
}

TEST(ProgressBarsTest, OnlyEnabledStatesShowWhileGenerating) {
  QWidget parent;
  std::array<QProgressBar*, 3> bars{new QProgressBar(&parent), new QProgressBar(&parent),
                                    new QProgressBar(&parent)};
  for (QProgressBar* bar : bars) bar->hide();
  // Showing the parent lets isVisible report the bars' own visibility.
  parent.show();
  ProgressBars observer(bars);
  // Bars are indexed by state - 1; only enabled states show, each with a maximum equal to the text
  // count.
  observer.started({true, false, true}, 2);
  EXPECT_TRUE(bars[0]->isVisible());
  EXPECT_FALSE(bars[1]->isVisible());
  EXPECT_TRUE(bars[2]->isVisible());
  EXPECT_EQ(bars[0]->maximum(), 2);
  EXPECT_EQ(bars[0]->value(), 0);
  observer.advanced(1);
  observer.advanced(3);
  observer.advanced(1);
  // Each advanced(state) adds one to that state's bar: two calls for state 1, one for state 3.
  EXPECT_EQ(bars[0]->value(), 2);
  EXPECT_EQ(bars[2]->value(), 1);
  observer.finished();
  for (QProgressBar* bar : bars) EXPECT_FALSE(bar->isVisible());
}

TEST_F(WindowTest, FontPageChangesApplyToTheirStateOnly) {
  // The font2 page belongs to state 2, whose settings are fonts[1].
  auto* page = find<QWidget>("font2");
  auto* size = page->findChild<QSpinBox*>();
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->value(), 10);  // shown until changed, while the text is 11 pixels high
  page->findChildren<QCheckBox*>()[0]->setChecked(true);  // "Pogrubiony"
  ButtonDesign d = m_window.design();
  EXPECT_TRUE(d.fonts[1].bold);
  // Ticking bold leaves the height at 11 pixels; only the spin box converts, 12 points becoming 16
  // pixels.
  EXPECT_EQ(d.fonts[1].pixelSize, 11);
  EXPECT_FALSE(d.fonts[0].bold);
  size->setValue(12);
  d = m_window.design();
  EXPECT_EQ(d.fonts[1].pixelSize, 16);
  // The other states keep their own fonts.
  EXPECT_EQ(d.fonts[2].pixelSize, 11);
  for (QRadioButton* radio : page->findChildren<QRadioButton*>())
    if (radio->text() == QStringLiteral("Do prawej")) radio->click();
  EXPECT_EQ(m_window.design().fonts[1].hAlign, HAlign::Right);
}

TEST_F(WindowTest, FontColourSwatchTakesTheChosenColour) {
  // The second queued answer is a cancel, which must leave the colour as chosen before.
  m_prompter.colorAnswers << QColor(255, 255, 0) << std::nullopt;
  auto* swatch = find<QPushButton>("kolor3");
  swatch->click();
  EXPECT_EQ(m_window.design().fonts[2].color, QColor(255, 255, 0));
  swatch->click();  // cancelled: unchanged
  EXPECT_EQ(m_window.design().fonts[2].color, QColor(255, 255, 0));
}

TEST(PictureChooserTest, UnreadableFileKeepsThePreviewAndArrowsFillTheSlots) {
  QTemporaryDir dir;
  QImage picture(120, 40, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(dir.filePath("dobry.bmp")));
  QFile bad(dir.filePath("zly.gif"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("to nie jest obraz");
  bad.close();

  FakePrompter prompter;
  QImage grey(80, 30, QImage::Format_RGB32);
  grey.fill(Qt::gray);
  PictureChooser chooser({grey, grey, grey}, prompter);
  EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Wybierz przyciski"));
  // After a readable file, an unreadable one returns false, gives one message naming it and keeps
  // the previous preview.
  ASSERT_TRUE(chooser.showFile(dir.filePath("dobry.bmp")));
  EXPECT_FALSE(chooser.showFile(dir.filePath("zly.gif")));
  ASSERT_EQ(prompter.messages.size(), 1);
  EXPECT_TRUE(prompter.messages[0].contains(QStringLiteral("zly.gif")));
  EXPECT_EQ(chooser.preview().size(), QSize(120, 40));
  // Slots count from 0: slot 1 takes the 120 by 40 preview while slot 0 keeps the grey picture.
  chooser.copyPreviewToSlot(1);
  EXPECT_EQ(chooser.slotPictures()[0], grey);
  EXPECT_EQ(chooser.slotPictures()[1].size(), QSize(120, 40));
}
