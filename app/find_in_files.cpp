/*
 * Searches many files for one query on a background thread, lists every match, and can turn the
 * found matches into before and after rows and then write the replacements.
 * FindInFilesWindow::start decides which files to search and snapshots the text of each saved open
 * document. It then runs filesearch::searchFiles on a QThread that appends FileResults under a
 * mutex in a Shared block. A 100 ms timer drains that block into ResultModel through takeResults.
 * finishSearch joins the thread, drains what is left and, for a replace, calls showChanges and
 * then applyReplacement. FindInFilesModule creates the window lazily and registers the two
 * commands and their menu entries.
 */
#include "app/find_in_files.h"

#include <Qsci/qsciscintilla.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/document_commands.h"
#include "app/editor_operations.h"
#include "app/services.h"
#include "app/shell.h"
#include "app/workspace.h"
#include "common/file_error.h"
#include "common/prompter.h"
#include "common/text_file.h"

namespace findinfiles {

namespace {

const QString kTitleFind = QStringLiteral("Znajdź w plikach");
const QString kTitleReplace = QStringLiteral("Zamień w plikach");

// The list holds at most this many matches; a search that finds more stops there.
constexpr qsizetype kMaxResults = 100000;

// Long lines are shown around their match.
constexpr int kLongLine = 400;
// The number of characters kept before the match's start and after its end when a line longer than
// kLongLine is cut down.
constexpr int kContextBefore = 80;
constexpr int kContextAfter = 240;

// Holds the text a result shows together with where its match sits inside that text. MatchDelegate
// receives this through MarkRole.
struct Shown {
  QString text;
  QPoint mark;  // start, length
};

// Lines of up to kLongLine characters are returned whole. Longer ones are cut, and the mark is
// shifted to match the cut text. Example: a 1000-character line with a match at 500 of length 10
// gives from 420 and to 750, with an ellipsis at both ends. The mark then becomes 500 - 420 + 1 =
// 81, still with length 10.
Shown excerpt(const QString& line, int start, int length) {
  if (line.size() <= kLongLine) return {line, QPoint(start, length)};
  const int from = std::max(0, start - kContextBefore);
  const int to = std::min<int>(int(line.size()), start + length + kContextAfter);
  const QString head = from > 0 ? QStringLiteral("…") : QString();
  const QString tail = to < line.size() ? QStringLiteral("…") : QString();
  return {head + line.mid(from, to - from) + tail, QPoint(start - from + int(head.size()), length)};
}

// Makes the path absolute and removes . and .. segments and doubled separators, so two spellings
// of one file compare equal. Symbolic links are not resolved.
QString cleanPath(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// The open document of a file, -1 when it is not open.
int openDocument(const Workspace& workspace, const QString& path) {
  const QString wanted = cleanPath(path);
  // Compares cleaned paths in a linear scan and passes over documents reported as never saved.
  // When a file is open twice, the first document wins.
  for (int i = 0; i < workspace.count(); ++i)
    if (!workspace.isNeverSaved(i) && cleanPath(workspace.path(i)) == wanted) return i;
  return -1;
}

// Copies the editor's whole buffer as raw bytes. It reads SCI_GETLENGTH bytes from the pointer
// SCI_GETCHARACTERPOINTER returns, so no terminator is included. Callers treat the result as
// UTF-8.
QByteArray editorBytes(QsciScintilla* editor) {
  const long length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
  const auto* data = reinterpret_cast<const char*>(
      editor->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
  return QByteArray(data, length);
}

// Skips low surrogates, so a surrogate pair counts once. Example: "a" followed by one emoji is 3
// UTF-16 units and gives 2. openResult uses this count to size the editor selection.
int codePointCount(QStringView text) {
  int n = 0;
  for (QChar c : text) n += !c.isLowSurrogate();
  return n;
}

// The lines a replacement changes, from the matches of one file.
QList<filesearch::LineChange> changedLines(const filesearch::Matcher& matcher,
                                           const QList<filesearch::Match>& matches,
                                           const QString& replacement) {
  QList<filesearch::LineChange> out;
  // Matches must come sorted by line and then by start. Consecutive entries with the same line
  // form one group, and each group produces one LineChange with the original line and the rebuilt
  // one.
  for (qsizetype k = 0; k < matches.size();) {
    const int line = matches[k].line;
    const QString& before = matches[k].lineText;
    QString after;
    int taken = 0;
    for (; k < matches.size() && matches[k].line == line; ++k) {
      const filesearch::Match& m = matches[k];
      after += QStringView(before).sliced(taken, m.start - taken);
      after += matcher.replacementFor(m, replacement);
      // taken marks the end of the last consumed match. The text between it and the next match is
      // copied unchanged, and the tail after the last match is appended once the group ends.
      // Example: "a-b-a" with matches at 0 and 4, each of length 1, and the replacement "X" gives
      // "X-b-X".
      taken = m.start + m.length;
    }
    after += QStringView(before).sliced(taken);
    out.append({line, before, after});
  }
  return out;
}

// Paints the match of a result's text on a marked background.
class MatchDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QVariant mark = index.data(ResultModel::MarkRole);
    // Only text-column cells in match mode carry MarkRole data. Change rows and all other columns
    // get the default painting.
    if (!mark.isValid()) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // The item is drawn with its text blanked, so the style paints only the background, selection
    // and focus. The text is then drawn by hand in three runs.
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : nullptr;
    if (!style) return;
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    const QRect r = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget)
                        .adjusted(3, 0, -3, 0);
    const QPoint m = mark.toPoint();
    // Splits the text at the mark into the part before, the match and the part after. x advances
    // by each run's measured width so the runs sit edge to edge. The match is measured with the
    // bold font it is drawn in.
    const QString before = text.left(m.x()), found = text.mid(m.x(), m.y()),
                  after = text.mid(m.x() + m.y());
    const bool selected = opt.state & QStyle::State_Selected;
    const QColor pen = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    painter->save();
    // Clipping to the text rectangle cuts off runs that overflow the column instead of letting
    // them paint over the next cell.
    painter->setClipRect(r);
    QFont bold = opt.font;
    bold.setBold(true);
    const QFontMetrics normal(opt.font), strong(bold);
    int x = r.left();
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    painter->setFont(opt.font);
    painter->setPen(pen);
    painter->drawText(QRect(x, r.top(), r.right() - x, r.height()), flags, before);
    x += normal.horizontalAdvance(before);
    const int width = strong.horizontalAdvance(found);
    // The match gets a fixed fill and black text whether or not the row is selected, unlike the
    // runs around it, which follow the highlight.
    painter->fillRect(QRect(x, r.top() + 1, width, r.height() - 2), QColor(0xFF, 0xE0, 0x70));
    painter->setFont(bold);
    painter->setPen(Qt::black);
    painter->drawText(QRect(x, r.top(), width, r.height()), flags, found);
    x += width;
    painter->setFont(opt.font);
    painter->setPen(pen);
    painter->drawText(QRect(x, r.top(), std::max(0, r.right() - x), r.height()), flags, after);
    painter->restore();
  }
};

}  // namespace

