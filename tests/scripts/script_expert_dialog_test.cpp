// The script expert window on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "common/cp1250.h"
#include "scripts/script_expert_dialog.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/utf8_text.h"
#include "tests/tags/qstring_printer.h"

namespace {

// Expert with one question whose start and bye wrap the single Tekst answer. Its empty pre and kod
// add nothing, so the dialog tests expect "<B>" + answer + "</B>".
const char* kBoldScript =
    "[WIZARD]\r\nopis=Pogrubia tekst\r\nautor=Ala\r\nwersja=1.0\r\n"
    "start=<B>\r\nbye=</B>\r\nlparam=1\r\n"
    "[PARAM1]\r\ntyp=Tekst\r\nops=Jaki tekst?\r\ndef=pogrubiony\r\npre=\r\nkod=\r\n";

// Expert with three question pages in the order Kolor, Liczba, Plik. PARAM2 carries enb=N, and the
// expected result "[c=#FFFFFF;f=/tmp/a.gif]" shows that this answer is dropped, while every other
// answer appears as its pre, the answer and then its kod.
const char* kThreeQuestions =
    "[WIZARD]\r\nopis=Trzy pytania\r\nautor=Ola\r\nwersja=2\r\nstart=[\r\nbye=]\r\nlparam=3\r\n"
    "[PARAM1]\r\ntyp=Kolor\r\nops=Kolor?\r\ndef=red\r\npre=c=\r\nkod=;\r\n"
    "[PARAM2]\r\ntyp=Liczba\r\nops=Ile?\r\ndef=5\r\npre=n=\r\nkod=;\r\nenb=N\r\n"
    "[PARAM3]\r\ntyp=Plik\r\nops=Plik?\r\ndef=\r\npre=f=\r\nkod=\r\n";

// Each test gets a fresh, empty program folder holding the two expert files, and a new dialog that
// reads that experts folder.
class ScriptExpertDialogTest : public ::testing::Test {
protected:
  // The files are written before the dialog is built because the dialog lists the folder when it
  // is constructed; WelcomePage expects both scripts in "listaEkspertow" with no reload.
  ScriptExpertDialogTest() : program(TempProgramDir::Empty) {
    program.writeFile("dane/eksperci/b.kex", kBoldScript);
    program.writeFile("dane/eksperci/trzy.kex", kThreeQuestions);
    dialog = std::make_unique<ScriptExpertDialog>(prompter, program.file("dane/eksperci"));
  }
  // Finds a widget by objectName. A missing widget records a test failure that carries the name,
  // and the function returns null.
  template <typename T = QWidget>
  T* child(const char* name) {
    T* found = dialog->findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(found) << name;
    return found;
  }
  // Sends a real left-button click, so the button's clicked handling runs the same way it does for
  // a user.
  void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
  void clickExpert(int row) {
    auto* list = child<QListWidget>("listaEkspertow");
    // Clicks the centre of the row's rectangle inside the viewport. The calling test shows the
    // dialog first, so the row has a laid-out rectangle to hit.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }
  // The current page is identified by its objectName: "Powitanie" for the welcome page, otherwise
  // the parameter's typ, such as "Tekst" or "Kolor".
  QString page() { return child<QStackedWidget>("strony")->currentWidget()->objectName(); }
  QString info() { return child<QLabel>("informacja")->text(); }
  QString next() { return child<QPushButton>("dalej")->text(); }

  TempProgramDir program;
  FakePrompter prompter;
  // Declared last, so it is destroyed first, before the prompter and the folder it was built with.
  std::unique_ptr<ScriptExpertDialog> dialog;
};

TEST_F(ScriptExpertDialogTest, WelcomePage) {
  EXPECT_EQ(dialog->windowTitle(), u8("Ekspert skryptów"));
  EXPECT_EQ(page(), "Powitanie");
  EXPECT_EQ(child<QLabel>("tytul")->text(), "Ekspert ...");
  EXPECT_EQ(info(), "...krok po kroku do celu");
  EXPECT_EQ(child<QPlainTextEdit>("opisEksperta")->toPlainText(),
            u8("Ten ekspert pozwali Ci na wykorzystanie nawet najbardziej \n"
              "zaawansowanych możliwości języka HTML w banalny sposób.\n"
              "Wybierz tylko eksperta którego chcesz użyć i wpisz wymagane parametry.\n"));
  EXPECT_EQ(next(), "&Dalej  >>");
  EXPECT_EQ(child<QPushButton>("wstecz")->text(), "&Wstecz");
  EXPECT_EQ(child<QPushButton>("cofnij")->text(), "&Cofnij");
  EXPECT_FALSE(child<QPushButton>("wstecz")->isEnabled());
  auto* list = child<QListWidget>("listaEkspertow");
  // Only the two .kex files from the fixture are listed, and b.kex comes before trzy.kex.
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "b.kex");
  // "&Dalej" with nothing picked does nothing.
  click("dalej");
  EXPECT_EQ(page(), "Powitanie");
  // Showing the window picks nothing by itself.
  dialog->show();
  // Waiting until the window is exposed lets every show-time handling run before the title is
  // checked.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  EXPECT_EQ(child<QLabel>("tytul")->text(), "Ekspert ...");
}

// Showing a question page for the only step, the single expert already offers "&Zakończ", and
// pressing it closes the dialog with the expert's text.
TEST_F(ScriptExpertDialogTest, OneQuestionShowsFinishAtOnce) {
  dialog->show();
  clickExpert(0);
  EXPECT_EQ(child<QLabel>("tytul")->text(), "Ekspert b.kex");
  EXPECT_EQ(info(), "Autor: Ala wersja: 1.0");
  EXPECT_EQ(child<QPlainTextEdit>("opisEksperta")->toPlainText(), "Pogrubia tekst");
  click("dalej");
  EXPECT_EQ(page(), "Tekst");
  // With one step, the first question page is also the last, so the button caption changes
  // straight away.
  EXPECT_EQ(next(), u8("&Zakończ"));
  EXPECT_EQ(info(), "Krok 1 z 1");
  EXPECT_EQ(child<QLabel>("TekstPytanie")->text(), "Jaki tekst?");
  auto* field = child<QLineEdit>("poleTekst");
  EXPECT_EQ(field->text(), "pogrubiony");
  field->setText(u8("gruby tekst"));
  click("dalej");
  EXPECT_FALSE(dialog->isVisible());
  // result() here is the dialog's own text result. The qualified call on the next line reads
  // QDialog's accept code instead.
  EXPECT_EQ(dialog->result(), u8("<B>gruby tekst</B>"));
  EXPECT_EQ(dialog->QDialog::result(), QDialog::Accepted);
}

TEST_F(ScriptExpertDialogTest, PagesBackAndForthAndALeftOutParameter) {
  // pick() selects an expert by file name without any clicking or showing.
  dialog->pick("trzy.kex");
  click("dalej");
  EXPECT_EQ(page(), "Kolor");
  EXPECT_EQ(info(), "Krok 1 z 3");
  auto* colour = child<QComboBox>("poleKolor");
  // Offers the same sixteen names as kex::colorNames().
  EXPECT_EQ(colour->count(), 16);
  EXPECT_EQ(colour->currentText(), "red");
  // The colour dialog fills the field with the upper-case value.
  prompter.colorAnswers << QColor(Qt::white);
  QTest::mouseClick(child<QToolButton>("wybierzKolor"), Qt::LeftButton);
  // Written as upper-case #RRGGBB, the same form that kex::colorValue gives.
  EXPECT_EQ(colour->currentText(), "#FFFFFF");
  click("dalej");
  EXPECT_EQ(page(), "Liczba");
  EXPECT_EQ(info(), "Krok 2 z 3");
  EXPECT_EQ(next(), "&Dalej  >>");
  child<QLineEdit>("poleLiczba")->setText("7");
  click("dalej");
  EXPECT_EQ(page(), "Plik");
  // On the last of several steps the label reads "Ostatni krok" rather than "Krok 3 z 3". With a
  // single step it still reads "Krok 1 z 1".
  EXPECT_EQ(info(), "Ostatni krok");
  EXPECT_EQ(next(), u8("&Zakończ"));
  prompter.openAnswers << "/tmp/a.gif";
  QTest::mouseClick(child<QToolButton>("wybierzPlik"), Qt::LeftButton);
  // The prompter records each open request, so the dialog title passed in can be checked.
  EXPECT_EQ(prompter.openRequests.last().title, u8("Otwórz plik"));
  EXPECT_EQ(child<QLineEdit>("polePlik")->text(), "/tmp/a.gif");

  // "&Wstecz" shows step 2 with the value typed before and gives "&Dalej" back.
  click("wstecz");
  EXPECT_EQ(page(), "Liczba");
  EXPECT_EQ(child<QLineEdit>("poleLiczba")->text(), "7");
  EXPECT_EQ(next(), "&Dalej  >>");
  // Moving forward again keeps the file path chosen before going back.
  click("dalej");
  EXPECT_EQ(child<QLineEdit>("polePlik")->text(), "/tmp/a.gif");
  click("dalej");
  // The left-out number is not in the result.
  EXPECT_EQ(dialog->result(), "[c=#FFFFFF;f=/tmp/a.gif]");
}

// Going back from the first question returns to the welcome page with an empty info line. Picking
// another expert then starts its own step count.
TEST_F(ScriptExpertDialogTest, BackToTheWelcomePageAndAnotherExpert) {
  dialog->pick("trzy.kex");
  click("dalej");
  click("wstecz");
  EXPECT_EQ(page(), "Powitanie");
  EXPECT_EQ(info(), "");
  EXPECT_FALSE(child<QPushButton>("wstecz")->isEnabled());
  dialog->pick("b.kex");
  click("dalej");
  EXPECT_EQ(page(), "Tekst");
  EXPECT_EQ(info(), "Krok 1 z 1");
  click("dalej");
  EXPECT_EQ(dialog->result(), "<B>pogrubiony</B>");
}

// "&Cofnij" closes the window and leaves the result empty.
TEST_F(ScriptExpertDialogTest, CancelAndEscEmptyTheResult) {
  dialog->show();
  dialog->pick("b.kex");
  click("dalej");
  click("cofnij");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), "");

  // RunScriptExpert blocks while its modal window is open, so the key press is queued on a zero
  // timer; the timer fires inside that call's event loop, where the window is the active modal
  // widget.
  QTimer::singleShot(0, [] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_TRUE(w);
    QTest::keyClick(w, Qt::Key_Escape);
  });
  // Escape closes the window and the returned text stays empty.
  EXPECT_EQ(RunScriptExpert(prompter, program.file("dane/eksperci"), nullptr), "");

  QTimer::singleShot(0, [] {
    auto* w = qobject_cast<ScriptExpertDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(w);
    w->pick("b.kex");
    // The first next() opens the Tekst page and the second finishes with the default answer,
    // giving "<B>pogrubiony</B>".
    w->next();
    w->next();
  });
  EXPECT_EQ(RunScriptExpert(prompter, program.file("dane/eksperci"), nullptr), "<B>pogrubiony</B>");
}

