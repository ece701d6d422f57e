/*
 * Exercises the configuration module through a WindowFixture. The fixture supplies a main window,
 * a program folder (f.dir) whose data files tests overwrite, a prompter that records messages and
 * returns queued answers, and desktop services that record started programs and opened URLs. Each
 * test rewrites files under "dane/", then calls LoadConfiguration, BuildTemplatesMenu,
 * BuildUserToolsMenu or startUp. It then checks toolbars, colours, shortcuts, menus and what was
 * started or opened. The tip window, the calculator command and the about box are tested here too.
 */
#include "config/config_module.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>

#include "config/about_box.h"
#include "config/calculator_dialog.h"
#include "config/configuration_loader.h"
#include "config/contact.h"
#include "config/hover_label.h"
#include "app/html_lexer.h"
#include "app/shortcut_groups.h"
#include "tests/config/test_files.h"
#include "config/tip_window.h"
#include "config/user_tool_runner.h"
#include "tests/config/window_fixture.h"

namespace {
// Turns a stored integer shortcut value, as kept in the shortcut ini file, into a QKeySequence, so
// numeric values can be compared with the keys an action holds.
QKeySequence seq(int value) { return QKeySequence(keyCombinationFromShortcutValue(value)); }
}  // namespace

TEST(ConfigModule, ShippedConfigurationShowsEveryToolbarWithReadableColours) {
  WindowFixture f;
  ASSERT_TRUE(LoadConfiguration(f.target).ok);
  for (int key = 0; key < kPanelCount; ++key) EXPECT_TRUE(f.window.isPanelShown(key)) << key;
  HtmlLexer* lexer = f.window.syntax();
  for (int i = 0; i < kHtmlTokenClassCount; ++i)
    EXPECT_NE(lexer->classForeground(HtmlTokenClass(i)), lexer->classBackground(HtmlTokenClass(i))) << i;
  EXPECT_EQ(lexer->editorFont().family(), QStringLiteral("DejaVu Sans Mono"));
  // Shipped shortcuts, the built-in ones among them.
  EXPECT_EQ(f.groupItem("Podstawowe", 0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
  EXPECT_EQ(f.groupItem("Edycja", 0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
  // 24643 is the value the ShortcutEdit test below reads for Ctrl+Shift+C.
  EXPECT_EQ(f.groupItem("Edycja", 8)->shortcut(), seq(24643));
  EXPECT_EQ(f.groupItem(QStringLiteral("Narzędzia"), 6)->shortcut(), seq(16416));
  EXPECT_EQ(f.groupItem("Edycja", 12)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+E")));
}

TEST(ConfigModule, TlbNStartsThatToolbarHiddenAndUnticked) {
  WindowFixture f;
  // Keys tlb0 to tlb12 each control one toolbar. "N" hides it and unticks the matching view
  // command, while "T" shows it.
  f.dir.writeFile("dane/konfig.ini", cp1250Lines({"[GENERAL]", "tlb0=T", "tlb1=T", "tlb2=T", "tlb3=N",
                                                  "tlb4=T", "tlb5=T", "tlb6=T", "tlb7=T", "tlb8=T",
                                                  "tlb9=T", "tlb10=T", "tlb11=T", "tlb12=T"}));
  ASSERT_TRUE(LoadConfiguration(f.target).ok);
  EXPECT_FALSE(f.window.isPanelShown(3));
  EXPECT_FALSE(f.window.commands().isChecked(QStringLiteral("view.tlb3")));
  EXPECT_TRUE(f.window.isPanelShown(4));
  EXPECT_TRUE(f.window.commands().isChecked(QStringLiteral("view.tlb4")));
  // A second load (after the dialog saves) leaves it hidden instead of flipping it back.
  ASSERT_TRUE(LoadConfiguration(f.target).ok);
  EXPECT_FALSE(f.window.isPanelShown(3));
}

TEST(ConfigModule, MissingShortcutSectionClearsBuiltInShortcutsOfTheMenu) {
  WindowFixture f;
  // The built-in Ctrl+W is in place before any file is loaded.
  ASSERT_EQ(f.groupItem("Edycja", 13)->shortcut(), seq(16471));  // Ctrl+W before loading
  // A shortcut file naming only "Podstawowe" empties every group it leaves out, including the
  // built-in shortcuts, rather than keeping them.
  f.dir.writeFile("dane/skróty.ini", cp1250Lines({"[Podstawowe]", "0=16462"}));
  ASSERT_TRUE(LoadConfiguration(f.target).ok);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(f.groupItem("Edycja", i)->shortcut().isEmpty()) << i;
  for (int i : {6, 8, 9}) EXPECT_TRUE(f.groupItem(QStringLiteral("Narzędzia"), i)->shortcut().isEmpty());
  EXPECT_EQ(f.groupItem("Podstawowe", 0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
}

TEST(ConfigModule, BadColourAtStartUpShowsTheMessageAndKeepsWhatWasApplied) {
  WindowFixture f;
  // With no tips file, startUp opens no tip window, so only the configuration message is recorded.
  QFile::remove(f.dir.file("dane/tips.kfn"));
  // Loading stops at the unreadable "and_cl" value. Settings read before it stay applied: toolbar
  // 5, the font size and txt_cl. Toolbar 4 has no key in this file and stays hidden.
  f.dir.writeFile("dane/konfig.ini", cp1250Lines({"[GENERAL]", "tlb5=T", "[FONTY]", "fontsize=14",
                                                  "txt_cl=clBlue", "and_cl=fioletowy"}));
  f.window.startUp({});
  EXPECT_EQ(f.prompter.messages, QStringList{QStringLiteral("Nie mogę załadować konfiguracji!")});
  EXPECT_TRUE(f.window.isPanelShown(5));
  EXPECT_FALSE(f.window.isPanelShown(4));
  EXPECT_EQ(f.window.syntax()->editorFont().pointSize(), 14);
  // clBlue is 0xFF0000 in blue-green-red order, which gives QColor(0, 0, 255).
  EXPECT_EQ(f.window.syntax()->classForeground(HtmlText), QColor(0, 0, 255));
  // The shortcut groups were skipped: the built-in ones stay.
  EXPECT_EQ(f.groupItem("Edycja", 13)->shortcut(), seq(16471));
}

TEST(ConfigModule, TemplateMenuInsertsAfterTheSelection) {
  WindowFixture f;
  ASSERT_TRUE(LoadConfiguration(f.target).ok);
  // The shipped template file yields four items after a leading separator. Template texts keep
  // CRLF line breaks.
  const QList<QAction*> items = f.menuItems(f.templatesMenu());
  ASSERT_EQ(items.size(), 4);
  EXPECT_EQ(f.templatesMenu()->actions().first()->isSeparator(), true);
  EXPECT_EQ(items[2]->text(), QStringLiteral("Lista punktowana"));
  EXPECT_EQ(items[3]->text(), QStringLiteral("HTML5 (UTF-8)"));
  const QList<TemplateEntry> current = f.templates.entries();
  ASSERT_EQ(current.size(), 4);
  EXPECT_TRUE(current[3].text.startsWith(QStringLiteral("<!DOCTYPE html>\r\n<html lang=\"pl\">")));
  EXPECT_TRUE(current[1].text.contains(QStringLiteral("<TR>\r\n  <TD></TD>")));

  f.dir.writeFile("dane/szablony.ini",
                  QByteArray("[HEAD]\r\ncount=1\r\n[SZABLON1]\r\nname=Dwie\r\nvalue=x\xFE\xFFy\r\n"));
  // Rebuilding replaces the four shipped items with the single template from the new file.
  BuildTemplatesMenu(f.target);
  ASSERT_EQ(f.menuItems(f.templatesMenu()).size(), 1);
  f.window.workspace().newDocumentTab(QStringLiteral("nowy dokument"));
  EditorOperations ops = f.window.workspace().active();
  ops.setText(QStringLiteral("abc"));
  // Selects "bc". Triggering the template inserts it after the selection rather than replacing it.
  ops.select(1, 4);
  f.menuItems(f.templatesMenu())[0]->trigger();
  EXPECT_EQ(f.window.workspace().active().text(), QStringLiteral("abcx\r\ny\r\n"));
}

TEST(ConfigModule, UserToolsStartWithOneArgumentPerPath) {
  WindowFixture f;
  // The tool type chooses the arguments: 0 passes none, 1 the active document, 2 every open saved
  // document, and 3 the project's files. Tabs named "nowy dokument" have no saved path.
  f.dir.writeFile("dane/usertools.ini",
                  cp1250Lines({"[HEAD]", "count=4", "[USERTOOL1]", "name=Zero", "program=/opt/t0",
                               "type=0", "[USERTOOL2]", "name=Jeden", "program=/opt/t1", "type=1",
                               "[USERTOOL3]", "name=Dwa", "program=/opt/t2", "type=2",
                               "[USERTOOL4]", "name=Trzy", "program=/opt/t3", "type=3"}));
  BuildUserToolsMenu(f.target);
  const QList<QAction*> tools = f.menuItems(f.userToolsMenu());
  ASSERT_EQ(tools.size(), 4);
  Workspace& ws = f.window.workspace();
  ws.newDocumentTab(QStringLiteral("/w/a b.htm"));
  ws.newDocumentTab(QStringLiteral("nowy dokument"));
  // The last tab opened is the active one, so type 1 gets /w/b.htm. A path with a space stays one
  // argument.
  ws.newDocumentTab(QStringLiteral("/w/b.htm"));

  tools[0]->trigger();
  tools[1]->trigger();
  tools[2]->trigger();
  ASSERT_EQ(f.desktop.started.size(), 3);
  EXPECT_EQ(f.desktop.started[0].program, QStringLiteral("/opt/t0"));
  EXPECT_TRUE(f.desktop.started[0].arguments.isEmpty());
  EXPECT_EQ(f.desktop.started[1].arguments, QStringList{QStringLiteral("/w/b.htm")});
  EXPECT_EQ(f.desktop.started[2].arguments, (QStringList{"/w/a b.htm", "/w/b.htm"}));
  // Type 2 skipped the unsaved tab and showed this one message, but still started the program.
  EXPECT_EQ(f.prompter.messages,
            QStringList{QStringLiteral("Niektóre pliki nie są zapisane. Pliki te nie zostaną "
                                       "przekazane jako parametr uruchamianego programu.")});

  // Makes the unsaved tab active. Type 1 then refuses, and type 3 refuses while the project has no
  // files; neither starts anything.
  ws.setActive(1);
  tools[1]->trigger();
  tools[3]->trigger();
  EXPECT_EQ(f.desktop.started.size(), 3);
  EXPECT_EQ(f.prompter.messages.mid(1),
            (QStringList{QStringLiteral("Nie mogę wykonać operacji, ponieważ aktywny dokument "
                                        "nie jest zapisany."),
                         QStringLiteral("Projekt nie zawiera plików.")}));

  // The project files source is global. It is reset straight after use so no later test sees these
  // paths.
  setProjectFilesSource([] { return QStringList{"/p/index.htm", "/p/logo.gif"}; });
  tools[3]->trigger();
  setProjectFilesSource({});
  ASSERT_EQ(f.desktop.started.size(), 4);
  EXPECT_EQ(f.desktop.started[3].arguments, (QStringList{"/p/index.htm", "/p/logo.gif"}));
}

TEST(ConfigModule, CompanionProgramsStartFromTheirFolderAndMissingOnesAreIgnored) {
  WindowFixture f;
  f.dir.writeFile("bin/drelko", "#!/bin/sh\n");
  // Only the owner execute bit is needed for the companion to count as present.
  QFile(f.dir.file("bin/drelko")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // A companion starts only if its program exists in the given folder. It is started by full path
  // with no arguments, and a missing one produces no message.
  startCompanion(f.services, QStringLiteral("drelko"), f.dir.file("bin"));
  startCompanion(f.services, QStringLiteral("sendrik"), f.dir.file("bin"));
  ASSERT_EQ(f.desktop.started.size(), 1);
  EXPECT_EQ(f.desktop.started[0].program, f.dir.file("bin/drelko"));
  EXPECT_TRUE(f.desktop.started[0].arguments.isEmpty());
  EXPECT_TRUE(f.prompter.messages.isEmpty());
  // The command for the missing companion was never created, and triggering an unknown id does
  // nothing.
  f.window.commands().trigger(QStringLiteral("tools.sendrik"));  // not built: nothing happens
  EXPECT_EQ(f.desktop.started.size(), 1);
}

TEST(ConfigModule, HelpPagesAndContactCommandsOpenWithTheDesktop) {
  WindowFixture f;
  // Help pages open as local file URLs inside the program folder, the mail command as a mailto
  // URL, and the web command as contact::kWebUrl.
  for (const char* id : {"help.help", "help.htmlCourse", "help.jsCourse", "help.mail", "help.www"})
    f.window.commands().trigger(QString::fromLatin1(id));
  ASSERT_EQ(f.desktop.openedUrls.size(), 5);
  EXPECT_EQ(f.desktop.openedUrls[0], QUrl::fromLocalFile(f.dir.file("pomoc/index.html")));
  EXPECT_EQ(f.desktop.openedUrls[1], QUrl::fromLocalFile(f.dir.file("pomoc/html/index.htm")));
  EXPECT_EQ(f.desktop.openedUrls[2], QUrl::fromLocalFile(f.dir.file("kurs/index.html")));
  EXPECT_EQ(f.desktop.openedUrls[3].scheme(), QStringLiteral("mailto"));
  EXPECT_EQ(f.desktop.openedUrls[4], QUrl(contact::kWebUrl));
  const QList<QAction*> help = f.menuItems(f.window.menu(MainMenu::Help));
  ASSERT_GE(help.size(), 3);
  EXPECT_EQ(help[0]->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(help[1]->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(help[2]->shortcut(), QKeySequence(Qt::Key_F3));
}

TEST(ConfigModule, MissingHelpPagesAreIgnored) {
  // An empty program folder has no help pages. The commands then open nothing and show no message.
  WindowFixture f(TempProgramDir::Empty);
  f.window.commands().trigger(QStringLiteral("help.help"));
  f.window.commands().trigger(QStringLiteral("help.jsCourse"));
  EXPECT_TRUE(f.desktop.openedUrls.isEmpty());
  EXPECT_TRUE(f.prompter.messages.isEmpty());
}

TEST(ConfigModule, CalculatorOkAppendsItsValueToTheSelection) {
  WindowFixture f;
  f.window.workspace().newDocumentTab(QStringLiteral("nowy dokument"));
  EditorOperations ops = f.window.workspace().active();
  ops.setText(QStringLiteral("abc"));
  ops.select(1, 4);
  bool seen = false;
  // The calculator dialog is modal, so trigger() blocks in its event loop. A zero-delay timer
  // fires inside that loop to drive the dialog. ASSERT_NE there returns only from the lambda, so
  // `seen` confirms the dialog was actually reached.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<CalculatorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    seen = true;
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Kalkulator"));
    for (QChar key : QStringLiteral("12+30=")) dialog->press(key);
    dialog->accept();
  });
  f.window.commands().trigger(QStringLiteral("tools.calculator"));
  EXPECT_TRUE(seen);
  // The value 42 goes after the selected "bc", followed by a CRLF.
  EXPECT_EQ(f.window.workspace().active().text(), QStringLiteral("abc42\r\n"));
}

TEST(ConfigModule, CalculatorCancelInsertsNothing) {
  WindowFixture f;
  f.window.workspace().newDocumentTab(QStringLiteral("nowy dokument"));
  QTimer::singleShot(0, [] {
    // The cast is checked with `if`, so a missing dialog leaves nothing to cancel instead of
    // dereferencing null.
    if (auto* dialog = qobject_cast<CalculatorDialog*>(QApplication::activeModalWidget())) {
      dialog->press(u'7');
      dialog->reject();
    }
  });
  f.window.commands().trigger(QStringLiteral("tools.calculator"));
  // trimmed() allows for line breaks in the new document; only typed content would fail the test.
  EXPECT_TRUE(f.window.workspace().active().text().trimmed().isEmpty());
}

TEST(TipWindowTest, TickingInAWindowOpenedWhileTipsAreOffTurnsThemOn) {
  WindowFixture f;
  // Without the tips file, a new tip window starts unticked, because tips are off.
  QFile::remove(f.dir.file("dane/tips.kfn"));
  auto* tip = new TipWindow(f.prompter, 4, &f.window);
  EXPECT_EQ(tip->position(), 4);
  EXPECT_FALSE(tip->isTicked());
  tip->findChild<QLabel*>(QStringLiteral("wyswietlajEtykieta"));  // the label toggles the tick
  tip->toggleTick();
  tip->showNext();
  tip->close();
  // The file holds the position one past the tip shown, then "t". Showing tip 5 after 4 writes 6.
  EXPECT_EQ(f.dir.readFile("dane/tips.kfn"), QByteArray("6\r\nt\r\n"));
}

TEST(TipWindowTest, FileAfterTheLastTipShowsTheFirstAndUntickingDeletesIt) {
  WindowFixture f;
  // 11 is past the last tip (index 10), so the window starts at tip 0. Stepping back from 0 wraps
  // to 10.
  f.dir.writeFile("dane/tips.kfn", "11\r\nt\r\n");
  auto* tip = new TipWindow(f.prompter, 4, &f.window);
  EXPECT_EQ(tip->position(), 0);
  EXPECT_TRUE(tip->isTicked());
  EXPECT_EQ(tip->findChild<QLabel*>(QStringLiteral("porada"))->text(),
            QStringLiteral("Naciśnięcie klawisz F1 przeniesie Cię do pomocy do programu"));
  tip->showPrevious();
  EXPECT_EQ(tip->position(), 10);
  tip->toggleTick();
  tip->close();
  // Unticking and closing deletes the file, which turns tips off at the next start.
  EXPECT_FALSE(QFileInfo::exists(f.dir.file("dane/tips.kfn")));
}

TEST(TipWindowTest, StartUpShowsTheTipOnlyWhenTheFileExists) {
  WindowFixture f;
  f.window.startUp({});
  EXPECT_NE(f.window.findChild<TipWindow*>(), nullptr);
  // A second fixture has its own folder, so removing its tips file leaves f's untouched.
  WindowFixture g;
  QFile::remove(g.dir.file("dane/tips.kfn"));
  g.window.startUp({});
  EXPECT_EQ(g.window.findChild<TipWindow*>(), nullptr);
}

TEST(AboutBoxTest, ContactLinesChangeColourUnderTheMouseAndOpenAddresses) {
  FakeDesktopServices desktop;
  AboutBox box(desktop);
  EXPECT_EQ(box.windowTitle(), QStringLiteral("O programie"));
  HoverLabel* email = box.emailLine();
  EXPECT_EQ(email->currentColor(), QColor(Qt::yellow));
  // An enter event turns a contact line red and a leave event restores it. The email and web lines
  // rest yellow, and the back button rests white.
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(email, &enter);
  EXPECT_EQ(email->currentColor(), QColor(Qt::red));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(email, &leave);
  EXPECT_EQ(email->currentColor(), QColor(Qt::yellow));
  EXPECT_EQ(box.backButton()->currentColor(), QColor(Qt::white));
  QApplication::sendEvent(box.backButton(), &enter);
  EXPECT_EQ(box.backButton()->currentColor(), QColor(Qt::red));

  emit email->clicked();
  emit box.webLine()->clicked();
  ASSERT_EQ(desktop.openedUrls.size(), 2);
  EXPECT_EQ(desktop.openedUrls[0], QUrl(contact::kMailUrl));
  EXPECT_EQ(desktop.openedUrls[1], QUrl(contact::kWebUrl));
  box.show();
  // The back button accepts the dialog, which also hides it.
  emit box.backButton()->clicked();
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.result(), QDialog::Accepted);
}