// ----- the list -----

void ResultModel::clear(bool changes) {
  beginResetModel();
  m_changes = changes;
  m_files.clear();
  m_names.clear();
  m_rows.clear();
  endResetModel();
  // changes switches the model between match rows and change rows. The header is signalled
  // separately because the column titles depend on that flag while the column count stays 4.
  emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// Returns the index that rows store in Row::file. Files are only appended and never merged, so
// indices stay valid until clear.
int ResultModel::addFile(const QString& path, const QString& shownName) {
  m_files << path;
  m_names << shownName;
  return int(m_files.size()) - 1;
}

void ResultModel::addRows(QList<Row> rows) {
  // An empty batch sends no insert notification. A non-empty one is announced as a single range at
  // the end of the list.
  if (rows.isEmpty()) return;
  beginInsertRows(QModelIndex(), int(m_rows.size()), int(m_rows.size() + rows.size()) - 1);
  m_rows.append(std::move(rows));
  endInsertRows();
}

int ResultModel::rowCount(const QModelIndex& parent) const {
  // A flat list: only the invisible root has children.
  return parent.isValid() ? 0 : int(m_rows.size());
}

int ResultModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 4;
}

QVariant ResultModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const matches[] = {"Plik", "Wiersz", "Kolumna", "Tekst"};
  static const char* const changes[] = {"Plik", "Wiersz", "Przed", "Po"};
  if (section < 0 || section >= 4) return {};
  // Both modes share the first two titles. In change mode the last two columns hold the line
  // before and after replacement.
  return QString::fromUtf8(m_changes ? changes[section] : matches[section]);
}

QVariant ResultModel::data(const QModelIndex& index, int role) const {
  // Rows past the end are rejected. row.file indexes both m_files and m_names, which addFile
  // filled before any row referred to it.
  if (!index.isValid() || index.row() >= m_rows.size()) return {};
  const Row& row = m_rows[index.row()];
  const int column = index.column();
  if (role == Qt::ToolTipRole && column == 0) return QDir::toNativeSeparators(m_files[row.file]);
  // Line numbers, and in match mode column numbers, are right-aligned.
  if (role == Qt::TextAlignmentRole && (column == 1 || (!m_changes && column == 2)))
    return int(Qt::AlignRight | Qt::AlignVCenter);
  if (m_changes) {
    if (role != Qt::DisplayRole) return {};
    switch (column) {
      case 0: return m_names[row.file];
      case 1: return row.change.line;
      // Change lines are given a zero-length mark at 0. A line longer than kLongLine therefore
      // shows only its first kContextAfter characters followed by an ellipsis.
      case 2: return excerpt(row.change.before, 0, 0).text;
      case 3: return excerpt(row.change.after, 0, 0).text;
    }
    return {};
  }
  const filesearch::Match& m = row.match;
  if (role == Qt::DisplayRole) {
    switch (column) {
      case 0: return m_names[row.file];
      case 1: return m.line;
      case 2: return m.column;
      case 3: return excerpt(m.lineText, m.start, m.length).text;
    }
  }
  // The mark comes from the same excerpt call as the displayed text, so its offsets already
  // include any leading ellipsis.
  if (role == MarkRole && column == 3) return excerpt(m.lineText, m.start, m.length).mark;
  return {};
}