TEST_F(ScriptExpertDialogTest, FontPageSelectsTheValue) {
  // The offscreen platform may have no font families installed, and in that case the test is
  // skipped.
  const QString family = QFontDatabase::families().value(0);
  if (family.isEmpty()) GTEST_SKIP() << "no fonts";
  // Encoded to CP1250 like the other expert files, so a family name with non-ASCII letters reads
  // back unchanged.
  program.writeFile("dane/eksperci/f.kex",
                    cp1250::encode("[WIZARD]\r\nstart=<\r\nbye=>\r\nlparam=1\r\n[PARAM1]\r\ntyp=Font\r\n"
                                   "ops=Czcionka?\r\nkod=\r\ndef=" + family + "\r\n"));
  // Built after f.kex is written, unlike the fixture's dialog.
  ScriptExpertDialog d(prompter, program.file("dane/eksperci"));
  d.pick("f.kex");
  d.next();
  auto* fonts = d.findChild<QListWidget*>("listaFontow");
  // The def value must preselect its family in "listaFontow".
  ASSERT_TRUE(fonts->currentItem());
  EXPECT_EQ(fonts->currentItem()->text(), family);
  d.next();
  // Empty kod and no pre leave the family name alone between start and bye.
  EXPECT_EQ(d.result(), "<" + family + ">");
}

}  // namespace
