// The tab "Podgląd" of the real program with its real web engine, on a virtual screen with a
// window manager: shown by its key and by the automation interface, it starts the engine and
// the program stays up with its documents. These tests run as whatever user runs them, root
// included, where the engine's sandbox would refuse to start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/automation/real_program.h"

namespace {

using namespace realprogram;

class PreviewProcess : public ::testing::Test {
protected:
  PreviewProcess() {
    // The program must manage the engine on its own, whatever the test's surroundings set.
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    // Under the sanitizers (make sanitize) the program runs the system's web engine, whose own
    // faults (a delete through a base of another size, memory kept to the end) are not ours:
    // those two checks are off for the program this test starts, as in the web view test.
    const QByteArray asan = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS", asan + (asan.isEmpty() ? "" : ":") +
                                "new_delete_type_mismatch=0:detect_leaks=0");
  }

  bool alive() { return program.process.state() == QProcess::Running; }
  QString said() { return program.errors + program.process.readAllStandardError(); }
  // The page written for the preview beside the document.
  QString previewFile() const { return QDir(pages.path()).filePath("_vorna_tmp.html"); }

  PrivateBus bus;
  Program program;
  QTemporaryDir pages;
};

TEST_F(PreviewProcess, TheTabStartsTheEngineByKeyAndByAutomationAndTheProgramStaysUp) {
  ASSERT_FALSE(bus.address().isEmpty());
  const QString page = QDir(pages.path()).filePath("strona.html");
  QFile file(page);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<TITLE>Strona</TITLE>\r\n");
  file.close();
  program.start(bus.address(), {page}, QStringLiteral("xcb"));
  ASSERT_TRUE(program.ready()) << said().toStdString();
  const QString text = QString::fromUtf8("<P>Zażółć, niezapisane</P>");
  ASSERT_EQ(call(bus.address(), "SetActivSelText", {"'" + text + "'"}).exitCode, 0);

  // Alt+3, "Podgląd" of the shortcut group "Zakładki", in the program's window.
  const QString window = waitForWindow("^VORNA wersja", [&] { return alive(); });
  ASSERT_FALSE(window.isEmpty()) << said().toStdString();
  runTool("xdotool", {"windowactivate", "--sync", window});
  runTool("xdotool", {"key", "--window", window, "alt+3"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(previewFile()) || !alive(); },
                              kPatience));
  QTest::qWait(3000);  // the engine's processes start
  ASSERT_TRUE(alive()) << "the program ended on the key: " << said().toStdString();

  // The automation operation of the same preview.
  const Reply shown = call(bus.address(), "ViewActivInternal");
  EXPECT_EQ(shown.exitCode, 0) << shown.err.toStdString();
  QTest::qWait(3000);
  ASSERT_TRUE(alive()) << "the program ended on ViewActivInternal: " << said().toStdString();

  // The unsaved document is still there.
  const Reply active = call(bus.address(), "GetActivText", {"''"});
  EXPECT_TRUE(active.out.contains(text)) << active.out.toStdString() << active.err.toStdString();
}

}  // namespace

// Quitting after the preview: the engine's processes and windows must not keep the program
// alive, holding the bus name (a later copy would hand its files to a copy nobody sees).
TEST_F(PreviewProcess, QuittingAfterThePreviewEndsTheProcess) {
  ASSERT_FALSE(bus.address().isEmpty());
  program.start(bus.address(), {}, QStringLiteral("xcb"));
  ASSERT_TRUE(program.ready()) << said().toStdString();
  ASSERT_EQ(call(bus.address(), "SetActivSelText", {"'<P>niezapisane</P>'"}).exitCode, 0);
  const QString window = waitForWindow("^VORNA wersja", [&] { return alive(); });
  ASSERT_FALSE(window.isEmpty()) << said().toStdString();
  runTool("xdotool", {"windowactivate", "--sync", window});
  // "Podgląd" (Alt+3), then back to "Edycja" (Alt+1).
  runTool("xdotool", {"key", "--window", window, "alt+3"});
  QTest::qWait(4000);  // the engine's processes start and show the page
  ASSERT_TRUE(alive()) << said().toStdString();
  runTool("xdotool", {"windowactivate", "--sync", window});
  runTool("xdotool", {"key", "alt+1"});
  QTest::qWait(500);
  runTool("xdotool", {"windowactivate", "--sync", window});
  runTool("xdotool", {"key", "ctrl+q"});
  // The question "Zakończenie programu", answered "&Nie".
  const QString question = waitForWindow("^Zako.*czenie programu$", [&] { return alive(); });
  ASSERT_FALSE(question.isEmpty()) << said().toStdString();
  runTool("xdotool", {"windowactivate", "--sync", question});
  runTool("xdotool", {"key", "alt+n"});
  EXPECT_TRUE(program.process.waitForFinished(30000))
      << "the program lives on after quitting: " << said().toStdString();
  // The name is free: a new copy becomes the first one.
  Program second;
  second.start(bus.address());
  EXPECT_TRUE(second.ready()) << second.errors.toStdString();
  EXPECT_TRUE(second.errors.contains("first copy")) << second.errors.toStdString();
}