// ----- the window -----

struct FindInFilesWindow::Shared {
  // cancel is polled by searchFiles. total stays -1 until the thread has listed its files, and
  // takeResults keeps the busy indicator up until then.
  std::atomic<bool> cancel{false};
  std::atomic<int> total{-1};
  std::atomic<int> done{0};
  // The mutex guards only ready. The counters are atomics and are read without it.
  std::mutex lock;
  QList<filesearch::FileResult> ready;  // delivered, not yet in the list
};

FindInFilesWindow::FindInFilesWindow(Services& services, std::function<QStringList()> projectFiles,
                                     QWidget* parent)
    : QDialog(parent), m_services(services), m_projectFiles(std::move(projectFiles)) {
  setObjectName(QStringLiteral("ZnajdzWPlikach"));
  setWindowTitle(kTitleFind);
  resize(900, 560);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);

  m_pattern = new QLineEdit(this);
  m_pattern->setObjectName(QStringLiteral("szukaj"));
  form->addRow(QStringLiteral("&Szukaj:"), m_pattern);
  m_replacement = new QLineEdit(this);
  m_replacement->setObjectName(QStringLiteral("zamienNa"));
  m_replacementLabel = new QLabel(QStringLiteral("Zamień &na:"), this);
  m_replacementLabel->setBuddy(m_replacement);
  form->addRow(m_replacementLabel, m_replacement);

  m_where = new QComboBox(this);
  m_where->setObjectName(QStringLiteral("gdzie"));
  m_where->addItem(QStringLiteral("Pliki projektu"), int(Where::Project));
  m_where->addItem(QStringLiteral("Katalog aktywnego dokumentu"), int(Where::DocumentFolder));
  m_where->addItem(QStringLiteral("Katalog aktywnego dokumentu z podkatalogami"),
                   int(Where::DocumentFolderWithSubfolders));
  m_where->addItem(QStringLiteral("Wybrany katalog z podkatalogami"), int(Where::ChosenFolder));
  form->addRow(QStringLiteral("&Gdzie:"), m_where);
  auto* folderRow = new QHBoxLayout;
  m_folder = new QLineEdit(this);
  m_folder->setObjectName(QStringLiteral("katalog"));
  m_chooseFolder = new QPushButton(QStringLiteral("&Wybierz..."), this);
  // Not auto-default, so focusing this button does not make Enter open the folder prompt in place
  // of the default action.
  m_chooseFolder->setAutoDefault(false);
  folderRow->addWidget(m_folder, 1);
  folderRow->addWidget(m_chooseFolder);
  auto* folderLabel = new QLabel(QStringLiteral("&Katalog:"), this);
  folderLabel->setBuddy(m_folder);
  form->addRow(folderLabel, folderRow);
  m_mask = new QLineEdit(filesearch::kDefaultMask, this);
  m_mask->setObjectName(QStringLiteral("maska"));
  form->addRow(QStringLiteral("&Maska plików:"), m_mask);

  auto* options = new QHBoxLayout;
  m_matchCase = new QCheckBox(QStringLiteral("&Uwzględniaj wielkość liter"), this);
  m_wholeWords = new QCheckBox(QStringLiteral("&Całe słowa"), this);
  m_regex = new QCheckBox(QStringLiteral("Wyrażenie &regularne"), this);
  options->addWidget(m_matchCase);
  options->addWidget(m_wholeWords);
  options->addWidget(m_regex);
  options->addStretch(1);
  layout->addLayout(options);

  auto* buttons = new QHBoxLayout;
  m_findButton = new QPushButton(QStringLiteral("&Znajdź"), this);
  m_replaceButton = new QPushButton(QStringLiteral("Z&amień"), this);
  m_stopButton = new QPushButton(QStringLiteral("&Przerwij"), this);
  auto* close = new QPushButton(QStringLiteral("Zam&knij"), this);
  // Enabled only while a search thread exists; start and finishSearch toggle it together with the
  // find and replace buttons.
  m_stopButton->setEnabled(false);
  for (QPushButton* b : {m_findButton, m_replaceButton, m_stopButton, close}) buttons->addWidget(b);
  buttons->addStretch(1);
  layout->addLayout(buttons);

  m_model = new ResultModel(this);
  m_list = new QTreeView(this);
  m_list->setObjectName(QStringLiteral("wynikiWPlikach"));
  m_list->setAccessibleName(QStringLiteral("Wyniki"));
  m_list->setRootIsDecorated(false);
  m_list->setUniformRowHeights(true);
  m_list->setAllColumnsShowFocus(true);
  m_list->setModel(m_model);
  m_list->setItemDelegate(new MatchDelegate(m_list));
  m_list->header()->setStretchLastSection(true);
  m_list->header()->resizeSection(0, 220);
  m_list->header()->resizeSection(1, 60);
  m_list->header()->resizeSection(2, 60);
  layout->addWidget(m_list, 1);

  auto* bottom = new QHBoxLayout;
  m_status = new QLabel(this);
  m_status->setObjectName(QStringLiteral("stanWyszukiwania"));
  m_status->setWordWrap(true);
  m_progress = new QProgressBar(this);
  m_progress->setObjectName(QStringLiteral("postep"));
  m_progress->setVisible(false);
  m_progress->setMaximumWidth(240);
  bottom->addWidget(m_status, 1);
  bottom->addWidget(m_progress);
  layout->addLayout(bottom);

  // Polls the shared block every 100 ms while a search runs, so results enter the model in batches
  // rather than one file at a time.
  m_batchTimer = new QTimer(this);
  m_batchTimer->setInterval(100);
  connect(m_batchTimer, &QTimer::timeout, this, &FindInFilesWindow::takeResults);
  connect(m_findButton, &QPushButton::clicked, this, &FindInFilesWindow::find);
  connect(m_replaceButton, &QPushButton::clicked, this, &FindInFilesWindow::replace);
  connect(m_stopButton, &QPushButton::clicked, this, &FindInFilesWindow::stop);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_chooseFolder, &QPushButton::clicked, this, &FindInFilesWindow::chooseFolder);
  connect(m_where, &QComboBox::currentIndexChanged, this, &FindInFilesWindow::updateWhere);
  connect(m_list, &QTreeView::activated, this,
          [this](const QModelIndex& index) { openResult(index.row()); });
  // Ending the dialog by any route stops a running search and waits for its thread.
  connect(this, &QDialog::finished, this, &FindInFilesWindow::stop);
  // Sets the initial enabled state of the folder field and its button.
  updateWhere();
}

