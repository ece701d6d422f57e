// "Podgląd na żywo": the switch in the menu "&Strona", its key in konfig.ini, and the view beside
// the document tabs that is regenerated once typing pauses, not at every key.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <Qsci/qsciscintilla.h>

#include "app/command_registry.h"
#include "app/document_commands.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "project/preview_page.h"
#include "project/preview_viewer.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "tests/support/test_files.h"
#include "tests/support/utf8_text.h"
#include "vorna/vorna_modules.h"

namespace {


// A view that counts what it is asked to show.
class CountingViewer : public QLabel, public PreviewViewer {
public:
  explicit CountingViewer(QWidget* parent) : QLabel(parent) {}
  QWidget* widget() override { return this; }
  void load(const QUrl& url) override {
    ++loads;
    m_url = url;
  }
  void reload(const QUrl& url) override {
    ++reloads;
    m_url = url;
  }
  QUrl address() const override { return m_url; }
  int loads = 0;
  int reloads = 0;

private:
  QUrl m_url;
};

class LivePreviewTest : public ::testing::Test {
protected:
  LivePreviewTest() : services(&prompter, &desktop) {
    program.writeFile("dane/konfig.ini", "[GENERAL]\r\ntlb0=T\r\n");
    services.provide<PreviewViewerFactory>(&factory);
    window = std::make_unique<MainWindow>(services);
    installModules(services);
    preview = services.find<PreviewPage>();
  }

  CommandRegistry& commands() { return services.commands(); }
  Workspace& workspace() { return services.workspace(); }
  CountingViewer* live() { return preview ? dynamic_cast<CountingViewer*>(preview->liveViewer()) : nullptr; }
  QAction* liveItem() {
    for (QAction* a : window->menu(MainMenu::Page)->actions())
      if (a->text() == u8("Podgląd na żywo")) return a;
    return nullptr;
  }
  // The switch as the menu item turns it, and the view following once the click is done.
  void toggleFromMenu() {
    ASSERT_TRUE(liveItem());
    liveItem()->trigger();
    QCoreApplication::processEvents();
  }
  QString openPage(const QByteArray& bytes, const QString& name = QStringLiteral("strona.htm")) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    EXPECT_TRUE(services.documents().openInNewTab(path));
    return path;
  }

  TempProgramDir program{TempProgramDir::Empty};
  QTemporaryDir dir;
  FakePrompter prompter;
  FakeDesktopServices desktop;
  PreviewViewerFactory factory{[](QWidget* parent) -> PreviewViewer* {
    return new CountingViewer(parent);
  }};
  Services services;
  std::unique_ptr<MainWindow> window;
  PreviewPage* preview = nullptr;
};

TEST_F(LivePreviewTest, SwitchIsInThePageMenuOffByDefaultAndKeptInKonfigIni) {
  ASSERT_TRUE(preview);
  QAction* item = liveItem();
  ASSERT_TRUE(item);
  const QList<QAction*> menu = window->menu(MainMenu::Page)->actions();
  EXPECT_EQ(menu.at(menu.indexOf(item) - 1)->text(), u8("Podgląd wewnętrzny [IE]"));
  EXPECT_TRUE(item->isCheckable());
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(preview->isLive());

  toggleFromMenu();
  EXPECT_TRUE(item->isChecked());
  EXPECT_TRUE(preview->isLive());
  ASSERT_TRUE(live());
  EXPECT_EQ(live()->widget()->objectName(), "podgladNaZywo");
  // Beside the document tabs, in the editor page's splitter, where it cannot be collapsed away.
  auto* splitter = qobject_cast<QSplitter*>(live()->widget()->parentWidget());
  ASSERT_TRUE(splitter);
  EXPECT_EQ(splitter->parentWidget(), window->mainPage(MainTab::Editor));
  EXPECT_EQ(splitter->indexOf(live()->widget()), splitter->count() - 1);
  EXPECT_FALSE(splitter->isCollapsible(splitter->count() - 1));
  EXPECT_EQ(readFile(program.file("dane/konfig.ini")),
            "[GENERAL]\r\ntlb0=T\r\n[PODGLAD]\r\nnazywo=T\r\n");

  toggleFromMenu();
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(preview->isLive());
  EXPECT_FALSE(preview->liveViewer());
  EXPECT_EQ(readFile(program.file("dane/konfig.ini")),
            "[GENERAL]\r\ntlb0=T\r\n[PODGLAD]\r\nnazywo=N\r\n");
  EXPECT_TRUE(prompter.messages.isEmpty());
}

// The configuration sets the check mark (at start-up and after its dialog); the view follows.
TEST_F(LivePreviewTest, CheckMarkSetByTheConfigurationTurnsTheViewOn) {
  commands().setChecked("preview.live", true);
  QCoreApplication::processEvents();
  EXPECT_TRUE(preview->isLive());
  EXPECT_TRUE(live());
  commands().setChecked("preview.live", false);
  QCoreApplication::processEvents();
  EXPECT_FALSE(preview->liveViewer());
  // Nothing was written: the file already says what the configuration read.
  EXPECT_EQ(readFile(program.file("dane/konfig.ini")), "[GENERAL]\r\ntlb0=T\r\n");
}

TEST_F(LivePreviewTest, RegeneratesAfterTypingStopsAndNotOnEveryKey) {
  openPage("<P>stary</P>\r\n");
  QsciScintilla* editor = workspace().activeEditor();
  toggleFromMenu();
  ASSERT_TRUE(live());
  // Turning it on shows the active document at once.
  EXPECT_EQ(live()->reloads, 1);
  const QString shownFile = live()->address().toLocalFile();
  EXPECT_TRUE(readFile(shownFile).contains("<P>stary</P>"));
  // A delay far beyond the time the keys take, so the count below depends on nothing else.
  preview->setLiveDelay(1500);

  editor->setCursorPosition(0, 0);
  const QString typed = QStringLiteral("<H1>Nowy tytul</H1>");
  for (const QChar ch : typed) {
    QTest::keyClick(editor, ch.toLatin1());
    QCoreApplication::processEvents();
    EXPECT_EQ(live()->reloads, 1) << "a key regenerated the page";
    EXPECT_TRUE(preview->isLivePending());
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return live()->reloads == 2; }, 20000));
  EXPECT_FALSE(preview->isLivePending());  // one regeneration for the whole burst
  EXPECT_TRUE(readFile(live()->address().toLocalFile()).startsWith("<H1>Nowy tytul</H1><P>stary"));
  // The tab's own view was never asked to show anything, and the editor kept the document.
  EXPECT_EQ(workspace().activeEditor(), editor);
  EXPECT_EQ(window->mainPage(MainTab::Preview)->findChildren<CountingViewer*>().size(), 0);

  // Off: typing regenerates nothing.
  toggleFromMenu();
  QTest::keyClicks(editor, "abc");
  QCoreApplication::processEvents();
  EXPECT_FALSE(preview->isLivePending());
}

TEST_F(LivePreviewTest, AnotherActiveDocumentIsShownAfterTheSamePause) {
  openPage("<P>pierwsza</P>\r\n");
  toggleFromMenu();
  ASSERT_TRUE(live());
  const int before = live()->reloads;
  openPage("<P>druga</P>\r\n", QStringLiteral("druga.htm"));
  EXPECT_TRUE(preview->isLivePending());
  ASSERT_TRUE(QTest::qWaitFor([&] { return live()->reloads > before; }, 20000));
  EXPECT_TRUE(readFile(live()->address().toLocalFile()).contains("<P>druga</P>"));
}

}  // namespace
