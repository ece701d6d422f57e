/*
 * A file browser built on one QFileSystemModel shown through a list view and a report tree held in
 * a stack, with a filter box, an editable folder box and an up button. setFolder is the one way of
 * changing folder: it roots the model and both views, forgets the chosen entry and refills the
 * folder box. A mouse release over either view records the clicked entry in m_chosen and, on a
 * right click, pops up the folder or file menu. The menu commands registered in buildMenus all act
 * on m_chosen, and the insertions write into the active document through setSelText.
 */
#include "app/file_browser.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QStorageInfo>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/desktop_services.h"
#include "common/localized_file_model.h"
#include "app/command_layout.h"
#include "app/command_registry.h"
#include "app/document_commands.h"
#include "app/extension_points.h"
#include "app/file_insertions.h"
#include "app/file_list_icons.h"
#include "app/services.h"
#include "app/shell.h"
#include "common/prompter.h"
#include "common/text_file.h"
#include "app/workspace.h"

void installFileBrowser(Services& services) {
  QWidget* page = services.shell().sidePage(SideTab::Files);
  auto* browser = new FileBrowser(services.commands(), services.workspace(), services.documents(),
                                  services.prompterSlot(), services.desktopSlot(), page);
  browser->setObjectName(QStringLiteral("przegladarka"));
  page->layout()->addWidget(browser);
  services.provide<FileBrowser>(browser);
  services.extensions().addMenu(QStringLiteral("Dir"), browser->folderMenu());
  services.extensions().addMenu(QStringLiteral("File"), browser->fileMenu());
  // The browser lists nothing until this start-up step runs; only then is the home folder shown.
  services.setStartupStep(StartupStep::FileBrowser, [browser] { browser->setFolder(QDir::homePath()); });
}

namespace {
// caption is the text of the filter box; patterns holds space-separated name patterns for the
// model.
struct FilterEntry {
  const char* caption;
  const char* patterns;
};
// An entry's position here is the index setFilterIndex and filterPatterns take; index 0 lets every
// name through.
const FilterEntry kFilters[] = {
    {"Wszystkie pliki (*.*)", "*"},
    {"Grafika (*.gif;*.jpg;*.pcx;*.bmp;*.png;)", "*.gif *.jpg *.pcx *.bmp *.png"},
    {"Dźwięk (*.mid;*.wav;*.mp3;*.mp2;*.ra;)", "*.mid *.wav *.mp3 *.mp2 *.ra"},
    {"HTML (*.htm; *.html)", "*.htm *.html"},
    {"Dokumenty (*.doc;*.txt)", "*.doc *.txt"},
};
}  // namespace

const QStringList& FileBrowser::filterCaptions() {
  // Built once, on the first call, and returned by reference from then on.
  static const QStringList captions = [] {
    QStringList list;
    for (const FilterEntry& f : kFilters) list << QString::fromUtf8(f.caption);
    return list;
  }();
  return captions;
}

QStringList FileBrowser::filterPatterns(int index) {
  // Any index out of range falls back to 0.
  if (index < 0 || index >= int(std::size(kFilters))) index = 0;
  // Split on single spaces: index 1 gives five patterns, which the loop below doubles to ten by
  // adding "*.GIF", "*.JPG" and so on. The loop walks a copy, so appending does not disturb the
  // iteration. Index 0 stays "*" alone.
  QStringList patterns = QString::fromLatin1(kFilters[index].patterns).split(' ');
  // Names on disk may be in either case: *.GIF matches the picture filter too.
  if (index != 0)
    for (const QString& p : QStringList(patterns)) patterns << p.toUpper();
  return patterns;
}

