// The web engine view comes from a library loaded on first use; where it is missing or is no
// library, the tab "Podgląd" says why and the rest of the program works on. (Loading the real
// library is tested on a real screen in lazy_preview_xtest.cpp.)
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include "app/command_registry.h"
#include "app/document_commands.h"
#include "app/main_window.h"
#include "app/services.h"
#include "app/workspace.h"
#include "project/web_viewer_library.h"
#include "tests/support/fake_prompter.h"
#include "tests/support/temp_program_dir.h"
#include "vorna/vorna_modules.h"

namespace {

TEST(WebViewerLibrary, AMissingOrBrokenLibraryIsExplainedOnTheTab) {
  const QString tail = QString::fromUtf8(
      "\nStronę można obejrzeć w przeglądarce zewnętrznej (menu „Strona”).\n");
  struct Case {
    const char* name;
    QByteArray content;  // of the file in place of the library; empty: no file
    QString expectedStart;  // of the placeholder's text, with "@" for the library's path
  };
  const Case cases[] = {
      {"missing", {},
       QString::fromUtf8("Podgląd wewnętrzny jest niedostępny: brak biblioteki przeglądarki "
                         "(@).") + tail},
      {"not a library", "to nie jest biblioteka",
       QString::fromUtf8("Podgląd wewnętrzny jest niedostępny: nie można wczytać biblioteki "
                         "przeglądarki (")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempProgramDir program(TempProgramDir::Empty);
    QTemporaryDir folder;
    const QString library = QDir(folder.path()).filePath(webviewer::kLibraryFile);
    if (!c.content.isEmpty()) {
      QFile file(library);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.content);
    }
    FakePrompter prompter;
    FakeDesktopServices desktop;
    Services services(&prompter, &desktop);
    MainWindow window(services);
    webviewer::provideLibraryViewer(services, folder.path());
    installModules(services);
    window.show();
    program.writeFile("strona.html", "<P>tekst</P>\r\n");
    services.documents().openInNewTab(program.file("strona.html"));
    ASSERT_EQ(services.commands().trigger("preview.internal"), CommandRegistry::Status::Done);
    auto* label = window.mainPage(MainTab::Preview)->findChild<QLabel*>("viewer1");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->text().startsWith(QString(c.expectedStart).replace("@", library)))
        << label->text().toStdString();
    EXPECT_TRUE(label->text().contains(tail)) << label->text().toStdString();
    EXPECT_FALSE(webviewer::isLoaded());
    EXPECT_EQ(services.workspace().active().text(), "<P>tekst</P>\r\n");
    EXPECT_TRUE(prompter.messages.isEmpty());
  }
}

}  // namespace
