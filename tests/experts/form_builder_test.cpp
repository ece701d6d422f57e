// The forms expert's texts: every kind of element with its defaults and with its attributes on,
// and the whole form around them.
#include <gtest/gtest.h>

#include <functional>

#include "experts/form_builder.h"
#include "experts/form_elements.h"
#include "tests/support/golden_file.h"

namespace {

// `kind` is one of the `kForm…` constants. `expected` holds UTF-8 text, compared after decoding
// with `fromUtf8`.
struct ElementCase {
  const char* what;
  int kind;
  std::function<void(TCForm&)> change;  // null: the defaults
  const char* expected;
};

// Adapts a change written for one element type so it can be applied to a `TCForm&`. The
// `dynamic_cast` to a reference throws `std::bad_cast` if the case's kind makes an element of
// another type.
template <class E>
std::function<void(TCForm&)> as(std::function<void(E&)> change) {
  return [change](TCForm& element) { change(dynamic_cast<E&>(element)); };
}

// Each element ends with "<BR>\n", except the hidden one, which ends with "\n" alone.
TEST(FormElements, TextsOfEveryKind) {
  const ElementCase cases[] = {
      {"button defaults", kFormButton, nullptr,
       "<INPUT TYPE=\"Button\" NAME=\"wpisz_nazwe\" VALUE=\"wpisz_napis\"><BR>\n"},
      {"button aligned", kFormButton, as<TFButton>([](TFButton& e) {
         // The comma operator lets several assignments share one statement.
         e.name = "b1", e.value = "Kliknij", e.alignOn = true, e.alignText = "center";
       }),
       "<INPUT TYPE=\"Button\" NAME=\"b1\" VALUE=\"Kliknij\" ALIGN=\"center\"><BR>\n"},
      // An alignment chosen but not switched on leaves no trace.
      {"button align text only", kFormButton,
       as<TFButton>([](TFButton& e) { e.alignText = "right"; }),
       "<INPUT TYPE=\"Button\" NAME=\"wpisz_nazwe\" VALUE=\"wpisz_napis\"><BR>\n"},
      {"checkbox defaults", kFormCheckbox, nullptr,
       "<INPUT TYPE=\"Checkbox\" NAME=\"wpisz_nazwe\" VALUE=\"wpisz_napis\"><BR>\n"},
      {"checkbox selected and aligned", kFormCheckbox, as<TFCheckbox>([](TFCheckbox& e) {
         e.selected = true, e.alignOn = true, e.alignText = "left";
       }),
       "<INPUT TYPE=\"Checkbox\" NAME=\"wpisz_nazwe\" VALUE=\"wpisz_napis\" ALIGN=\"left\""
       " checked=true><BR>\n"},
      {"radio defaults", kFormRadio, nullptr,
       "<INPUT TYPE=\"Radio\" NAME=\"wpisz_nazwe\" VALUE=\"wpisz_napis\"><BR>\n"},
      {"radio selected", kFormRadio, as<TFRadio>([](TFRadio& e) { e.selected = true; }),
       "<INPUT TYPE=\"Radio\" NAME=\"wpisz_nazwe\" VALUE=\"wpisz_napis\" checked=true><BR>\n"},
      // The numbers' defaults "0" are written only with their boxes on.
      {"text defaults", kFormText, nullptr,
       "<INPUT TYPE=\"Text\" NAME=\"wpisz_nazwe\" VALUE=\"wpisz_napis\"><BR>\n"},
      {"text with every attribute", kFormText, as<TFTekst>([](TFTekst& e) {
         e.alignOn = true, e.alignText = "top";
         e.maxlengthOn = true, e.maxlength = "40";
         e.sizeOn = true, e.size = "20";
       }),
       "<INPUT TYPE=\"Text\" NAME=\"wpisz_nazwe\" VALUE=\"wpisz_napis\" ALIGN=\"top\""
       " MAXLENGTH=40 SIZE=20><BR>\n"},
      {"text size on with its default", kFormText,
       as<TFTekst>([](TFTekst& e) { e.sizeOn = true; }),
       "<INPUT TYPE=\"Text\" NAME=\"wpisz_nazwe\" VALUE=\"wpisz_napis\" SIZE=0><BR>\n"},
      // Whatever is typed into a number field is written unchanged; empty values stay empty.
      {"password typed values", kFormPassword, as<TFHaslo>([](TFHaslo& e) {
         // Empty values are still written, as empty quotes.
         e.name = "", e.value = "";
         e.maxlengthOn = true, e.maxlength = "dużo";
       }),
       "<INPUT TYPE=\"Password\" NAME=\"\" VALUE=\"\" MAXLENGTH=dużo><BR>\n"},
      {"hidden defaults", kFormHidden, nullptr,
       "<INPUT TYPE=\"Hidden\" NAME=\"wpisz_nazwe\" VALUE=\"wpisz_napis\">\n"},
      {"image defaults", kFormImage, nullptr,
       "<INPUT TYPE=\"Image\" NAME=\"wpisz_nazwe\" VALUE=\"wpisz_napis\" SRC=\"Podaj_adres\">"
       "<BR>\n"},
      {"image aligned", kFormImage, as<TFImage>([](TFImage& e) {
         e.source = "/home/ala/wyslij.gif", e.alignOn = true, e.alignText = "absmiddle";
       }),
       "<INPUT TYPE=\"Image\" NAME=\"wpisz_nazwe\" VALUE=\"wpisz_napis\""
       " SRC=\"/home/ala/wyslij.gif\" ALIGN=\"absmiddle\"><BR>\n"},
      {"file defaults", kFormFile, nullptr, "<INPUT TYPE=\"File\" NAME=\"wpisz_nazwe\"><BR>\n"},
      {"file aligned", kFormFile, as<TFFile>([](TFFile& e) {
         e.alignOn = true, e.alignText = "baseline";
       }),
       "<INPUT TYPE=\"File\" NAME=\"wpisz_nazwe\" ALIGN=\"baseline\"><BR>\n"},
      // The default start text holds a bare line feed.
      {"long text defaults", kFormLongText, nullptr,
       "<TEXTAREA>\nHej!\nNapisz tu coś o sobie!\n</TEXTAREA><BR>\n"},
      {"long text with every attribute", kFormLongText, as<TFLongtx>([](TFLongtx& e) {
         e.rowsOn = true, e.rows = "5";
         e.colsOn = true, e.cols = "40";
         e.wrapOn = true, e.wrap = "VIRTUAL";
         e.titleOn = true, e.title = "O mnie";
         e.alignOn = true, e.alignText = "bottom";
         e.startText = "a\n\nb";
       }),
       "<TEXTAREA ROWS=5 COLS=40 WRAP=VIRTUAL TITLE=\"O mnie\" ALIGN=\"bottom\">\na\n\nb\n"
       "</TEXTAREA><BR>\n"},
      {"long text empty start", kFormLongText, as<TFLongtx>([](TFLongtx& e) { e.startText = ""; }),
       "<TEXTAREA>\n\n</TEXTAREA><BR>\n"},
      {"list defaults", kFormList, nullptr, "<SELECT>\n<OPTION>Opcja1\n</SELECT><BR>\n"},
      {"list with every attribute", kFormList, as<TFLista>([](TFLista& e) {
         e.multiple = true;
         e.sizeOn = true, e.size = "3";
         e.titleOn = true, e.title = "Kolory";
         e.alignOn = true, e.alignText = "middle";
         e.options = {"<OPTION>czerwony", "<OPTION>zielony"};
       }),
       "<SELECT MULTIPLE SIZE=3 TITLE=\"Kolory\" ALIGN=\"middle\">\n<OPTION>czerwony\n"
       "<OPTION>zielony\n</SELECT><BR>\n"},
      {"list without options", kFormList, as<TFLista>([](TFLista& e) { e.options.clear(); }),
       "<SELECT>\n</SELECT><BR>\n"},
      // Values go in as typed: no escaping of quotes or angle brackets.
      {"quotes unescaped", kFormHidden, as<TFHidden>([](TFHidden& e) { e.value = "a\"<b>"; }),
       "<INPUT TYPE=\"Hidden\" NAME=\"wpisz_nazwe\" VALUE=\"a\"<b>\">\n"},
  };
  // Each case builds a fresh element, so changes never carry over. `kind()` must return the kind
  // the element was made from.
  for (const ElementCase& c : cases) {
    std::unique_ptr<TCForm> element = forms::makeElement(c.kind);
    ASSERT_TRUE(element) << c.what;
    EXPECT_EQ(element->kind(), c.kind) << c.what;
    if (c.change) c.change(*element);
    EXPECT_EQ(element->text(), QString::fromUtf8(c.expected)) << c.what;
  }
}

// Captions are indexed by kind. The list caption equals the button caption except for the password
// field, which the list shows in the plural. Kinds outside the range, here -1 and 10, make no
// element.
TEST(FormElements, KindsCaptionsAndUnknownKinds) {
  const char* buttons[] = {"Przycisk",    "Pole zaznaczenia", "Pole grupowe", "Tekst krótki",
                           "Pole hasła",  "Pole ukryte",      "Obrazek",      "Plik",
                           "Tekst długi", "Lista rozwijana"};
  for (int kind = 0; kind < kFormElementKinds; ++kind) {
    EXPECT_EQ(forms::buttonCaption(kind), QString::fromUtf8(buttons[kind]));
    EXPECT_EQ(forms::listCaption(kind),
              kind == kFormPassword ? QString::fromUtf8("Pola hasła") : forms::buttonCaption(kind));
  }
  EXPECT_EQ(forms::makeElement(-1), nullptr);
  EXPECT_EQ(forms::makeElement(10), nullptr);
  EXPECT_EQ(forms::alignments().join(","),
            "left,center,right,justify,top,middle,bottom,absmiddle,absbottom,texttop,baseline");
}

// The first eight characters are dropped whatever they are; "<OPTION>" happens to be eight long.
// "<option selected>x" therefore loses "<option " and keeps "selected>x", while the six-letter
// "krótka" leaves nothing.
TEST(FormElements, OptionLines) {
  EXPECT_EQ(forms::optionForEditing("<OPTION>Opcja1"), "Opcja1");
  EXPECT_EQ(forms::optionForEditing("<OPTION>"), "");
  // A line that does not start with the tag still loses eight characters, no more.
  EXPECT_EQ(forms::optionForEditing("krótka"), "");
  EXPECT_EQ(forms::optionForEditing("<option selected>x"), "selected>x");
  EXPECT_EQ(forms::optionLine("Opcja2"), "<OPTION>Opcja2");
  EXPECT_EQ(forms::optionLine(""), "<OPTION>");
}

// `append` returns the new element, and `list.text()` joins the elements' texts in list order.
TEST(FormElements, TwoElementsOfOneKindAreIndependentAndDeletingDestroysOne) {
  FormElementList list;
  auto* first = dynamic_cast<TFTekst*>(list.append(kFormText));
  auto* second = dynamic_cast<TFTekst*>(list.append(kFormText));
  ASSERT_TRUE(first && second);
  first->name = "imie";
  second->sizeOn = true;
  EXPECT_EQ(second->name, "wpisz_nazwe");
  EXPECT_FALSE(first->sizeOn);
  EXPECT_EQ(list.text(),
            "<INPUT TYPE=\"Text\" NAME=\"imie\" VALUE=\"wpisz_napis\"><BR>\n"
            "<INPUT TYPE=\"Text\" NAME=\"wpisz_nazwe\" VALUE=\"wpisz_napis\" SIZE=0><BR>\n");
  // Removing index 0 moves `second` to index 0. `at` past the end gives null, and appending an
  // unknown kind adds nothing and returns null.
  list.remove(0);
  list.remove(5);  // out of range: nothing
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list.at(0), second);
  EXPECT_EQ(list.at(1), nullptr);
  EXPECT_EQ(list.append(42), nullptr);
  EXPECT_EQ(list.count(), 1);
}