// The prompter and desktop are references to pointers held elsewhere, so each call uses whatever
// those pointers hold at that moment, not at construction.
FileBrowser::FileBrowser(CommandRegistry& commands, Workspace& workspace,
                         DocumentCommands& documents, Prompter*& prompter,
                         DesktopServices*& desktop, QWidget* parent)
    : QWidget(parent),
      m_commands(commands),
      m_workspace(workspace),
      m_documents(documents),
      m_prompter(prompter),
      m_desktop(desktop),
      m_model(new LocalizedFileSystemModel(this)) {
  // Types and icons by name and kind only: listing a folder never opens its files.
  m_icons = std::make_unique<FileListIcons>();
  // The model only borrows the provider; m_icons owns it, which is why the destructor deletes the
  // model first.
  m_model->setIconProvider(m_icons.get());
  // Hidden and system entries are listed too; "." and ".." are not.
  m_model->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  // Names the filter rejects are hidden rather than shown greyed out.
  m_model->setNameFilterDisables(false);
  // Read-only, so no entry can be renamed or moved through the views.
  m_model->setReadOnly(true);

  m_filter = new QComboBox(this);
  m_filter->setObjectName("filtr");
  m_filter->addItems(filterCaptions());
  m_folderBox = new QComboBox(this);
  // Every item of this box carries its folder path as item data; the activated handler reads that,
  // not the shown text.
  m_folderBox->setObjectName("katalogi");
  m_folderBox->setEditable(true);
  // A typed path is the user's own text: Enter must not add it to the list of volumes as an item
  // without a folder, and the box must not complete it to the first volume whose name begins
  // the same ("/").
  m_folderBox->setInsertPolicy(QComboBox::NoInsert);
  m_folderBox->setCompleter(nullptr);
  m_up = new QToolButton(this);
  m_up->setObjectName("wgore");
  m_up->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
  m_up->setToolTip(QStringLiteral("Katalog wyżej"));

  m_list = new QListView(this);
  m_list->setObjectName("listaplikow");
  m_report = new QTreeView(this);
  m_report->setObjectName("raport");
  m_report->setRootIsDecorated(false);
  m_report->setItemsExpandable(false);
  // Both views share the model, each viewport reports to eventFilter, one entry at most is
  // selected, and a double click goes to activate.
  for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_list),
                                  static_cast<QAbstractItemView*>(m_report)}) {
    view->setModel(m_model);
    view->viewport()->installEventFilter(this);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(view, &QAbstractItemView::doubleClicked, this, &FileBrowser::activate);
  }
  // The stack holds the list first and the report second; setViewStyle switches between them
  // through currentView.
  m_views = new QStackedWidget(this);
  m_views->addWidget(m_list);
  m_views->addWidget(m_report);

  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(m_folderBox, 1);
  folderRow->addWidget(m_up);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(m_filter);
  layout->addLayout(folderRow);
  layout->addWidget(m_views, 1);

  connect(m_filter, &QComboBox::currentIndexChanged, this, &FileBrowser::setFilterIndex);
  connect(m_up, &QToolButton::clicked, this, &FileBrowser::goUp);
  // Only an item with a stored path changes folder.
  connect(m_folderBox, &QComboBox::activated, this, [this](int index) {
    const QString folder = m_folderBox->itemData(index).toString();
    if (!folder.isEmpty()) setFolder(folder);
  });
  // Enter in the editable text goes to goToTypedFolder, which keeps the typed text if it names no
  // folder.
  connect(m_folderBox->lineEdit(), &QLineEdit::returnPressed, this, &FileBrowser::goToTypedFolder);

  buildMenus();
  setViewStyle(ViewStyle::SmallIcons);
  // The filter box already stands at 0 after addItems, so this call applies the patterns at once
  // rather than going round through the box's signal.
  setFilterIndex(0);
}

FileBrowser::~FileBrowser() {
  // The model's gatherer thread asks the icon provider; the model (and with it the thread) goes
  // first.
  delete m_model;
  // Members are destroyed before the QWidget base deletes its children, so without this delete
  // m_icons would go while the model still used it. Deleting a child removes it from its parent,
  // so the model is not deleted a second time.
  m_model = nullptr;
}

