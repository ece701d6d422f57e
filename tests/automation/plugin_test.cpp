// The plug-in host over the wired program, with real shared objects in "wtyczki": the test
// plug-ins of tests/fixtures/automation and the sample plug-ins shipped with the program, which
// reach the editor only through the C table of plugins/vorna_plugin.h.
#include <gtest/gtest.h>
#include "tests/automation/plugin_folders.h"
#include "tests/support/test_paths.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <Qsci/qsciscintilla.h>

#include "app/command_registry.h"
#include "app/extension_points.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/shortcut_groups.h"
#include "app/workspace.h"
#include "automation/automation.h"
#include "automation/plugin_host.h"
#include "plugins/vorna_plugin.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/key_presses.h"
#include "tests/support/temp_program_dir.h"
#include "vorna/vorna_modules.h"

namespace {

// Tests match only this first line of a load-failure message, so the rest of the message (the
// library's path and the loader's reason) can vary from case to case.
const QString kLoadFailed = QString::fromUtf8("Nie mogę uruchomić biblioteki");

// Each test starts from an empty program folder with its own prompter and desktop fakes; nothing
// is built until the test has put its libraries in place and called build().
class PluginTest : public ::testing::Test {
protected:
  PluginTest() {
    // The plug-in folder is made up front so add() and writeFile() can put libraries into it
    // before build().
    QDir().mkpath(program.file("wtyczki"));
  }
  // Copies a built plug-in into "wtyczki" under a name.
  void add(const QString& built, const QString& name) {
    // QFile::copy refuses to overwrite, so each name may be added only once per test; a failed
    // ASSERT here ends only this helper, not the calling test.
    ASSERT_TRUE(QFile::copy(built, program.file("wtyczki/" + name))) << name.toStdString();
  }
  // Builds the program over the folder as it is now.
  void build() {
    // The window is made over the services before installModules runs, and automation and host are
    // fetched only after the modules are installed.
    services = std::make_unique<Services>(&prompter, &desktop);
    window = std::make_unique<MainWindow>(*services);
    installModules(*services);
    automation = services->find<Automation>();
    host = services->find<PluginHost>();
  }
  // Runs just the plug-in step of start-up; calling it again on the same services stands in for
  // the next start of the program.
  void startPlugins() { services->runStartupStep(StartupStep::Plugins); }
  QString record() {
    QStringList texts;
    // The recording fixtures append "library:Function(progid,3,0);" to item 9 of the mega items;
    // value(9) gives an empty string when fewer than ten items come back.
    automation->GetMegaItems(texts);
    return texts.value(9);
  }
  QListWidget* list() { return window->findChild<QListWidget*>("plugins"); }
  QPushButton* button(const char* name) { return window->findChild<QPushButton*>(name); }
  int openDocument(const QString& text) {
    automation->OpenFile(Workspace::kNewDocument);
    services->workspace().active().setText(text);
    return services->workspace().activeIndex();
  }
  // Returns null when no item of the "Main" menu has that caption; callers that trigger the result
  // directly rely on the item existing.
  QAction* pluginMenuItem(const QString& caption) {
    for (QAction* a : services->extensions().menu("Main")->actions())
      if (a->text() == caption) return a;
    return nullptr;
  }

