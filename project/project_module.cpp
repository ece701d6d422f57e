/*
 * installProjectModule() makes the Project, owned by Services, publishes it and defines the
 * commands that need no window: the project list, the code-page conversions, RTF and web import,
 * and the file browser's extra items. With a shell it also builds the "Projekt" and "Statystyki"
 * tabs, the preview commands and the open-documents menu items. Buttons mostly trigger registry
 * commands, so a button and its menu item run the same code. Each handler makes a short-lived
 * ProjectCommands over the shared Project and prompter. Statistics count the project's files on a
 * job off the window's thread and show progress.
 */
#include "project/project_module.h"

#include <QBuffer>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "app/command_layout.h"
#include "app/command_registry.h"
#include "app/document_commands.h"
#include "app/editor_operations.h"
#include "app/extension_points.h"
#include "app/file_browser.h"
#include "app/find_in_files.h"
#include "app/services.h"
#include "app/shell.h"
#include "app/document_format_commands.h"
#include "app/workspace.h"
#include "common/dialog_runner.h"
#include "common/ini_file.h"
#include "common/program_dir.h"
#include "common/text_kind.h"
#include "common/prompter.h"
#include "common/text_file.h"
#include "project/code_page.h"
#include "project/page_conversion.h"
#include "project/code_page_commands.h"
#include "project/preview_page.h"
#include "project/project.h"
#include "project/project_commands.h"
#include "project/rtf_import.h"
#include "project/rtf_import_job.h"
#include "project/statistics.h"
#include "project/web_import_dialog.h"