void FileBrowser::buildMenus() {
  CommandRegistry& c = m_commands;
  // Always enabled, as before: an insertion without a document does nothing.
  const int doc = CommandRegistry::ChangesDocument;
  c.declare({
      {"browser.newFolder", "Nowy"},
      {"browser.explore", "Eksploruj"},
      {"browser.insertPath", "Wstaw ścieżkę", {}, doc},
      {"browser.load", "Wczytaj do edycji"},
      {"browser.run", "Uruchom"},
      {"browser.insertImage", "Obraz", {}, doc},
      {"browser.insertLink", "Odnośnik", {}, doc},
      {"browser.insertSound", "Dźwięk", {}, doc},
      {"browser.insertContents", "Wstaw zawartość", {}, doc},
      {"browser.viewList", "Listę"},
      {"browser.viewIcons", "Ikony"},
      {"browser.viewReport", "Raport"},
      {"browser.viewSmallIcons", "Małe ikony"},
      {"browser.refresh", "Odśwież"},
  });
  c.define("browser.newFolder", [this] { createFolder(); });
  c.define("browser.explore", [this] { exploreChosen(); });
  c.define("browser.insertPath", [this] { insertPath(); });
  c.define("browser.load", [this] { loadChosen(); });
  c.define("browser.run", [this] { runChosen(); });
  c.define("browser.insertImage", [this] { insertAsImage(); });
  c.define("browser.insertLink", [this] { insertAsLink(); });
  c.define("browser.insertSound", [this] { insertAsSound(); });
  c.define("browser.insertContents", [this] { insertContents(); });
  c.define("browser.viewList", [this] { setViewStyle(ViewStyle::List); });
  c.define("browser.viewIcons", [this] { setViewStyle(ViewStyle::Icons); });
  c.define("browser.viewReport", [this] { setViewStyle(ViewStyle::Report); });
  c.define("browser.viewSmallIcons", [this] { setViewStyle(ViewStyle::SmallIcons); });
  c.define("browser.refresh", [this] { refresh(); });

  m_folderMenu = new QMenu(this);
  // The folder menu gets three commands and the file menu gets the rest; both menus are published
  // as extension points by installFileBrowser.
  commandlayout::fillMenu(c, m_folderMenu,
                          {{"browser.newFolder"}, {"browser.explore"}, {"browser.insertPath"}});
  m_fileMenu = new QMenu(this);
  const QString insertAs = QStringLiteral("Wstaw jako");
  const QString showAs = QStringLiteral("Pokazuj pliki jako");
  commandlayout::fillMenu(c, m_fileMenu,
                          {{"browser.load"},
                           {"browser.run"},
                           {"browser.insertImage", {}, {}, insertAs},
                           {"browser.insertLink", {}, {}, insertAs},
                           {"browser.insertSound", {}, {}, insertAs},
                           {"browser.insertContents", {}, {}, insertAs},
                           {"browser.viewList", {}, {}, showAs},
                           {"browser.viewIcons", {}, {}, showAs},
                           {"browser.viewReport", {}, {}, showAs},
                           {"browser.viewSmallIcons", {}, {}, showAs},
                           {"browser.refresh"}});
}

QAbstractItemView* FileBrowser::currentView() const {
  // The list view serves the List, Icons and SmallIcons styles; only Report uses the tree.
  return m_style == ViewStyle::Report ? static_cast<QAbstractItemView*>(m_report) : m_list;
}

// An empty folder roots the model at "" and the views at an invalid index, so they show the
// model's top level, the volumes.
void FileBrowser::setFolder(const QString& folder) {
  m_folder = folder;
  const QString root = folder.isEmpty() ? QString() : folder;
  m_model->setRootPath(root);
  const QModelIndex index = root.isEmpty() ? QModelIndex() : m_model->index(root);
  m_list->setRootIndex(index);
  m_report->setRootIndex(index);
  // Cleared so that no menu command acts on an entry of the previous folder.
  m_chosen.clear();
  updateFolderBox();
}

void FileBrowser::updateFolderBox() {
  // Blocked so that clearing and refilling the box emit nothing to its listeners.
  const QSignalBlocker blocker(m_folderBox);
  m_folderBox->clear();
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    // Volumes that are invalid or not ready are left out of the box.
    if (!volume.isValid() || !volume.isReady()) continue;
    m_folderBox->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), volume.rootPath(),
                         volume.rootPath());
  }
  if (!m_folder.isEmpty()) {
    // A folder that is a volume root selects its existing item; any other folder, such as
    // "/home/u", is appended as a last item and made current.
    const int at = m_folderBox->findData(m_folder);
    if (at < 0) {
      m_folderBox->addItem(style()->standardIcon(QStyle::SP_DirIcon), m_folder, m_folder);
      m_folderBox->setCurrentIndex(m_folderBox->count() - 1);
    } else {
      m_folderBox->setCurrentIndex(at);
    }
  }
}