FindInFilesWindow::~FindInFilesWindow() {
  m_replaceAfterSearch = false;
  if (m_thread) {
    m_shared->cancel.store(true);
    // Disconnecting first keeps the thread's finished handler from running on a window that is
    // being destroyed.
    m_thread->disconnect(this);
    // The thread reads *m_matcher through a raw pointer, so it has to end before the members are
    // destroyed.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
  }
}

void FindInFilesWindow::showFor(bool replace, std::optional<Where> where) {
  setWindowTitle(replace ? kTitleReplace : kTitleFind);
  m_replacementLabel->setVisible(replace);
  m_replacement->setVisible(replace);
  m_replaceButton->setVisible(replace);
  (replace ? m_replaceButton : m_findButton)->setDefault(true);
  (replace ? m_findButton : m_replaceButton)->setDefault(false);
  Workspace& ws = m_services.workspace();
  // A selection from the active document replaces the pattern only when it is non-empty and fits
  // on one line.
  if (ws.hasActive()) {
    const QString selected = ws.active().selText();
    if (!selected.isEmpty() && !selected.contains(QLatin1Char('\n')) &&
        !selected.contains(QLatin1Char('\r')))
      m_pattern->setText(selected);
  }
  // An explicit scope always wins. Otherwise only the first showing picks a default, and later
  // showings keep whatever the user chose. The default is the project when it has files, else the
  // active document's folder with subfolders when that document is saved, else a chosen folder.
  if (where) {
    setWhere(*where);
  } else if (!m_whereChosen) {
    // At first the project when it has files, else the active page's folder.
    const bool project = m_projectFiles && !m_projectFiles().isEmpty();
    const bool saved = ws.hasActive() && !ws.isNeverSaved(ws.activeIndex());
    setWhere(project ? Where::Project
             : saved ? Where::DocumentFolderWithSubfolders
                     : Where::ChosenFolder);
  }
  m_whereChosen = true;
  show();
  raise();
  activateWindow();
  m_pattern->setFocus();
  m_pattern->selectAll();
}

void FindInFilesWindow::setQuery(const filesearch::Query& query) {
  m_pattern->setText(query.pattern);
  m_matchCase->setChecked(query.matchCase);
  m_wholeWords->setChecked(query.wholeWords);
  m_regex->setChecked(query.regularExpression);
}

filesearch::Query FindInFilesWindow::query() const {
  return {m_pattern->text(), m_matchCase->isChecked(), m_wholeWords->isChecked(),
          m_regex->isChecked()};
}

void FindInFilesWindow::setReplacement(const QString& text) { m_replacement->setText(text); }

