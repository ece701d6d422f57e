/*
 * Drives OstrelWindow through child widgets found by object name, with FakePrompter and
 * FakeDesktopServices recording dialogs, messages and opened URLs. SetUp writes four descriptions
 * whose names sort as rows 0 to 3 (a_trzy, b_jeden, c_zero, d_zly), then calls reloadList, which
 * selects row 0. The tests step through parameters, check the input pages, edit values and
 * attribute tick boxes, and compare the generated code. They also check saving, preview, the
 * clipboard, copying files and the about box. The "AddHTML" tick box decides whether code is
 * wrapped as a page, and saving, preview and the clipboard read or set it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>

#include "tests/ostrel/apl_text.h"
#include "tests/support/fake_prompter.h"
#include "ostrel/ostrel_window.h"
#include "tests/support/temp_program_dir.h"

using namespace ostrel;

namespace {

class WindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    m_dir.writeFile("aplety/a_trzy.apl", aplBytes(QString::fromUtf8(kThreeParams)));
    // One number parameter, an opis with a line-break byte pair, and a proposed width.
    m_dir.writeFile("aplety/b_jeden.apl",
                    aplBytes("[APLET]\nopis=Jeden˙ţparametr\nwidth=50\ndir=jeden\nfiles=1\n"
                             "params=1\n[FILES]\nfile1=Jeden.class\n"
                             "[PARAM1]\ntype=1\nname=ile\ndefault=3\n"));
    m_dir.writeFile("aplety/c_zero.apl",
                    aplBytes("[APLET]\ndir=zero\nfiles=1\n[FILES]\nfile1=Zero.class\n"));
    // PARAM1 has an unknown type and PARAM2 has no type, so both show the text page.
    m_dir.writeFile("aplety/d_zly.apl",
                    aplBytes("[APLET]\ndir=zly\nparams=2\n[PARAM1]\ntype=x1\nname=a\n"
                             "[PARAM2]\nname=b\n"));
    m_window.reloadList();
  }
  // Records a failure naming the missing object, so a renamed widget is easy to find.
  template <class T>
  T* child(const char* name) const {
    T* w = m_window.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void select(int row) { child<QListWidget>("lista")->setCurrentRow(row); }
  // The object name of the stacked widget's current page tells which input page is shown.
  QString page() const { return child<QStackedWidget>("n1")->currentWidget()->objectName(); }
  QString krok() const { return child<QLabel>("krok")->text(); }
  QPushButton* go() const { return child<QPushButton>("go"); }
  QPushButton* back() const { return child<QPushButton>("back"); }
  // Captions are matched as written, with the '&' mnemonic included.
  QPushButton* button(const QString& caption) const {
    for (QPushButton* b : m_window.findChildren<QPushButton*>())
      if (b->text() == caption) return b;
    ADD_FAILURE() << caption.toStdString();
    return nullptr;
  }
  QCheckBox* addHtml() const { return child<QCheckBox>("AddHTML"); }

  TempProgramDir m_dir{TempProgramDir::Empty};
  FakePrompter m_prompter;
  FakeDesktopServices m_desktop;
  OstrelWindow m_window{m_prompter, m_desktop};
};

// Checks the title, the four tab captions, each button's tooltip, the AddHTML box (ticked at
// start) and the start of the help text.
TEST_F(WindowTest, CaptionPagesAndButtons) {
  EXPECT_EQ(m_window.windowTitle(), "Ostrel 1");
  auto* tabs = child<QTabWidget>("strony");
  QStringList captions;
  for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
  EXPECT_EQ(captions, (QStringList{"Opcje apletu", "Parametry", "Kod", "Informacje"}));
  const struct {
    const char* caption;
    const char* hint;
  } buttons[] = {{"&Podgląd", "Podgląd apletu w przeglądarce"},
                 {"&Zapisz do pliku", "Zapisz kod do pliku"},
                 {"&Kopiuj pliki", "kopiuj pliki apletu"},
                 {"Kopiuj do s&chowka", "kopiuj kod do schowka"},
                 {"Informacje", ""},
                 {"Koniec", "Zakończ pracę z programem"}};
  for (const auto& b : buttons) {
    QPushButton* p = button(QString::fromUtf8(b.caption));
    if (p) EXPECT_EQ(p->toolTip(), QString::fromUtf8(b.hint)) << b.caption;
  }
  EXPECT_TRUE(addHtml()->isChecked());
  EXPECT_EQ(addHtml()->text(), "Zbuduj stronę");
  EXPECT_TRUE(child<QPlainTextEdit>("info")->toPlainText().startsWith("JAK POSŁUGIWAĆ SIĘ TYM PROGRAMEM:"));
}

// ap_files shows 1, yet the list has two rows, because the description's file list keeps one extra
// empty entry.
TEST_F(WindowTest, ListShowsDescriptionsAndReadsTheFirst) {
  auto* lista = child<QListWidget>("lista");
  ASSERT_EQ(lista->count(), 4);
  EXPECT_EQ(lista->item(0)->text(), "a_trzy.apl");
  EXPECT_EQ(lista->currentRow(), 0);
  EXPECT_EQ(child<QLineEdit>("ap_dir")->text(), "trzy");
  EXPECT_EQ(child<QLineEdit>("ap_files")->text(), "1");
  EXPECT_EQ(child<QLineEdit>("ap_params")->text(), "3");
  auto* files = child<QListWidget>("files");
  ASSERT_EQ(files->count(), 2);
  EXPECT_EQ(files->item(0)->text(), "Trzy.class");
  EXPECT_EQ(files->item(1)->text(), "");
  EXPECT_EQ(child<QPlainTextEdit>("ap_opis")->toPlainText(), "Trzy parametry");
}

// On the last step the forward button reads "&Koniec" and is disabled, and on the first step the
// back button is disabled.
TEST_F(WindowTest, StepsWithThreeParameters) {
  EXPECT_EQ(krok(), "Parametr 1 z 3");
  EXPECT_EQ(page(), "Tekst");
  EXPECT_EQ(go()->text(), "&Dalej >>");
  EXPECT_TRUE(go()->isEnabled());
  EXPECT_FALSE(back()->isEnabled());
  EXPECT_EQ(back()->text(), "<< &Wróć");

  go()->click();
  EXPECT_EQ(krok(), "Parametr 2 z 3");
  EXPECT_EQ(page(), "Liczba");
  EXPECT_TRUE(back()->isEnabled());

  go()->click();
  EXPECT_EQ(krok(), "Parametr 3 z 3");
  EXPECT_EQ(page(), "opcja");
  EXPECT_EQ(go()->text(), "&Koniec");
  EXPECT_FALSE(go()->isEnabled());

  back()->click();
  EXPECT_EQ(krok(), "Parametr 2 z 3");
  EXPECT_EQ(go()->text(), "&Dalej >>");
  EXPECT_TRUE(go()->isEnabled());
  EXPECT_TRUE(back()->isEnabled());
  back()->click();
  EXPECT_FALSE(back()->isEnabled());
}

// The required parameter hides its include box. The optional ones show it, ticked or not as the
// description's checked value says.
TEST_F(WindowTest, LoadParamFillsTheInputPage) {
  // 1: required text: include box hidden.
  EXPECT_EQ(child<QLineEdit>("tx_value")->text(), "Ala");
  EXPECT_EQ(child<QLabel>("Tekst_opis")->text(), "Napis");
  EXPECT_TRUE(child<QCheckBox>("ch_text")->isHidden());
  EXPECT_EQ(child<QCheckBox>("ch_text")->text(), "Uwzględnia");
  go()->click();
  // 2: optional number, ticked.
  EXPECT_EQ(child<QLineEdit>("lb_value")->text(), "7");
  EXPECT_FALSE(child<QCheckBox>("ch_liczba")->isHidden());
  EXPECT_TRUE(child<QCheckBox>("ch_liczba")->isChecked());
  go()->click();
  // 3: optional choice, unticked, choices from "a+b+c+".
  auto* choice = child<QComboBox>("sl_value");
  ASSERT_EQ(choice->count(), 3);
  EXPECT_EQ(choice->itemText(2), "c");
  // The combo starts at the parameter's default.
  EXPECT_EQ(choice->currentText(), "b");
  EXPECT_FALSE(child<QCheckBox>("ch_select")->isChecked());
}

// With AddHTML unticked the code has no page wrap. The unticked number is left out and the ticked
// choice is written with its value. Going back shows the stored state, and the session keeps the
// edited text.
TEST_F(WindowTest, EditingStoresValuesAndIncludeFlags) {
  child<QLineEdit>("tx_value")->setText("Ola");
  go()->click();
  child<QCheckBox>("ch_liczba")->click();  // untick the optional number
  go()->click();
  child<QCheckBox>("ch_select")->click();  // tick the optional choice
  child<QComboBox>("sl_value")->setCurrentIndex(2);
  addHtml()->click();
  EXPECT_FALSE(addHtml()->isChecked());
  // The code editor shows plain "\n" line ends, while getCode, saved files and the clipboard carry
  // "\r\n".
  EXPECT_EQ(child<QPlainTextEdit>("kod")->toPlainText(),
            "<APPLET codebase=trzy code=Trzy.class>\n"
            "<PARAM name=napis value=\"Ola\">\n"
            "<PARAM name=wybor value=\"c\">\n"
            "</APPLET>\n");
  back()->click();  // showing a parameter again keeps what was edited
  EXPECT_FALSE(child<QCheckBox>("ch_liczba")->isChecked());
  EXPECT_EQ(m_window.session().value(0), "Ola");
}

TEST_F(WindowTest, KodPageBuildsTheCode) {
  auto* tabs = child<QTabWidget>("strony");
  // Opening the Kod tab builds the code, wrapped as a page because AddHTML starts ticked.
  tabs->setCurrentIndex(2);
  EXPECT_TRUE(child<QPlainTextEdit>("kod")->toPlainText().startsWith("<HTML>\n<BODY>\n<APPLET"));
}

// The single number parameter is shown on the noparam page, yet getCode still writes it. The opis
// break shows as one line feed.
TEST_F(WindowTest, SingleParameterShowsNoparamAndIsStillWritten) {
  select(1);
  EXPECT_EQ(page(), "noparam");
  EXPECT_EQ(krok(), "Parametr 1 z 1");
  EXPECT_FALSE(go()->isEnabled());
  EXPECT_EQ(child<QPlainTextEdit>("ap_opis")->toPlainText(), "Jeden\nparametr");
  EXPECT_EQ(m_window.getCode(),
            "<HTML>\r\n<BODY>\r\n"
            "<APPLET codebase=jeden code=Jeden.class width=50>\r\n"
            "<PARAM name=ile value=\"3\">\r\n"
            "</APPLET>\r\n</BODY>\r\n</HTML>\r\n");
}

// With no parameters the step label reads "0 z 0", both buttons are disabled, and no message
// appears.
TEST_F(WindowTest, NoParametersShowNoparam) {
  select(2);
  EXPECT_EQ(page(), "noparam");
  EXPECT_EQ(krok(), "Parametr 0 z 0");
  EXPECT_FALSE(go()->isEnabled());
  EXPECT_FALSE(back()->isEnabled());
  EXPECT_TRUE(m_prompter.messages.isEmpty());
}

// Selecting a description with problems shows one message: a header naming the file, then each
// problem on its own line.
TEST_F(WindowTest, BadTypeShowsAMessageAndATextInput) {
  select(3);
  ASSERT_EQ(m_prompter.messages.size(), 1);
  EXPECT_EQ(m_prompter.messages[0],
            QStringLiteral("Opis apletu d_zly.apl zawiera błędy:\n"
                           "Parametr 1 ma nieznany typ „x1”; zostanie potraktowany jako tekst."));
  EXPECT_EQ(page(), "Tekst");
  go()->click();
  EXPECT_EQ(page(), "Tekst");  // no type key
}

// A width in the description ticks and fills its box. Ticking height and align adds them to the
// code in the order align, height, width. Selecting a description that proposes nothing unticks
// the boxes but keeps their text.
TEST_F(WindowTest, ProposedAttributesTickAndFill) {
  select(1);
  EXPECT_TRUE(child<QCheckBox>("tk_width")->isChecked());
  EXPECT_EQ(child<QLineEdit>("ap_width")->text(), "50");
  EXPECT_FALSE(child<QCheckBox>("tk_height")->isChecked());
  child<QLineEdit>("ap_height")->setText("80");
  child<QCheckBox>("tk_height")->click();
  child<QComboBox>("ap_align")->setCurrentText("absmiddle");
  child<QCheckBox>("tk_align")->click();
  EXPECT_TRUE(m_window.getCode().contains("code=Jeden.class align=absmiddle height=80 width=50>"));
  select(0);  // proposes nothing: unticked, text kept
  EXPECT_FALSE(child<QCheckBox>("tk_width")->isChecked());
  EXPECT_EQ(child<QLineEdit>("ap_width")->text(), "50");
}

// Saving under a .txt name writes unwrapped CRLF code and unticks AddHTML, though it started
// ticked. The request carries the title, the default suffix "html", the three filters and filter
// index 0.
TEST_F(WindowTest, SaveAsTextFileWritesNoPageAndUnticks) {
  QTemporaryDir out;
  const QString path = out.path() + "/kod.txt";
  m_prompter.saveAnswers.enqueue(path);
  button("&Zapisz do pliku")->click();
  ASSERT_EQ(m_prompter.saveRequests.size(), 1);
  const FileDialogRequest& r = m_prompter.saveRequests[0];
  EXPECT_EQ(r.title, "Zapisz plik jako...");
  EXPECT_EQ(r.defaultSuffix, "html");
  EXPECT_EQ(r.filterIndex, 0);
  EXPECT_EQ(r.filters, (QStringList{"Strona internetowa (*.htm *.html)", "Plik tekstowy (*.txt)",
                                    "Wszystkie (*)"}));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(),
            "<APPLET codebase=trzy code=Trzy.class>\r\n"
            "<PARAM name=napis value=\"Ala\">\r\n"
            "<PARAM name=liczba value=\"7\">\r\n"
            "</APPLET>\r\n");
  EXPECT_FALSE(addHtml()->isChecked());
}

// The text filter (index 1) decides the format, so the file gets no page wrap even though the name
// ends in ".html".
TEST_F(WindowTest, TextFilterWinsOverTheHtmlExtension) {
  addHtml()->click();
  QTemporaryDir out;
  // "Plik tekstowy" chosen, the name given the dialog's default extension.
  m_prompter.chosenFilter = 1;
  m_prompter.saveAnswers.enqueue(out.path() + "/kod");
  button("&Zapisz do pliku")->click();
  QFile f(out.path() + "/kod.html");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().startsWith("<APPLET"));
  EXPECT_FALSE(addHtml()->isChecked());
}

// The upper-case ".HTM" name still counts as a page: the code is wrapped and the box is ticked.
TEST_F(WindowTest, SaveAsPageTicksAndWraps) {
  addHtml()->click();
  QTemporaryDir out;
  m_prompter.saveAnswers.enqueue(out.path() + "/strona.HTM");
  button("&Zapisz do pliku")->click();
  QFile f(out.path() + "/strona.HTM");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().startsWith("<HTML>\r\n<BODY>\r\n<APPLET"));
  EXPECT_TRUE(addHtml()->isChecked());
}

// No queued answer means the dialog was cancelled, so no message appears. A path under folders
// that do not exist gives one message.
TEST_F(WindowTest, SaveCancelledOrFailing) {
  button("&Zapisz do pliku")->click();  // no answer: cancelled
  EXPECT_TRUE(m_prompter.messages.isEmpty());
  m_prompter.saveAnswers.enqueue(m_dir.file("nie/ma/takiego/kod.html"));
  button("&Zapisz do pliku")->click();
  ASSERT_EQ(m_prompter.messages.size(), 1);
  EXPECT_FALSE(m_prompter.messages[0].isEmpty());
}

// Preview writes aplety/index.html as a page even when AddHTML was unticked, ticks the box, and
// opens the file once as a local URL.
TEST_F(WindowTest, PreviewWritesIndexAndOpensIt) {
  addHtml()->click();
  button("&Podgląd")->click();
  EXPECT_TRUE(addHtml()->isChecked());
  EXPECT_TRUE(m_dir.readFile("aplety/index.html").startsWith("<HTML>\r\n<BODY>\r\n<APPLET codebase=trzy"));
  ASSERT_EQ(m_desktop.openedUrls.size(), 1);
  EXPECT_EQ(m_desktop.openedUrls[0], QUrl::fromLocalFile(m_dir.file("aplety/index.html")));
}

// With AddHTML unticked, the clipboard gets the unwrapped code with CRLF lines.
TEST_F(WindowTest, ClipboardGetsTheCodeAsLeft) {
  addHtml()->click();
  button("Kopiuj do s&chowka")->click();
  EXPECT_EQ(QApplication::clipboard()->text(),
            "<APPLET codebase=trzy code=Trzy.class>\r\n"
            "<PARAM name=napis value=\"Ala\">\r\n"
            "<PARAM name=liczba value=\"7\">\r\n"
            "</APPLET>\r\n");
}

// "OK!" is shown only when every file was copied. The missing Jeden.class gives the report naming
// it, and a cancelled folder choice adds no message.
TEST_F(WindowTest, CopyFilesSaysOkOnlyWhenEveryFileWasCopied) {
  m_dir.writeFile("aplety/trzy/Trzy.class", "klasa");
  QTemporaryDir target;
  m_prompter.directoryAnswers.enqueue(target.path());
  button("&Kopiuj pliki")->click();
  EXPECT_EQ(m_prompter.directoryTitles, QStringList{"Wybieraj katalog;"});
  QFile copied(target.path() + "/trzy/Trzy.class");
  ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
  EXPECT_EQ(copied.readAll(), "klasa");
  EXPECT_EQ(m_prompter.messages, QStringList{"OK!"});

  select(1);  // Jeden.class does not exist: the report names it
  m_prompter.directoryAnswers.enqueue(target.path());
  button("&Kopiuj pliki")->click();
  EXPECT_FALSE(QFile::exists(target.path() + "/jeden/Jeden.class"));
  ASSERT_EQ(m_prompter.messages.size(), 2);
  EXPECT_TRUE(m_prompter.messages[1].startsWith("Nie wszystkie pliki apletu zostały skopiowane"))
      << m_prompter.messages[1].toStdString();
  EXPECT_TRUE(m_prompter.messages[1].contains("\nJeden.class – Nie mogę odczytać pliku "));

  button("&Kopiuj pliki")->click();  // cancelled: nothing shown
  EXPECT_EQ(m_prompter.messages.size(), 2);
}

// The about text goes through its own prompter. It uses '\r' as its line separator, with five in
// all, at both ends.
TEST_F(WindowTest, AboutBox) {
  FakePrompter about;
  m_window.setAboutPrompter(&about);
  button("Informacje")->click();
  ASSERT_EQ(about.messages.size(), 1);
  EXPECT_TRUE(about.messages[0].startsWith("\rNazwa:    ostrel 1.0\r"));
  EXPECT_TRUE(about.messages[0].endsWith("\r\r"));
  EXPECT_EQ(about.messages[0].count('\r'), 5);
}

// An empty program folder gives an empty list and the placeholder step and opis texts.
TEST(WindowWithoutApplets, StartsEmpty) {
  TempProgramDir dir(TempProgramDir::Empty);
  FakePrompter prompter;
  FakeDesktopServices desktop;
  OstrelWindow window(prompter, desktop);
  window.reloadList();
  EXPECT_EQ(window.findChild<QListWidget*>("lista")->count(), 0);
  EXPECT_EQ(window.findChild<QLabel*>("krok")->text(), "Parametr x z x");
  EXPECT_EQ(window.findChild<QPlainTextEdit*>("ap_opis")->toPlainText(),
            "Tu znajdzie się opis skryptu");
}

}  // namespace