void FileBrowser::goToTypedFolder() {
  QString typed = m_folderBox->lineEdit()->text().trimmed();
  // "~" alone becomes the home folder, and "~/docs" becomes the home folder followed by "/docs".
  if (typed == QLatin1String("~") || typed.startsWith(QLatin1String("~/")))
    typed = QDir::homePath() + typed.mid(1);
  // Native separators become "/"; a relative path is taken from the process's working folder by
  // QFileInfo.
  const QFileInfo info(QDir::fromNativeSeparators(typed));
  if (typed.isEmpty() || !info.isDir()) {
    // The typed text stays, so that it can be corrected.
    m_prompter->showMessage(QStringLiteral("Nie ma takiego katalogu: ") + typed);
    return;
  }
  // The cleaned absolute path is what setFolder stores, so "/tmp/./a/.." shows as "/tmp".
  setFolder(QDir::cleanPath(info.absoluteFilePath()));
}

void FileBrowser::goUp() {
  // Already at the list of volumes: there is no level above.
  if (m_folder.isEmpty()) return;
  QDir dir(m_folder);
  // From a volume's root the next level up is the list of volumes.
  if (dir.isRoot() || QStorageInfo(m_folder).rootPath() == QDir::cleanPath(m_folder)) {
    setFolder(QString());
    return;
  }
  dir.cdUp();
  setFolder(dir.absolutePath());
}

// Called with an index the box does not show, this only moves the box; the box's
// currentIndexChanged then calls back in with a matching index, and that second call sets the
// patterns.
void FileBrowser::setFilterIndex(int index) {
  if (m_filter->currentIndex() != index) {
    m_filter->setCurrentIndex(index);
    return;
  }
  m_model->setNameFilters(filterPatterns(index));
}

// Report only changes the stack; the list's settings are left as they were.
void FileBrowser::setViewStyle(ViewStyle style) {
  m_style = style;
  switch (style) {
    case ViewStyle::List:
      m_list->setViewMode(QListView::ListMode);
      m_list->setFlow(QListView::TopToBottom);
      m_list->setWrapping(true);
      m_list->setIconSize(QSize(16, 16));
      break;
    case ViewStyle::Icons:
      m_list->setViewMode(QListView::IconMode);
      m_list->setIconSize(QSize(32, 32));
      m_list->setGridSize(QSize(80, 64));
      break;
    case ViewStyle::SmallIcons:
      m_list->setViewMode(QListView::ListMode);
      m_list->setFlow(QListView::LeftToRight);
      m_list->setWrapping(true);
      m_list->setIconSize(QSize(16, 16));
      // An empty size removes the grid that the Icons style set.
      m_list->setGridSize(QSize());
      break;
    case ViewStyle::Report:
      break;
  }
  // The list re-lays out its items whenever it is resized.
  m_list->setResizeMode(QListView::Adjust);
  m_views->setCurrentWidget(currentView());
}

void FileBrowser::refresh() {
  // The model watches the folder; setting the root again re-reads it at once.
  const QString folder = m_folder;
  // Clearing the root first makes the following setFolder a real change of root, so the model
  // reads the folder again; the chosen entry is cleared as by any setFolder.
  m_model->setRootPath(QString());
  setFolder(folder);
}

// A folder is entered; an executable file is started with its own folder as the working folder;
// any other file is left alone.
void FileBrowser::activate(const QModelIndex& index) {
  const QFileInfo info = m_model->fileInfo(index);
  if (info.isDir()) {
    setFolder(info.absoluteFilePath());
  } else if (info.isFile() && info.isExecutable()) {
    m_desktop->startProgram(info.absoluteFilePath(), {}, info.absolutePath());
  }
}