  TempProgramDir program{TempProgramDir::Empty};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  std::unique_ptr<Services> services;
  std::unique_ptr<MainWindow> window;
  Automation* automation = nullptr;
  PluginHost* host = nullptr;
};

TEST_F(PluginTest, ListsSharedObjectsByNameAndInitialisesThemInThatOrder) {
  // Two copies of one library under different names, plus a mixed-case ".SO", a text file and a
  // folder whose name ends in ".so". Only the three files are listed, sorted without regard to
  // case. bare.so has no InitPlugin, so only the two recorder copies appear in the record.
  add(kFixturePlugins + "recorder.so", "recorder.so");
  add(kFixturePlugins + "recorder.so", "a.so");
  add(kFixturePlugins + "bare.so", "Bare.SO");
  program.writeFile("wtyczki/notatki.txt", "not a plug-in");
  QDir().mkpath(program.file("wtyczki/folder.so"));
  build();
  startPlugins();
  QStringList shown;
  for (int i = 0; i < list()->count(); ++i) shown << list()->item(i)->text();
  EXPECT_EQ(shown, (QStringList{"a.so", "Bare.SO", "recorder.so"}));
  EXPECT_EQ(record(),
            "a.so:InitPlugin(vorna.vorna,3,0);recorder.so:InitPlugin(vorna.vorna,3,0);");
  EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(PluginTest, APluginThatCannotBeLoadedIsReportedAndTheOthersStillStart) {
  // A file that is not a shared object fails to load, but the library after it in name order still
  // starts, and the single message names the bad file's full path.
  program.writeFile("wtyczki/a_zly.so", "this is no shared object");
  add(kFixturePlugins + "recorder.so", "recorder.so");
  build();
  startPlugins();
  ASSERT_EQ(prompter.messages.size(), 1);
  EXPECT_TRUE(prompter.messages[0].startsWith(kLoadFailed + "\n" + program.file("wtyczki/a_zly.so")))
      << prompter.messages[0].toStdString();
  EXPECT_EQ(record(), "recorder.so:InitPlugin(vorna.vorna,3,0);");
}

// The loader's own words never reach the user: each kind of broken library is told in Polish,
// with the library's path.
TEST_F(PluginTest, ALibraryTheLoaderRefusesIsExplainedInPolish) {
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* reason;
  };
  // Seven header bytes followed by 249 zero bytes, 256 bytes in all, so the file is long enough to
  // be judged as a library rather than as a short file.
  const QByteArray elf32 = QByteArray("\x7f" "ELF" "\x01\x01\x01", 7) + QByteArray(249, '\0');
  const Case cases[] = {
      {"krotka.so", "this is no shared object", "plik jest za krótki, by był biblioteką"},
      {"tekst.so", QByteArray(300, 'x'), "to nie jest biblioteka współdzielona"},
      {"obca.so", elf32, "biblioteka jest zbudowana dla innej architektury"},
  };
  // All three files are written before build(), so a single start meets every one of them.
  for (const Case& c : cases) program.writeFile("wtyczki/" + QString(c.name), c.bytes);
  build();
  startPlugins();
  // One message for the whole start, a paragraph per library.
  ASSERT_EQ(prompter.messages.size(), 1);
  // Paragraphs are separated by a blank line, one per library that failed.
  const QStringList told = prompter.messages[0].split("\n\n");
  ASSERT_EQ(told.size(), int(std::size(cases)));
  // The plug-ins start in the order of their names.
  const int order[] = {0, 2, 1};
  for (int i = 0; i < int(std::size(cases)); ++i) {
    const Case& c = cases[order[i]];
    SCOPED_TRACE(c.name);
    const QString path = program.file("wtyczki/" + QString(c.name));
    // Each paragraph repeats the path: once after kLoadFailed, once inside the loader sentence,
    // which ends in the Polish reason and a full stop.
    EXPECT_EQ(told[i], kLoadFailed + "\n" + path + "\n" +
                           QString::fromUtf8("Nie mogę załadować biblioteki ") + path + ": " +
                           QString::fromUtf8(c.reason) + ".");
  }
}

// What a start that ended inside a plug-in's InitPlugin left behind: the marker naming it.
// That library is skipped, told once together with the other problems of the start, and
// skipped quietly at the starts after.
TEST_F(PluginTest, ALibraryThatEndedTheLastStartIsSkippedAndToldInTheOneMessage) {
  add(kFixturePlugins + "recorder.so", "recorder.so");
  add(kFixturePlugins + "recorder.so", "b.so");
  program.writeFile("wtyczki/a_zly.so", "this is no shared object");
  const QFileInfo b(program.file("wtyczki/b.so"));
  // The marker's lines are the name, the size and the modification time in milliseconds, taken
  // from b.so as it is now so the marker matches this copy, followed by the verdict "awaria".
  program.writeFile("dane/wtyczka_w_starcie.txt",
                    "b.so\n" + QByteArray::number(b.size()) + "\n" +
                        QByteArray::number(b.lastModified().toMSecsSinceEpoch()) + "\nawaria\n");
  build();
  startPlugins();
  // b.so is skipped and a_zly.so fails, which leaves only recorder.so's InitPlugin in the record.
  EXPECT_EQ(record(), "recorder.so:InitPlugin(vorna.vorna,3,0);");
  ASSERT_EQ(prompter.messages.size(), 1);
  const QStringList told = prompter.messages[0].split("\n\n");
  // The skip notice comes first and the load failure second, both within the one message.
  ASSERT_EQ(told.size(), 2) << prompter.messages[0].toStdString();
  EXPECT_EQ(told[0], QString::fromUtf8("Pominięto wtyczkę %1: przy poprzednim uruchomieniu "
                                       "program zakończył się awaryjnie w czasie jej startu "
                                       "(InitPlugin). Usuń ją z folderu „wtyczki” albo zastąp "
                                       "poprawioną wersją.")
                         .arg(program.file("wtyczki/b.so")));
  EXPECT_TRUE(told[1].startsWith(kLoadFailed + "\n" + program.file("wtyczki/a_zly.so")));
  // The marker is consumed by the start that reads it; the skip itself persists even though the
  // marker file is gone.
  EXPECT_FALSE(QFile::exists(program.file("dane/wtyczka_w_starcie.txt")));
  // The entry on the page says why it did not start.
  QListWidgetItem* entry = list()->findItems("b.so", Qt::MatchExactly).value(0);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->toolTip().startsWith(QString::fromUtf8("Pominięta przy starcie:")));

