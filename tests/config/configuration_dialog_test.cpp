/*
 * Tests ConfigurationDialog and its pages through child widgets found by object name, on a
 * WindowFixture program folder. Covered are the page and button layout, the shortcut page (group
 * switching and key capture), and the tag dictionary page, which writes tagi.dat, .par, .ops and
 * .val files as soon as they change. Also covered are colour and style editing on a sample
 * colourer, and saving. Saving writes konfig.ini and the shortcut, template, user tool and default
 * text files, reloads the configuration into the window and rebuilds menus. A failed write shows a
 * message and keeps the dialog open.
 */
#include "config/configuration_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "app/tag_closing.h"
#include "config/color_value.h"
#include "config/configuration_loader.h"
#include "app/html_lexer.h"
#include "common/ini_file.h"
#include "config/shortcut_edit.h"
#include "app/shortcut_groups.h"
#include "config/tag_dictionary_page.h"
#include "tests/config/test_files.h"
#include "tests/config/window_fixture.h"

namespace {
template <typename T>
T* child(const QObject* parent, const char* name) {
  // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
  // void. A missing widget is reported by name, and nullptr is still returned.
  T* found = parent->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}
}  // namespace

TEST(ConfigurationDialogTest, PagesAndButtonsInTheirOrder) {
  WindowFixture f;
  ConfigurationDialog dialog(f.target, f.prompter);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Konfiguracja"));
  QStringList tabs;
  for (int i = 0; i < dialog.pages()->count(); ++i) tabs << dialog.pages()->tabText(i);
  EXPECT_EQ(tabs, (QStringList{"Główne", "Skróty", "Fonty i kolory", "Znaczniki", "Tekst domyślny",
                               "Szablony", "Narzędzia"}));
  EXPECT_EQ(child<QPushButton>(&dialog, "zapisz")->text(), QStringLiteral("&Zapisz"));
  EXPECT_EQ(child<QPushButton>(&dialog, "cofnij")->text(), QStringLiteral("&Cofnij"));
  EXPECT_EQ(child<QPushButton>(&dialog, "menuKontekstowe")->text(),
            QStringLiteral("Dodaj do menu kontekstowego opcję    \"Otwórz w VORNY\" "));
  auto* paski = child<QListWidget>(&dialog, "paski");
  // Thirteen rows, one for each key tlb0 to tlb12; row 6 is the one saved as tlb6 below.
  ASSERT_EQ(paski->count(), 13);
  EXPECT_EQ(paski->item(6)->text(), QStringLiteral("Pasek list"));
  EXPECT_EQ(paski->item(12)->text(), QStringLiteral("Podpowiedzi"));
  // The first group is shown on opening, its commands and their shortcuts side by side.
  EXPECT_EQ(dialog.shownGroup(), 0);
  auto* commands = child<QListWidget>(&dialog, "komendy");
  auto* shc = child<QListWidget>(&dialog, "shc");
  // The command list and the shortcut list are kept row for row, 14 entries each for the first
  // group.
  ASSERT_EQ(commands->count(), 14);
  EXPECT_EQ(commands->item(0)->text(), QStringLiteral("Nowy    [zwykły]"));
  EXPECT_EQ(shc->count(), 14);
}