bool FileBrowser::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      (watched == m_list->viewport() || watched == m_report->viewport())) {
    // The release is handled for whichever view is current; the position is in viewport
    // coordinates, as indexAt expects.
    auto* mouse = static_cast<QMouseEvent*>(event);
    QAbstractItemView* view = currentView();
    const QModelIndex index = view->indexAt(mouse->position().toPoint());
    if (index.isValid()) view->setCurrentIndex(index);
    else view->clearSelection();
    if (index.isValid()) {
      const QFileInfo info = m_model->fileInfo(index);
      m_chosen = info.absoluteFilePath();
      // The menu is chosen by the entry's kind and opened at the cursor's screen position.
      if (mouse->button() == Qt::RightButton) {
        QMenu* menu = info.isDir() ? m_folderMenu : m_fileMenu;
        menu->popup(mouse->globalPosition().toPoint());
      }
    }
  }
  // The event is never eaten, so the view still handles the release itself.
  return QWidget::eventFilter(watched, event);
}

// The last part of the chosen path, such as "a.txt" for "/home/u/a.txt".
QString FileBrowser::entryName() const { return QFileInfo(m_chosen).fileName(); }

void FileBrowser::appendToDocument(const QString& text) {
  // setSelText replaces the selection of the active document, or inserts at its caret; without an
  // active document nothing happens.
  if (!m_workspace.hasActive()) return;
  m_workspace.active().setSelText(text);
}

void FileBrowser::createFolder() {
  const QString name =
      m_prompter->inputBox(QStringLiteral("Nowy katalog"), QStringLiteral("Podaj nazwę"),
                           QStringLiteral("nazwa"));
  // At the list of volumes the new folder goes into the home folder.
  const QString base = m_folder.isEmpty() ? QDir::homePath() : m_folder;
  // No second "/" is added when the base already ends in one, as the root "/" does.
  const QString target = base.endsWith('/') ? base + name : base + '/' + name;
  // An empty name, a name holding "/", or a failing mkdir (for one, a name that already exists)
  // gets the message and no refresh.
  if (name.isEmpty() || name.contains('/') || !QDir().mkdir(target)) {
    m_prompter->showMessage(QStringLiteral("Nie mogę utworzyć katalogu") + target);
    return;
  }
  refresh();
}

void FileBrowser::exploreChosen() {
  if (!m_chosen.isEmpty()) m_desktop->openPath(m_chosen);
}

void FileBrowser::insertPath() {
  if (m_chosen.isEmpty() || !m_workspace.hasActive()) return;
  // The selection is written back followed by the path, so the selected text stays in front of it.
  appendToDocument(m_workspace.active().selText() + m_chosen);
}

void FileBrowser::loadChosen() {
  if (!m_chosen.isEmpty()) m_documents.openInNewTab(m_chosen);
}

void FileBrowser::runChosen() {
  if (!m_chosen.isEmpty()) m_desktop->openPath(m_chosen);
}

void FileBrowser::insertAsImage() {
  if (m_chosen.isEmpty() || !m_workspace.hasActive()) return;
  // fileinsert::image builds the text from the current selection and the chosen path; that text
  // then replaces the selection.
  appendToDocument(fileinsert::image(m_workspace.active().selText(), m_chosen));
}

void FileBrowser::insertAsLink() {
  if (m_chosen.isEmpty() || !m_workspace.hasActive()) return;
  appendToDocument(fileinsert::link(m_workspace.active().selText(), m_chosen));
}

void FileBrowser::insertAsSound() {
  if (m_chosen.isEmpty() || !m_workspace.hasActive()) return;
  appendToDocument(fileinsert::sound(m_workspace.active().selText(), m_chosen));
}

void FileBrowser::insertContents() {
  if (m_chosen.isEmpty() || !m_workspace.hasActive()) return;
  bool ok = false;
  // When reading fails, the file is read a second time only to get the error text to show.
  const QStringList lines = textfile::readLines(m_chosen, &ok);
  if (!ok) {
    m_prompter->showMessage(textfile::read(m_chosen).error);
    return;
  }
  const QStringList parts =
      fileinsert::contents(m_workspace.active().selText(), entryName(), m_chosen, lines);
  // Each part replaces the selection and leaves the caret after it with nothing selected, so the
  // parts end up one after another in their order, each one its own undo step.
  for (const QString& part : parts) m_workspace.active().setSelText(part);
}
