#include "project/code_page_commands.h"

#include <QMenu>
#include <QPointer>
#include <Qsci/qsciscintilla.h>

#include "app/command_registry.h"
#include "app/document_commands.h"
#include "app/extension_points.h"
#include "app/file_browser.h"
#include "app/services.h"
#include "app/shell.h"
#include "app/workspace.h"
#include "common/prompter.h"
#include "project/code_page_check_window.h"
#include "project/project.h"

namespace codepage {
namespace {

// The editor tab to the front, the caret at the start of the line, the line in view.
void goToLine(Services& services, QsciScintilla* editor, int line) {
  Workspace& workspace = services.workspace();
  const int index = workspace.indexOfEditor(editor);
  if (index < 0) return;
  services.commands().trigger(QStringLiteral("tab.editor"));
  workspace.setActive(index);
  if (line > 0) {
    editor->setCursorPosition(line - 1, 0);
    editor->ensureLineVisible(line - 1);
  }
  // The list is a window of its own: the main window comes to the front with the line.
  editor->window()->raise();
  editor->window()->activateWindow();
  editor->setFocus();
}

// A page already open is shown in its tab; any other is opened.
void openAtLine(Services& services, const QString& path, int line) {
  Workspace& workspace = services.workspace();
  for (int i = 0; i < workspace.count(); ++i)
    if (!workspace.isNeverSaved(i) && workspace.path(i) == path)
      return goToLine(services, workspace.editor(i), line);
  if (!services.documents().openInNewTab(path)) return;
  goToLine(services, workspace.activeEditor(), line);
}

QWidget* parentWidget(Services& services) {
  return services.hasShell() ? services.shell().widget() : nullptr;
}

CodePageCheckWindow* showWindow(Services& services, const QList<FileCheck>& checks,
                                CodePageCheckWindow::Opener opener) {
  auto* window = new CodePageCheckWindow(checks, std::move(opener), parentWidget(services));
  window->show();
  return window;
}

void checkActiveDocument(Services& services) {
  Workspace& workspace = services.workspace();
  if (!workspace.hasActive()) return;
  FileCheck file;
  file.path = workspace.activePath();
  file.readable = true;
  file.check = checkPage(workspace.active().textCp1250());
  // The findings belong to this editor, whatever its path (a never-saved one has none).
  QPointer<QsciScintilla> editor = workspace.activeEditor();
  showWindow(services, {file}, [&services, editor](const QString&, int line) {
    if (editor) goToLine(services, editor, line);
  });
}

}  // namespace

CodePageCheckWindow* showCheckWindow(Services& services, const QList<FileCheck>& checks) {
  return showWindow(services, checks, [&services](const QString& path, int line) {
    openAtLine(services, path, line);
  });
}

bool convertProjectWithCheck(Services& services, const QStringList& entries, Mode mode) {
  const QList<FileCheck> checks = checkProject(entries);
  const QStringList warnings = conversionWarnings(checks, mode);
  if (!warnings.isEmpty()) {
    const int answer = services.prompter().askChoice(
        QStringLiteral("Konwersja projektu"), conversionQuestion(warnings, mode),
        {QStringLiteral("&Konwertuj"), QStringLiteral("&Pokaż sprawdzenie"),
         QStringLiteral("&Anuluj")});
    if (answer == Prompter::No) showCheckWindow(services, checks);
    if (answer != Prompter::Yes) return false;
  }
  convertProject(entries, mode, services.prompter());
  return true;
}

void installCheckCommands(Services& services, Project* project) {
  CommandRegistry& c = services.commands();
  const QString caption = QStringLiteral("Sprawdź stronę kodową");
  c.declare({{"check.codePage", caption,
              QStringLiteral("Sprawdź stronę kodową aktualnego dokumentu"),
              CommandRegistry::NeedsDocument},
             {"project.checkCodePage", QStringLiteral("Sprawdź stronę &kodową"),
              QStringLiteral("Sprawdź stronę kodową stron projektu")}});
  c.define("check.codePage", [&services] { checkActiveDocument(services); });
  c.define("project.checkCodePage", [&services, project] {
    showCheckWindow(services, checkProject(project->entries()));
  });
  if (FileBrowser* browser = services.find<FileBrowser>()) {
    c.define("browser.checkCodePage", [&services, browser] {
      if (!browser->chosen().isEmpty()) showCheckWindow(services, {checkFile(browser->chosen())});
    });
    if (QMenu* menu = services.extensions().menu(QStringLiteral("File"))) {
      // After the two conversions of the file.
      QAction* before = nullptr;
      const QList<QAction*> actions = menu->actions();
      for (int i = 0; i < actions.size(); ++i)
        if (c.placements(QStringLiteral("browser.toWindows")).contains(actions[i]))
          before = actions.value(i + 1);
      menu->insertAction(before, c.place(QStringLiteral("browser.checkCodePage"), caption));
    }
  }
  if (!services.hasShell()) return;
  if (QMenu* tools = services.shell().menu(MainMenu::Tools)) {
    tools->addSeparator();
    tools->addAction(c.place(QStringLiteral("check.codePage"), caption));
  }
  if (QMenu* projectMenu = services.shell().menu(MainMenu::Project))
    projectMenu->addAction(c.place(QStringLiteral("project.checkCodePage")));
}

}  // namespace codepage