namespace {

// The tooltip is set only when a hint is given.
QPushButton* button(const QString& caption, QWidget* parent, const QString& hint = QString()) {
  auto* b = new QPushButton(caption, parent);
  if (!hint.isEmpty()) b->setToolTip(hint);
  return b;
}

// The "Projekt" tab: `Projekt1` and the buttons beside it.
void buildProjectPage(Services& services, Project* project) {
  // The page's layout is assumed to be a box layout; the list and the button column sit in one row
  // of it.
  QWidget* page = services.shell().mainPage(MainTab::Project);
  auto* row = new QHBoxLayout;
  static_cast<QBoxLayout*>(page->layout())->addLayout(row);

  auto* list = new QListWidget(page);
  list->setObjectName(QStringLiteral("Projekt1"));
  row->addWidget(list, 1);

  auto* side = new QVBoxLayout;
  row->addLayout(side);
  QPushButton* newButton = button(QStringLiteral("Nowy"), page);
  QPushButton* openButton = button(QStringLiteral("Otwórz"), page);
  QPushButton* saveButton = button(QStringLiteral("Zapisz"), page);
  QPushButton* removeButton = button(QStringLiteral("Usuń"), page);
  for (QPushButton* b : {newButton, openButton, saveButton, removeButton}) side->addWidget(b);

  auto* addGroup = new QGroupBox(QStringLiteral("  Dodaj:   "), page);
  auto* addLayout = new QVBoxLayout(addGroup);
  const QList<QPair<QString, projectops::AddKind>> adds = {
      {QStringLiteral("Stronę"), projectops::AddKind::Page},
      {QStringLiteral("Obrazek"), projectops::AddKind::Picture},
      {QStringLiteral("Muzykę"), projectops::AddKind::Sound},
      {QStringLiteral("Plik"), projectops::AddKind::AnyFile}};
  for (const auto& [caption, kind] : adds) {
    QPushButton* b = button(caption, addGroup);
    addLayout->addWidget(b);
    // A structured binding cannot be captured by a lambda before C++20, so the kind is copied
    // first.
    const projectops::AddKind k = kind;
    // The project is the connection's context, so the connection ends when the project is deleted.
    QObject::connect(b, &QPushButton::clicked, project, [&services, project, k] {
      ProjectCommands(*project, services.prompter()).add(k);
    });
  }
  side->addWidget(addGroup);

  auto* options = new QGroupBox(QStringLiteral("Opcje:"), page);
  auto* optionsLayout = new QVBoxLayout(options);
  QPushButton* gatherButton = button(QStringLiteral("Umieść w jednym katalogu"), options,
                                     QStringLiteral("Umieść pliki w jednym katalogu"));
  QPushButton* openOneButton = button(QStringLiteral("  Wczytaj stronę do edytora"), options,
                                      QStringLiteral("Wczytaj stronę do edytora"));
  QPushButton* openAllButton = button(QStringLiteral(" Wczytaj wszystkie strony"), options);
  optionsLayout->addWidget(gatherButton);
  optionsLayout->addWidget(openOneButton);
  optionsLayout->addWidget(openAllButton);
  QPushButton* checkButton = button(QStringLiteral("Sprawdź stronę kodową"), options,
                                    QStringLiteral("Sprawdź stronę kodową stron projektu"));
  optionsLayout->addWidget(checkButton);
  QPushButton* searchButton = button(QStringLiteral("Znajdź w plikach"), options,
                                     QStringLiteral("Znajdź tekst w plikach projektu"));
  searchButton->setObjectName(QStringLiteral("projectFindInFiles"));
  optionsLayout->addWidget(searchButton);
  // Find-in-files is optional; without that module the button does nothing.
  QObject::connect(searchButton, &QPushButton::clicked, project, [&services] {
    if (auto* search = services.find<findinfiles::FindInFilesModule>())
      search->window().showFor(false, findinfiles::Where::Project);
  });
  optionsLayout->addWidget(new QLabel(QStringLiteral("Konweruj projekt do:"), options));
  auto* convertRow = new QHBoxLayout;
  QPushButton* isoButton = button(QStringLiteral("ISO"), options);
  QPushButton* windowsButton = button(QStringLiteral(" Windows"), options);
  QPushButton* utf8Button = button(QStringLiteral("UTF-8"), options,
                                   QStringLiteral("Przekoduj strony projektu na UTF-8"));
  utf8Button->setObjectName(QStringLiteral("projectToUtf8"));
  convertRow->addWidget(isoButton);
  convertRow->addWidget(windowsButton);
  convertRow->addWidget(utf8Button);
  optionsLayout->addLayout(convertRow);
  side->addWidget(options);
  side->addStretch(1);

  // The list shows the project as it stands after every change.
  const auto refill = [list, project] {
    const int row = list->currentRow();
    list->clear();
    list->addItems(project->entries());
    if (row >= 0 && row < list->count()) list->setCurrentRow(row);
  };
  QObject::connect(project, &Project::changed, list, refill);
  refill();

  CommandRegistry& c = services.commands();
  // The buttons trigger registry commands, so a button and its menu item share one definition.
  QObject::connect(newButton, &QPushButton::clicked, project, [&c] { c.trigger("project.new"); });
  QObject::connect(openButton, &QPushButton::clicked, project,
                   [&c] { c.trigger("project.open"); });
  QObject::connect(saveButton, &QPushButton::clicked, project,
                   [&c] { c.trigger("project.save"); });
  QObject::connect(gatherButton, &QPushButton::clicked, project,
                   [&c] { c.trigger("project.gather"); });
  // currentRow() is -1 with no selection, which removeSelected() treats as nothing to remove.
  QObject::connect(removeButton, &QPushButton::clicked, project, [&services, project, list] {
    ProjectCommands(*project, services.prompter()).removeSelected(list->currentRow());
  });

  // Shared by the button and a double click; a row outside the list opens nothing.
  const auto openEntry = [&services, project, list] {
    if (const auto path = projectops::entryToOpen(project->entries(), list->currentRow()))
      services.documents().openInNewTab(*path);
  };
  QObject::connect(openOneButton, &QPushButton::clicked, project, openEntry);
  QObject::connect(list, &QListWidget::itemDoubleClicked, project, openEntry);
  // Pages open in list order, and the first page that fails to open stops the rest.
  QObject::connect(openAllButton, &QPushButton::clicked, project, [&services, project] {
    for (const QString& path : projectops::pagesToOpen(project->entries()))
      if (!services.documents().openInNewTab(path)) break;
  });
  QObject::connect(checkButton, &QPushButton::clicked, project,
                   [&c] { c.trigger("project.checkCodePage"); });
  // The conversions take the current entries at click time, not at build time.
  QObject::connect(isoButton, &QPushButton::clicked, project, [&services, project] {
    codepage::convertProjectWithCheck(services, project->entries(), codepage::Mode::ToIso);
  });
  QObject::connect(windowsButton, &QPushButton::clicked, project, [&services, project] {
    codepage::convertProjectWithCheck(services, project->entries(), codepage::Mode::ToWindows);
  });
  QObject::connect(utf8Button, &QPushButton::clicked, project, [&services, project] {
    codepage::convertProjectToUtf8Job(services, project->entries());
  });
}

// Declared first, with captions and tips, then defined; the menu gets the items only if the shell
// has that menu.
void defineProjectCommands(Services& services, Project* project) {
  CommandRegistry& c = services.commands();
  c.declare({{"project.new", QStringLiteral("&Nowy"), QString()},
             {"project.open", QStringLiteral("&Otwórz"), QString()},
             {"project.save", QStringLiteral("&Zapisz"), QString()},
             {"project.gather", QStringLiteral("&Umieść w katalogu"),
              QStringLiteral("Umieść pliki w jednym katalogu")}});
  c.define("project.new",
           [&services, project] { ProjectCommands(*project, services.prompter()).newProject(); });
  c.define("project.open",
           [&services, project] { ProjectCommands(*project, services.prompter()).open(); });
  c.define("project.save",
           [&services, project] { ProjectCommands(*project, services.prompter()).save(); });
  // The menu's gather goes through codepage::gatherProject() with the current entries.
  c.define("project.gather", [&services, project] {
    codepage::gatherProject(services, project->entries());
  });
  c.define("project.addDocument", [&services, project] {
    // No active document, or one never saved, adds nothing.
    if (!services.workspace().hasActive()) return;
    if (const auto path = projectops::addableDocumentPath(services.workspace().activePath()))
      project->append(*path);
  });
  if (QMenu* menu = services.shell().menu(MainMenu::Project))
    commandlayout::fillMenu(c, menu,
                            {{"project.new"}, {"project.open"}, {"project.save"},
                             {"project.gather"}});
}

// The imported text as a new document that was never saved (saving it must not replace the
// imported file), then the import's message; a file that could not be read opens nothing.
void openImported(Services& services, const rtf::Import& import) {
  // A failed import shows its error and opens no tab.
  if (!import.ok) {
    services.prompter().showMessage(import.error);
    return;
  }
  // A new document that was never saved: saving it must not replace the imported file. Its
  // text is a change, which recovery keeps.
  Workspace& workspace = services.workspace();
  // The tab is made first; its text then comes from the imported bytes read as Windows-1250
  // through a read-only buffer.
  const int index = workspace.newDocumentTab(Workspace::kNewDocument);
  QBuffer buffer;
  buffer.setData(import.text);
  buffer.open(QIODevice::ReadOnly);
  workspace.operations(index).replaceTextCp1250(buffer);
  services.prompter().showMessage(import.message);
}

void defineDocumentCommands(Services& services) {
  CommandRegistry& c = services.commands();
  // The flags tell the registry the conversions need a document and change it.
  const int flags = CommandRegistry::NeedsDocument | CommandRegistry::ChangesDocument;
  const auto convert = [&services](codepage::Mode mode) {
    Workspace& workspace = services.workspace();
    if (!workspace.hasActive()) return;
    const int index = workspace.activeIndex();
    // A Windows-1250 document gets the exchange of the six letters; a document read in its own
    // code page (ISO-8859-2 or UTF-8) shows its letters right already, so it only changes the
    // code page it is saved in (exchanging letters there would corrupt them).
    if (workspace.format(index).codePage != codepages::CodePage::Windows1250) {
      DocumentFormatCommands(workspace, services.prompterSlot())
          .convertTo(index, mode == codepage::Mode::ToIso ? codepages::CodePage::Iso8859_2
                                                          : codepages::CodePage::Windows1250);
      return;
    }
    EditorOperations editor = workspace.active();
    codepage::convertDocument(editor, mode);
  };
  c.define("convert.toIso", [convert] { convert(codepage::Mode::ToIso); }, flags);
  c.define("convert.toWindows", [convert] { convert(codepage::Mode::ToWindows); }, flags);

  c.define("file.importRtf", [&services] {
    FileDialogRequest request;
    request.title = QStringLiteral("Otwórz plik");
    request.filters = DocumentCommands::openFilters();
    request.filterIndex = 3;  // "Tekst"
    const QString path = services.prompter().openFileName(request);
    if (path.isEmpty()) return;
    // Read and converted on a thread of its own; the document is made here, on the window's
    // thread, when the text is ready.
    QWidget* window = services.hasShell() ? services.shell().widget() : nullptr;
    // The job is parented to the window, or to Services without one. The finished handler's
    // context is Services, so a result arriving after Services is gone is dropped.
    auto* job = new RtfImportJob(path, window, window ? static_cast<QObject*>(window) : &services);
    QObject::connect(job, &RtfImportJob::finished, &services, [&services](const rtf::Import& import) {
      openImported(services, import);
    });
    job->start();
  });
  // Without a shell the commands exist but are placed in no menu.
  if (!services.hasShell()) return;
  // The conversions of the active document stand in "&Strona" after the other commands that
  // change its whole text; "Importuj RTF" goes into "&Pliki" with the web import (below).
  commandlayout::fillMenu(c, services.shell().menu(MainMenu::Page),
                          {{"convert.toIso", QStringLiteral("Konwertuj do ISO")},
                           {"convert.toWindows", QStringLiteral("Konwertuj do Windows CP-1250")}});
}

// The file browser's file menu: adding the chosen file to the project after "Uruchom", the two
// conversions of the file on disk before "Pokazuj pliki jako".
void extendFileBrowser(Services& services, Project* project) {
  // Without the file browser or its "File" menu none of these commands is defined.
  FileBrowser* browser = services.find<FileBrowser>();
  QMenu* menu = services.extensions().menu(QStringLiteral("File"));
  if (!browser || !menu) return;
  CommandRegistry& c = services.commands();
  c.define("browser.addToProject", [browser, project] {
    // With nothing chosen in the browser nothing is appended.
    if (!browser->chosen().isEmpty()) project->append(browser->chosen());
  });
  const auto convert = [&services, browser](codepage::Mode mode) {
    if (!browser->chosen().isEmpty())
      codepage::ConvertFileCodePage(mode, browser->chosen(), true, services.prompter());
  };
  c.define("browser.previewFile", [&services, browser] {
    if (auto* preview = services.find<PreviewPage>()) preview->showFile(browser->chosen());
  });
  c.define("browser.toIso", [convert] { convert(codepage::Mode::ToIso); });
  c.define("browser.toWindows", [convert] { convert(codepage::Mode::ToWindows); });
  // An empty choice does nothing; otherwise the result shows either the done message or the
  // failure's message.
  c.define("browser.toUtf8", [&services, browser] {
    if (browser->chosen().isEmpty()) return;
    const codepage::PageFileResult result =
        codepage::convertPageFile(browser->chosen(), codepages::CodePage::Utf8);
    services.prompter().showMessage(result.ok ? codepage::kFileDone : result.message);
  });

  // Finds a submenu by its exact text. A missing one gives null, and insertAction() with null
  // appends at the end.
  const auto submenuAction = [menu](const QString& title) -> QAction* {
    for (QAction* a : menu->actions())
      if (a->menu() && a->text() == title) return a;
    return nullptr;
  };
  QAction* insertAs = submenuAction(QStringLiteral("Wstaw jako"));
  // The preview item needs PreviewPage, which exists only with a shell. The command looks it up at
  // click time, because the preview commands are installed after this function.
  if (services.hasShell())
    menu->insertAction(insertAs,
                       c.place("browser.previewFile", QStringLiteral("Podgląd w obiekcie IE")));
  menu->insertAction(insertAs,
                     c.place("browser.addToProject", QStringLiteral("Dodaj do projektu")));
  QAction* viewAs = submenuAction(QStringLiteral("Pokazuj pliki jako"));
  menu->insertAction(viewAs, c.place("browser.toIso", QStringLiteral("Konweruj do ISO")));
  menu->insertAction(viewAs, c.place("browser.toWindows", QStringLiteral("Konwertuj do CP-1250")));
  menu->insertAction(viewAs, c.place("browser.toUtf8", QStringLiteral("Konwertuj do UTF-8")));
}

// The "Statystyki" tab: three lists filled anew each time the tab is shown.
class StatisticsPage : public QObject {
public:
  // Parented to the statistics page, so it lives as long as that page.
  StatisticsPage(Services& services, Project* project)
      : QObject(services.shell().mainPage(MainTab::Statistics)),
        m_services(services),
        m_project(project) {
    QWidget* page = services.shell().mainPage(MainTab::Statistics);
    auto* row = new QHBoxLayout;
    static_cast<QBoxLayout*>(page->layout())->addLayout(row);
    m_active = addBox(page, row, QStringLiteral("Aktualny dokument"),
                      QStringLiteral("Statystyka aktualnego dokumentu"),
                      QStringLiteral("stat_Box1"),
                      {QStringLiteral("Wielkość:"), QStringLiteral("Ilość linii:"),
                       QStringLiteral("Czas wysłania:"), QStringLiteral("Modemem 28.8:"),
                       QStringLiteral("Modemem 36.6:"), QStringLiteral("Modemem 56.6:")});
    m_open = addBox(page, row, QStringLiteral("Otwarte dokumenty"),
                    QStringLiteral("Statystyka otwartych dokumentów"),
                    QStringLiteral("stat_Box2"),
                    {QStringLiteral("Liczba dokumentów:"), QStringLiteral("Wielkość:"),
                     QStringLiteral("Ilość linii:"), QStringLiteral("Czas wysłania:")});
    m_projectList = addBox(page, row, QStringLiteral("Projekt"),
                           QStringLiteral("Statystyka projektu"), QStringLiteral("Stat_box3"),
                           {QStringLiteral("Wielkość:"), QStringLiteral("Liczba plików:"),
                            QStringLiteral("Czas wysłania:")});
    // A count of many files shows how far it is after a moment and can be stopped.
    m_stop = new QPushButton(QStringLiteral("Przerwij"), m_projectList->parentWidget());
    m_stop->setObjectName(QStringLiteral("przerwijStatystyki"));
    m_stop->setToolTip(QStringLiteral("Przerwij liczenie plików projektu"));
    m_stop->setVisible(false);
    m_projectList->parentWidget()->layout()->addWidget(m_stop);
    connect(m_stop, &QPushButton::clicked, this, &StatisticsPage::stopCount);
    // Every 100 ms the progress line is rewritten while a count runs.
    m_progress = new QTimer(this);
    m_progress->setInterval(100);
    connect(m_progress, &QTimer::timeout, this, &StatisticsPage::showCount);
    static_cast<QBoxLayout*>(page->layout())
        ->addWidget(new QLabel(QStringLiteral("Co jeszcze chcesz wiedzieć?"), page));
    page->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Every Show, a window restored from the taskbar included, recounts all three boxes.
    if (event->type() == QEvent::Show) refresh();
    return QObject::eventFilter(watched, event);
  }

private:
  static QListWidget* addBox(QWidget* page, QHBoxLayout* row, const QString& title,
                             const QString& hint, const QString& name,
                             const QStringList& placeholders) {
    auto* box = new QGroupBox(title, page);
    box->setToolTip(hint);
    auto* layout = new QVBoxLayout(box);
    auto* list = new QListWidget(box);
    list->setObjectName(name);
    list->addItems(placeholders);
    layout->addWidget(list);
    row->addWidget(box);
    return list;
  }

