// Every key of the command table, pressed with the keyboard in a focused editor, runs its
// command and nothing else: the editor control's own key table (which deletes the line on
// Ctrl+Shift+L, lower-cases on Ctrl+U, copies the line on Ctrl+Shift+T) never answers a key the
// command table uses.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QClipboard>
#include <Qsci/qsciscintilla.h>

#include "app/command_registry.h"
#include "app/editor_operations.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/shortcut_groups.h"
#include "app/workspace.h"
#include "scripts/mega_clipboard.h"
#include "scripts/script_editor.h"
#include "tests/support/fake_dialog_runner.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/key_presses.h"
#include "tests/support/temp_program_dir.h"
#include "tests/tags/qstring_printer.h"
#include "vorna/vorna_modules.h"

namespace {

const QString kText = QStringLiteral("<P>Ala ma KOTA</P>\r\ndruga linia\r\ntrzecia linia\r\n");
constexpr int kSelFrom = 4;  // "Ala ma KOTA" selected
constexpr int kSelTo = 15;

struct KeyOfCommand {
  QKeyCombination key;
  QString command;
};

class CommandKeysTest : public ::testing::Test {
protected:
  // The keys of the command rows alone (an empty program folder), or with the shipped
  // configuration read as at start-up.
  explicit CommandKeysTest(TempProgramDir::Content content = TempProgramDir::Empty)
      : program(content), services(&prompter, &desktop), window(services) {
    installModules(services);
    if (content == TempProgramDir::CopyOfData) services.runStartupStep(StartupStep::Configuration);
    for (const QString& id : commands().ids())
      for (QAction* placement : commands().placements(id))
        QObject::connect(placement, &QAction::triggered, &window, [this, id] { ran << id; });
  }

  CommandRegistry& commands() { return services.commands(); }
  Workspace& workspace() { return window.workspace(); }

  // Every group slot that carries a key, with its command.
  QList<KeyOfCommand> keyTable() {
    QList<KeyOfCommand> table;
    for (const ShortcutGroup& group : shortcutGroups())
      for (int i = 0; i < commands().groupSize(group.section); ++i) {
        const int combination = keyCombinationFromShortcutValue(commands().shortcut(group.section, i));
        if (combination)
          table.append({QKeyCombination::fromCombined(combination), commands().groupCommand(group.section, i)});
      }
    return table;
  }

  // One document holding kText with "Ala ma KOTA" selected, the editor page shown and the
  // editor focused.
  QsciScintilla* freshDocument() {
    while (workspace().count() > 1) workspace().remove(workspace().count() - 1);
    if (workspace().count() == 0) workspace().newDocumentTab(Workspace::kNewDocument);
    workspace().setActive(0);
    commands().trigger(QStringLiteral("tab.editor"));
    EditorOperations ops = workspace().operations(0);
    ops.setText(kText);
    ops.select(kSelFrom, kSelTo);
    QsciScintilla* editor = workspace().activeEditor();
    EXPECT_TRUE(keys::focus(editor));
    ran.clear();
    return editor;
  }

  QString activeText() {
    return workspace().hasActive() ? workspace().operations(workspace().activeIndex()).text()
                                   : QString();
  }

  // What pressing the key and what running its command by id leave in the document.
  void expectKeyRunsOnlyItsCommand(const KeyOfCommand& entry) {
    SCOPED_TRACE(keys::text(entry.key).toStdString() + " -> " + entry.command.toStdString());
    QApplication::clipboard()->setText(QStringLiteral("schowek"));
    freshDocument();
    keys::press(entry.key);
    EXPECT_EQ(ran, QStringList{entry.command});
    const QString byKey = activeText();

    QApplication::clipboard()->setText(QStringLiteral("schowek"));
    freshDocument();
    {
      const keys::ClosingModalWindows closing;
      commands().trigger(entry.command);
      QApplication::processEvents();
    }
    EXPECT_EQ(withoutClockDigits(entry.command, byKey),
              withoutClockDigits(entry.command, activeText()));
  }

  // The time and the date the clock commands insert may change between the two runs (a slow
  // build can take over a second), so their digits are not compared; the rest of the text is.
  static QString withoutClockDigits(const QString& command, QString text) {
    if (command == QLatin1String("edit.insertTime") || command == QLatin1String("edit.insertDate"))
      text.replace(QRegularExpression(QStringLiteral("[0-9]")), QStringLiteral("#"));
    return text;
  }

