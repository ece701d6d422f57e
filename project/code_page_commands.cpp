/*
 * Wires the code-page check and the project jobs into the program's commands and menus. A check
 * yields FileCheck results, and reportOf flattens them into the shared result window. Each report
 * carries an opener: for the active-document check it moves within that editor, and for the
 * project and browser checks it finds or opens the page by path. The project conversion, the UTF-8
 * conversion and the gathering of files each start a SiteJob, and each refuses to start while any
 * SiteJob is running. In the conversion, the confirm callback turns the checks into warnings and a
 * three-way question whose answer decides whether to go on.
 */
#include "project/code_page_commands.h"

#include <QMenu>
#include <QPointer>
#include <Qsci/qsciscintilla.h>

#include "app/check_window.h"
#include "app/command_registry.h"
#include "app/document_commands.h"
#include "app/extension_points.h"
#include "app/file_browser.h"
#include "app/services.h"
#include "app/shell.h"
#include "app/workspace.h"
#include "common/prompter.h"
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
  // Tabs match by exact path string, and never-saved tabs are skipped, so only a tab tied to a
  // file can match; the same file under another spelling of its path opens a second tab.
  for (int i = 0; i < workspace.count(); ++i)
    if (!workspace.isNeverSaved(i) && workspace.path(i) == path)
      return goToLine(services, workspace.editor(i), line);
  // If opening fails nothing more happens; otherwise the newly opened tab is taken as the active
  // editor.
  if (!services.documents().openInNewTab(path)) return;
  goToLine(services, workspace.activeEditor(), line);
}

// The findings of the pages in the program's result window, under the title of the check.
checks::Report reportOf(const QList<FileCheck>& files) {
  // Findings keep their file path, so one report can hold many pages. The status counts all pages
  // passed: 3 pages with 2 findings in one of them give "Stron: 3, uwag: 2.".
  checks::Report report;
  for (const FileCheck& file : files)
    for (const Finding& finding : file.check.findings)
      report.findings.append({file.path, finding.line, finding.text});
  report.status = QStringLiteral("Stron: %1, uwag: %2.").arg(files.size()).arg(report.findings.size()) +
                  QStringLiteral("   Dwukrotne kliknięcie uwagi otwiera stronę w tym wierszu.");
  return report;
}

checks::CheckWindow* showWindow(Services& services, const QList<FileCheck>& files,
                                checks::CheckWindow::Opener opener) {
  checks::CheckWindow& window = checks::sharedCheckWindow(services);
  window.present(QStringLiteral("Sprawdź stronę kodową"), reportOf(files), std::move(opener));
  return &window;
}

void checkActiveDocument(Services& services) {
  Workspace& workspace = services.workspace();
  if (!workspace.hasActive()) return;
  FileCheck file;
  file.path = workspace.activePath();
  // Marked readable without touching the disk: the bytes are those the active document gives for
  // its tab's format.
  file.readable = true;
  file.check = checkPage(workspace.active().fileBytes(workspace.format(workspace.activeIndex())));
  // The findings belong to this editor, whatever its path (a never-saved one has none).
  QPointer<QsciScintilla> editor = workspace.activeEditor();
  showWindow(services, {file}, [&services, editor](const checks::Finding& finding) {
    if (editor) goToLine(services, editor, finding.line);
  });
}

}  // namespace

checks::CheckWindow* showCheckWindow(Services& services, const QList<FileCheck>& files) {
  // Findings are located by their file path, so each choice switches to that page's tab or opens
  // it.
  return showWindow(services, files, [&services](const checks::Finding& finding) {
    openAtLine(services, finding.file, finding.line);
  });
}

namespace {

QWidget* jobWindow(Services& services) {
  return services.hasShell() ? services.shell().widget() : nullptr;
}

sitework::SiteJob* startJob(Services& services, const QString& title, QList<sitework::Phase> phases,
                            sitework::SiteJob::End onEnd) {
  auto* job = new sitework::SiteJob(title, std::move(phases), services.prompter(), std::move(onEnd),
                                    &services);
  job->start(jobWindow(services));
  return job;
}

}  // namespace