  void refresh() {
    Workspace& workspace = m_services.workspace();
    QList<statistics::DocumentSize> documents;
    for (int i = 0; i < workspace.count(); ++i)
      documents << statistics::measureEditor(workspace.operations(i), workspace.format(i));
    const statistics::DocumentSize active =
        workspace.hasActive() ? documents.value(workspace.activeIndex())
                              : statistics::DocumentSize{};
    m_active->clear();
    m_active->addItems(statistics::activeDocumentLines(active));
    m_open->clear();
    m_open->addItems(statistics::openDocumentsLines(documents));

    // The project's files are looked up off the window's thread; a visit that comes before
    // the last one is done replaces it.
    m_projectList->clear();
    // A count still running from an earlier visit is cancelled before a new job starts.
    endCount();
    // m_job is a QPointer, so it becomes null if the job is deleted.
    m_job = new statistics::ProjectStatisticsJob(m_project->entries(), this);
    connect(m_job, &statistics::ProjectStatisticsJob::finished, this,
            [this](const statistics::ProjectScan& scan) {
              // A Done scan shows its lines and a Failed one its message; any other status leaves
              // the box empty.
              endCount();
              m_projectList->clear();
              if (scan.status == statistics::ProjectScan::Done)
                m_projectList->addItems(scan.lines);
              else if (scan.status == statistics::ProjectScan::Failed)
                m_services.prompter().showMessage(scan.error);
            });
    m_job->start();
    // The job is the context, so a job deleted within 300 ms never shows progress, and a replaced
    // one returns early. A count that ends in 100 ms shows no progress and no stop button.
    QTimer::singleShot(kCountShownAfterMs, m_job, [this, job = m_job.data()] {
      if (m_job != job) return;  // ended already
      showCount();
      m_stop->setVisible(true);
      m_progress->start();
    });
  }

