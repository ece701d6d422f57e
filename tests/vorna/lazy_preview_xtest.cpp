// The program as vorna/main.cpp builds it, on a real screen: a bare start leaves the web engine
// (and the GL driver, Qt Quick and QML it brings) out of the process; the tab "Podgląd" loads it
// and shows the page; a start with the live preview switched on loads it at start. This program
// does not link the engine, so /proc/self/maps tells whether it has been loaded.
//
// Each test needs a process of its own, where nothing has loaded the engine yet; CTest runs
// them one by one (tests/vorna/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <Qsci/qsciscintilla.h>

#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "project/web_viewer_library.h"
#include "project/webview/web_engine_start.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/key_presses.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/test_paths.h"
#include "vorna/vorna_modules.h"

// Under AddressSanitizer (make sanitize) this program runs the system's web engine; as in
// web_preview_xtest.cpp, the engine's own faults (a delete through a base of another size, memory
// kept to the end by the engine, fontconfig and the GL driver) are not checked here. Both
// functions are unused in a normal build.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
extern "C" int __lsan_is_turned_off() { return 1; }

namespace {

// As the program does, before the application object exists.
const bool kSandboxChecked = [] {
  webengine::allowRunningAsRoot();
  return true;
}();

// The libraries of the engine and of what it brings that this process has mapped.
QStringList mappedEngineLibraries() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read /proc/self/maps";
    return {};
  }
  QStringList found;
  const QByteArray all = maps.readAll();
  for (const char* name : {"libQt6WebEngineCore", "libQt6WebEngineWidgets", "libQt6Quick.",
                           "libQt6Qml.", "vorna-webview.so"})
    if (all.contains(name)) found << QString::fromLatin1(name);
  return found;
}

bool engineMapped() { return mappedEngineLibraries().contains("libQt6WebEngineCore"); }

// The program, wired as vorna/main.cpp wires it, over a fresh copy of the data with `page`.
class LazyPreviewTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Only a test before this one in the same process may have loaded the library; the engine
    // mapped without it is the fault the tests look for, and fails them.
    if (webviewer::isLoaded())
      GTEST_SKIP() << "the library is loaded already: this test needs a process of its own";
    // The tip of the day would come up over the window.
    QFile::remove(program.file("dane/tips.kfn"));
    program.writeFile("strona.html",
                      "<HTML><HEAD><TITLE>Pr\xC3\xB3" "ba</TITLE></HEAD>"
                      "<BODY><P>Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87</P></BODY></HTML>\r\n");
  }

  void start() {
    window.emplace(services);
    webviewer::provideLibraryViewer(services, testpaths::build());
    installModules(services);
    window->show();
    window->startUp({program.file("strona.html")});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*window));
    // What the start-up queued runs too.
    QTest::qWait(200);
  }

  // The preview's view, the engine's own, once it shows the page: its title is the page's.
  static void expectShowsThePage(QWidget* view) {
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->inherits("QWebEngineView")) << view->metaObject()->className();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return view->property("title").toString() == QString::fromUtf8("Próba"); }, 60000))
        << view->property("title").toString().toStdString();
  }

  TempProgramDir program{TempProgramDir::CopyOfData};
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services{&prompter, &desktop};
  std::optional<MainWindow> window;
};

TEST_F(LazyPreviewTest, ABareStartLeavesTheEngineOutUntilPodgladIsShown) {
  start();
  EXPECT_EQ(mappedEngineLibraries().join(" ").toStdString(), "");
  EXPECT_FALSE(webviewer::isLoaded());
  EXPECT_EQ(services.workspace().active().text(),
            QString::fromUtf8("<HTML><HEAD><TITLE>Próba</TITLE></HEAD>"
                              "<BODY><P>Zażółć</P></BODY></HTML>\r\n"));

  // "Podgląd" of the group "Zakładki", pressed in the editor.
  ASSERT_TRUE(keys::focus(services.workspace().activeEditor()));
  keys::press(Qt::ALT | Qt::Key_3);
  QWidget* tab = window->mainPage(MainTab::Preview);
  ASSERT_TRUE(tab->isVisible());
  EXPECT_TRUE(webviewer::isLoaded());
  EXPECT_TRUE(engineMapped());
  EXPECT_EQ(tab->findChild<QLabel*>("viewer1"), nullptr) << "no placeholder";
  expectShowsThePage(tab->findChild<QWidget*>("viewer1"));
  EXPECT_TRUE(prompter.messages.isEmpty());
}

TEST_F(LazyPreviewTest, AStartWithTheLivePreviewOnLoadsTheEngineAtStart) {
  QByteArray konfig = program.readFile("dane/konfig.ini");
  ASSERT_FALSE(konfig.contains("[PODGLAD]"));
  program.writeFile("dane/konfig.ini", konfig + "[PODGLAD]\r\nnazywo=T\r\n");
  start();
  EXPECT_TRUE(webviewer::isLoaded());
  EXPECT_TRUE(engineMapped());
  QWidget* live = window->findChild<QWidget*>("podgladNaZywo");
  expectShowsThePage(live);
  EXPECT_TRUE(live->isVisible());
  // The view beside the document leaves the keyboard with the editor.
  EXPECT_EQ(QApplication::focusWidget(), services.workspace().activeEditor());
}

}  // namespace