TEST(ConfigurationDialogTest, SwitchingGroupWritesThePreviousOneEvenWhenCancelled) {
  WindowFixture f;
  ASSERT_TRUE(LoadConfiguration(f.target).ok);
  {
    ConfigurationDialog dialog(f.target, f.prompter);
    auto* commands = child<QListWidget>(&dialog, "komendy");
    auto* shc = child<QListWidget>(&dialog, "shc");
    // Selecting a command also selects the same row in the shortcut list.
    commands->setCurrentRow(10);  // "Importuj RTF"
    EXPECT_EQ(shc->currentRow(), 10);
    auto* field = child<ShortcutEdit>(&dialog, "skrot");
    field->setValue(shortcutValueFromText(QStringLiteral("Ctrl+Shift+M")));
    // Stores the field's value into row 10 of the shown group.
    child<QPushButton>(&dialog, "zapamietaj")->click();
    EXPECT_EQ(shc->item(10)->text(), QStringLiteral("Ctrl+Shift+M"));
    // Switching group writes the previous group to the shortcut file at once. The change therefore
    // survives the cancel below.
    child<QRadioButton>(&dialog, "grupa_Edycja")->click();
    EXPECT_EQ(dialog.shownGroup(), 1);
    EXPECT_EQ(commands->item(0)->text(), QStringLiteral("Cofnij"));
    child<QPushButton>(&dialog, "cofnij")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
  const IniFile ini(f.dir.file("dane/skróty.ini"));
  // Ctrl adds 0x4000 and Shift 0x2000 to the key code, so Ctrl+Shift+M is stored as 0x4000 +
  // 0x2000 + 'M'.
  EXPECT_EQ(ini.readInteger("Podstawowe", "10"), 0x4000 + 0x2000 + 'M');
  EXPECT_EQ(ini.readInteger("Podstawowe", "0"), 0x4000 + 'N');
  EXPECT_EQ(f.groupItem("Podstawowe", 10)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+M")));
  // Nothing else was saved: konfig.ini is the shipped one.
  EXPECT_TRUE(IniFile(f.dir.file("dane/konfig.ini")).readString("GENERAL", "tlb6") == "T");
}

TEST(ConfigurationDialogTest, ShortcutFieldTakesTheKeysPressed) {
  ShortcutEdit field;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::sendEvent(&field, &press);
  EXPECT_EQ(field.text(), QStringLiteral("Ctrl+Shift+C"));
  // 24643 = 0x4000 (Ctrl) + 0x2000 (Shift) + 0x43 ('C').
  EXPECT_EQ(field.value(), 24643);
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::AltModifier);
  QApplication::sendEvent(&field, &space);
  // Alt adds 0x8000: 32768 + 32 (Space) = 32800.
  EXPECT_EQ(field.value(), 32800);
  QKeyEvent f1Override(QEvent::ShortcutOverride, Qt::Key_F1, Qt::NoModifier);
  // Starts unaccepted, so the following check proves the field accepted the override itself.
  f1Override.ignore();
  QApplication::sendEvent(&field, &f1Override);
  EXPECT_TRUE(f1Override.isAccepted());  // F1 goes to the field, not to the help command
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(&field, &f1);
  EXPECT_EQ(field.text(), QStringLiteral("F1"));
  QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(&field, &erase);
  // Backspace clears the shortcut to 0.
  EXPECT_EQ(field.value(), 0);
}

TEST(ConfigurationDialogTest, ClickingATagWithoutParFileCreatesItEmpty) {
  WindowFixture f;
  f.dir.writeFile("dane/tagi.dat", cp1250Lines({"ZUPELNIENOWY", "B"}));
  ConfigurationDialog dialog(f.target, f.prompter);
  auto* page = dialog.findChild<TagDictionaryPage*>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(child<QListWidget>(page, "tagi")->count(), 2);
  // A tag without a .par file gets an empty .par and an .ops file created on the spot.
  page->chooseTag(0);
  EXPECT_TRUE(QFileInfo::exists(f.dir.file("dane/ZUPELNIENOWY.par")));
  EXPECT_TRUE(QFileInfo::exists(f.dir.file("dane/ZUPELNIENOWY.ops")));
  EXPECT_EQ(f.dir.readFile("dane/ZUPELNIENOWY.par"), QByteArray());
  // A parameter added now goes to that file at once.
  f.prompter.inputAnswers.enqueue(QStringLiteral("KOLOR"));
  // The answer queued above is taken as the parameter name and appended to the .par file with
  // CRLF.
  page->addParameter();
  EXPECT_EQ(f.dir.readFile("dane/ZUPELNIENOWY.par"), QByteArray("KOLOR\r\n"));
  ASSERT_EQ(f.prompter.inputs.size(), 1);
  EXPECT_EQ(f.prompter.inputs[0].caption, QStringLiteral("Nowy parametr"));
  EXPECT_EQ(f.prompter.inputs[0].prompt, QStringLiteral("Podaj nazwę parametru"));
}

TEST(ConfigurationDialogTest, AddingAValueWritesTheValFile) {
  WindowFixture f;
  f.dir.writeFile("dane/tagi.dat", cp1250Lines({"XTAG"}));
  f.dir.writeFile("dane/XTAG.par", cp1250Lines({"XALIGN"}));
  f.dir.writeFile("dane/XALIGN.val", cp1250Lines({"left", "right"}));
  ConfigurationDialog dialog(f.target, f.prompter);
  auto* page = dialog.findChild<TagDictionaryPage*>();
  // With no parameter chosen, addValue asks nothing and writes nothing.
  page->addValue();  // no parameter chosen yet: nothing
  EXPECT_TRUE(f.prompter.inputs.isEmpty());
  page->chooseTag(0);
  page->chooseParameter(0);
  EXPECT_EQ(child<QListWidget>(page, "values")->count(), 2);
  f.prompter.inputAnswers.enqueue(QStringLiteral("center"));
  page->addValue();
  EXPECT_EQ(f.dir.readFile("dane/XALIGN.val"), QByteArray("left\r\nright\r\ncenter\r\n"));
  EXPECT_EQ(f.prompter.inputs.last().caption, QStringLiteral("Nowa wartość"));
  // Removing asks first; "Nie" keeps the list.
  child<QListWidget>(page, "values")->setCurrentRow(0);
  f.prompter.questionAnswers.enqueue(Prompter::No);
  // Answering No keeps all three values. The question is still recorded.
  page->removeValue();
  EXPECT_EQ(child<QListWidget>(page, "values")->count(), 3);
  ASSERT_EQ(f.prompter.questions.size(), 1);
  EXPECT_EQ(f.prompter.questions[0].caption, QStringLiteral("VORNA: ważne pytanie"));
  EXPECT_EQ(f.prompter.questions[0].message, QStringLiteral("Czy na pewno usunąć ten parametr z listy?"));
  f.prompter.questionAnswers.enqueue(Prompter::Yes);
  // Yes removes the selected row 0 ("left") and rewrites the .val file without it.
  page->removeValue();
  EXPECT_EQ(f.dir.readFile("dane/XALIGN.val"), QByteArray("right\r\ncenter\r\n"));
}

TEST(ConfigurationDialogTest, AddingATagWritesTheTagList) {
  WindowFixture f;
  f.dir.writeFile("dane/tagi.dat", cp1250Lines({"A", "B"}));
  ConfigurationDialog dialog(f.target, f.prompter);
  auto* page = dialog.findChild<TagDictionaryPage*>();
  f.prompter.inputAnswers.enqueue(QStringLiteral("NAV"));
  page->addTag();
  // addTag appends the new name to tagi.dat, keeping the earlier tags in order.
  EXPECT_EQ(f.dir.readFile("dane/tagi.dat"), QByteArray("A\r\nB\r\nNAV\r\n"));
  EXPECT_EQ(f.prompter.inputs[0].caption, QStringLiteral("Nowy znacznik"));
  EXPECT_EQ(f.prompter.inputs[0].prompt, QStringLiteral("Podaj nazwę znacznika"));
}

TEST(ConfigurationDialogTest, SaveWithPasekListUntickedWritesTlb6N) {
  WindowFixture f;
  ASSERT_TRUE(LoadConfiguration(f.target).ok);
  ConfigurationDialog dialog(f.target, f.prompter);
  child<QListWidget>(&dialog, "paski")->item(6)->setCheckState(Qt::Unchecked);
  // The shipped file has no recovery key: the dialog shows the default and writes what is set.
  auto* recovery = child<QSpinBox>(&dialog, "odzysk");
  // The recovery interval shows 30 when the file has no such key. At 0 the spin box shows its
  // special text instead of a number.
  EXPECT_EQ(recovery->value(), 30);
  recovery->setValue(0);
  EXPECT_FALSE(child<QCheckBox>(&dialog, "nazywo")->isChecked());
  EXPECT_EQ(recovery->text(), QStringLiteral("wyłączone"));
  child<QPushButton>(&dialog, "zapisz")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  const QByteArray konfig = f.dir.readFile("dane/konfig.ini");
  EXPECT_TRUE(konfig.contains("\r\ntlb5=T\r\ntlb6=N\r\ntlb7=T\r\n"));
  // The exact tail shows the key order in the saved file, including the empty lines written after
  // the last section.
  EXPECT_TRUE(konfig.endsWith("val_stl=0\r\n[ODZYSK]\r\ninterwal=0\r\n[PODGLAD]\r\nnazywo=N\r\n"
                              "\r\n\r\n\r\n\r\n\r\n\r\n"));
  // The configuration was loaded again: the toolbar is hidden now.
  EXPECT_FALSE(f.window.isPanelShown(6));
  EXPECT_TRUE(f.prompter.messages.isEmpty());
}

// The start setting is off in the shipped file; ticked, it is written after the other keys.
TEST(ConfigurationDialogTest, ReopenedDocumentsTickedIsWritten) {
  WindowFixture f;
  ASSERT_TRUE(LoadConfiguration(f.target).ok);
  ConfigurationDialog dialog(f.target, f.prompter);
  auto* reopen = child<QCheckBox>(&dialog, "otwieraj");
  EXPECT_EQ(reopen->text(), QStringLiteral("Otwieraj dokumenty z ostatniej sesji"));
  EXPECT_FALSE(reopen->isChecked());
  reopen->setChecked(true);
  child<QPushButton>(&dialog, "zapisz")->click();
  // The [SESJA] section is written only because the box is ticked.
  EXPECT_TRUE(f.dir.readFile("dane/konfig.ini").endsWith("nazywo=N\r\n[SESJA]\r\notwieraj=T\r\n"
                                                         "\r\n\r\n\r\n\r\n\r\n\r\n"));
  EXPECT_TRUE(f.prompter.messages.isEmpty());
}

TEST(ConfigurationDialogTest, DomykajZnacznikiIsOnUntilUntickedAndSaved) {
  WindowFixture f;
  ASSERT_TRUE(LoadConfiguration(f.target).ok);
  // TagClosing is looked up among the services. The shipped configuration has it on.
  TagClosing* closing = f.services.find<TagClosing>();
  ASSERT_NE(closing, nullptr);
  EXPECT_TRUE(closing->tagClosing());
  ConfigurationDialog dialog(f.target, f.prompter);
  auto* box = child<QCheckBox>(&dialog, "domykaj");
  EXPECT_EQ(box->text(), QStringLiteral("Domykaj znaczniki"));
  EXPECT_TRUE(box->isChecked());
  box->setChecked(false);
  child<QPushButton>(&dialog, "zapisz")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(f.dir.readFile("dane/konfig.ini")
                  .endsWith("nazywo=N\r\n[EDYCJA]\r\ndomykaj=N\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
  // The configuration was loaded again: typing "</" no longer completes.
  EXPECT_FALSE(closing->tagClosing());
  ConfigurationDialog again(f.target, f.prompter);
  EXPECT_FALSE(child<QCheckBox>(&again, "domykaj")->isChecked());
}

TEST(ConfigurationDialogTest, ValuesBackgroundSwatchChangesTheAttributeValueClass) {
  WindowFixture f;
  ConfigurationDialog dialog(f.target, f.prompter);
  // Choosing an element switches the preview and the swatch buttons to that token class.
  dialog.chooseElement(HtmlAttributeValue);
  EXPECT_EQ(child<QGroupBox>(&dialog, "podglad")->title(), QStringLiteral("Podgląd: Wartości"));
  const TokenClassStyle before = dialog.configuration().classes[HtmlAttributeName];
  // The colour answer is queued; the kolorTla button asks the prompter for it.
  f.prompter.colorAnswers.enqueue(QColor(0x11, 0x22, 0x33));
  child<QPushButton>(&dialog, "kolorTla")->click();
  // Stored in blue-green-red order: QColor(0x11, 0x22, 0x33) becomes 0x332211.
  EXPECT_EQ(dialog.configuration().classes[HtmlAttributeValue].background, 0x332211u);
  EXPECT_EQ(dialog.sampleColourer()->classBackground(HtmlAttributeValue), QColor(0x11, 0x22, 0x33));
  // Only the chosen class changes.
  EXPECT_EQ(dialog.configuration().classes[HtmlAttributeName], before);
  // The main window's colourer is untouched until "&Zapisz".
  EXPECT_NE(f.window.syntax()->classBackground(HtmlAttributeValue), QColor(0x11, 0x22, 0x33));
  child<QCheckBox>(&dialog, "kursywa")->setChecked(true);
  // The italic box sets the bit with value 2 in the class style.
  EXPECT_EQ(dialog.configuration().classes[HtmlAttributeValue].style & 2, 2);
}

TEST(ConfigurationDialogTest, KonfigWithoutColoursShowsBlackOnBlackAndSavesIt) {
  WindowFixture f;
  f.dir.writeFile("dane/konfig.ini", cp1250Lines({"[GENERAL]", "tlb0=T"}));
  ConfigurationDialog dialog(f.target, f.prompter);
  for (const TokenClassStyle& s : dialog.configuration().classes)
    EXPECT_EQ(s, (TokenClassStyle{colorvalue::kBlack, colorvalue::kBlack, 0}));
  dialog.save();
  const IniFile ini(f.dir.file("dane/konfig.ini"));
  EXPECT_EQ(ini.readString("FONTY", "txt_cl"), QStringLiteral("clBlack"));
  EXPECT_EQ(ini.readString("FONTY", "txt_bg"), QStringLiteral("clBlack"));
  // Saving writes those colours out as clBlack. In the dialog, a toolbar key missing from the file
  // counts as ticked.
  EXPECT_EQ(ini.readString("GENERAL", "tlb3"), QStringLiteral("T"));  // missing counted ticked
}

TEST(ConfigurationDialogTest, TemplatesAndToolsPagesSaveTheirFiles) {
  WindowFixture f;
  ConfigurationDialog dialog(f.target, f.prompter);
  ASSERT_EQ(dialog.templateEntries().size(), 4);
  EXPECT_EQ(child<QLineEdit>(&dialog, "sz_name")->text(), QStringLiteral("Pusta strona HTML"));
  child<QListWidget>(&dialog, "szablony")->setCurrentRow(-1);
  // With no row selected, the remove button leaves all four templates in place.
  child<QPushButton>(&dialog, "sz_usun")->click();  // nothing selected: nothing removed
  EXPECT_EQ(dialog.templateEntries().size(), 4);
  child<QListWidget>(&dialog, "szablony")->setCurrentRow(0);
  child<QPushButton>(&dialog, "sz_usun")->click();
  // Row 0 was removed and a new "Pusty szablon" added, so four templates remain.
  child<QPushButton>(&dialog, "sz_dodaj")->click();
  EXPECT_EQ(dialog.templateEntries().last().name, QStringLiteral("Pusty szablon"));
  child<QLineEdit>(&dialog, "sz_name")->setText(QString());
  QTest::keyClicks(child<QLineEdit>(&dialog, "sz_name"), QStringLiteral("Stopka"));
  child<QPlainTextEdit>(&dialog, "sz_value")->setPlainText(QStringLiteral("<HR>\n<SMALL>(c)</SMALL>"));
  // 16384 (Ctrl) + 32768 (Alt) + '9'.
  child<ShortcutEdit>(&dialog, "sz_shortcut")->setValue(16384 + 32768 + '9');
  // Edits reach the template list only when sz_ok is clicked.
  child<QPushButton>(&dialog, "sz_ok")->click();

  child<QPushButton>(&dialog, "ut_dodaj")->click();
  // A new tool starts with the default name, no program and both numeric fields 0.
  EXPECT_EQ(dialog.userTools().last(), (UserTool{QStringLiteral("Nowe narzędzie"), QString(), 0, 0}));
  f.prompter.openAnswers.enqueue(QStringLiteral("/usr/bin/tidy"));
  child<QPushButton>(&dialog, "ut_wybierz")->click();
  // ut_param1 sets the tool's last field to 1, as checked after saving.
  child<QRadioButton>(&dialog, "ut_param1")->click();
  dialog.save();

  const QList<TemplateEntry> saved = templates::read(f.dir.file("dane/szablony.ini"));
  ASSERT_EQ(saved.size(), 4);
  EXPECT_EQ(saved[3], (TemplateEntry{QStringLiteral("Stopka"),
                                     QStringLiteral("<HR>\r\n<SMALL>(c)</SMALL>"), 16384 + 32768 + '9'}));
  // The removed template's old section 4 stays in the file, now rewritten by the new fourth.
  EXPECT_EQ(IniFile(f.dir.file("dane/szablony.ini")).readInteger("HEAD", "count"), 4);
  const QList<UserTool> tools = usertools::read(f.dir.file("dane/usertools.ini"));
  ASSERT_EQ(tools.size(), 2);
  EXPECT_EQ(tools[1], (UserTool{QStringLiteral("Nowe narzędzie"), QStringLiteral("/usr/bin/tidy"), 0, 1}));
  // The menus were rebuilt from the saved files.
  EXPECT_EQ(f.menuItems(f.templatesMenu()).last()->text(), QStringLiteral("Stopka"));
  // One shipped tool plus the one added gives two menu items.
  EXPECT_EQ(f.menuItems(f.userToolsMenu()).size(), 2);
}

TEST(ConfigurationDialogTest, UnwritableFileKeepsTheDialogOpenWithAMessage) {
  WindowFixture f;
  QFile::remove(f.dir.file("dane/szablony.ini"));
  // A folder now sits where szablony.ini should be, so writing that file fails.
  f.dir.writeFile("dane/szablony.ini/x", "");
  ConfigurationDialog dialog(f.target, f.prompter);
  child<QListWidget>(&dialog, "paski")->item(0)->setCheckState(Qt::Unchecked);
  dialog.save();
  ASSERT_EQ(f.prompter.messages.size(), 1);
  EXPECT_TRUE(f.prompter.messages[0].contains(QStringLiteral("szablony.ini")));
  // The failure message names the file, and the dialog stays open without being accepted.
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  // konfig.ini came before it and stays written.
  EXPECT_EQ(IniFile(f.dir.file("dane/konfig.ini")).readString("GENERAL", "tlb0"), QStringLiteral("N"));
}

TEST(ConfigurationDialogTest, DefaultTextPageSavesTheNewDocumentText) {
  WindowFixture f;
  ConfigurationDialog dialog(f.target, f.prompter);
  auto* memo = child<QPlainTextEdit>(&dialog, "tekstDomyslny");
  EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("<TITLE>Nowa strona</TITLE>")));
  // The text is saved to szablony/zwykły.htm with LF turned into CRLF and one byte for each
  // non-ASCII letter. A final CRLF is added.
  memo->setPlainText(QStringLiteral("<HTML>\nżółw\n</HTML>"));
  dialog.save();
  EXPECT_EQ(f.dir.readFile("szablony/zwykły.htm"), QByteArray("<HTML>\r\n\xBF\xF3\xB3w\r\n</HTML>\r\n"));
}

TEST(ConfigurationDialogTest, VerbButtonWritesTheDesktopEntrySilently) {
  WindowFixture f;
  QTemporaryDir home;
  // Points the desktop entry at a temporary data folder, so the user's real applications folder is
  // left alone. It is unset right after the click so later tests use the normal location.
  qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
  ConfigurationDialog dialog(f.target, f.prompter);
  child<QPushButton>(&dialog, "menuKontekstowe")->click();
  qunsetenv("XDG_DATA_HOME");
  EXPECT_TRUE(QFileInfo::exists(home.path() + QStringLiteral("/applications/vorna-otworz.desktop")));
  // Writing the entry shows no message.
  EXPECT_TRUE(f.prompter.messages.isEmpty());
}