  TempProgramDir program;
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services;
  MainWindow window;
  QStringList ran;
};

class ShippedCommandKeysTest : public CommandKeysTest {
protected:
  ShippedCommandKeysTest() : CommandKeysTest(TempProgramDir::CopyOfData) {}
};

TEST_F(CommandKeysTest, EveryDefaultKeyRunsItsCommandAndOnlyIt) {
  const QList<KeyOfCommand> table = keyTable();
  ASSERT_FALSE(table.isEmpty());
  for (const KeyOfCommand& entry : table) expectKeyRunsOnlyItsCommand(entry);
}

TEST_F(ShippedCommandKeysTest, EveryKeyOfTheShippedShortcutFileRunsItsCommandAndOnlyIt) {
  const QList<KeyOfCommand> table = keyTable();
  ASSERT_GT(table.size(), 40);
  for (const KeyOfCommand& entry : table) expectKeyRunsOnlyItsCommand(entry);
}

// The three keys that did the control's own thing, with exact results.
TEST_F(ShippedCommandKeysTest, KeysTheControlUsedToTakeDoWhatTheirMenusSay) {
  QsciScintilla* editor = freshDocument();
  keys::press(Qt::CTRL | Qt::SHIFT | Qt::Key_L);
  EXPECT_EQ(activeText(), QStringLiteral("<P>ala ma kota</P>\r\ndruga linia\r\ntrzecia linia\r\n"));

  editor = freshDocument();
  keys::press(Qt::CTRL | Qt::Key_U);
  EXPECT_EQ(activeText(), QStringLiteral("<P><U>Ala ma KOTA</U></P>\r\ndruga linia\r\ntrzecia linia\r\n"));

  editor = freshDocument();
  QApplication::clipboard()->setText(QStringLiteral("schowek"));
  keys::press(Qt::CTRL | Qt::SHIFT | Qt::Key_T);
  EXPECT_EQ(ran, QStringList{QStringLiteral("expert.table")});
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("schowek"));
  EXPECT_EQ(activeText(), kText);
  (void)editor;
}

// A key set in the configuration dialog lands in the registry's slot; the editor leaves it to
// the command from then on, and the key it had before is the control's again.
TEST_F(CommandKeysTest, AKeyGivenToACommandLaterIsItsInTheEditor) {
  const QString section = QStringLiteral("Podstawowe");
  int lower = -1;
  for (int i = 0; i < commands().groupSize(section); ++i)
    if (commands().groupCommand(section, i) == QLatin1String("text.lowerCase")) lower = i;
  ASSERT_GE(lower, 0);
  commands().setShortcut(section, lower,
                         shortcutValueFromKeySequence((Qt::CTRL | Qt::Key_D).toCombined()));
  freshDocument();
  keys::press(Qt::CTRL | Qt::Key_D);
  EXPECT_EQ(ran, QStringList{QStringLiteral("text.lowerCase")});
  EXPECT_EQ(activeText(), QStringLiteral("<P>ala ma kota</P>\r\ndruga linia\r\ntrzecia linia\r\n"));
}

// Keys nobody in the command table uses stay the control's.
TEST_F(CommandKeysTest, KeysTheCommandTableDoesNotUseStayTheEditors) {
  freshDocument();
  keys::press(Qt::Key_End);
  keys::press(Qt::Key_X);
  EXPECT_TRUE(ran.isEmpty());
  EXPECT_EQ(activeText(), QStringLiteral("<P>Ala ma KOTA</P>x\r\ndruga linia\r\ntrzecia linia\r\n"));
}

// In another window (the script editor) a key of the command table never does the control's
// own thing; the editing commands act on the focused control, as their menu items do.
TEST_F(ShippedCommandKeysTest, InTheScriptEditorCommandKeysDoNotReachTheControl) {
  freshDocument();
  MegaClipboard mega;
  ScriptEditorWindow editorWindow(prompter, mega, ScriptEditorSetup::forProgramFolder({}));
  EditorOperations ops = editorWindow.ops();
  ops.setText(kText);
  ops.select(kSelFrom, kSelTo);
  ASSERT_TRUE(keys::focus(editorWindow.editor()));
  QApplication::clipboard()->setText(QStringLiteral("schowek"));

  keys::press(Qt::CTRL | Qt::SHIFT | Qt::Key_L);  // the control: delete the line
  keys::press(Qt::CTRL | Qt::SHIFT | Qt::Key_T);  // the control: copy the line
  EXPECT_EQ(ops.text(), kText);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("schowek"));
  EXPECT_TRUE(ran.isEmpty());

  keys::press(Qt::CTRL | Qt::Key_C);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Ala ma KOTA"));
  keys::press(Qt::CTRL | Qt::Key_A);
  EXPECT_EQ(ops.selText(), kText);
  EXPECT_EQ(workspace().operations(0).text(), kText);  // the document is left alone
}

}  // namespace