void FindInFilesWindow::setWhere(Where where, const QString& folder) {
  m_where->setCurrentIndex(m_where->findData(int(where)));
  if (!folder.isEmpty()) m_folder->setText(folder);
  // Called directly because currentIndexChanged does not fire when the index was already current,
  // yet the folder controls must still follow the scope.
  updateWhere();
}

void FindInFilesWindow::setMask(const QString& mask) { m_mask->setText(mask); }

void FindInFilesWindow::updateWhere() {
  const bool chosen = Where(m_where->currentData().toInt()) == Where::ChosenFolder;
  m_folder->setEnabled(chosen);
  m_chooseFolder->setEnabled(chosen);
}

void FindInFilesWindow::chooseFolder() {
  const QString folder =
      m_services.prompter().existingDirectory(QStringLiteral("Wybierz katalog"), m_folder->text());
  // An empty answer leaves the field unchanged.
  if (!folder.isEmpty()) m_folder->setText(QDir::toNativeSeparators(folder));
}

QString FindInFilesWindow::status() const { return m_status->text(); }

void FindInFilesWindow::find() {
  // A plain find cancels any replacement still pending from an earlier search.
  m_replaceAfterSearch = false;
  start(false);
}

void FindInFilesWindow::replace() { start(true); }

// Works synchronously: it sets cancel, blocks until searchFiles returns and finishes at once.
// m_stopped adds the interrupted prefix to the status and blocks the follow-up replacement.
void FindInFilesWindow::stop() {
  if (!m_thread) return;
  m_replaceAfterSearch = false;
  m_stopped = true;
  m_shared->cancel.store(true);
  m_thread->wait();
  finishSearch();
}

void FindInFilesWindow::start(bool thenReplace) {
  // Only one search runs at a time; a call while a thread exists is ignored.
  if (m_thread) return;
  Prompter& prompter = m_services.prompter();
  const filesearch::Query q = query();
  // An invalid query is reported and nothing starts.
  if (const QString error = filesearch::queryError(q); !error.isEmpty()) {
    prompter.showTitledMessage(windowTitle(), error);
    return;
  }
  // What to search is decided here; listing folders is left to the searching thread.
  const Where where = Where(m_where->currentData().toInt());
  const QStringList masks = filesearch::splitMask(m_mask->text());
  Workspace& ws = m_services.workspace();
  std::function<QStringList()> list;
  QString root;
  // Project files are filtered on their file name only and cleaned here on the UI thread. The
  // resulting list is captured by value.
  if (where == Where::Project) {
    QStringList files;
    for (const QString& file : m_projectFiles ? m_projectFiles() : QStringList())
      if (filesearch::matchesMask(QFileInfo(file).fileName(), masks)) files << cleanPath(file);
    if (files.isEmpty()) {
      // The message distinguishes a project with no files from one whose files all miss the mask.
      prompter.showTitledMessage(windowTitle(),
                                 m_projectFiles && !m_projectFiles().isEmpty()
                                     ? QStringLiteral("Żaden plik projektu nie pasuje do maski.")
                                     : QStringLiteral("Projekt nie ma plików."));
      return;
    }
    list = [files] { return files; };
  } else {
    QString folder;
    if (where == Where::ChosenFolder) {
      folder = QDir::fromNativeSeparators(m_folder->text().trimmed());
      if (folder.isEmpty()) {
        prompter.showTitledMessage(windowTitle(), QStringLiteral("Wybierz katalog."));
        return;
      }
    } else if (!ws.hasActive()) {
      prompter.showTitledMessage(windowTitle(), QStringLiteral("Nie ma aktywnego dokumentu."));
      return;
    } else if (ws.isNeverSaved(ws.activeIndex())) {
      prompter.showTitledMessage(
          windowTitle(),
          QStringLiteral("Aktywny dokument nie jest jeszcze zapisany, więc nie ma katalogu."));
      return;
    } else {
      folder = QFileInfo(ws.activePath()).absolutePath();
    }
    // Reached with a folder from either the folder field or the active document; it must exist
    // before a thread is started.
    if (!QFileInfo(folder).isDir()) {
      prompter.showTitledMessage(windowTitle(), QStringLiteral("Katalog %1 nie istnieje.")
                                                    .arg(QDir::toNativeSeparators(folder)));
      return;
    }
    // root is used to show names relative to it. It stays empty for the project, so the list then
    // shows full paths.
    root = cleanPath(folder);
    // Subfolders are walked for every scope except DocumentFolder, including ChosenFolder. Listing
    // itself happens on the worker thread.
    const filesearch::Scope scope{root, where != Where::DocumentFolder, masks};
    list = [scope] { return filesearch::listFiles(scope); };
  }

  // Open documents are searched in what their editors hold.
  auto openTexts = std::make_shared<QHash<QString, filesearch::OpenText>>();
  // Snapshot taken now on the UI thread and keyed by cleaned path. For saved open documents the
  // thread reads the editor text as UTF-8 instead of the disk file, and edits made after this
  // point are not seen.
  for (int i = 0; i < ws.count(); ++i)
    if (!ws.isNeverSaved(i))
      openTexts->insert(cleanPath(ws.path(i)),
                        {editorBytes(ws.editor(i)), codepages::CodePage::Utf8});

  m_replaceAfterSearch = thenReplace;
  m_stopped = false;
  m_matcher = std::make_unique<filesearch::Matcher>(q);
  m_replacementText = m_replacement->text();
  m_root = root;
  m_found.clear();
  m_matchCount = 0;
  m_fileCount = 0;
  m_readErrors.clear();
  m_cut = false;
  m_model->clear(false);
  // Puts the model back in match mode and restores the column width that showChanges widened.
  m_list->header()->resizeSection(2, 60);
  // A 0..0 range shows a busy indicator until the thread reports how many files it has.
  m_progress->setRange(0, 0);
  m_progress->setVisible(true);
  m_status->setText(QStringLiteral("Szukam..."));
  m_stopButton->setEnabled(true);
  m_findButton->setEnabled(false);
  m_replaceButton->setEnabled(false);

  // Both the thread lambda and the window hold the block. finishSearch drops the window's
  // reference, and the thread keeps its own copy alive.
  auto shared = std::make_shared<Shared>();
  m_shared = shared;
  // This raw pointer stays valid because m_matcher is replaced only in start, which refuses while
  // a thread exists. stop, finishSearch and the destructor all wait for the thread.
  const filesearch::Matcher* matcher = m_matcher.get();
  const codepages::CodePage fallback = ws.defaultCodePage();
  m_thread = QThread::create([shared, list, matcher, fallback, openTexts] {
    const QStringList files = list();
    shared->total.store(int(files.size()));
    filesearch::searchFiles(
        files, *matcher, fallback,
        [&shared](filesearch::FileResult&& result) {
          // Runs on the worker thread for each file. It appends under the lock and counts the file
          // as done.
          const std::lock_guard<std::mutex> guard(shared->lock);
          shared->ready.append(std::move(result));
          shared->done.fetch_add(1);
        },
        &shared->cancel, 0,
        [openTexts](const QString& path) -> const filesearch::OpenText* {
          // The returned pointer points into openTexts, which the lambda keeps alive for the whole
          // search.
          const auto it = openTexts->constFind(cleanPath(path));
          return it == openTexts->constEnd() ? nullptr : &*it;
        },
        kMaxResults);
  });
  // Delivered on the UI thread. The comparison ignores a late finished signal from a thread that
  // was already wound up, for example by stop.
  connect(m_thread, &QThread::finished, this, [this, thread = m_thread] {
    if (m_thread == thread) finishSearch();
  });
  m_batchTimer->start();
  m_thread->start(QThread::LowPriority);
}

