// What one run leaves for the next: the zoom of every editor (keys, menu, Ctrl + wheel), and,
// with "Otwieraj dokumenty z ostatniej sesji", the pages open at exit with their caret lines and
// the page in front.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QWheelEvent>
#include <Qsci/qsciscintilla.h>
#include <memory>

#include "app/document_commands.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "common/prompter.h"
#include "tests/support/fake_dialog_runner.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/key_presses.h"
#include "tests/support/temp_program_dir.h"
#include "vorna/vorna_modules.h"

namespace {

int zoomOf(QsciScintilla* editor) { return int(editor->SendScintilla(QsciScintillaBase::SCI_GETZOOM)); }

// One run of the program over the test's program folder.
struct ProgramRun {
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services{&prompter, &desktop};
  MainWindow window{services};
  explicit ProgramRun(const QStringList& arguments = {}) {
    installModules(services);
    window.startUp(arguments);
  }
  Workspace& workspace() { return window.workspace(); }
  QStringList paths() {
    QStringList out;
    for (int i = 0; i < workspace().count(); ++i) out << workspace().path(i);
    return out;
  }
  // Ends the run as "&Nie" to the exit question does.
  void exit() {
    prompter.questionAnswers << Prompter::No;
    ASSERT_TRUE(window.close());
  }
};

class SessionTest : public ::testing::Test {
protected:
  QString page(const QString& name, int lines) {
    QByteArray text;
    for (int i = 1; i <= lines; ++i) text += "<P>wiersz " + QByteArray::number(i) + "</P>\r\n";
    program.writeFile(name, text);
    return QFileInfo(program.file(name)).absoluteFilePath();
  }
  void reopenSetting() {
    QFile konfig(program.file(QStringLiteral("dane/konfig.ini")));
    ASSERT_TRUE(konfig.open(QIODevice::Append));
    konfig.write("[SESJA]\r\notwieraj=T\r\n");
  }

  TempProgramDir program{TempProgramDir::CopyOfData};
};

TEST_F(SessionTest, EveryEditorFollowsTheZoomOfKeysAndOfTheWheelAndTheNextRunKeepsIt) {
  {
    ProgramRun run;
    run.services.documents().newDocument();
    QsciScintilla* first = run.workspace().editor(0);
    QsciScintilla* second = run.workspace().editor(1);
    ASSERT_TRUE(keys::focus(second));
    keys::press(Qt::CTRL | Qt::Key_Plus);
    keys::press(Qt::CTRL | Qt::Key_Plus);
    EXPECT_EQ(zoomOf(first), 2);
    EXPECT_EQ(zoomOf(second), 2);
    keys::press(Qt::CTRL | Qt::Key_Minus);
    EXPECT_EQ(zoomOf(first), 1);

    // Ctrl + wheel over one editor: the other follows.
    QWheelEvent wheel(QPointF(10, 10), second->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(second->viewport(), &wheel);
    EXPECT_EQ(zoomOf(second), 2);
    EXPECT_EQ(zoomOf(first), 2);

    // A new editor opens at the zoom of the others.
    run.services.documents().newDocument();
    EXPECT_EQ(zoomOf(run.workspace().editor(2)), 2);
    run.exit();
  }
  {
    ProgramRun next;
    EXPECT_EQ(zoomOf(next.workspace().editor(0)), 2);
    ASSERT_TRUE(keys::focus(next.workspace().editor(0)));
    keys::press(Qt::CTRL | Qt::Key_0);
    EXPECT_EQ(zoomOf(next.workspace().editor(0)), 0);
  }
}

TEST_F(SessionTest, ThePagesOpenAtExitComeBackWithTheirCaretLinesAndTheSameFrontPage) {
  reopenSetting();
  const QString a = page(QStringLiteral("a.htm"), 5);
  const QString b = page(QStringLiteral("b.htm"), 9);
  const QString gone = page(QStringLiteral("znika.htm"), 2);
  {
    ProgramRun run({a, b, gone});
    ASSERT_EQ(run.workspace().count(), 3);
    run.workspace().editor(1)->setCursorPosition(6, 2);  // line 7 of b.htm
    run.services.documents().newDocument();             // never saved: not kept
    run.workspace().setActive(0);
    run.exit();
  }
  ASSERT_TRUE(QFile::remove(gone));
  ProgramRun next;
  EXPECT_EQ(next.paths(), (QStringList{a, b}));
  EXPECT_EQ(next.workspace().activeIndex(), 0);
  EXPECT_EQ(next.workspace().operations(1).caretLine(), 7);
  EXPECT_EQ(next.workspace().operations(0).caretLine(), 1);
  EXPECT_TRUE(next.prompter.messages.isEmpty()) << next.prompter.messages.join('|').toStdString();
}

// Without the setting the start is the one it always was: one new document, whatever the
// session file holds; files named on the command line come after the session's pages.
TEST_F(SessionTest, WithoutTheSettingAStartOpensOneNewDocument) {
  const QString a = page(QStringLiteral("a.htm"), 3);
  const QString b = page(QStringLiteral("b.htm"), 3);
  program.writeFile(QStringLiteral("dane/sesja.txt"), "aktywny=0\ndokument=2\t" + a.toUtf8() + "\n");
  {
    ProgramRun run;
    EXPECT_EQ(run.paths(), QStringList{Workspace::kNewDocument});
  }
  reopenSetting();
  ProgramRun withSetting({b});
  EXPECT_EQ(withSetting.paths(), (QStringList{a, b}));
  EXPECT_EQ(withSetting.workspace().activeIndex(), 1);
}

}  // namespace
