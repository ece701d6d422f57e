// "Sprawdzaj pisownię" in a real main window: F7 in the editor switches it, the wrong words of
// the page shown are underlined, and the editor's context menu offers suggestions, "Dodaj do
// słownika" and "Ignoruj".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <Qsci/qsciscintilla.h>

#include "app/command_registry.h"
#include "app/editor_operations.h"
#include "app/extension_points.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "checks/spell_module.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/key_presses.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/test_paths.h"

namespace {

using spelling::SpellModule;

// A visible main window on fake prompter and desktop services, with the spell module installed
// once the window exists; the module pointer is kept to poll its switch and idle state.
class SpellModuleTest : public ::testing::Test {
protected:
  SpellModuleTest() : services(&prompter, &desktop), window(services) {
    module = spelling::installSpellModule(services);
    // The window is shown at a fixed size because the module checks only the part of the page on
    // screen, as the last two tests show.
    window.resize(1000, 700);
    window.show();
  }

  Workspace& ws() { return window.workspace(); }

  // A failed load is reported with its error text, but the editor of the new tab is still
  // returned.
  QsciScintilla* openFile(const QString& file) {
    const int index = ws().newDocumentTab(file);
    QString error;
    EXPECT_TRUE(ws().loadFile(index, file, &error)) << error.toStdString();
    return ws().editor(index);
  }
  // The text is set through the active document right after the new tab is made, and that tab's
  // editor is returned.
  QsciScintilla* openText(const QString& text) {
    ws().newDocumentTab(Workspace::kNewDocument);
    ws().active().setText(text);
    return ws().activeEditor();
  }

  // Until the switch is as expected and nothing is left to check.
  void settle(bool on = true) {
    // Waits up to a minute for both conditions at once, since a freshly switched module may still
    // be checking, then runs pending events once more before the caller reads the marks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return module->isOn() == on && module->isIdle(); }, 60000));
    QApplication::processEvents();
  }

  // Marked ranges are a byte start and a byte length, so each is read back as text from byte from
  // to from + length.
  static QStringList marked(QsciScintilla* editor) {
    QStringList words;
    for (const auto& [from, length] : SpellModule::markedRanges(editor))
      words << EditorOperations::byteRangeText(editor, from, from + length);
    return words;
  }

  // F7 reaches the editor only with keyboard focus; if focusing fails the ASSERT ends this helper,
  // not the test.
  void switchOnByKey(QsciScintilla* editor) {
    ASSERT_TRUE(keys::focus(editor));
    keys::press(Qt::Key_F7);
    settle(true);
  }

  // The editor's context menu opened with the mouse on the word at byte `position`.
  QMenu* openMenuAt(QsciScintilla* editor, long position) {
    // x is taken at the next byte so the point lies inside the word's first character, and half a
    // text height is added to y to reach the middle of the line.
    const int x = int(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position + 1));
    const int y = int(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position)) +
                  int(editor->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL, 0L)) / 2;
    const QPoint local(x, y);
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, editor->viewport()->mapToGlobal(local));
    QApplication::sendEvent(editor->viewport(), &event);
    // The menu that opened is found as the Edit menu of the extension points and must be visible.
    QMenu* menu = services.extensions().menu(QStringLiteral("Edit"));
    EXPECT_TRUE(menu && menu->isVisible());
    return menu;
  }

  static QStringList captions(QMenu* menu, int count) {
    QStringList out;
    for (QAction* a : menu->actions().mid(0, count)) out << (a->isSeparator() ? "-" : a->text());
    return out;
  }

  static QAction* item(QMenu* menu, const QString& caption) {
    for (QAction* a : menu->actions())
      if (a->text() == caption) return a;
    return nullptr;
  }

  // Scintilla positions count UTF-8 bytes, so the whole text is turned to UTF-8 and searched
  // there; the first occurrence is returned, or -1 if there is none.
  long bytePositionOf(QsciScintilla* editor, const QString& word) {
    const QByteArray text = EditorOperations::byteRangeText(
                                editor, 0, editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH))
                                .toUtf8();
    return text.indexOf(word.toUtf8());
  }

  // Members are built in this order: prompter and desktop before Services, which takes their
  // addresses, and Services before the window built on it; reordering them breaks the constructor.
  TempProgramDir program{TempProgramDir::CopyOfData};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
  SpellModule* module = nullptr;
};