void FindInFilesWindow::takeResults() {
  if (!m_shared) return;
  QList<filesearch::FileResult> ready;
  {
    const std::lock_guard<std::mutex> guard(m_shared->lock);
    // Swapping under the lock keeps it held only for an exchange of lists; the model work happens
    // afterwards.
    ready.swap(m_shared->ready);
  }
  const int total = m_shared->total.load();
  if (total >= 0) {
    // std::max keeps the range at least 0..1, so a search of zero files does not fall back to the
    // busy indicator.
    m_progress->setRange(0, std::max(1, total));
    m_progress->setValue(m_shared->done.load());
    // The running status is written only while the thread exists; finishSearch writes the final
    // text.
    if (m_thread)
      m_status->setText(QStringLiteral("Szukam... plik %1 z %2, wystąpień: %3.")
                            .arg(m_shared->done.load())
                            .arg(total)
                            .arg(m_matchCount));
  }
  for (filesearch::FileResult& result : ready) {
    if (!result.error.isEmpty()) m_readErrors << result.error;
    m_cut = m_cut || result.cut;
    // A file without matches contributes only its read error and its cut flag.
    if (result.matches.isEmpty()) continue;
    const QString shown = m_root.isEmpty()
                              ? QDir::toNativeSeparators(result.path)
                              : QDir::toNativeSeparators(QDir(m_root).relativeFilePath(result.path));
    const int file = m_model->addFile(result.path, shown);
    QList<ResultModel::Row> rows;
    rows.reserve(result.matches.size());
    for (const filesearch::Match& m : result.matches) rows.append({file, m, {}});
    m_model->addRows(std::move(rows));
    m_matchCount += result.matches.size();
    ++m_fileCount;
    // Kept so that showChanges and applyReplacement work on exactly these files.
    m_found.append(std::move(result));
  }
}