  // The next start: skipped without a word about it.
  prompter.messages.clear();
  // Ten empty items clear the record, so the next check sees only the second start's calls.
  QStringList texts(10);
  automation->SetMegaItems(texts);
  startPlugins();
  EXPECT_EQ(record(), "recorder.so:InitPlugin(vorna.vorna,3,0);");
  // The broken a_zly.so is reported again on every start, while b.so is now skipped without any
  // message.
  ASSERT_EQ(prompter.messages.size(), 1);
  EXPECT_TRUE(prompter.messages[0].startsWith(kLoadFailed)) << prompter.messages[0].toStdString();
}

// A plug-in closing the program from its InitPlugin (the exit question answered "&Nie"): the
// start-up stops there, and the marker keeps the verdict for the next start.
TEST_F(PluginTest, APluginClosingTheProgramAtItsStartStopsTheStartUp) {
  add(kFixturePlugins + "closer.so", "a_closer.so");
  add(kFixturePlugins + "recorder.so", "recorder.so");
  build();
  // The queued answer serves the exit question that closer.so's InitPlugin raises.
  prompter.questionAnswers.enqueue(Prompter::No);
  startPlugins();
  ASSERT_EQ(prompter.questions.size(), 1);
  EXPECT_EQ(prompter.questions[0].caption, QString::fromUtf8("Zakończenie programu"));
  EXPECT_TRUE(window->isClosed());
  // recorder.so comes after a_closer.so in name order and is never initialised once the start-up
  // has stopped.
  EXPECT_EQ(record(), "");
  EXPECT_TRUE(prompter.messages.isEmpty());
  // The marker names the library that closed the program on its first line and records
  // "zamkniecie" as the verdict on its last.
  EXPECT_TRUE(program.readFile("dane/wtyczka_w_starcie.txt").startsWith("a_closer.so\n"));
  EXPECT_TRUE(program.readFile("dane/wtyczka_w_starcie.txt").endsWith("\nzamkniecie\n"));
}

TEST_F(PluginTest, ButtonMadeAtStartUpCallsTheLibraryAgainAfterItWasUnloaded) {
  add(kFixturePlugins + "recorder.so", "recorder.so");
  build();
  startPlugins();
  QToolBar* plugBar = services->extensions().toolbar("PlugBar");
  ASSERT_FALSE(plugBar->actions().isEmpty());
  QAction* action = plugBar->actions().last();
  EXPECT_EQ(action->text(), "Nagraj");
  // The toolbar button's tooltip is the library's name; triggering the button loads the library
  // again and calls the function named by the caption.
  EXPECT_EQ(action->toolTip(), "recorder.so");
  action->trigger();
  EXPECT_EQ(record(),
            "recorder.so:InitPlugin(vorna.vorna,3,0);recorder.so:Nagraj(vorna.vorna,3,0);");
  QAction* item = pluginMenuItem("Nagraj");
  ASSERT_NE(item, nullptr);
  item->trigger();
  // endsWith, because the menu item appends a second Nagraj call after the one the button made.
  EXPECT_TRUE(record().endsWith("Nagraj(vorna.vorna,3,0);recorder.so:Nagraj(vorna.vorna,3,0);"));
}

TEST_F(PluginTest, MenuItemOfALibraryThatIsGoneSaysItCannotLoadIt) {
  add(kFixturePlugins + "recorder.so", "recorder.so");
  build();
  startPlugins();
  // The library is deleted after start-up, so the menu item's later load fails; the message
  // carries the bare name the item stored, not a full path.
  ASSERT_TRUE(QFile::remove(program.file("wtyczki/recorder.so")));
  pluginMenuItem("Nagraj")->trigger();
  ASSERT_EQ(prompter.messages.size(), 1);
  EXPECT_TRUE(prompter.messages[0].startsWith(kLoadFailed + "\nrecorder.so"));
}

