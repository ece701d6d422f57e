/*
 * Tests ScriptExpertWizard without widgets. Constructed on a folder, it lists the .kex files
 * there. pick() loads one expert, and next() and back() move between the welcome page and one page
 * per parameter, passing in the answer typed on the page being left. The last next() closes the
 * wizard with the start text, each kept parameter's pre, answer and kod, and finally bye. Every
 * file written through put() is stored in CP1250 from UTF-8 text.
 */
#include <gtest/gtest.h>

#include "common/cp1250.h"
#include "common/ini_file.h"
#include "scripts/script_expert.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/utf8_text.h"
#include "tests/tags/qstring_printer.h"

namespace {

using Page = ScriptExpertWizard::Page;


class ScriptExpertTest : public ::testing::Test {
protected:
  ScriptExpertTest() : program(TempProgramDir::Empty) {}
  // Writes the UTF-8 test text into the experts folder encoded as CP1250.
  void put(const QString& name, const char* utf8) {
    program.writeFile("dane/eksperci/" + name, cp1250::encode(u8(utf8)));
  }
  QString folder() const { return program.file("dane/eksperci"); }
  TempProgramDir program;
};

const char* kBold =
    "[WIZARD]\r\nopis=Pogrubia tekst\xC5\xA3\xCB\x99" "drugi wiersz\r\nautor=Ala\r\nwersja=1.0\r\n"
    "start=<B>\r\nbye=</B>\r\nlparam=1\r\n"
    "[PARAM1]\r\ntyp=Tekst\r\nops=Jaki tekst?\r\ndef=pogrubiony\r\npre=\r\nkod=\r\n";

TEST_F(ScriptExpertTest, StartsOnTheWelcomePage) {
  put("b.kex", kBold);
  put("a.KEX", kBold);
  put("notatka.txt", "x");
  ScriptExpertWizard w(folder());
  // Only .kex files are listed, in any letter case, sorted by name; notatka.txt is dropped.
  EXPECT_EQ(w.experts(), QStringList({"a.KEX", "b.kex"}));
  EXPECT_EQ(w.page(), Page::Powitanie);
  EXPECT_EQ(w.title(), "Ekspert ...");
  EXPECT_EQ(w.info(), "...krok po kroku do celu");
  // The model keeps CRLF line ends here, while the dialog test sees the same text with "\n" once
  // it is in the widget.
  EXPECT_EQ(w.description(),
            u8("Ten ekspert pozwali Ci na wykorzystanie nawet najbardziej \r\n"
              "zaawansowanych możliwości języka HTML w banalny sposób.\r\n"
              "Wybierz tylko eksperta którego chcesz użyć i wpisz wymagane parametry.\r\n"));
  EXPECT_EQ(w.nextCaption(), "&Dalej  >>");
  EXPECT_FALSE(w.backEnabled());
  // "&Dalej" with no expert picked does nothing.
  w.next();
  EXPECT_EQ(w.page(), Page::Powitanie);
  EXPECT_FALSE(w.closed());

  // A folder that does not exist gives an empty list rather than an error.
  EXPECT_TRUE(ScriptExpertWizard(program.file("brak")).experts().isEmpty());
}

TEST_F(ScriptExpertTest, OneTextQuestionBetweenStartAndBye) {
  put("b.kex", kBold);
  ScriptExpertWizard w(folder());
  w.pick("b.kex");
  EXPECT_EQ(w.title(), "Ekspert b.kex");
  // The marker between the two parts of opis comes back as a CRLF line break.
  EXPECT_EQ(w.description(), "Pogrubia tekst\r\ndrugi wiersz");
  EXPECT_EQ(w.info(), "Autor: Ala wersja: 1.0");

  w.next();
  // n = 1: the first question page already offers "&Zakończ".
  EXPECT_EQ(w.page(), Page::Tekst);
  EXPECT_EQ(w.nextCaption(), u8("&Zakończ"));
  EXPECT_EQ(w.info(), "Krok 1 z 1");
  EXPECT_EQ(w.question(), "Jaki tekst?");
  EXPECT_EQ(w.input(), "pogrubiony");
  EXPECT_TRUE(w.backEnabled());

  // next(answer) stores the answer for the current page. Angle brackets pass into the result
  // unchanged, with no escaping.
  w.next(u8("żółty <tekst>"));
  EXPECT_TRUE(w.closed());
  EXPECT_EQ(w.result(), u8("<B>żółty <tekst></B>"));
}

// Three parameters of the types Liczba, Kolor and Font. enb=N on PARAM2 drops that answer from the
// result, and enb=T on PARAM3 keeps its answer.
const char* kThree =
    "[WIZARD]\r\nopis=trzy\r\nautor=Ola\r\nwersja=2\r\nstart=S\xC5\xA3\xCB\x99\r\nbye=;koniec\r\n"
    "lparam=3\r\n"
    "[PARAM1]\r\ntyp=Liczba\r\nops=Ile?\r\ndef=10\r\npre=n=\r\nkod=;\r\n"
    "[PARAM2]\r\ntyp=Kolor\r\nops=Kolor\xC5\xA3\xCB\x99t\xC5\x82" "a?\r\ndef=red\r\npre=c=\r\nkod=;\r\nenb=N\r\n"
    "[PARAM3]\r\ntyp=Font\r\nops=Czcionka?\r\ndef=Arial\r\npre=f=\r\nkod=;\r\nenb=T\r\n";

TEST_F(ScriptExpertTest, StepsBackAndForthAndALeftOutParameter) {
  put("trzy.kex", kThree);
  ScriptExpertWizard w(folder());
  w.pick("trzy.kex");
  w.next();
  EXPECT_EQ(w.page(), Page::Liczba);
  EXPECT_EQ(w.info(), "Krok 1 z 3");
  EXPECT_EQ(w.nextCaption(), "&Dalej  >>");
  w.next("5");
  EXPECT_EQ(w.page(), Page::Kolor);
  EXPECT_EQ(w.info(), "Krok 2 z 3");
  EXPECT_EQ(w.question(), u8("Kolor\r\ntła?"));
  EXPECT_EQ(w.input(), "red");
  // "&Wstecz" from step 2 shows step 1 with the value entered before.
  w.back("#00FF00");
  EXPECT_EQ(w.page(), Page::Liczba);
  // step() counts from zero, while info() shows the step counted from one.
  EXPECT_EQ(w.step(), 0);
  EXPECT_EQ(w.input(), "5");
  EXPECT_EQ(w.info(), "Krok 1 z 3");
  w.next("7");
  EXPECT_EQ(w.input(), "#00FF00");
  w.next("#00FF00");
  EXPECT_EQ(w.page(), Page::Font);
  EXPECT_EQ(w.nextCaption(), u8("&Zakończ"));
  EXPECT_EQ(w.info(), "Ostatni krok");
  w.back("Courier New");
  EXPECT_EQ(w.nextCaption(), "&Dalej  >>");
  w.next("#00FF00");
  EXPECT_EQ(w.input(), "Courier New");
  w.next("Verdana");
  ASSERT_TRUE(w.closed());
  // The colour was asked but its enb "N" leaves it out.
  EXPECT_EQ(w.result(), "S\r\nn=7;f=Verdana;;koniec");
}

TEST_F(ScriptExpertTest, BackToTheWelcomePageAndAnotherExpert) {
  put("a.kex", kThree);
  put("b.kex", kBold);
  ScriptExpertWizard w(folder());
  w.pick("a.kex");
  w.next();
  // back() from the first question returns to the welcome page, and the value passed is not used
  // in any later result.
  w.back("99");
  EXPECT_EQ(w.page(), Page::Powitanie);
  EXPECT_EQ(w.info(), "");
  EXPECT_EQ(w.nextCaption(), "&Dalej  >>");
  w.pick("b.kex");
  w.next();
  EXPECT_EQ(w.stepCount(), 1);
  EXPECT_EQ(w.page(), Page::Tekst);
  w.next("x");
  EXPECT_EQ(w.result(), "<B>x</B>");
}

TEST_F(ScriptExpertTest, MissingKeysGiveTheDefaultTexts) {
  // The file has a WIZARD section with no keys, and only a PARAM2 section with no PARAM1.
  put("pusty.kex", "[WIZARD]\r\n[PARAM2]\r\ntyp=Plik\r\n");
  ScriptExpertWizard w(folder());
  w.pick("pusty.kex");
  EXPECT_EQ(w.description(), u8("Błąd!!!"));
  EXPECT_EQ(w.info(), u8("Autor: Błąd!!! wersja: Błąd!!!"));
  w.next();
  // lparam defaults to 2; PARAM1 is missing altogether: its typ names no page, so the page
  // shown before stays.
  EXPECT_EQ(w.stepCount(), 2);
  EXPECT_EQ(w.page(), Page::Powitanie);
  // A missing ops key gives this default question text.
  EXPECT_EQ(w.question(), u8("BŁĄD!!"));
  EXPECT_EQ(w.input(), "");
  w.next("a");
  EXPECT_EQ(w.page(), Page::Plik);
  w.next("b");
  // Missing texts take the default "Błąd!!!" in the result, and the two answers still appear in
  // step order.
  EXPECT_EQ(w.result(), u8("Błąd!!!aBłąd!!!bBłąd!!!Błąd!!!"));
}

TEST_F(ScriptExpertTest, CancelAndExpertsWithoutQuestions) {
  put("b.kex", kBold);
  put("zero.kex", "[WIZARD]\r\nstart=<HR>\r\nbye=\r\nlparam=0\r\n");
  // Asks for more parameters than the wizard accepts.
  put("duzo.kex", "[WIZARD]\r\nlparam=2000000000\r\n");
  ScriptExpertWizard w(folder());
  w.pick("b.kex");
  w.next();
  w.cancel();
  EXPECT_TRUE(w.closed());
  EXPECT_EQ(w.result(), "");

  ScriptExpertWizard zero(folder());
  zero.pick("zero.kex");
  zero.next();
  // With lparam=0 there are no question pages, so next() on the welcome page closes at once with
  // start followed by bye.
  EXPECT_TRUE(zero.closed());
  EXPECT_EQ(zero.result(), "<HR>");

  ScriptExpertWizard many(folder());
  many.pick("duzo.kex");
  many.next();
  // The requested count is capped at kex::kMaxParameterCount.
  EXPECT_EQ(many.stepCount(), kex::kMaxParameterCount);
}

TEST(ScriptExpertColours, NamesAndDialogValues) {
  EXPECT_EQ(kex::colorNames().size(), 16);
  EXPECT_EQ(kex::colorNames().first(), "black");
  EXPECT_EQ(kex::colorNames().last(), "white");
  EXPECT_EQ(kex::colorValue(Qt::white), "#FFFFFF");
  // Each channel takes two upper-case hex digits with a leading zero, so 0x0a becomes "0A".
  EXPECT_EQ(kex::colorValue(QColor(0x0a, 0xbc, 0x01)), "#0ABC01");
}

}  // namespace