void FindInFilesWindow::finishSearch() {
  if (!m_thread) return;
  m_thread->wait();
  m_thread->disconnect(this);
  delete m_thread;
  m_thread = nullptr;
  m_batchTimer->stop();
  // A final drain is needed because the worker may have appended results after the last timer
  // tick.
  takeResults();
  m_shared.reset();
  m_progress->setVisible(false);
  m_stopButton->setEnabled(false);
  m_findButton->setEnabled(true);
  m_replaceButton->setEnabled(true);
  QString text = QStringLiteral("Wystąpień: %1, plików: %2.").arg(m_matchCount).arg(m_fileCount);
  if (m_stopped) text = QStringLiteral("Przerwano. ") + text;
  if (m_cut)
    text += QStringLiteral(" Wyszukiwanie zatrzymano po %1 wystąpieniach; zawęź je.").arg(kMaxResults);
  if (!m_readErrors.isEmpty()) text += u' ' + m_readErrors.join(u' ');
  m_status->setText(text);
  // Replacement follows only a search that completed, was not cut short at kMaxResults and found
  // at least one match. Example: a replace that finds 3 matches in 2 files goes on to the change
  // list and the question.
  const bool replaceNow = m_replaceAfterSearch && !m_stopped && !m_cut && m_matchCount > 0;
  if (m_replaceAfterSearch && m_cut)
    m_services.prompter().showTitledMessage(
        kTitleReplace, QStringLiteral("Wystąpień jest więcej niż %1, więc nic nie zamieniono. "
                                      "Zawęź wyszukiwanie.").arg(kMaxResults));
  m_replaceAfterSearch = false;
  // Emitted before any replacement question, with the replace request already cleared.
  emit searchEnded();
  if (replaceNow) {
    showChanges();
    applyReplacement();
  }
}

// Rebuilds the list in change mode from m_found. Each row gets the line and column 1 but no match
// text, so openResult jumps to the start of the line.
void FindInFilesWindow::showChanges() {
  const QString root = m_root;
  m_model->clear(true);
  // "Przed" and "Po" share the width the line's text had.
  m_list->header()->resizeSection(2, std::max(200, (m_list->viewport()->width() - 280) / 2));
  for (const filesearch::FileResult& result : m_found) {
    const QString shown = root.isEmpty()
                              ? QDir::toNativeSeparators(result.path)
                              : QDir::toNativeSeparators(QDir(root).relativeFilePath(result.path));
    const int file = m_model->addFile(result.path, shown);
    QList<ResultModel::Row> rows;
    for (const filesearch::LineChange& change :
         changedLines(*m_matcher, result.matches, m_replacementText)) {
      ResultModel::Row row;
      row.file = file;
      row.change = change;
      row.match.line = change.line;
      row.match.column = 1;
      rows.append(row);
    }
    m_model->addRows(std::move(rows));
  }
}

void FindInFilesWindow::applyReplacement() {
  Prompter& prompter = m_services.prompter();
  const int answer = prompter.askQuestion(
      kTitleReplace,
      QStringLiteral("Zamienić wystąpienia: %1, w plikach: %2?").arg(m_matchCount).arg(m_fileCount),
      true, true, false);
  // Any answer other than Yes writes nothing.
  if (answer != Prompter::Yes) {
    m_status->setText(QStringLiteral("Nic nie zamieniono."));
    return;
  }
  Workspace& ws = m_services.workspace();
  const codepages::CodePage fallback = ws.defaultCodePage();
  int replaced = 0, files = 0;
  QStringList failures;
  for (const filesearch::FileResult& result : m_found) {
    const QString& path = result.path;
    // An open document is matched again from its current buffer rather than from the search
    // results, because it may have changed since the snapshot.
    if (const int index = openDocument(ws, path); index >= 0) {
      // In the editor, as one undo step; saving is the user's.
      QsciScintilla* editor = ws.editor(index);
      const QByteArray bytes = editorBytes(editor);
      const QList<filesearch::Match> matches = m_matcher->matches(bytes, codepages::CodePage::Utf8);
      if (matches.isEmpty()) continue;
      EditorOperations ops = ws.operations(index);
      ops.beginUndoStep();
      // Replacing from the last match backwards keeps the byte offsets of earlier matches valid.
      // Example: shortening a match at byte 50 does not move one at byte 10.
      for (qsizetype k = matches.size() - 1; k >= 0; --k) {
        const filesearch::Match& m = matches[k];
        const QByteArray text = m_matcher->replacementFor(m, m_replacementText).toUtf8();
        editor->SendScintilla(QsciScintillaBase::SCI_SETTARGETSTART, long(m.byteStart));
        editor->SendScintilla(QsciScintillaBase::SCI_SETTARGETEND, long(m.byteStart + m.byteLength));
        editor->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, long(text.size()), text.constData());
      }
      ops.endUndoStep();
      replaced += int(matches.size());
      ++files;
      continue;
    }
    // A file its owner made read-only is left alone, whoever runs the program.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && (st.st_mode & 0222) == 0) {
      failures << fileerror::cannotWrite(path, fileerror::readOnly());
      continue;
    }
    // Files on disk are read again and rematched by replaceAll, so changes made since the search
    // are taken into account.
    const filesearch::FileText file = filesearch::readFile(path, fallback);
    if (!file.ok) {
      failures << file.error;
      continue;
    }
    // Binary files are skipped without a failure entry.
    if (file.binary) continue;
    const filesearch::Replaced done =
        filesearch::replaceAll(*m_matcher, file.text(), file.format.codePage, m_replacementText);
    if (!done.ok) {
      failures << fileerror::cannotWrite(path, done.error);
      continue;
    }
    // A file with nothing left to replace is not rewritten.
    if (done.count == 0) continue;
    QString error;
    // The bytes before textStart are written back unchanged ahead of the new text.
    if (!textfile::writeBytes(path, file.bytes.left(file.textStart) + done.bytes, &error)) {
      failures << error;
      continue;
    }
    replaced += done.count;
    ++files;
  }
  QString message =
      QStringLiteral("Zamieniono wystąpienia: %1, w plikach: %2.").arg(replaced).arg(files);
  // The status line gets only the counts; the message box also lists the files that failed.
  m_status->setText(message);
  if (!failures.isEmpty())
    message += QStringLiteral("\n\nTych plików nie zmieniono:\n") + failures.join(u'\n');
  prompter.showTitledMessage(kTitleReplace, message);
}