  // Ends a count still running (its result is dropped) and its progress.
  void endCount() {
    // The timer and button are reset even when no job runs, so a stale progress line cannot
    // return.
    m_progress->stop();
    m_stop->setVisible(false);
    if (!m_job) return;
    // The job is cancelled and deleted later rather than at once; m_job is cleared so showCount()
    // and stopCount() ignore it.
    m_job->cancel();
    m_job->deleteLater();
    m_job = nullptr;
  }

  void showCount() {
    if (!m_job) return;
    m_projectList->clear();
    m_projectList->addItem(
        QStringLiteral("Liczę pliki projektu: %1 z %2").arg(m_job->done()).arg(m_job->total()));
  }

  void stopCount() {
    if (!m_job) return;
    // Read before endCount(), which clears m_job.
    const int done = m_job->done(), total = m_job->total();
    endCount();
    m_projectList->clear();
    m_projectList->addItem(
        QStringLiteral("Przerwałem liczenie: sprawdziłem %1 z %2 plików.").arg(done).arg(total));
  }

  static constexpr int kCountShownAfterMs = 300;

  Services& m_services;
  Project* m_project;
  QListWidget* m_active;
  QListWidget* m_open;
  QListWidget* m_projectList;
  QPushButton* m_stop;
  QTimer* m_progress;
  QPointer<statistics::ProjectStatisticsJob> m_job;
};

// The preview commands over the tab "Podgląd": menu "&Strona", the toolbar "Główne opcje" and
// the first item of the menu of `pliki`.
void definePreviewCommands(Services& services) {
  // Published so commands elsewhere, such as the file browser's preview item, find the page at run
  // time.
  auto* preview = new PreviewPage(services);
  services.provide<PreviewPage>(preview);
  CommandRegistry& c = services.commands();
  const int doc = CommandRegistry::NeedsDocument;
  c.declare({{"preview.defaultBrowser", QStringLiteral("&Podgląd domyślną przeglądarką"),
              QStringLiteral("Podgląd domyślną przeglądarką"), doc},
             {"preview.browser1", QStringLiteral("Podgląd przeglądarką #1"), QString(), doc},
             {"preview.browser2", QStringLiteral("Podgląd przeglądarką #2"), QString(), doc},
             {"preview.browser3", QStringLiteral("Podgląd przeglądarką #3"), QString(), doc},
             {"preview.internal", QStringLiteral("Podgląd wewnętrzny [IE]"), QString()},
             {"preview.chosen", QStringLiteral("Podgląd wewn."),
              QStringLiteral("Podgld wewnętrzny"), doc},
             {"preview.live", QStringLiteral("Podgląd na żywo"),
              QStringLiteral("Podgląd obok dokumentu, odświeżany w przerwach pisania"),
              CommandRegistry::Checkable}});
  c.define("preview.defaultBrowser", [preview] { preview->openInDefaultBrowser(); });
  // Defines preview.browser1 to preview.browser3, each passing its number.
  for (int n = 1; n <= 3; ++n)
    c.define(QStringLiteral("preview.browser%1").arg(n), [preview, n] { preview->openInBrowser(n); });
  c.define("preview.internal", [preview] { preview->showActiveDocument(); });
  c.define("preview.chosen", [preview] { preview->showChosenDocument(); });
  // The switch is kept in konfig.ini at once; the configuration sets its check mark at start-up
  // and after its dialog, and the view follows the check mark.
  c.define("preview.live", [&services, &c] {
    // The check mark is flipped here and kept even when writing konfig.ini fails; the failure is
    // only reported.
    const bool on = !c.isChecked(QStringLiteral("preview.live"));
    c.setChecked(QStringLiteral("preview.live"), on);
    IniFile konfig(programdir::file(QStringLiteral("dane/konfig.ini")));
    if (!konfig.writeString(QStringLiteral("PODGLAD"), QStringLiteral("nazywo"),
                            on ? QStringLiteral("T") : QStringLiteral("N")))
      services.prompter().showMessage(konfig.errorString());
  });

  Shell& shell = services.shell();
  commandlayout::fillMenu(c, shell.menu(MainMenu::Page),
                          {commandlayout::separator(),
                           {"preview.defaultBrowser"},
                           {"preview.browser1"},
                           {"preview.browser2"},
                           {"preview.browser3"},
                           {"preview.internal"},
                           {"preview.live"}});
  // Every change of the check mark (the menu, the configuration) reaches the view once the
  // change is complete.
  for (QAction* item : c.placements(QStringLiteral("preview.live")))
    QObject::connect(item, &QAction::toggled, preview, [preview, &c] {
      QTimer::singleShot(0, preview, [preview, &c] {
        preview->setLive(c.isChecked(QStringLiteral("preview.live")));
      });
    });
  const QStyle* style = shell.widget()->style();
  commandlayout::fillToolbar(
      c, shell.toolbar(Toolbar::Main),
      {{"preview.defaultBrowser", QStringLiteral("Podgląd domyślną przeglądarką"),
        QStringLiteral("Podgląd domyślną przeglądarką"), {},
        style->standardIcon(QStyle::SP_DesktopIcon)},
       {"preview.chosen", QStringLiteral("Podgld wewnętrzny"),
        QStringLiteral("Podgld wewnętrzny"), {},
        style->standardIcon(QStyle::SP_FileDialogContentsView)}});
}

// The menu of `pliki`: "Podgląd wewn." first, "Dołącz do projektu" before "Zamknij"; both act
// on the selected document and are enabled only while one is selected.
void extendOpenList(Services& services, Project* project) {
  CommandRegistry& c = services.commands();
  Workspace& workspace = services.workspace();
  c.define("open.addToProject", [&workspace, project] {
    // -1 means nothing is chosen in the list, and nothing is appended.
    const int row = workspace.chosenRow();
    if (row < 0) return;
    if (const auto path = projectops::addableDocumentPath(workspace.path(row)))
      project->append(*path);
  });
  QMenu* menu = services.extensions().menu(QStringLiteral("Opens"));
  if (!menu) return;
  const QList<QAction*> actions = menu->actions();
  QAction* closeItem = nullptr;
  // The last menu item placed for "open.close" is the anchor; with none, the new item is appended
  // at the end.
  for (QAction* a : actions)
    if (c.placements("open.close").contains(a)) closeItem = a;
  QAction* previewItem = c.place("preview.chosen");
  QAction* joinItem = c.place("open.addToProject", QStringLiteral("Dołącz do projektu"));
  // An empty menu simply gets the preview item appended.
  menu->insertAction(actions.isEmpty() ? nullptr : actions.first(), previewItem);
  menu->insertAction(closeItem, joinItem);
  // Only these menu items follow the selection; the toolbar's button of the same command
  // stays as it is.
  QObject::connect(menu, &QMenu::aboutToShow, project, [&workspace, previewItem, joinItem] {
    // Refreshed each time the menu opens, from the list's current choice.
    const bool selected = workspace.chosenRow() >= 0;
    previewItem->setEnabled(selected);
    joinItem->setEnabled(selected);
  });
}

// A downloaded page as a new document that was never saved. The page is read in the code page
// its server names, else in the one it declares or its bytes show, and the document keeps that
// code page, so a save writes back the bytes that came. A charset that the bytes cannot be read
// in (UTF-8 over other bytes) is not taken. UTF-16, which no document keeps, opens as its text
// in UTF-8 and the user is told; what is no text is not opened at all.
void openDownloaded(Services& services, const QByteArray& bytes, const QByteArray& contentType) {
  const textkind::Kind kind = textkind::detect(bytes);
  std::optional<QString> utf16;
  if (kind == textkind::Kind::Utf16LittleEndian || kind == textkind::Kind::Utf16BigEndian)
    utf16 = textkind::decodeUtf16(bytes, kind);
  // Only bytes seen as single-byte text, or UTF-16 that decodes, are opened; everything else is
  // refused with a message.
  if (kind == textkind::Kind::Binary || (kind != textkind::Kind::SingleByte && !utf16)) {
    // Only the media type is named: "text/html; charset=utf-8" becomes "text/html".
    const QString type = QString::fromLatin1(contentType).section(u';', 0, 0).trimmed();
    services.prompter().showMessage(
        kind == textkind::Kind::Binary
            ? QStringLiteral("Pobrany plik nie jest tekstem, tylko danymi binarnymi%1, więc nie "
                             "otwieram go w edytorze.")
                  .arg(type.isEmpty() ? QString()
                                      : QStringLiteral(" (serwer podał typ %1)").arg(type))
            : QStringLiteral("Pobrany plik wygląda na tekst w UTF-16, ale nie jest poprawnym "
                             "tekstem UTF-16, więc nie otwieram go w edytorze."));
    return;
  }
  Workspace& workspace = services.workspace();
  const int index = workspace.newDocumentTab(Workspace::kNewDocument);
  if (utf16) {
    // The text is stored as UTF-8 and the document keeps UTF-8, so a save writes UTF-8.
    workspace.loadBytes(index, utf16->toUtf8(), codepages::CodePage::Utf8);
    services.prompter().showMessage(QStringLiteral(
        "Strona jest zapisana w UTF-16: otworzyłem ją przekodowaną na UTF-8 i w UTF-8 zostanie "
        "zapisana."));
    return;
  }
  // servedCodePage() picks the code page from the content type and the bytes.
  workspace.loadBytes(index, bytes, webimport::servedCodePage(contentType, bytes));
}

// "Otwórz z sieci...": the dialog, then the page as a new document that was never saved.
void defineWebImport(Services& services) {
  CommandRegistry& c = services.commands();
  c.declare({{"file.openFromWeb", QStringLiteral("Otwórz z sieci..."),
              QStringLiteral("Otwórz plik z sieci")}});
  c.define("file.openFromWeb", [&services] {
    WebImportDialog dialog(services.prompter(),
                           services.hasShell() ? services.shell().widget() : nullptr);
    ScreenDialogRunner screen;
    DialogRunner* runner = services.find<DialogRunner>();
    // A DialogRunner published in Services is preferred over the on-screen runner; a cancelled
    // dialog ends the command.
    if (!(runner ? runner : &screen)->runModal(dialog)) return;
    // The page is read back from the file the dialog downloaded; a read failure shows its message.
    const textfile::BytesResult page = textfile::readBytes(dialog.downloadedFile());
    if (!page.ok) {
      services.prompter().showMessage(page.error);
      return;
    }
    openDownloaded(services, page.bytes, dialog.contentType());
  });
  if (!services.hasShell()) return;
  QMenu* files = services.shell().menu(MainMenu::Files);
  QAction* after = nullptr;
  // The last "file.open" item is the anchor. If it is the menu's last item or missing, `before` is
  // null and both items are appended at the end.
  for (QAction* a : files->actions())
    if (c.placements("file.open").contains(a)) after = a;
  const QList<QAction*> actions = files->actions();
  const int at = actions.indexOf(after);
  QAction* before = at >= 0 && at + 1 < actions.size() ? actions.at(at + 1) : nullptr;
  // The two commands that make a document from elsewhere follow "&Otwórz".
  files->insertAction(before, c.place("file.openFromWeb"));
  // Both go before the same item, so web import comes first and RTF import second.
  files->insertAction(before, c.place("file.importRtf", QStringLiteral("Importuj RTF"),
                                      QStringLiteral("Importuj dokument RTF lub tekstowy")));
}

}  // namespace

void installProjectModule(Services& services) {
  // Owned by Services and published, so the command lambdas can keep plain pointers to it.
  auto* project = new Project(&services);
  services.provide<Project>(project);
  defineProjectCommands(services, project);
  defineDocumentCommands(services);
  extendFileBrowser(services, project);
  codepage::installCheckCommands(services, project);
  defineWebImport(services);
  // Everything below builds widgets or places items on the shell, so it runs only when a shell
  // exists.
  if (services.hasShell()) {
    buildProjectPage(services, project);
    new StatisticsPage(services, project);
    definePreviewCommands(services);
    extendOpenList(services, project);
  }
}