// Without any dictionary the switch still works and says once what is missing.
TEST(SpellModuleWithoutDictionaries, SaysWhatToInstallOnce) {
  TempProgramDir program(TempProgramDir::CopyOfData);
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services(&prompter, &desktop);
  MainWindow window(services);
  // A folder that does not exist is the only place given to look for dictionaries.
  SpellModule* module = spelling::installSpellModule(services, {program.file("brak")});
  services.workspace().newDocumentTab(Workspace::kNewDocument);
  services.workspace().active().setText(QStringLiteral("<p>kotx</p>\r\n"));
  // Three triggers switch on, off and on, as i % 2 == 0 expects; the missing dictionary is told
  // only once across both switch-ons.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(services.commands().trigger(SpellModule::kCommand), CommandRegistry::Status::Done);
    EXPECT_TRUE(QTest::qWaitFor([&] { return module->isOn() == (i % 2 == 0) && module->isIdle(); }, 10000));
  }
  EXPECT_EQ(prompter.messages, QStringList({QString::fromUtf8(
      "Nie znalazłem słownika polskiego do sprawdzania pisowni. Zainstaluj pakiet hunspell-pl.")}));
  EXPECT_TRUE(SpellModule::markedRanges(services.workspace().activeEditor()).isEmpty());
}

// The fixture's only wrong word is marked, and the switch is written to konfig.ini as T and then
// N, so it is kept between runs.
TEST_F(SpellModuleTest, F7UnderlinesOnlyTheWrongWordOfThePageAndIsKept) {
  QsciScintilla* editor = openFile(testpaths::fixtures("/checks/pisownia.htm"));
  EXPECT_FALSE(module->isOn());
  switchOnByKey(editor);
  EXPECT_TRUE(services.commands().isChecked(SpellModule::kCommand));
  EXPECT_EQ(marked(editor), QStringList({QString::fromUtf8("błond")}));
  EXPECT_TRUE(program.readFile("dane/konfig.ini").contains("[PISOWNIA]\r\nsprawdzaj=T"));

  keys::press(Qt::Key_F7);
  settle(false);
  EXPECT_TRUE(marked(editor).isEmpty());
  EXPECT_TRUE(program.readFile("dane/konfig.ini").contains("[PISOWNIA]\r\nsprawdzaj=N"));
  EXPECT_TRUE(prompter.messages.isEmpty()) << prompter.messages.join('\n').toStdString();
}

// Of all the kotx here only those in the description META and in the ALT are marked, with psax
// from the paragraph; the style, CLASS, comment, SRC and script ones are not.
TEST_F(SpellModuleTest, OnlyTextAndTheCheckedAttributesAreUnderlined) {
  QsciScintilla* editor = openText(QStringLiteral(
      "<html><head><meta name=\"description\" content=\"opis kotx\">\r\n"
      "<style>p { kotx: 1 }</style></head>\r\n"
      "<body class=\"kotx\"><!-- kotx -->\r\n<img src=\"kotx.gif\" alt=\"kot i kotx\">\r\n"
      "<script>\r\nvar kotx = '<b>';\r\n</script>\r\n<p>Ala ma kota i psax</p></body></html>\r\n"));
  switchOnByKey(editor);
  EXPECT_EQ(marked(editor), QStringList({"kotx", "kotx", "psax"}));
}

TEST_F(SpellModuleTest, TypedWordsAreCheckedAfterAPause) {
  QsciScintilla* editor = openText(QStringLiteral("<p>Ala ma kota</p>\r\n<!-- uwaga -->\r\n"));
  switchOnByKey(editor);
  EXPECT_TRUE(marked(editor).isEmpty());
  // The caret goes right after kota, 4 bytes on, so the typed word joins the paragraph text.
  editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, long(bytePositionOf(editor, "kota") + 4));
  QTest::keyClicks(editor, QStringLiteral(" psax"));
  settle();
  EXPECT_EQ(marked(editor), QStringList({"psax"}));
  // Inside a comment nothing is marked.
  editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, long(bytePositionOf(editor, "uwaga") + 5));
  QTest::keyClicks(editor, QStringLiteral(" kotx"));
  settle();
  EXPECT_EQ(marked(editor), QStringList({"psax"}));
  // Correcting a word takes its mark away.
  editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, long(bytePositionOf(editor, "psax") + 4));
  QTest::keyClick(editor, Qt::Key_Backspace);
  settle();
  EXPECT_TRUE(marked(editor).isEmpty());
}

