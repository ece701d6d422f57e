// The tab "Podgląd" with the real web engine view, on a virtual screen: a page written from
// the editor's unsaved text is loaded and rendered, a page whose script never ends leaves
// the window working, and an engine that cannot start is explained on the tab instead.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <Qsci/qsciscintilla.h>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <csignal>
#include <unistd.h>

#include "app/command_registry.h"
#include "app/document_commands.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "project/web_viewer_library.h"
#include "project/webview/web_engine_start.h"
#include "project/webview/web_engine_viewer.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/key_presses.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/test_paths.h"
#include "vorna/vorna_modules.h"

// Under AddressSanitizer (make sanitize) this program runs the system's web engine, with its own
// Chromium, fonts and GL driver, whose faults are not ours to mend:
//  - the engine frees some of its objects through a base type of another size while a page is
//    torn down, a check that cannot be limited to one library, so it is off here;
//  - the engine, fontconfig and the GL driver (unloaded before the leak check, so its frames
//    cannot even be named) keep memory to the end, so the leak check at exit is off here.
// Every other check stays on, and the leak check runs in every other test program, including
// those of the preview's own code. Both functions are unused in a normal build.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
extern "C" int __lsan_is_turned_off() { return 1; }

namespace {

// As the program does, before the application object exists.
const bool kSandboxChecked = [] {
  webengine::allowRunningAsRoot();
  return true;
}();

// Points the engine at another helper program while it lives.
class HelperProgram {
public:
  explicit HelperProgram(const QByteArray& path)
      : m_had(qEnvironmentVariableIsSet(kName)), m_old(qgetenv(kName)) {
    qputenv(kName, path);
  }
  ~HelperProgram() {
    if (m_had) qputenv(kName, m_old);
    else qunsetenv(kName);
  }

private:
  static constexpr char kName[] = "QTWEBENGINEPROCESS_PATH";
  bool m_had;
  QByteArray m_old;
};

QString noEngineMessage(const QString& helper) {
  return QString::fromUtf8(
             "Podgląd wewnętrzny jest niedostępny: brak programu pomocniczego przeglądarki "
             "(%1).\nStronę można obejrzeć w przeglądarce zewnętrznej (menu „Strona”).")
      .arg(helper);
}

QString plainText(QWebEngineView* view) {
  QString text;
  bool done = false;
  view->page()->toPlainText([&](const QString& t) {
    text = t;
    done = true;
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 60000));
  return text;
}

TEST(WebPreview, TheViewShowsALocalPage) {
  QTemporaryDir dir;
  const QString path = dir.filePath("strona.html");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<HTML><HEAD><TITLE>Pr\xF3" "ba</TITLE>"
             "<META http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"
             "</HEAD><BODY><P>Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9</P></BODY></HTML>\r\n");
  file.close();
  WebEngineViewer view;
  view.resize(400, 300);
  view.show();
  QSignalSpy finished(&view, &QWebEngineView::loadFinished);
  view.load(QUrl::fromLocalFile(path));
  EXPECT_EQ(view.address(), QUrl::fromLocalFile(path));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 60000));
  EXPECT_TRUE(finished.first().first().toBool());
  EXPECT_EQ(view.title(), QString::fromUtf8("Próba"));
  EXPECT_EQ(plainText(&view).trimmed(), QString::fromUtf8("Zażółć gęślą"));
}

