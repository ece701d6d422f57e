// The forms expert in a real main window, driven through the scripted dialog runner and the
// fake prompter: the command, the element list and its property pages, the option commands,
// which changes tick boxes and which must not, the "Kod" tab and the description.
#include <gtest/gtest.h>
#include "tests/support/test_paths.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include "app/command_registry.h"
#include "app/main_window.h"
#include "app/markup_module.h"
#include "app/services.h"
#include "app/workspace.h"
#include "experts/expert_controls.h"
#include "experts/experts_module.h"
#include "experts/form_dialog.h"
#include "tests/experts/experts_window_test.h"
#include "tests/support/fake_dialog_runner.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"

namespace {

// What the document holds after inserting `text`: every line break becomes CR LF.
QString asInDocument(QString text) {
  // Collapses CR LF to LF first so that pairs already present are not doubled: "a\r\nb\n" becomes
  // "a\nb\n" and then "a\r\nb\r\n", not "a\r\r\nb\r\n".
  text.replace("\r\n", "\n");
  text.replace('\n', "\r\n");
  return text;
}

// The control `name` on the property page of a kind.
template <class W>
W* onPage(FormDialog& d, int kind, const char* name) {
  // Each kind's page is found by object name: "strona" plus the kind number, so kind 3 is
  // "strona3". The search goes through the property pane's children.
  QWidget* page = d.propertyPane()->findChild<QWidget*>(QStringLiteral("strona%1").arg(kind));
  W* control = page ? page->findChild<W*>(QString::fromLatin1(name)) : nullptr;
  // The failure is recorded without stopping the test, and the caller gets nullptr.
  if (!control) ADD_FAILURE() << "no control " << name << " on the page of kind " << kind;
  return control;
}

// The control `name` inside the group `group` of the form's own tab.
template <class W>
W* inGroup(FormDialog& d, const char* group, const char* name) {
  // The group is looked up first so that controls sharing a name, such as "chWyrownanie" in both
  // "reset" and "submit", are told apart.
  QWidget* g = d.findChild<QWidget*>(QString::fromLatin1(group));
  W* control = g ? g->findChild<W*>(QString::fromLatin1(name)) : nullptr;
  if (!control) ADD_FAILURE() << "no control " << name << " in " << group;
  return control;
}

// Gives the kind of the page the pane shows. "strona" has six letters, so mid(6) of "strona9" is
// 9. Any page without that prefix, such as the introduction label, gives -1.
int shownKind(FormDialog& d) {
  const QString name = d.propertyPane()->currentWidget()->objectName();
  return name.startsWith("strona") ? name.mid(6).toInt() : -1;
}

// Runs each test against a real main window through the scripted runner. The setup callback copies
// into the temporary program folder only the forms description, which the description test reads
// back.
class FormDialogTest : public ExpertsWindowTest {
protected:
  FormDialogTest()
      : ExpertsWindowTest([](TempProgramDir& program, Services&) {
          // Only the description file of the shipped data: the whole folder makes the window
          // slow to start.
          QFile shipped(testpaths::data("/dane/opisy/formularze.txt"));
          // When the shipped file cannot be opened, nothing is copied.
          if (shipped.open(QIODevice::ReadOnly))
            program.writeFile("dane/opisy/formularze.txt", shipped.readAll());
        }) {}
  // Reads the text of the first document tab, index 0.
  QString document() { return ws().operations(0).text(); }
  // Opens the expert (on an empty document unless one is open) and runs `step` in it; the step
  // presses "&Wstaw" itself to insert, else the expert is cancelled.
  void run(std::function<void(FormDialog&)> step) {
    // The command is disabled while no document is open (see the first test), so an empty one is
    // opened, with the caret at 1..1.
    if (ws().count() == 0) open("", 1, 1);
    // The step is registered for the next FormDialog the runner shows. Returning false means the
    // runner itself never confirms, so text is inserted only when the step clicks "&Wstaw".
    runner.answer<FormDialog>([step](FormDialog& d) {
      step(d);
      return false;
    });
    // Triggering by command id shows the dialog through the runner, which then calls the step.
    window.commands().trigger("expert.forms");
  }
};

TEST_F(FormDialogTest, CommandComesAliveAndInsertsTheEmptyFormAfterTheSelection) {
  const QList<QAction*> placements = window.commands().placements("expert.forms");
  ASSERT_GE(placements.size(), 2);
  // With no document open, every placement of the command is disabled. The loop checks each of
  // them, at least two.
  for (QAction* a : placements) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  open("ab cd", 1, 3);
  for (QAction* a : placements) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();

  // The runner dismisses this showing, so the first placement opens the dialog without inserting
  // anything.
  runner.cancel();
  placements[0]->trigger();
  ASSERT_EQ(runner.shown.size(), 1);
  EXPECT_EQ(runner.shown[0].objectName, "Tform_Form1");
  EXPECT_EQ(runner.shown[0].title, "Ekspert formularzy");
  EXPECT_TRUE(runner.shown[0].modal);
  // The editor gives the text back with a trailing CR LF even though "ab cd" was set without one.
  EXPECT_EQ(document(), "ab cd\r\n");

  QString built;
  run([&built](FormDialog& d) {
    built = d.formText();
    d.insertButton()->click();
  });
  // The form built with no elements: the comment lines, the FORM with its default address and
  // POST, then the reset and submit buttons, every line ending in CR LF.
  const QString empty =
      "<!-- Formularz wstawiony z programu \"VORNA\"  -->\r\n"
      "<FORM ACTION=\"mailto:Wpisz adres pocztowy\" METHOD=\"POST\"><BR>\r\n"
      "<INPUT TYPE=\"RESET\" VALUE=\"Zresetuj\"><BR>\r\n"
      "<INPUT TYPE=\"SUBMIT\" VALUE=\"Wyślij dane\"><BR>\r\n"
      "</FORM>\r\n"
      "<!-- Koniec formularza -->\r\n";
  EXPECT_EQ(built, empty);
  // The selection 1..3 covers "ab". The form goes in after it, the selected text stays, and " cd"
  // follows the inserted form.
  EXPECT_EQ(document(), "ab" + empty + " cd\r\n");
}

TEST_F(FormDialogTest, ButtonsAppendElementsWithoutChangingThePane) {
  run([](FormDialog& d) {
    // One element of each kind is added in kind order, so list row i holds kind i.
    for (int kind = 0; kind < kFormElementKinds; ++kind) d.elementButton(kind)->click();
    EXPECT_EQ(d.elementList()->count(), kFormElementKinds);
    for (int kind = 0; kind < kFormElementKinds; ++kind) {
      EXPECT_EQ(d.elementButton(kind)->text(), forms::buttonCaption(kind));
      EXPECT_EQ(d.elementList()->item(kind)->text(), forms::listCaption(kind));
      EXPECT_EQ(d.elements().at(kind)->kind(), kind);
    }
    // Pins one concrete caption next to the loop's comparisons with forms::listCaption.
    EXPECT_EQ(d.elementList()->item(kFormPassword)->text(), "Pola hasła");
    // The pane still shows the introduction, and nothing is selected.
    EXPECT_EQ(d.selectedElement(), nullptr);
    auto* introduction = qobject_cast<QLabel*>(d.propertyPane()->currentWidget());
    ASSERT_TRUE(introduction);
    EXPECT_EQ(introduction->text(),
              "Opis Eksperta Formularzy\n"
              "Z lewej strony znajduje się lista elementów\n"
              "formularza, które możesz wstawić na stronę.\n"
              "Kliknij na wybranym elemencie, a zostanie on\n"
              "dodany do listy wybranych elementów.\n"
              "Z prawej strony umieszczony jest wykaz\n"
              "właściwości wybranego elementu\n"
              " - możesz je w prosty sposób zmieniać.\n"
              "Wpisz tylko wymagane parametry i gotowe.");
    // Selecting shows the page of the element's kind under its title.
    const char* titles[] = {"Przycisk",    "Pole zaznaczenia", "Pole grupowe",
                            "Tekst krótki", "Pole wpisywania hasła", "Pole ukryte",
                            "Obrazek",     "Plik", "Tekst długi  [ Wieloliniowy ]",
                            "Lista rozwijana"};
    // Row i is kind i, so selecting each row in turn must bring up page "strona" plus i, with
    // titles[i] in its "tytul" label.
    for (int kind = 0; kind < kFormElementKinds; ++kind) {
      d.elementList()->setCurrentRow(kind);
      EXPECT_EQ(shownKind(d), kind);
      EXPECT_EQ(onPage<QLabel>(d, kind, "tytul")->text(), QString::fromUtf8(titles[kind]));
    }
  });
  // The step never clicks "&Wstaw", so the document stays empty, without even a line end.
  EXPECT_EQ(document(), "");
}

// Both text elements share one page and its controls. The pointers are taken once, yet each
// element keeps its own values, which the page reloads on every selection.
TEST_F(FormDialogTest, TwoElementsOfOneKindKeepTheirOwnValues) {
  run([](FormDialog& d) {
    d.elementButton(kFormText)->click();
    d.elementButton(kFormText)->click();
    QLineEdit* name = onPage<QLineEdit>(d, kFormText, "nazwa");
    QLineEdit* size = onPage<QLineEdit>(d, kFormText, "dlugosc");
    QCheckBox* sizeOn = onPage<QCheckBox>(d, kFormText, "chdlugosc");
    d.elementList()->setCurrentRow(0);
    EXPECT_EQ(name->text(), "wpisz_nazwe");
    name->clear();
    QTest::keyClicks(name, "imie");
    // Moving to the next entry with the keys selects it.
    QTest::keyClick(d.elementList(), Qt::Key_Down);
    EXPECT_EQ(d.elementList()->currentRow(), 1);
    EXPECT_EQ(name->text(), "wpisz_nazwe");
    EXPECT_EQ(size->text(), "0");
    // The size is typed and its box ticked by hand. Only this element should get SIZE=25.
    size->setText("25");
    sizeOn->click();
    d.elementList()->setCurrentRow(0);
    EXPECT_EQ(name->text(), "imie");
    EXPECT_EQ(size->text(), "0");
    EXPECT_FALSE(sizeOn->isChecked());
    d.elementList()->setCurrentRow(1);
    EXPECT_EQ(name->text(), "wpisz_nazwe");
    EXPECT_EQ(size->text(), "25");
    EXPECT_TRUE(sizeOn->isChecked());
    d.insertButton()->click();
  });
  // Elements appear in list order between the FORM line and the reset button, and only the second
  // has SIZE.
  EXPECT_TRUE(document().contains(
      "<INPUT TYPE=\"Text\" NAME=\"imie\" VALUE=\"wpisz_napis\"><BR>\r\n"
      "<INPUT TYPE=\"Text\" NAME=\"wpisz_nazwe\" VALUE=\"wpisz_napis\" SIZE=25><BR>\r\n"
      "<INPUT TYPE=\"RESET\""))
      << document().toStdString();
}

// On the element pages a changed value never ticks its box (and writes nothing without it);
// on the form's own tab choosing a target or an alignment does tick.
TEST_F(FormDialogTest, WhichChangesTickTheirBoxes) {
  // One case per attribute: the element kind, the value control, the box that switches the
  // attribute on, and how the value is changed.
  struct ElementCase {
    int kind;
    const char* control;
    const char* box;
    std::function<void(QWidget*)> change;
  };
  // Down on a combo box picks its next entry; typing appends "7" to a field.
  const auto pick = [](QWidget* w) { QTest::keyClick(w, Qt::Key_Down); };
  const auto type = [](QWidget* w) { QTest::keyClicks(w, "7"); };
  const ElementCase elementCases[] = {
      {kFormButton, "wyrownanie", "chwyrownanie", pick},
      {kFormCheckbox, "wyrownanie", "chwyrownanie", pick},
      {kFormRadio, "wyrownanie", "chwyrownanie", pick},
      {kFormText, "dlugosc", "chdlugosc", type},
      {kFormText, "maksDlugosc", "chmaksDlugosc", type},
      {kFormPassword, "wyrownanie", "chwyrownanie", pick},
      {kFormImage, "wyrownanie", "chwyrownanie", pick},
      {kFormFile, "wyrownanie", "chwyrownanie", pick},
      {kFormLongText, "wiersze", "chwiersze", type},
      {kFormLongText, "kolumny", "chkolumny", type},
      {kFormLongText, "zawijanie", "chzawijanie", pick},
      {kFormLongText, "opisPola", "chopisPola", type},
      {kFormLongText, "wyrownanie", "chwyrownanie", pick},
      {kFormList, "wysokosc", "chwysokosc", type},
      {kFormList, "opisPola", "chopisPola", type},
      {kFormList, "wyrownanie", "chwyrownanie", pick},
  };
  run([&](FormDialog& d) {
    for (const ElementCase& c : elementCases) {
      d.elementButton(c.kind)->click();
      // Each case adds a fresh element and selects it as the last row, so no case sees another's
      // changes.
      d.elementList()->setCurrentRow(d.elementList()->count() - 1);
      TCForm* element = d.selectedElement();
      // The element's markup is saved to prove that the change alone writes nothing.
      const QString before = element->text();
      c.change(onPage<QWidget>(d, c.kind, c.control));
      EXPECT_FALSE(onPage<QCheckBox>(d, c.kind, c.box)->isChecked()) << c.control;
      EXPECT_EQ(element->text(), before) << c.control;
      // Ticked by hand, the attribute is written with the value that was set.
      onPage<QCheckBox>(d, c.kind, c.box)->click();
      EXPECT_NE(element->text(), before) << c.control;
    }

    // The first case was a button. One Down on its alignment list picked "left", which the later
    // tick then wrote.
    EXPECT_TRUE(d.elements().at(0)->text().contains(" ALIGN=\"left\">")) << d.elements().at(0)->text().toStdString();
    // The form's tab: the lists tick their boxes, typing a caption ticks nothing.
    QCheckBox* targetOn = inGroup<QCheckBox>(d, "formularz", "chOkno");
    QCheckBox* resetOn = inGroup<QCheckBox>(d, "reset", "chWyrownanie");
    QCheckBox* submitOn = inGroup<QCheckBox>(d, "submit", "chWyrownanie");
    QCheckBox* plain = inGroup<QCheckBox>(d, "formularz", "plainTekst");
    // Typing into the reset caption and the address field ("Edit1") must tick none of the three
    // boxes.
    QTest::keyClicks(inGroup<QLineEdit>(d, "reset", "rs_text"), "!");
    QTest::keyClicks(inGroup<QLineEdit>(d, "formularz", "Edit1"), "x");
    EXPECT_FALSE(resetOn->isChecked() || submitOn->isChecked() || targetOn->isChecked());
    // Choosing a target ticks only the target box. The alignment lists below each tick only the
    // box of their own group.
    pick(inGroup<QComboBox>(d, "formularz", "fr_targ"));
    EXPECT_TRUE(targetOn->isChecked());
    EXPECT_FALSE(resetOn->isChecked() || submitOn->isChecked());
    pick(inGroup<QComboBox>(d, "reset", "wyrownanie"));
    EXPECT_TRUE(resetOn->isChecked());
    EXPECT_FALSE(submitOn->isChecked());
    pick(inGroup<QComboBox>(d, "submit", "wyrownanie"));
    EXPECT_TRUE(submitOn->isChecked());
    EXPECT_FALSE(plain->isChecked());
    EXPECT_EQ(plain->toolTip(), "enctype=\"text/plain\"");
    // The settings reflect every change. One Down picked "_top" as the target, and the typed "!"
    // and "x" were appended to the default caption and address.
    const FormSettings s = d.settings();
    EXPECT_EQ(s.target, "_top");
    EXPECT_EQ(s.resetCaption, "Zresetuj!");
    EXPECT_EQ(s.address, "Wpisz adres pocztowyx");
    EXPECT_EQ(s.resetAlign, "left");
    EXPECT_EQ(s.submitAlign, "left");
  });
}

TEST_F(FormDialogTest, SettingsGoBackAndForthThroughTheControls) {
  FormSettings wanted;
  wanted.address = "ala@example.pl";
  wanted.post = false;
  // A frame name not on the list is accepted as a target.
  wanted.targetOn = true, wanted.target = "ramka";  // a frame's name may be typed
  wanted.plainText = true;
  // resetAlignOn stays false, so "texttop" is stored but no ALIGN is written for the reset button.
  // submitAlignOn is true, so the submit button gets ALIGN="baseline".
  wanted.resetCaption = "Od nowa", wanted.resetAlign = "texttop";
  wanted.submitCaption = "Wyślij", wanted.submitAlignOn = true, wanted.submitAlign = "baseline";
  run([&](FormDialog& d) {
    // A freshly opened dialog reports exactly the default FormSettings.
    EXPECT_EQ(d.settings(), FormSettings());
    d.setSettings(wanted);
    EXPECT_EQ(d.settings(), wanted);
    d.insertButton()->click();
  });
  // post=false writes METHOD="GET", and plainText puts the enctype attribute before ACTION.
  EXPECT_TRUE(document().contains(
      "<FORM enctype=\"text/plain\" ACTION=\"mailto:ala@example.pl\" METHOD=\"GET\""
      " TARGET=\"ramka\"><BR>\r\n<INPUT TYPE=\"RESET\" VALUE=\"Od nowa\"><BR>\r\n"
      "<INPUT TYPE=\"SUBMIT\" VALUE=\"Wyślij\" ALIGN=\"baseline\"><BR>\r\n"))
      << document().toStdString();
}

TEST_F(FormDialogTest, OptionCommandsOfTheList) {
  run([this](FormDialog& d) {
    QListWidget* options = d.optionList();
    // Without a selected element the commands do nothing and ask nothing.
    d.addOption();
    d.changeOption();
    d.removeOption();
    EXPECT_TRUE(prompter.inputs.isEmpty());

    d.elementButton(kFormList)->click();
    d.elementList()->setCurrentRow(0);
    // The selected element of the list kind is a TFLista, whose options field is checked directly
    // below.
    auto* list = dynamic_cast<TFLista*>(d.selectedElement());
    ASSERT_TRUE(list);
    // A new list starts with one option, "<OPTION>Opcja1".
    ASSERT_EQ(options->count(), 1);
    EXPECT_EQ(options->item(0)->text(), "<OPTION>Opcja1");

    // "Zmień" and "Usuń" need a selected line.
    onPage<QPushButton>(d, kFormList, "zmienOpcje")->click();
    onPage<QPushButton>(d, kFormList, "usunOpcje")->click();
    EXPECT_TRUE(prompter.inputs.isEmpty());
    EXPECT_EQ(list->options, QStringList{"<OPTION>Opcja1"});

    // "Zmień" offers the line without "<OPTION>"; Cancel keeps it.
    options->setCurrentRow(0);
    // std::nullopt stands for Cancel in the fake prompter. The option must keep its old text.
    prompter.inputAnswers.enqueue(std::nullopt);
    onPage<QPushButton>(d, kFormList, "zmienOpcje")->click();
    ASSERT_EQ(prompter.inputs.size(), 1);
    EXPECT_EQ(prompter.inputs[0].caption, "Zmiana opcji");
    EXPECT_EQ(prompter.inputs[0].prompt, "Podaj nową opcję");
    // The field is offered "Opcja1" without its "<OPTION>" prefix, and the answer gets the prefix
    // back: "Pierwsza" becomes "<OPTION>Pierwsza".
    EXPECT_EQ(prompter.inputs[0].defaultValue, "Opcja1");
    EXPECT_EQ(list->options, QStringList{"<OPTION>Opcja1"});
    prompter.inputAnswers.enqueue(QString("Pierwsza"));
    onPage<QPushButton>(d, kFormList, "zmienOpcje")->click();
    EXPECT_EQ(list->options, QStringList{"<OPTION>Pierwsza"});
    EXPECT_EQ(options->item(0)->text(), "<OPTION>Pierwsza");

    // "Dodaj" asks with an empty field and appends; Cancel adds nothing.
    prompter.inputAnswers.enqueue(QString("Druga"));
    onPage<QPushButton>(d, kFormList, "dodajOpcje")->click();
    // Three prompts so far: the cancelled change, the accepted change and this add, so inputs[2]
    // is the add.
    ASSERT_EQ(prompter.inputs.size(), 3);
    EXPECT_EQ(prompter.inputs[2].caption, "Nowa opcja");
    EXPECT_EQ(prompter.inputs[2].prompt, "Podaj opis opcji");
    EXPECT_EQ(prompter.inputs[2].defaultValue, "");
    prompter.inputAnswers.enqueue(std::nullopt);
    // This second add is cancelled and appends nothing, leaving two options.
    onPage<QPushButton>(d, kFormList, "dodajOpcje")->click();
    EXPECT_EQ(list->options, (QStringList{"<OPTION>Pierwsza", "<OPTION>Druga"}));
    EXPECT_EQ(options->count(), 2);
    EXPECT_EQ(options->item(1)->text(), "<OPTION>Druga");

    // "Usuń" removes the selected line from both.
    options->setCurrentRow(0);
    onPage<QPushButton>(d, kFormList, "usunOpcje")->click();
    EXPECT_EQ(list->options, QStringList{"<OPTION>Druga"});
    ASSERT_EQ(options->count(), 1);
    EXPECT_EQ(options->item(0)->text(), "<OPTION>Druga");

    // A second list starts with its own "<OPTION>Opcja1".
    d.elementButton(kFormList)->click();
    d.elementList()->setCurrentRow(1);
    EXPECT_EQ(options->count(), 1);
    EXPECT_EQ(options->item(0)->text(), "<OPTION>Opcja1");
    d.elementList()->setCurrentRow(0);
    EXPECT_EQ(options->item(0)->text(), "<OPTION>Druga");
    d.insertButton()->click();
  });
  // Each list is written as a SELECT block with its options, in element order.
  EXPECT_TRUE(document().contains("<SELECT>\r\n<OPTION>Druga\r\n</SELECT><BR>\r\n"
                                  "<SELECT>\r\n<OPTION>Opcja1\r\n</SELECT><BR>\r\n"))
      << document().toStdString();
}

TEST_F(FormDialogTest, DeletingTheSelectedElementLeavesThePaneOnItsLastPage) {
  run([this](FormDialog& d) {
    QPushButton* remove = d.findChild<QPushButton*>("usunElement");
    ASSERT_TRUE(remove);
    // Nothing selected: nothing happens.
    d.elementButton(kFormButton)->click();
    remove->click();
    EXPECT_EQ(d.elements().count(), 1);

    d.elementButton(kFormList)->click();
    d.elementButton(kFormHidden)->click();
    // Row 1 is the list element, added between the button and the hidden field.
    d.elementList()->setCurrentRow(1);
    ASSERT_EQ(shownKind(d), kFormList);
    // After removal the hidden field moves up to row 1, and no element is selected.
    remove->click();
    EXPECT_EQ(d.elements().count(), 2);
    EXPECT_EQ(d.elementList()->count(), 2);
    EXPECT_EQ(d.elementList()->item(1)->text(), "Pole ukryte");
    EXPECT_EQ(d.selectedElement(), nullptr);
    EXPECT_TRUE(d.elementList()->selectedItems().isEmpty());
    // The list page stays, and what is done there changes nothing.
    EXPECT_EQ(shownKind(d), kFormList);
    // The page still shows the removed list's controls. Every edit and command below must leave
    // all elements' text unchanged and ask nothing.
    const QString before = d.elements().text();
    QTest::keyClicks(onPage<QLineEdit>(d, kFormList, "wysokosc"), "5");
    onPage<QCheckBox>(d, kFormList, "chwysokosc")->click();
    QTest::keyClick(onPage<QComboBox>(d, kFormList, "wyrownanie"), Qt::Key_Down);
    d.optionList()->setCurrentRow(0);
    onPage<QPushButton>(d, kFormList, "dodajOpcje")->click();
    onPage<QPushButton>(d, kFormList, "zmienOpcje")->click();
    onPage<QPushButton>(d, kFormList, "usunOpcje")->click();
    EXPECT_TRUE(prompter.inputs.isEmpty());
    EXPECT_EQ(d.elements().text(), before);
    remove->click();
    EXPECT_EQ(d.elements().count(), 2);

    // Selecting another element brings its own page and values.
    d.elementList()->setCurrentRow(1);
    EXPECT_EQ(shownKind(d), kFormHidden);
    QTest::keyClicks(onPage<QLineEdit>(d, kFormHidden, "wartosc"), "!");
    d.insertButton()->click();
  });
  // The hidden field's line has no <BR>, unlike the button's.
  EXPECT_TRUE(document().contains(
      "<FORM ACTION=\"mailto:Wpisz adres pocztowy\" METHOD=\"POST\"><BR>\r\n"
      "<INPUT TYPE=\"Button\" NAME=\"wpisz_nazwe\" VALUE=\"wpisz_napis\"><BR>\r\n"
      "<INPUT TYPE=\"Hidden\" NAME=\"wpisz_nazwe\" VALUE=\"wpisz_napis!\">\r\n"
      "<INPUT TYPE=\"RESET\""))
      << document().toStdString();
}

TEST_F(FormDialogTest, PagesWriteEveryFieldOfTheirElement) {
  run([](FormDialog& d) {
    d.elementButton(kFormLongText)->click();
    d.elementButton(kFormImage)->click();
    d.elementButton(kFormCheckbox)->click();
    d.elementList()->setCurrentRow(0);
    // A new long text starts with this two-line text.
    auto* start = onPage<QPlainTextEdit>(d, kFormLongText, "tekstPoczatkowy");
    EXPECT_EQ(start->toPlainText(), "Hej!\nNapisz tu coś o sobie!");
    start->setPlainText("Pierwsza\n\nTrzecia");
    onPage<QLineEdit>(d, kFormLongText, "wiersze")->setText("4");
    onPage<QCheckBox>(d, kFormLongText, "chwiersze")->click();
    // Two Downs move the wrap list to "VIRTUAL", as the check at the end confirms.
    QTest::keyClick(onPage<QComboBox>(d, kFormLongText, "zawijanie"), Qt::Key_Down);
    QTest::keyClick(onPage<QComboBox>(d, kFormLongText, "zawijanie"), Qt::Key_Down);
    onPage<QCheckBox>(d, kFormLongText, "chzawijanie")->click();
    // An element's own text ends lines with LF alone. The CR LF endings seen in the document come
    // from elsewhere.
    EXPECT_EQ(d.elements().at(0)->text(),
              "<TEXTAREA ROWS=4 WRAP=VIRTUAL>\nPierwsza\n\nTrzecia\n</TEXTAREA><BR>\n");

    d.elementList()->setCurrentRow(1);
    QLineEdit* source = onPage<QLineEdit>(d, kFormImage, "zrodlo");
    EXPECT_EQ(source->text(), "Podaj_adres");
    // The picker chooses nothing: the field keeps its text.
    onPage<QPushButton>(d, kFormImage, "wybierzObrazek")->click();
    EXPECT_EQ(source->text(), "Podaj_adres");
    source->setText("obrazki/wyslij.gif");
    // An empty name still writes NAME="".
    onPage<QLineEdit>(d, kFormImage, "nazwa")->setText("");
    EXPECT_EQ(d.elements().at(1)->text(),
              "<INPUT TYPE=\"Image\" NAME=\"\" VALUE=\"wpisz_napis\" SRC=\"obrazki/wyslij.gif\">"
              "<BR>\n");

    d.elementList()->setCurrentRow(2);
    // Ticking the box adds checked=true after VALUE.
    onPage<QCheckBox>(d, kFormCheckbox, "zaznaczenie")->click();
    onPage<QLineEdit>(d, kFormCheckbox, "napis")->setText("tak");
    EXPECT_EQ(d.elements().at(2)->text(),
              "<INPUT TYPE=\"Checkbox\" NAME=\"wpisz_nazwe\" VALUE=\"tak\" checked=true><BR>\n");
    // Back on the long text, its page shows its own values again.
    d.elementList()->setCurrentRow(0);
    // Returning to row 0 restores the text, the ticked rows box and the wrap choice from that
    // element.
    EXPECT_EQ(start->toPlainText(), "Pierwsza\n\nTrzecia");
    EXPECT_TRUE(onPage<QCheckBox>(d, kFormLongText, "chwiersze")->isChecked());
    EXPECT_EQ(onPage<QComboBox>(d, kFormLongText, "zawijanie")->currentText(), "VIRTUAL");
  });
}

TEST_F(FormDialogTest, CodeTabShowsTheFormBuiltAfreshAndInsertIgnoresItsEdits) {
  run([](FormDialog& d) {
    d.elementButton(kFormFile)->click();
    QTabWidget* tabs = d.tabs();
    int code = -1;
    // The "Kod" tab is found by its caption, not by a fixed index.
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->tabText(i) == "Kod") code = i;
    ASSERT_GE(code, 0);
    tabs->setCurrentIndex(code);
    // Showing the tab fills the editor with the same text formText() builds.
    EXPECT_EQ(d.codeEditor()->text(), d.formText());
    d.codeEditor()->setText("zmienione");
    tabs->setCurrentIndex(0);
    d.findChild<QLineEdit*>("Edit1")->setText("ola@example.pl");
    // Coming back to the tab rebuilds the code from the current settings. The hand edit
    // "zmienione" is discarded and the new address appears.
    tabs->setCurrentIndex(code);
    EXPECT_TRUE(d.codeEditor()->text().contains("mailto:ola@example.pl"));
    d.codeEditor()->setText("zmienione");
    d.insertButton()->click();
  });
  // Inserting uses the built form, never the code editor's edited text.
  EXPECT_FALSE(document().contains("zmienione"));
  EXPECT_TRUE(document().contains("mailto:ola@example.pl\" METHOD=\"POST\"><BR>\r\n"
                                  "<INPUT TYPE=\"File\" NAME=\"wpisz_nazwe\"><BR>\r\n"));
}

TEST_F(FormDialogTest, DescriptionTabShowsTheShippedLesson) {
  // The lesson is read from the description file copied in by the fixture, so it is not empty.
  const QString lesson = experts::descriptionText("formularze.txt");
  ASSERT_FALSE(lesson.isEmpty());
  EXPECT_TRUE(lesson.contains("<FORM")) << lesson.toStdString();
  EXPECT_TRUE(lesson.contains("formularz")) << lesson.toStdString();
  run([&lesson](FormDialog& d) {
    QTabWidget* tabs = d.tabs();
    // The description page is the last tab, a QPlainTextEdit holding exactly the lesson text.
    EXPECT_EQ(tabs->tabText(tabs->count() - 1), "Opis");
    auto* page = qobject_cast<QPlainTextEdit*>(tabs->widget(tabs->count() - 1));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->toPlainText(), lesson);
    EXPECT_EQ(tabs->tabText(0), "Właściwości formularza");
    EXPECT_EQ(tabs->tabText(1), "Elementy formularza");
  });
}

}  // namespace