TEST_F(PluginTest, RunAndInformationActOnTheSelectedEntryOnly) {
  add(kFixturePlugins + "recorder.so", "recorder.so");
  add(kFixturePlugins + "bare.so", "bare.so");
  build();
  startPlugins();
  const QString init = "recorder.so:InitPlugin(vorna.vorna,3,0);";
  // Nothing selected: nothing happens.
  button("pluginRun")->click();
  button("pluginInfo")->click();
  EXPECT_EQ(record(), init);
  // A library without the names: loaded, nothing called, no message.
  list()->setCurrentRow(0);
  button("pluginRun")->click();
  EXPECT_EQ(record(), init);
  EXPECT_TRUE(prompter.messages.isEmpty());
  list()->setCurrentRow(1);
  button("pluginRun")->click();
  button("pluginInfo")->click();
  // Activating an entry runs RunPlugin, just as the run button does.
  emit list()->itemActivated(list()->item(1));
  EXPECT_EQ(record(), init + "recorder.so:RunPlugin(vorna.vorna,3,0);"
                             "recorder.so:ShowInfo(vorna.vorna,3,0);"
                             "recorder.so:RunPlugin(vorna.vorna,3,0);");
  EXPECT_EQ(button("pluginRun")->toolTip(), QString::fromUtf8("Uruchom wtyczkę"));
  EXPECT_EQ(button("pluginInfo")->toolTip(), "Informacje o wtyczce");
}

TEST_F(PluginTest, LibraryNamesWithoutAFolderAreLookedForInThePluginFolderOnly) {
  add(kFixturePlugins + "recorder.so", "Recorder.so");
  build();
  // A bare name is matched without regard to case inside "wtyczki"; a name that carries a folder
  // is returned unchanged.
  EXPECT_EQ(host->resolve("recorder.so"), program.file("wtyczki/Recorder.so"));
  EXPECT_EQ(host->resolve("/lib/x.so"), "/lib/x.so");
  // A system library's name is not searched for on the system.
  EXPECT_EQ(host->call("libc.so.6", "InitPlugin"), PluginHost::Call::LoadFailed);
  EXPECT_EQ(host->call("recorder.so", "NoSuchFunction"), PluginHost::Call::NoFunction);
  EXPECT_EQ(host->call("recorder.so", "RunPlugin"), PluginHost::Call::Done);
}

TEST_F(PluginTest, CallsByNameThroughTheDispatchSlots) {
  add(kFixturePlugins + "recorder.so", "recorder.so");
  build();
  openDocument("");
  // PoNazwie reaches the editor through name-based dispatch; the document's text then ends in
  // CRLF.
  ASSERT_EQ(host->call("recorder.so", "PoNazwie"), PluginHost::Call::Done);
  EXPECT_EQ(services->workspace().active().text(), "po nazwie\r\n");
}

TEST_F(PluginTest, TheObjectRefusesAnotherIdentifierOrInterfaceVersion) {
  build();
  // A different identifier, or an interface version one higher, yields no object.
  EXPECT_EQ(vorna_create_object("inna.nazwa", VORNA_PLUGIN_INTERFACE_VERSION), nullptr);
  EXPECT_EQ(vorna_create_object(VORNA_PROGID, VORNA_PLUGIN_INTERFACE_VERSION + 1), nullptr);
  vorna_ivorna* v = vorna_create_object(VORNA_PROGID, VORNA_PLUGIN_INTERFACE_VERSION);
  ASSERT_NE(v, nullptr);
  // Failures come back with the message; the error code reads -1 once.
  char* text = nullptr;
  // No document is open, so asking for number 4 fails, leaves the out pointer null and sets the
  // error message.
  EXPECT_EQ(v->vtbl->GetOpenText(v, 4, &text), VORNA_FAILED);
  EXPECT_EQ(text, nullptr);
  EXPECT_STREQ(vorna_error_message(), "Nie ma dokumentu o numerze 4: żaden dokument nie jest "
                                      "otwarty.");
  int32_t code = 0;
  // The first read returns -1 and resets the code, so the second read returns 0.
  v->vtbl->get_LastErrCode(v, &code);
  EXPECT_EQ(code, -1);
  v->vtbl->get_LastErrCode(v, &code);
  EXPECT_EQ(code, 0);
  // Late-bound: a property read by name.
  const char* names[] = {"LastOp"};
  int32_t id = 0;
  ASSERT_EQ(v->vtbl->GetIDsOfNames(v, names, 1, &id), VORNA_OK);
  // LastOp resolves to dispatch id 51, and reading it gives the name of the last operation, the
  // failed GetOpenText; the returned text is released with vorna_free_text.
  EXPECT_EQ(id, 51);
  vorna_value result = {};
  ASSERT_EQ(v->vtbl->Invoke(v, id, VORNA_INVOKE_GET, nullptr, 0, &result), VORNA_OK);
  EXPECT_STREQ(result.result_text, "GetOpenText");
  vorna_free_text(result.result_text);
  const char* unknown[] = {"Nieznana"};
  // An unknown name fails and sets the id to -1.
  EXPECT_EQ(v->vtbl->GetIDsOfNames(v, unknown, 1, &id), VORNA_FAILED);
  EXPECT_EQ(id, -1);
  // Release returns the remaining count, 0, because this was the only reference.
  EXPECT_EQ(v->vtbl->Release(v), 0u);
}

