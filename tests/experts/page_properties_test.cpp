// The page properties expert: the exact page text, its window, and the commands that open it
// and the style editor in a real main window through the scripted dialog runner.
#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "app/command_registry.h"
#include "app/main_window.h"
#include "app/markup_module.h"
#include "app/services.h"
#include "app/style_editor_service.h"
#include "app/tag_names.h"
#include "app/workspace.h"
#include "common/text_file.h"
#include "experts/code_panel.h"
#include "experts/expert_controls.h"
#include "experts/experts_module.h"
#include "tests/experts/experts_window_test.h"
#include "experts/page_properties.h"
#include "experts/page_properties_dialog.h"
#include "experts/style_editor_dialog.h"
#include "tests/support/fake_dialog_runner.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "tests/tags/qstring_printer.h"

namespace {

// The fixed start every built page begins with. All line ends are CRLF, so expected strings are
// written with explicit \r\n.
const QString kHead =
    "<HTML>\r\n<HEAD>\r\n<META name=\"generator\" content=\"VORNA\">\r\n";

// Starts from default settings and lets a table case change only the fields it names.
PageSettings page(std::function<void(PageSettings&)> change) {
  PageSettings s;
  change(s);
  return s;
}

// Each case builds a page around the fixed selection and compares the whole string, so every space
// and line end counts: the opening BODY tag keeps its trailing space even with no attributes, and
// the selection sits directly before the closing BODY tag with no line end of its own.
TEST(PageProperties, PagesAreExact) {
  struct Case {
    const char* name;
    PageSettings settings;
    QString page;
  } cases[] = {
      {"every box unchecked", PageSettings(),
       kHead + "</HEAD>\r\n<BODY >\r\nzaznaczenie</BODY>\r\n</HTML>"},
      {"refresh without a delay",
       page([](PageSettings& s) { s.refreshOn = true; }),
       kHead + "<META HTTP-EQUIV=\"refresh\" CONTENT=\"URL=tu wpisz adres\">\r\n"
               "</HEAD>\r\n<BODY >\r\nzaznaczenie</BODY>\r\n</HTML>"},
      {"refresh after a delay",
       page([](PageSettings& s) {
         // With both refresh and delay on, the delay text (still its default 20 here) comes before
         // the URL, separated by "; ". Without the delay only the URL part is written, and the
         // untouched address keeps its default text.
         s.refreshOn = s.delayOn = true;
         s.address = "http://nowy.adres/";
       }),
       kHead + "<META HTTP-EQUIV=\"refresh\" CONTENT=\"20; URL=http://nowy.adres/\">\r\n"
               "</HEAD>\r\n<BODY >\r\nzaznaczenie</BODY>\r\n</HTML>"},
      {"the delay alone writes nothing",
       page([](PageSettings& s) { s.delayOn = true; }),
       kHead + "</HEAD>\r\n<BODY >\r\nzaznaczenie</BODY>\r\n</HTML>"},
      {"a background path with blanks, unquoted",
       page([](PageSettings& s) {
         // The background value is written without quotes, so the blank in the path goes into the
         // page as it stands; a CRLF follows it before the closing '>'.
         s.backgroundOn = true;
         s.background = "file:///home/ala/moje obrazki/tło.gif";
       }),
       kHead + "</HEAD>\r\n<BODY Background=file:///home/ala/moje obrazki/tło.gif\r\n>\r\n"
               "zaznaczenie</BODY>\r\n</HTML>"},
      {"margins without a line end",
       page([](PageSettings& s) {
         // Only the left margin is set, so the top margin is written as 0. Both values follow '='
         // after a space, and no line end comes before the '>'.
         s.marginsOn = true;
         s.leftMargin = 5;
       }),
       kHead + "</HEAD>\r\n<BODY  Leftmargin= 5 topmargin= 0>\r\nzaznaczenie</BODY>\r\n</HTML>"},
  };
  // The case name is streamed into a failure so the failing row can be found.
  for (const Case& c : cases) EXPECT_EQ(buildPage(c.settings, "zaznaczenie"), c.page) << c.name;
}

// Every flag is ticked at once to pin the order of the META lines and of the BODY attributes.
TEST(PageProperties, EverythingCheckedInItsOrder) {
  PageSettings s;
  s.backgroundOn = s.backgroundColourOn = s.textColourOn = s.watermark = s.linkColoursOn =
      s.marginsOn = s.soundOn = s.charsetOn = s.authorOn = s.keywordsOn = s.refreshOn =
          s.delayOn = s.descriptionOn = s.scriptOn = s.styleOn = true;
  s.background = "tlo.gif";
  s.backgroundColour = "#FFFFCC";
  s.textColour = "navy";
  s.activeLink = "red";
  s.link = "blue";
  s.visitedLink = "#800080";
  s.leftMargin = 10;
  s.topMargin = 20;
  s.sound = "muzyka.mid";
  s.loop = "3";
  s.charset = "windows-1250";
  s.author = "Ala Kot";
  s.keywords = "kot, ala";
  s.address = "b.html";
  s.delay = "5";
  s.description = "o kotach";
  // The script and style texts carry their own line ends. The margins end with no separator, so
  // the script follows them directly ("20onLoad"), and one more CRLF comes after the script text.
  s.script = "onLoad=\"start()\"\r\n";
  s.style = "\r\nstyle=\" color: #FF0000;\r\n \"\r\n";
  // The head built from settings never holds a TITLE, even with every option on.
  EXPECT_FALSE(buildPageHead(s).contains("TITLE"));
  // The watermark flag becomes BGproperties=fixed, the loop count is unquoted, and BGSOUND is
  // placed after the BODY tag but before the selection.
  EXPECT_EQ(buildPage(s, "<P>tekst</P>\r\n"),
            kHead +
                "<META http-equiv=\"Content-type\" content=\"text/html; charset=windows-1250\">\r\n"
                "<META NAME=\"Author\" CONTENT=\"Ala Kot\">\r\n"
                "<META NAME=\"KeyWords\" CONTENT=\"kot, ala\">\r\n"
                "<META HTTP-EQUIV=\"refresh\" CONTENT=\"5; URL=b.html\">\r\n"
                "<META NAME=\"Description\" CONTENT=\"o kotach\">\r\n"
                "</HEAD>\r\n"
                "<BODY Background=tlo.gif\r\n"
                "BGColor=\"#FFFFCC\" \r\n"
                "Text=\"navy\" \r\n"
                "BGproperties=fixed\r\n"
                " alink=\"red\"\r\n"
                " link=\"blue\" vlink=\"#800080\" \r\n"
                " Leftmargin= 10 topmargin= 20onLoad=\"start()\"\r\n\r\n"
                "\r\nstyle=\" color: #FF0000;\r\n \"\r\n"
                ">\r\n"
                "<BGSOUND src=\"muzyka.mid\" loop=3 >\r\n"
                "<P>tekst</P>\r\n</BODY>\r\n</HTML>");
}

// The window on its own.
class PageDialogTest : public ::testing::Test {
protected:
  // A stand-alone host with no active document and a null parent window. Prompts and dialogs go to
  // fakes whose answers each test queues in advance.
  class Host : public ExpertHost {
  public:
    std::optional<EditorOperations> activeDocument() override { return std::nullopt; }
    Prompter& prompter() override { return fake; }
    DialogRunner& dialogs() override { return runner; }
    QString& dialogResult() override { return result; }
    QWidget* window() override { return nullptr; }
    FakePrompter fake;
    FakeDialogRunner runner;
    QString result;
  };
  // Looks a child up by object name. A miss is recorded as a test failure, but null is still
  // returned, so the caller may crash on it.
  template <class T>
  T* child(const char* name) {
    T* found = dialog.findChild<T*>(name);
    EXPECT_TRUE(found) << name;
    return found;
  }
  // Copies the shipped description into the temporary program directory. It returns false if the
  // shipped file cannot be opened, and the description test asserts on that result.
  static bool describe(const TempProgramDir& dir) {
    QFile shipped(testpaths::data("/dane/opisy/strona.txt"));
    if (!shipped.open(QIODevice::ReadOnly)) return false;
    dir.writeFile("dane/opisy/strona.txt", shipped.readAll());
    return true;
  }
  // Members are initialised in declaration order, so the description file is written before the
  // host and the dialog are built.
  TempProgramDir program{TempProgramDir::Empty};
  bool described = describe(program);
  Host host;
  PagePropertiesDialog dialog{host};
};

// Pins the design-time state: object name, title, tab captions, default choices and the full
// default settings.
TEST_F(PageDialogTest, StartsAtTheDesignValues) {
  EXPECT_EQ(dialog.objectName(), "TForm3");
  EXPECT_EQ(dialog.windowTitle(), "Właściwości Strony");
  EXPECT_EQ(dialog.cancelButton()->text(), "Cofnij  [Esc]");
  PageSettings design;
  // The design script is ten empty lines, and the design style is three empty lines followed by an
  // empty style attribute.
  design.script = QString("\r\n").repeated(10);
  design.style = "\r\n\r\n\r\nstyle=\" \"\r\n";
  EXPECT_EQ(dialog.settings(), design);
  auto* tabs = child<QTabWidget>("strony");
  QStringList captions;
  for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
  EXPECT_EQ(captions, QStringList({"Właściwości", "META", "Skypt", "Styl", "opis"}));
  EXPECT_TRUE(child<QRadioButton>("znakWodnyNie")->isChecked());
  EXPECT_EQ(child<QComboBox>("stronaKodowa")->currentText(), "iso-8859-2");
  EXPECT_EQ(child<QComboBox>("obrazTla")->itemText(3), "res://");
  EXPECT_EQ(dialog.findChild<QToolButton*>("wybierzMuzyke")->toolTip(), "Wybierz muzykę");
  // The unticked page with an empty selection.
  EXPECT_EQ(buildPage(dialog.settings(), ""),
            kHead + "</HEAD>\r\n<BODY >\r\n</BODY>\r\n</HTML>");
}

// Typing into the author, delay, address and charset fields leaves their boxes unticked. The delay
// field starts at "20", so typing "0" yields "200".
TEST_F(PageDialogTest, ValuesTickTheirBoxesButMetaFieldsDoNot) {
  QTest::keyClicks(child<QLineEdit>("autor"), "x");
  QTest::keyClicks(child<QLineEdit>("opoznienie"), "0");
  QTest::keyClicks(child<QLineEdit>("adres"), "y");
  QTest::keyClicks(child<QComboBox>("stronaKodowa")->lineEdit(), "z");
  PageSettings s = dialog.settings();
  EXPECT_FALSE(s.authorOn || s.delayOn || s.refreshOn || s.charsetOn);
  EXPECT_EQ(s.delay, "200");

  // By contrast, typing a background, stepping the top margin up from 0 to 1 and typing into the
  // loop field (default "-1", giving "-10") each tick their own box.
  QTest::keyClicks(child<QComboBox>("obrazTla")->lineEdit(), "a.gif");
  QTest::keyClick(child<QSpinBox>("gorny"), Qt::Key_Up);
  QTest::keyClicks(child<QLineEdit>("powtarzanie"), "0");
  s = dialog.settings();
  EXPECT_TRUE(s.backgroundOn);
  EXPECT_EQ(s.background, "a.gif");
  EXPECT_TRUE(s.marginsOn);
  EXPECT_EQ(s.topMargin, 1);
  EXPECT_TRUE(s.soundOn);
  EXPECT_EQ(s.loop, "-10");
}

// The colour field's button ticks its box whatever the colour prompt returns. The first queued
// answer cancels, which leaves the value empty; the second is written as two-digit uppercase hex
// per channel and repaints the preview background.
TEST_F(PageDialogTest, ColourDialogTicksEvenWhenCancelledAndPaintsThePreview) {
  auto* field = child<experts::ColourField>("kolorTla");
  host.fake.colorAnswers << std::nullopt << QColor(0x10, 0x20, 0x30);
  field->button()->click();
  EXPECT_TRUE(dialog.settings().backgroundColourOn);
  EXPECT_EQ(dialog.settings().backgroundColour, "");
  field->button()->click();
  EXPECT_EQ(dialog.settings().backgroundColour, "#102030");
  EXPECT_EQ(dialog.preview()->background(), QColor(0x10, 0x20, 0x30));

  // Only one cancelling answer is queued for the visited-link field. The field is still ticked.
  auto* visited = child<experts::ColourField>("kolorOdwiedzony");
  host.fake.colorAnswers << std::nullopt;
  visited->button()->click();
  EXPECT_TRUE(dialog.settings().linkColoursOn);
  // Cancelled: the dialog's colour, as it last closed, shows.
  EXPECT_EQ(dialog.preview()->linkColour(2), QColor(0x10, 0x20, 0x30));
  // Typing a colour name straight into the field's text also ticks it, and the preview parses the
  // name.
  QTest::keyClicks(child<experts::ColourField>("kolorTekstu")->field()->lineEdit(), "red");
  EXPECT_TRUE(dialog.settings().textColourOn);
  EXPECT_EQ(dialog.preview()->textColour(), QColor(Qt::red));
}

TEST_F(PageDialogTest, SoundAndPictureButtons) {
  // An empty answer from the open prompt means nothing was chosen and the sound stays unticked.
  // The second answer is a path with blanks, which is taken whole.
  host.fake.openAnswers << "" << "/home/ala/muzyka w tle.mid";
  dialog.chooseSound();
  EXPECT_FALSE(dialog.settings().soundOn);
  dialog.chooseSound();
  EXPECT_TRUE(dialog.settings().soundOn);
  EXPECT_EQ(dialog.settings().sound, "/home/ala/muzyka w tle.mid");
  // Nothing picked: nothing changes.
  dialog.chooseBackground();
  EXPECT_FALSE(dialog.settings().backgroundOn);
  // With no picture chosen, the preview shows none.
  EXPECT_FALSE(dialog.preview()->hasPicture());
}

// Depends on the fixture having copied the shipped file; without it the check stops here instead
// of failing on empty text.
TEST_F(PageDialogTest, DescriptionTabShowsTheShippedLesson) {
  ASSERT_TRUE(described);
  const QString text = child<QPlainTextEdit>("opis")->toPlainText();
  EXPECT_TRUE(text.startsWith("Właściwości strony")) << text.left(40).toStdString();
  EXPECT_TRUE(text.contains("Przekierowanie"));
}

// The shipped lesson is Windows-1250 text, as every data text file.
TEST(PageProperties, ShippedDescriptionIsWindows1250) {
  QFile file(testpaths::data("/dane/opisy/strona.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // Checks raw bytes so the test does not depend on a text codec.
  EXPECT_TRUE(bytes.contains("\xb3")) << "ł as byte 0xB3";
  EXPECT_FALSE(bytes.contains("\xc5\x82")) << "no UTF-8";
  // The file, like the pages, ends with CRLF.
  EXPECT_TRUE(bytes.endsWith("\r\n"));
}

// The commands in a real main window.
class PageCommandsTest : public ExpertsWindowTest {
protected:
  // The window's services get a tag-name source with two names, so the style editor's selector
  // list can offer them.
  PageCommandsTest()
      : ExpertsWindowTest([](TempProgramDir&, Services& services) {
          services.provide<TagNames>(
              new TagNames([] { return QStringList({"B", "TD"}); }, &services));
        }) {}
};

// In these window tests text() includes a final line end, as "<P>" reads back as "<P>\r\n". When
// the style editor is cancelled, nothing is inserted, but the shared dialog result is emptied.
TEST_F(PageCommandsTest, StyleCommandInsertsAfterTheSelection) {
  open("<P>", 1, 4);
  services.dialogResult().text = "stary";
  runner.cancel();
  window.commands().trigger("expert.style");
  EXPECT_EQ(text(0), "<P>\r\n");
  EXPECT_EQ(services.dialogResult().text, "");
  // After refilling, the published names appear in the selector list after other entries, with
  // "TD" at index 5.
  runner.answer<StyleEditorDialog>([](StyleEditorDialog& d) {
    // The selector list offers the published tag names.
    d.selectorList()->refill();
    EXPECT_EQ(d.selectorList()->itemText(5), "TD");
    StyleSettings s;
    s.underline = true;
    d.setSettings(s);
    return true;
  });
  window.commands().trigger("expert.style");
  EXPECT_EQ(runner.shown.last().title, "Edytor stylu");
  // The style text built from the accepted settings is inserted after the selected "<P>", carrying
  // its own line ends.
  EXPECT_EQ(text(0), "<P> style=\" text-decoration: underline;\r\n \"\r\n");
}

TEST_F(PageCommandsTest, PageExpertWrapsTheSelectionIntoAPage) {
  // The selection spans both lines and is wrapped whole. Ticking the charset writes the dialog's
  // default code page, iso-8859-2.
  open("ab\r\ncd", 1, 7);
  runner.answer<PagePropertiesDialog>([](PagePropertiesDialog& d) {
    PageSettings s = d.settings();
    s.charsetOn = true;
    d.setSettings(s);
    d.insertButton()->click();
    return true;
  });
  window.commands().trigger("expert.page");
  EXPECT_EQ(text(0), kHead +
                         "<META http-equiv=\"Content-type\" content=\"text/html; "
                         "charset=iso-8859-2\">\r\n</HEAD>\r\n<BODY >\r\nab\r\ncd</BODY>\r\n</HTML>\r\n");
  // Escape: nothing changes.
  const QString before = text(0);
  runner.cancel();
  // The item command opens the same page dialog. Escaping it leaves the document untouched.
  window.commands().trigger("expert.pageItem");
  EXPECT_EQ(runner.shown.last().objectName, "TForm3");
  EXPECT_EQ(text(0), before);
}

// Ticked at their design texts, the panels reach the page line for line: the script's ten empty
// lines, then the line end that closes the script, then the style's three empty lines and its
// style line.
TEST_F(PageCommandsTest, PanelsAtTheirDesignTextsAreWrittenLineForLine) {
  // Clicking the two boxes ticks the panels while they still hold their design texts.
  open("x", 1, 2);
  runner.answer<PagePropertiesDialog>([](PagePropertiesDialog& d) {
    EXPECT_EQ(d.scriptPanel()->textWithLineEnds(), QString("\r\n").repeated(10));
    d.scriptPanel()->box()->click();
    d.stylePanel()->box()->click();
    d.insertButton()->click();
    return true;
  });
  window.commands().trigger("expert.page");
  EXPECT_EQ(text(0), kHead + "</HEAD>\r\n<BODY " + QString("\r\n").repeated(10) + "\r\n" +
                         "\r\n\r\n\r\nstyle=\" \"\r\n>\r\nx</BODY>\r\n</HTML>\r\n");
}

// "&Edytor" of a style panel inside another expert opens the style editor; its result becomes
// the panel's text and reaches the page.
TEST_F(PageCommandsTest, StylePanelTakesTheStyleEditorsResult) {
  // The style editor's answer is queued from inside the page dialog's answer, so it is consumed by
  // the panel's button. A second editor run is then cancelled, making three shown dialogs in all.
  open("x", 1, 2);
  runner.answer<PagePropertiesDialog>([this](PagePropertiesDialog& d) {
    experts::CodePanel* panel = d.stylePanel();
    EXPECT_TRUE(panel->editorButton()->isEnabled());
    runner.answer<StyleEditorDialog>([](StyleEditorDialog& editor) {
      StyleSettings s;
      s.colourOn = true;
      s.colour = QColor(0, 0, 255);
      editor.setSettings(s);
      return true;
    });
    panel->editorButton()->click();
    EXPECT_FALSE(panel->isOn()) << "the editor's text does not tick the box";
    // Cancelled: the text stays.
    runner.cancel();
    panel->editorButton()->click();
    panel->setOn(true);
    return true;
  });
  window.commands().trigger("expert.page");
  ASSERT_EQ(runner.shown.size(), 3);
  EXPECT_EQ(runner.shown[1].objectName, "Tstyle");
  // The editor's colour reaches the page as #0000FF. The cancelled second run left the panel's
  // text as the first run set it.
  EXPECT_EQ(text(0), kHead + "</HEAD>\r\n<BODY  style=\" color: #0000FF;\r\n \"\r\n>\r\n"
                             "x</BODY>\r\n</HTML>\r\n");
}

// Confirming accepts the page dialog at its defaults: a second document opens and becomes active,
// and the first keeps its text. Cancelling still leaves a new document, with no text and no line
// end.
TEST_F(PageCommandsTest, NewDocumentWithExpertOpensTheExpertOnANewEmptyDocument) {
  open("stary", 1, 6);
  runner.confirm();
  window.commands().trigger("file.newWithExpert");
  ASSERT_EQ(ws().count(), 2);
  EXPECT_EQ(ws().activeIndex(), 1);
  EXPECT_EQ(text(0), "stary\r\n");
  EXPECT_EQ(text(1), kHead + "</HEAD>\r\n<BODY >\r\n</BODY>\r\n</HTML>\r\n");
  // Cancelled: the new document stays, empty.
  runner.cancel();
  window.commands().trigger("file.newWithExpert");
  ASSERT_EQ(ws().count(), 3);
  EXPECT_EQ(text(2), "");
}

TEST_F(PageCommandsTest, CommandsAreDefinedAndStyleEditorIsPublished) {
  for (const char* id : {"expert.page", "expert.pageItem", "expert.style", "file.newWithExpert"}) {
    EXPECT_TRUE(window.commands().isDefined(id)) << id;
  }
  const StyleEditorService* editor = services.find<StyleEditorService>();
  ASSERT_TRUE(editor);
  runner.answer<StyleEditorDialog>([](StyleEditorDialog&) { return true; });
  // With no parent and an accepted default editor, the published service returns the empty style
  // attribute with a leading blank and a CRLF.
  EXPECT_EQ(editor->run(nullptr), " style=\" \"\r\n");
  EXPECT_EQ(runner.shown.last().objectName, "Tstyle");
}

}  // namespace