void FindInFilesWindow::openResult(int row) {
  if (row < 0 || row >= m_model->rowCount()) return;
  const ResultModel::Row& r = m_model->row(row);
  const QString path = m_model->filePath(r.file);
  const filesearch::Match match = r.match;
  Workspace& ws = m_services.workspace();
  int index = openDocument(ws, path);
  // A file that is not yet open is opened in a new tab, which is then taken to be the active one.
  if (index < 0 && m_services.documents().openInNewTab(path)) index = ws.activeIndex();
  if (index < 0) return;
  ws.setActive(index);
  QsciScintilla* editor = ws.editor(index);
  // Converts the 1-based line to a 0-based one and clamps it to the editor's lines, since the file
  // may have shrunk since the search.
  const int line = qBound(0, match.line - 1, std::max(0, editor->lines() - 1));
  const int column = std::max(0, match.column - 1);
  // Change rows have no match text, so only the cursor is placed.
  const int length = m_model->showsChanges()
                         ? 0
                         : codePointCount(QStringView(match.lineText).sliced(match.start, match.length));
  editor->setSelection(line, column, line, column + length);
  editor->ensureLineVisible(line);
  // This window is separate from the main one, so the main window is activated before the editor
  // takes focus.
  m_services.shell().widget()->activateWindow();
  editor->setFocus();
}

// ----- the commands -----

FindInFilesModule::FindInFilesModule(Services& services, std::function<QStringList()> projectFiles)
    : QObject(&services), m_services(services), m_projectFiles(std::move(projectFiles)) {}

FindInFilesWindow& FindInFilesModule::window() {
  // Created on first use, with the shell widget as parent when there is a shell.
  if (!m_window) {
    QWidget* parent = m_services.hasShell() ? m_services.shell().widget() : nullptr;
    m_window = new FindInFilesWindow(m_services, m_projectFiles, parent);
  }
  return *m_window;
}

FindInFilesModule* installFindInFilesModule(Services& services,
                                            std::function<QStringList()> projectFiles) {
  auto* module = new FindInFilesModule(services, std::move(projectFiles));
  services.provide<FindInFilesModule>(module);
  CommandRegistry& c = services.commands();
  c.declare({
      {kFindCommand, kTitleFind, QStringLiteral("Znajdź tekst w wielu plikach"),
       CommandRegistry::NoFlags, 0xC000 | 'F'},
      {kReplaceCommand, kTitleReplace, QStringLiteral("Zamień tekst w wielu plikach"),
       CommandRegistry::NoFlags, 0xC000 | 'H'},
  });
  // Both commands show the one shared window, differing only in mode.
  c.define(kFindCommand, [module] { module->window().showFor(false); });
  c.define(kReplaceCommand, [module] { module->window().showFor(true); });
  if (services.hasShell()) {
    // In "&Edycja" right after the find and replace of one document.
    QMenu* edit = services.shell().menu(MainMenu::Edit);
    const QList<QAction*> actions = edit->actions();
    QAction* before = nullptr;
    const QList<QAction*> replaces = c.placements(QStringLiteral("edit.replace"));
    // before becomes the action after the last placement of the single-document replace. When that
    // placement is last or absent, before stays null and the entries are appended at the end.
    for (qsizetype i = 0; i < actions.size(); ++i)
      if (replaces.contains(actions[i])) before = i + 1 < actions.size() ? actions[i + 1] : nullptr;
    // Both entries are inserted before the same action, so they keep this order.
    edit->insertAction(before, c.place(kFindCommand, QStringLiteral("Znajdź w p&likach...")));
    edit->insertAction(before, c.place(kReplaceCommand, QStringLiteral("Zamień w pl&ikach...")));
  }
  return module;
}

}  // namespace findinfiles