sitework::SiteJob* convertProjectWithCheck(Services& services, const QStringList& entries,
                                           Mode mode) {
  // Only one project job at a time: null is returned while any is running, before anything is
  // asked.
  if (sitework::SiteJob::running() > 0) return nullptr;
  // Given the pages' checks, asks the three-way question. Prompter::No ("Pokaż sprawdzenie") opens
  // the result window, and only Prompter::Yes returns true, so both No and "Anuluj" stop the
  // conversion.
  const sitework::Confirm confirm = [&services, mode](const QList<FileCheck>& checks) {
    const QStringList warnings = conversionWarnings(checks, mode);
    const int answer = services.prompter().askChoice(
        sitework::kTitleConversion, conversionQuestion(warnings, mode),
        {QStringLiteral("&Konwertuj"), QStringLiteral("&Pokaż sprawdzenie"),
         QStringLiteral("&Anuluj")});
    if (answer == Prompter::No) showCheckWindow(services, checks);
    return answer == Prompter::Yes;
  };
  return startJob(services, sitework::kTitleConversion,
                  sitework::conversionPhases(entries, mode, confirm),
                  sitework::conversionEnd(services.prompter()));
}

sitework::SiteJob* convertProjectToUtf8Job(Services& services, const QStringList& entries) {
  if (sitework::SiteJob::running() > 0) return nullptr;
  return startJob(services, sitework::kTitleConversion, sitework::utf8ConversionPhases(entries),
                  sitework::conversionEnd(services.prompter()));
}

sitework::SiteJob* gatherProject(Services& services, const QStringList& entries) {
  if (sitework::SiteJob::running() > 0) return nullptr;
  Prompter& prompter = services.prompter();
  // The folder is asked first; a cancelled dialog and an empty project both end with the done
  // message and no job.
  const QString folder = prompter.existingDirectory(projectops::kChooseFolderTitle, QString());
  if (folder.isEmpty() || entries.isEmpty()) {
    prompter.showMessage(projectops::kGatherDone);
    return nullptr;
  }
  return startJob(services, sitework::kTitleGather, sitework::gatherPhases(entries, folder),
                  sitework::gatherEnd(prompter));
}

void installCheckCommands(Services& services, Project* project) {
  CommandRegistry& c = services.commands();
  const QString caption = QStringLiteral("Sprawdź stronę kodową");
  // check.codePage needs an open document, while the project command works without one and has its
  // own accelerated caption.
  c.declare({{"check.codePage", caption,
              QStringLiteral("Sprawdź stronę kodową aktualnego dokumentu"),
              CommandRegistry::NeedsDocument},
             {"project.checkCodePage", QStringLiteral("Sprawdź stronę &kodową"),
              QStringLiteral("Sprawdź stronę kodową stron projektu")}});
  c.define("check.codePage", [&services] { checkActiveDocument(services); });
  // The project pointer is read at each run, so the entries are taken fresh every time; the
  // project must outlive the command.
  c.define("project.checkCodePage", [&services, project] {
    showCheckWindow(services, checkProject(project->entries()));
  });
  // The browser command and its menu entry exist only when a FileBrowser service is present.
  if (FileBrowser* browser = services.find<FileBrowser>()) {
    c.define("browser.checkCodePage", [&services, browser] {
      // With nothing chosen no check runs; a chosen path is checked from disk.
      if (!browser->chosen().isEmpty()) showCheckWindow(services, {checkFile(browser->chosen())});
    });
    if (QMenu* menu = services.extensions().menu(QStringLiteral("File"))) {
      // After the conversions of the file.
      QAction* before = nullptr;
      const QList<QAction*> actions = menu->actions();
      for (int i = 0; i < actions.size(); ++i)
        if (c.placements(QStringLiteral("browser.toWindows")).contains(actions[i]) ||
            c.placements(QStringLiteral("browser.toUtf8")).contains(actions[i]))
          before = actions.value(i + 1);
      menu->insertAction(before, c.place(QStringLiteral("browser.checkCodePage"), caption));
    }
  }
  // Without a shell the main-menu entries are skipped; the commands stay defined.
  if (!services.hasShell()) return;
  if (QMenu* tools = services.shell().menu(MainMenu::Tools)) {
    tools->addSeparator();
    tools->addAction(c.place(QStringLiteral("check.codePage"), caption));
  }
  if (QMenu* projectMenu = services.shell().menu(MainMenu::Project))
    projectMenu->addAction(c.place(QStringLiteral("project.checkCodePage")));
}

}  // namespace codepage