// A plug-in making toolbars without end gets a bounded number of them, and the bars, wherever
// they go, leave the window within the screen.
TEST_F(PluginTest, ToolbarsMadeAtRunTimeAreBoundedAndKeepTheWindowWithinTheScreen) {
  build();
  window->show();
  // The screen is measured after show(), so the window's own screen is the one used.
  const QSize screen = window->screen()->availableGeometry().size();
  struct Case {
    ToolbarPosition position;
    bool across;
  };
  const Case cases[] = {{ToolbarPosition::Top, true},   {ToolbarPosition::Bottom, true},
                        {ToolbarPosition::Middle, true}, {ToolbarPosition::Left, false},
                        {ToolbarPosition::Right, false}};
  int made = 0;
  // 300 requests cycle through the five positions by i % 5.
  for (int i = 0; i < 300; ++i) {
    const Case& c = cases[i % std::size(cases)];
    int id = -1;
    if (automation->CreateToolbar(int(c.position), QString("Pasek %1").arg(i), id)) {
      ++made;
      // Ids run 1, 2, 3 and so on, because bar 0 is the program's own; that is why the count below
      // is the limit plus one.
      EXPECT_EQ(id, made);
      automation->CreateButton(id, "", "a.so", QString("Przycisk %1").arg(i), "", "");
    }
  }
  EXPECT_EQ(made, Automation::kMaxToolbars);
  EXPECT_EQ(automation->toolbarCount(), Automation::kMaxToolbars + 1);
  // errorMessage holds the last refusal, for i = 299, while the single prompt was for the first
  // refusal, i = 32, the request that came right after 32 bars had been made.
  const QString refusal = QString::fromUtf8(
      "Wtyczki utworzyły już tyle pasków narzędzi, ile program pozwala (32); pasek „Pasek 299” "
      "nie powstanie.");
  EXPECT_EQ(automation->errorMessage(), refusal);
  // Told once, however many calls were refused.
  ASSERT_EQ(prompter.messages.size(), 1);
  EXPECT_TRUE(prompter.messages[0].startsWith(
      QString::fromUtf8("Wtyczki utworzyły już tyle pasków narzędzi, ile program pozwala (32); "
                        "pasek „Pasek 32” ")));
  // Pending layout events run before the window's minimum size is measured.
  QApplication::processEvents();
  EXPECT_LE(window->minimumSizeHint().width(), screen.width());
  EXPECT_LE(window->minimumSizeHint().height(), screen.height());
}

// ---------------------------------------------------------------------------------------------
// The sample plug-ins

TEST_F(PluginTest, SampleEncjeReplacesPolishLettersOfTheSelection) {
  add(kSamplePlugins + "encje.so", "encje.so");
  build();
  startPlugins();
  openDocument(QString::fromUtf8("<p>Zażółć gęślą jaźń</p>"));
  // Positions are 1-based with the end one past the last character: 4 is the "Z" after "<p>", and
  // 21 follows the "ń" at 20, so exactly the 17 letters of the phrase are selected.
  automation->SetActivSelStart(4);
  automation->SetActivSelEnd(21);
  QAction* item = pluginMenuItem("ZamienPolskieZnaki");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+Alt+E"));
  // Its key, pressed in the focused editor, runs it.
  ASSERT_TRUE(keys::focus(services->workspace().activeEditor()));
  keys::press(Qt::CTRL | Qt::ALT | Qt::Key_E);
  EXPECT_EQ(services->workspace().active().text(),
            "<p>Za&#380;&#243;&#322;&#263; g&#281;&#347;l&#261; ja&#378;&#324;</p>\r\n");
  // The toolbar "Wtyczki" got its button.
  EXPECT_EQ(services->extensions().toolbar("PlugBar")->actions().last()->text(),
            "ZamienPolskieZnaki");
}