TEST(WebPreview, TheProgramPreviewsUnsavedTextAndStaysResponsive) {
  TempProgramDir program(TempProgramDir::Empty);
  QTemporaryDir dir;
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services(&prompter, &desktop);
  MainWindow window(services);
  webviewer::provideLibraryViewer(services, testpaths::build());
  installModules(services);
  window.show();

  const QString page = dir.filePath("index.html");
  QFile file(page);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<TITLE>Zapisany</TITLE>\r\n");
  file.close();
  services.documents().openInNewTab(page);
  services.workspace().active().setText("<TITLE>Niezapisany</TITLE><P>tekst</P>");
  ASSERT_EQ(services.commands().trigger("preview.internal"), CommandRegistry::Status::Done);
  auto* view = window.mainPage(MainTab::Preview)->findChild<QWebEngineView*>("viewer1");
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->title() == "Niezapisany"; }, 60000))
      << view->title().toStdString();
  EXPECT_GT(view->width(), 200);

  // A script that never ends runs in the engine's own process: the window keeps working.
  window.findChild<QTabWidget*>("glowne")->setCurrentIndex(0);
  services.workspace().active().setText(
      "<TITLE>Petla</TITLE><SCRIPT>for (;;) {}</SCRIPT>");
  services.commands().trigger("preview.internal");
  bool ticked = false;
  QTimer::singleShot(50, [&] { ticked = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticked; }, 60000));
  window.findChild<QTabWidget*>("glowne")->setCurrentIndex(0);
  services.workspace().active().setText("<P>dalej</P>");
  EXPECT_EQ(services.workspace().active().text(), "<P>dalej</P>\r\n");
  EXPECT_TRUE(prompter.messages.isEmpty());
}

// A previewed page's script dialogs are asked through the prompter, each offering to block the
// page's further dialogs: an alert in a loop does not hold the user. No other box comes up.
TEST(WebPreview, ScriptDialogsOfAPreviewedPageCanBeBlocked) {
  TempProgramDir program(TempProgramDir::Empty);
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services(&prompter, &desktop);
  MainWindow window(services);
  webviewer::provideLibraryViewer(services, testpaths::build());
  installModules(services);
  window.show();
  // A box the engine would show by itself is counted and closed.
  int ownBoxes = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ++ownBoxes;
      modal->close();
    }
  });
  closer.start(20);

  struct Case {
    const char* script;
    QList<int> answers;                  // to the choices, in order
    QList<std::optional<QString>> inputs;  // to the input boxes
    const char* title;                   // what the page made of them
    int choices;                         // how many times the user was asked
  };
  const Case cases[] = {
      {"for (var i = 0; i < 200; ++i) alert('Komunikat ' + i); document.title = 'koniec';",
       {1, 1, 2}, {}, "koniec", 3},
      {"var r = []; for (var i = 0; i < 200; ++i) r.push(confirm('Pytanie ' + i));"
       "document.title = r.slice(0, 4).join(',');",
       {1, 2, 3}, {}, "true,false,false,false", 3},
      {"var r = []; for (var i = 0; i < 200; ++i) r.push(prompt('Imię?', 'Ala'));"
       "document.title = r.slice(0, 3).map(String).join(',');",
       {1}, {QString("Ola"), std::nullopt}, "Ola,null,null", 1},
  };
  int page = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    prompter.questions.clear();
    prompter.inputs.clear();
    for (int a : c.answers) prompter.questionAnswers.enqueue(a);
    for (const auto& i : c.inputs) prompter.inputAnswers.enqueue(i);
    // Each case its own page: a block holds for one address only.
    const QString path = QDir(program.path()).filePath(QString("strona%1.html").arg(page++));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("<TITLE>start</TITLE><SCRIPT>") + c.script + "</SCRIPT>\r\n");
    file.close();
    services.documents().openInNewTab(path);
    ASSERT_EQ(services.commands().trigger("preview.internal"), CommandRegistry::Status::Done);
    auto* view = window.mainPage(MainTab::Preview)->findChild<QWebEngineView*>("viewer1");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->title() == c.title; }, 60000))
        << view->title().toStdString();
    EXPECT_EQ(prompter.questions.size(), c.choices);
    EXPECT_EQ(ownBoxes, 0);
    window.findChild<QTabWidget*>("glowne")->setCurrentIndex(0);
  }
  ASSERT_FALSE(prompter.questions.isEmpty());
  EXPECT_EQ(prompter.questions[0].caption, QString::fromUtf8("Podgląd: okno strony"));
}