// Every line of the form ends in CR LF. The text runs: the head comment, the FORM line, the
// elements, the reset button, the submit button and the tail. `plainText` puts enctype first,
// `post` false writes GET, and TARGET appears only with `targetOn`.
TEST(FormText, EmptyFormAndFormAttributes) {
  const QString kHead = "<!-- Formularz wstawiony z programu \"VORNA\"  -->\r\n";
  const QString kTail = "</FORM>\r\n<!-- Koniec formularza -->\r\n";
  struct Case {
    const char* what;
    std::function<void(FormSettings&)> change;
    const char* formLine;
    const char* buttons;
  };
  const Case cases[] = {
      {"design values", [](FormSettings&) {},
       "<FORM ACTION=\"mailto:Wpisz adres pocztowy\" METHOD=\"POST\"><BR>\r\n",
       "<INPUT TYPE=\"RESET\" VALUE=\"Zresetuj\"><BR>\r\n"
       "<INPUT TYPE=\"SUBMIT\" VALUE=\"Wyślij dane\"><BR>\r\n"},
      {"every form attribute",
       [](FormSettings& s) {
         s.address = "ala@example.pl";
         s.post = false;
         s.targetOn = true, s.target = "_blank";
         s.plainText = true;
         s.resetCaption = "Od nowa", s.resetAlignOn = true, s.resetAlign = "left";
         s.submitCaption = "", s.submitAlignOn = true, s.submitAlign = "right";
       },
       "<FORM enctype=\"text/plain\" ACTION=\"mailto:ala@example.pl\" METHOD=\"GET\""
       " TARGET=\"_blank\"><BR>\r\n",
       "<INPUT TYPE=\"RESET\" VALUE=\"Od nowa\" ALIGN=\"left\"><BR>\r\n"
       "<INPUT TYPE=\"SUBMIT\" VALUE=\"\" ALIGN=\"right\"><BR>\r\n"},
      // Values chosen in the lists without their boxes leave no trace.
      {"lists without boxes",
       [](FormSettings& s) {
         s.target = "_top", s.resetAlign = "center", s.submitAlign = "center";
         s.address = "";
       },
       "<FORM ACTION=\"mailto:\" METHOD=\"POST\"><BR>\r\n",
       "<INPUT TYPE=\"RESET\" VALUE=\"Zresetuj\"><BR>\r\n"
       "<INPUT TYPE=\"SUBMIT\" VALUE=\"Wyślij dane\"><BR>\r\n"},
  };
  // The empty list leaves nothing between the FORM line and the reset button.
  const FormElementList none;
  for (const Case& c : cases) {
    FormSettings s;
    c.change(s);
    EXPECT_EQ(forms::buildForm(s, none),
              kHead + QString::fromUtf8(c.formLine) + QString::fromUtf8(c.buttons) + kTail)
        << c.what;
  }
  // The targets are offered in this order.
  EXPECT_EQ(forms::targets().join(","), "_self,_top,_blank,_parent");
}

// One element of every kind, appended from the last kind to the first: the form follows the
// order of the list, and the fields end with LF between the CR LF lines of the form.
TEST(FormText, EveryKindInListOrder) {
  FormElementList list;
  // Counting down from the last kind puts the kinds into the list in reverse order. The golden
  // file then shows the form following that list order.
  for (int kind = kFormElementKinds - 1; kind >= 0; --kind) list.append(kind);
  FormSettings s;
  s.address = "nikt@example.pl";
  EXPECT_TRUE(golden::matches(forms::buildForm(s, list), "experts/form_every_kind/expected.html"));
}

}  // namespace