// A plug-in asking for a key a command has: the command keeps it, the item gets none, and the
// author hears it once, however often it asks.
TEST_F(PluginTest, AKeyACommandHasStaysWithTheCommand) {
  build();
  CommandRegistry& commands = services->commands();
  const QString section = QStringLiteral("Edycja");
  int reedit = -1;
  // Finds the row of tags.reedit in the "Edycja" group so its key can be set.
  for (int i = 0; i < commands.groupSize(section); ++i)
    if (commands.groupCommand(section, i) == QLatin1String("tags.reedit")) reedit = i;
  ASSERT_GE(reedit, 0);
  commands.setShortcut(section, reedit, shortcutValueFromText("Ctrl+Shift+E"));

  // Two identical requests produce one message, and the item stays without a key.
  for (int i = 0; i < 2; ++i)
    automation->CreateMenuItem("Main", "ZamienPolskieZnaki", "encje.so", "Ctrl+Shift+E", "", "");
  EXPECT_EQ(prompter.messages,
            QStringList{QString::fromUtf8("Wtyczka encje.so chce dla „ZamienPolskieZnaki” klawisza "
                                          "Ctrl+Shift+E, który ma już „Reedycja znaczników”. "
                                          "Polecenie wtyczki zostaje bez klawisza.")});
  for (QAction* a : services->extensions().menu("Main")->actions())
    if (a->text() == "ZamienPolskieZnaki") EXPECT_TRUE(a->shortcut().isEmpty());
  // The key still maps to the command.
  EXPECT_EQ(commands.commandForKey((Qt::CTRL | Qt::SHIFT | Qt::Key_E).toCombined()), "tags.reedit");

  // A free key is the item's, and a second item asking for it is refused the same way.
  automation->CreateMenuItem("Main", "Pierwsza", "a.so", "Ctrl+Alt+K", "", "");
  automation->CreateMenuItem("Main", "Druga", "b.so", "Ctrl+Alt+K", "", "");
  EXPECT_EQ(pluginMenuItem("Pierwsza")->shortcut(), QKeySequence("Ctrl+Alt+K"));
  EXPECT_TRUE(pluginMenuItem("Druga")->shortcut().isEmpty());
  ASSERT_EQ(prompter.messages.size(), 2);
  EXPECT_TRUE(prompter.messages.last().contains(QString::fromUtf8("który ma już „Pierwsza”")));
}

TEST_F(PluginTest, SampleRamkaWrapsTheSelectionFromItsOwnToolbar) {
  add(kSamplePlugins + "ramka.so", "ramka.so");
  build();
  startPlugins();
  // The count is two: the program's own bar at index 0 and ramka's bar at index 1.
  EXPECT_EQ(automation->toolbarCount(), 2);
  QToolBar* bar = automation->toolbarAt(1);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->windowTitle(), "Ramki");
  openDocument("tekst");
  // Positions 1 to 6 cover all five letters of "tekst", with 6 one past the end.
  automation->SetActivSelStart(1);
  automation->SetActivSelEnd(6);
  bar->actions().last()->trigger();
  EXPECT_EQ(services->workspace().active().text(), "<div class=\"ramka\">tekst</div>\r\n");
}

TEST_F(PluginTest, SampleLicznikInsertsTheCountsAtTheCaret) {
  add(kSamplePlugins + "licznik.so", "licznik.so");
  build();
  startPlugins();
  openDocument(QString::fromUtf8("Ala ma\r\nkota żółtego"));
  // Position 1 places the caret before the first character, so the counts are inserted at the very
  // start.
  automation->SetActivSelStart(1);
  list()->setCurrentRow(0);
  button("pluginRun")->click();
  EXPECT_EQ(services->workspace().active().text(),
            QString::fromUtf8("<!-- słów: 4, znaków: 18 -->Ala ma\r\nkota żółtego\r\n"));
}

}  // namespace