// A regenerated page (the live preview) comes back where the user had scrolled it to.
TEST(WebPreview, ReloadKeepsTheScrollPosition) {
  QTemporaryDir dir;
  const QString path = dir.filePath("dluga.html");
  const auto write = [&](const QByteArray& first) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<HTML><BODY><P>" + first + "</P>");
    for (int i = 0; i < 300; ++i) file.write("<P>akapit</P>\r\n");
    file.write("</BODY></HTML>\r\n");
  };
  write("pierwszy");
  WebEngineViewer view;
  view.resize(400, 300);
  view.show();
  QSignalSpy finished(&view, &QWebEngineView::loadFinished);
  view.load(QUrl::fromLocalFile(path));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 60000));
  view.page()->runJavaScript(QStringLiteral("window.scrollTo(0, 1200);"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.page()->scrollPosition().y() > 1000; }, 60000));
  const qreal kept = view.page()->scrollPosition().y();

  write("zmieniony");
  finished.clear();
  view.reload(QUrl::fromLocalFile(path));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 60000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.page()->scrollPosition().y() == kept; }, 60000))
      << view.page()->scrollPosition().y();
  EXPECT_TRUE(plainText(&view).startsWith("zmieniony"));
}

TEST(WebPreview, TheEngineIsFoundOrWhatIsMissingIsNamed) {
  EXPECT_EQ(webengine::startProblem(), QString()) << "the installed engine is found";
  QTemporaryDir dir;
  const QString plain = dir.filePath("zwykly_plik");
  QFile file(plain);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  for (const QString& helper : {dir.filePath("nie_ma"), plain, dir.path()}) {
    HelperProgram missing(helper.toLocal8Bit());
    EXPECT_EQ(webengine::startProblem(), noEngineMessage(helper)) << helper.toStdString();
  }
}

// Without its helper program the engine would end the whole program at its first page; the
// tab "Podgląd", shown by its key (Alt+3 in the group "Zakładki"), says why instead.
TEST(WebPreview, AnEngineThatCannotStartIsExplainedOnTheTab) {
  TempProgramDir program(TempProgramDir::CopyOfData);
  QFile::remove(program.file("dane/tips.kfn"));
  const QString helper = program.file("nie_ma/QtWebEngineProcess");
  HelperProgram missing(helper.toLocal8Bit());
  FakePrompter prompter;
  FakeDesktopServices desktop;
  Services services(&prompter, &desktop);
  MainWindow window(services);
  webviewer::provideLibraryViewer(services, testpaths::build());
  installModules(services);
  window.show();
  window.startUp({});
  services.workspace().active().setText("<P>tekst</P>");

  ASSERT_TRUE(keys::focus(services.workspace().activeEditor()));
  keys::press(Qt::ALT | Qt::Key_3);
  QWidget* tab = window.mainPage(MainTab::Preview);
  ASSERT_TRUE(tab->isVisible());
  EXPECT_EQ(tab->findChild<QWebEngineView*>(), nullptr);
  auto* label = tab->findChild<QLabel*>("viewer1");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->text().startsWith(noEngineMessage(helper) + "\n")) << label->text().toStdString();
  EXPECT_EQ(services.workspace().active().text(), "<P>tekst</P>\r\n");
}

// A page's process that dies leaves the view saying so; the next page is shown again.
TEST(WebPreview, AKilledPageProcessIsExplainedAndTheNextPageShows) {
  QTemporaryDir dir;
  const QString path = dir.filePath("strona.html");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<TITLE>Pierwsza</TITLE><P>tekst</P>\r\n");
  file.close();
  WebEngineViewer view;
  view.resize(400, 300);
  view.show();
  view.load(QUrl::fromLocalFile(path));
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.title() == "Pierwsza"; }, 60000));
  const qint64 pid = view.page()->renderProcessPid();
  ASSERT_GT(pid, 0);
  ::kill(pid_t(pid), SIGKILL);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return view.title() == QString::fromUtf8("Podgląd przerwany"); }, 60000))
      << view.title().toStdString();
  EXPECT_EQ(plainText(&view),
            QString::fromUtf8("Podgląd przerwany: proces wyświetlający stronę zakończył się "
                              "nieoczekiwanie (kod %1). Kolejny podgląd uruchomi go ponownie.")
                .arg(SIGKILL));
  EXPECT_EQ(view.address(), QUrl::fromLocalFile(path)) << "the address shown is still the page's";

  view.reload(QUrl::fromLocalFile(path));
  EXPECT_TRUE(QTest::qWaitFor([&] { return view.title() == "Pierwsza"; }, 60000));
}

}  // namespace