TEST_F(SpellModuleTest, TheContextMenuOffersSuggestionsAddAndIgnore) {
  QsciScintilla* editor = openText(QString::fromUtf8("<p>Zażółć gęślą jaźń, błond i kotx</p>\r\n"));
  switchOnByKey(editor);
  ASSERT_EQ(marked(editor), QStringList({QString::fromUtf8("błond"), "kotx"}));

  QMenu* menu = openMenuAt(editor, bytePositionOf(editor, QString::fromUtf8("błond")));
  ASSERT_TRUE(menu);
  const int added = menu->actions().indexOf(item(menu, QString::fromUtf8("Dodaj do słownika")));
  ASSERT_GT(added, 0);
  // After the add and ignore items a separator parts them from the editor's own items, starting
  // with Cofnij.
  EXPECT_EQ(captions(menu, added + 4).mid(added),
            QStringList({QString::fromUtf8("Dodaj do słownika"), "Ignoruj", "-", "Cofnij"}));
  EXPECT_TRUE(captions(menu, added).contains("blond")) << captions(menu, added).join(", ").toStdString();
  menu->hide();
  item(menu, QString::fromUtf8("Dodaj do słownika"))->trigger();
  settle();
  EXPECT_EQ(marked(editor), QStringList({"kotx"}));
  // Adding writes the word to the user's list in the program's data folder and unmarks it at once.
  EXPECT_EQ(program.readFile("dane/slownik_uzytkownika.txt"), QByteArray("b\xC5\x82ond\n"));

  // "Ignoruj": for this run, nothing written.
  menu = openMenuAt(editor, bytePositionOf(editor, "kotx"));
  menu->hide();
  item(menu, "Ignoruj")->trigger();
  settle();
  EXPECT_TRUE(marked(editor).isEmpty());
  EXPECT_EQ(program.readFile("dane/slownik_uzytkownika.txt"), QByteArray("b\xC5\x82ond\n"));

  // A suggestion replaces the word, as one step to undo.
  EditorOperations ops = ws().active();
  ops.setText(QStringLiteral("<p>Ala ma kotaa</p>\r\n"));
  settle();
  ASSERT_EQ(marked(editor), QStringList({"kotaa"}));
  menu = openMenuAt(editor, bytePositionOf(editor, "kotaa"));
  QAction* suggestion = item(menu, "kota");
  ASSERT_TRUE(suggestion) << captions(menu, 8).join(", ").toStdString();
  menu->hide();
  suggestion->trigger();
  // The replacement is already in the text before the recheck, and a single undo brings back the
  // wrong word.
  EXPECT_EQ(ops.text(), QStringLiteral("<p>Ala ma kota</p>\r\n"));
  settle();
  EXPECT_TRUE(marked(editor).isEmpty());
  ops.undo();
  EXPECT_EQ(ops.text(), QStringLiteral("<p>Ala ma kotaa</p>\r\n"));

  // On a right word the menu is as always.
  menu = openMenuAt(editor, bytePositionOf(editor, "Ala"));
  EXPECT_EQ(captions(menu, 1), QStringList({"Cofnij"}));
  menu->hide();
}

// lang="en" makes the English dictionary check the page, so only the Polish word is wrong there.
TEST_F(SpellModuleTest, ThePageLanguageChoosesTheDictionary) {
  QsciScintilla* editor =
      openText(QStringLiteral("<html lang=\"en\"><body><p>The cat and the kot</p></body></html>\r\n"));
  switchOnByKey(editor);
  EXPECT_EQ(marked(editor), QStringList({"kot"}));
}

TEST_F(SpellModuleTest, AScriptOpenedFarAboveTheScreenStaysUnchecked) {
  QString page = QStringLiteral("<p>kotx</p>\r\n<script>\r\n");
  // 3000 script lines, every seventh with kotxa instead of kotx; none of them may be marked at any
  // scroll position.
  for (int i = 0; i < 3000; ++i) page += QStringLiteral("var kotx%1 = psax + 'sowax';\r\n").arg(QLatin1String(i % 7 ? "" : "a"));
  page += QStringLiteral("</script>\r\n<p>psax</p>\r\n");
  QsciScintilla* editor = openText(page);
  switchOnByKey(editor);
  EXPECT_EQ(marked(editor), QStringList({"kotx"}));
  // Scrolled into the middle of the script: still nothing there; at the end the text after it.
  editor->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 1500L);
  QTest::qWait(50);
  settle();
  EXPECT_EQ(marked(editor), QStringList({"kotx"}));
  editor->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
  QTest::qWait(50);
  settle();
  EXPECT_EQ(marked(editor), QStringList({"kotx", "psax"}));
}

TEST_F(SpellModuleTest, InAVeryLongLineOnlyTheShownPartIsChecked) {
  QString page = QStringLiteral("<p>kotx</p>");
  // All 8000 paragraphs stay on one line, so psax at its end starts out off screen and unchecked.
  for (int i = 0; i < 8000; ++i) page += QStringLiteral("<p>Ala ma kota</p>");
  page += QStringLiteral("<p>psax</p>\r\n");
  QsciScintilla* editor = openText(page);
  switchOnByKey(editor);
  EXPECT_EQ(marked(editor), QStringList({"kotx"}));
  // At the end of the line the view has moved there: the word there is checked now.
  editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, long(bytePositionOf(editor, "psax")));
  QTest::qWait(50);  // the view reports its scrolling as it paints
  settle();
  EXPECT_EQ(marked(editor), QStringList({"kotx", "psax"}));
}

}  // namespace
