/*
 * Runs a page check on a thread of its own, or shows a ready report, and fills the summary, the
 * list of findings and the status line from the report. run starts the thread over a shared State
 * that holds the cancel flag, the progress counters and the report. A 100 ms timer copies the
 * counters into the status line, and the thread's finished signal brings done, which takes the
 * report and shows it. stop, called by comeUp, by the dialog's finishing and by the destructor,
 * cancels and waits for the thread after disconnecting it, so done never runs for a dropped check.
 */
#include "app/check_window.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/services.h"
#include "app/shell.h"

namespace checks {

namespace {

// Each item keeps the index of its finding in m_report under this role, so open can hand the
// opener the whole Finding instead of rebuilding it from the item's texts.
constexpr int kFindingRole = Qt::UserRole;
// Lines of the summary shown at once; more scroll.
constexpr int kSummaryLines = 8;

// Shows only the file name; an empty path is the never-saved document, and a path with an empty
// file name (one ending in a separator) is shown whole.
QString pageName(const QString& file) {
  if (file.isEmpty()) return QStringLiteral("nowy dokument");
  const QString name = QFileInfo(file).fileName();
  return name.isEmpty() ? file : name;
}

// Notes are every finding that is not a problem. Example: 5 findings with 3 problems give "Błędów:
// 3, uwag: 2."; no findings give the no-errors line; problems alone leave out the count of notes.
QString countStatus(const Report& report) {
  const int problems = report.problems();
  const int notes = int(report.findings.size()) - problems;
  if (problems == 0 && notes == 0) return QStringLiteral("Nie znalazłem błędów.");
  if (notes == 0)
    return QStringLiteral("Błędów: %1. Dwukrotne kliknięcie otwiera stronę w tym wierszu.")
        .arg(problems);
  return QStringLiteral("Błędów: %1, uwag: %2. Dwukrotne kliknięcie otwiera stronę w tym wierszu.")
      .arg(problems)
      .arg(notes);
}

// Holds the one window for every module that checks pages; lives as long as the services.
class CheckWindowHolder : public QObject {
public:
  using QObject::QObject;
  // QPointer turns null when the dialog is deleted, so sharedCheckWindow makes a new one instead
  // of handing out a dangling pointer.
  QPointer<CheckWindow> window;
};

}  // namespace

CheckWindow::CheckWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CheckWindow"));
  resize(860, 440);
  auto* layout = new QVBoxLayout(this);
  // The summary is a line for a page and a line per page for a project of thousands: it scrolls
  // in a few lines' room instead of growing the window with every line.
  m_summary = new QPlainTextEdit(this);
  m_summary->setObjectName(QStringLiteral("waga"));
  m_summary->setReadOnly(true);
  m_summary->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_summary->setFrameShape(QFrame::NoFrame);
  m_summary->setBackgroundRole(QPalette::Window);
  m_summary->viewport()->setBackgroundRole(QPalette::Window);
  m_summary->setAccessibleName(QStringLiteral("Podsumowanie"));
  // Hidden until a report has summary lines; showReport sets both its visibility and its fixed
  // height.
  m_summary->setVisible(false);
  layout->addWidget(m_summary);
  m_list = new QTreeWidget(this);
  m_list->setObjectName(QStringLiteral("wyniki"));
  m_list->setRootIsDecorated(false);
  m_list->setUniformRowHeights(true);
  m_list->setHeaderLabels({QStringLiteral("Plik"), QStringLiteral("Wiersz"), QStringLiteral("Uwaga")});
  m_list->header()->setStretchLastSection(true);
  m_list->header()->setSectionResizeMode(0, QHeaderView::Interactive);
  m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  m_list->setAccessibleName(QStringLiteral("Uwagi"));
  layout->addWidget(m_list, 1);
  m_status = new QLabel(this);
  m_status->setObjectName(QStringLiteral("podsumowanie"));
  m_status->setWordWrap(true);
  layout->addWidget(m_status);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* go = buttons->addButton(QStringLiteral("&Przejdź"), QDialogButtonBox::ActionRole);
  m_stopButton = buttons->addButton(QStringLiteral("P&rzerwij"), QDialogButtonBox::ActionRole);
  m_stopButton->setVisible(false);
  QPushButton* close = buttons->addButton(QStringLiteral("&Zamknij"), QDialogButtonBox::RejectRole);
  // With no button auto-default, Enter in the list reaches itemActivated instead of pressing a
  // button.
  go->setAutoDefault(false);
  m_stopButton->setAutoDefault(false);
  close->setAutoDefault(false);
  connect(m_stopButton, &QPushButton::clicked, this, &CheckWindow::interrupt);
  m_progressTimer = new QTimer(this);
  m_progressTimer->setInterval(100);
  connect(m_progressTimer, &QTimer::timeout, this, &CheckWindow::showProgress);
  connect(go, &QPushButton::clicked, this, [this] { open(m_list->currentItem()); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Enter and a double click on a finding both end here.
  connect(m_list, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { open(item); });
  // Closing the dialog in any way stops a running check.
  connect(this, &QDialog::finished, this, [this] { stop(); });
}

// A running thread is cancelled and waited for before the QThread is deleted, since a QThread must
// not be destroyed while it runs.
CheckWindow::~CheckWindow() { stop(); }

void CheckWindow::stop() {
  m_progressTimer->stop();
  m_stopButton->setVisible(false);
  if (!m_thread) return;
  m_state->cancel.store(true);
  // Disconnecting first keeps finished from calling done for a check being dropped; wait then
  // blocks until work returns, which depends on how often it reads the cancel flag.
  m_thread->disconnect(this);
  m_thread->wait();
  delete m_thread;
  m_thread = nullptr;
  m_state.reset();
}

// Any running check is stopped before the opener is replaced, so the old check's findings never
// meet the new opener.
void CheckWindow::comeUp(const QString& title, Opener opener) {
  stop();
  setWindowTitle(title);
  m_opener = std::move(opener);
  QDialog::show();
  raise();
  activateWindow();
}

void CheckWindow::run(const QString& title, Work work, Opener opener) {
  comeUp(title, std::move(opener));
  // An empty report first clears the previous findings and summary while the new check runs.
  showReport(Report());
  m_status->setText(QStringLiteral("Sprawdzam..."));
  m_interrupted = false;
  // The worker holds its own shared_ptr to State and writes its report there; the window reads the
  // counters through m_state.
  auto state = std::make_shared<State>();
  m_state = state;
  m_thread = QThread::create(
      [state, work = std::move(work)] { state->report = work(state->cancel, state->progress); });
  connect(m_thread, &QThread::finished, this, &CheckWindow::done);
  m_thread->start(QThread::LowPriority);
  m_stopButton->setVisible(true);
  m_progressTimer->start();
}

// Sets the cancel flag without waiting: the thread ends on its own and done shows what it found,
// with m_interrupted making the status say it was stopped. The button is disabled until done
// enables it again.
void CheckWindow::interrupt() {
  if (!m_thread || !m_state) return;
  m_interrupted = true;
  m_state->cancel.store(true);
  m_stopButton->setEnabled(false);
  m_status->setText(QStringLiteral("Przerywam..."));
}

// Skipped after an interrupt so "Przerywam..." stays; while total is 0 the "Sprawdzam..." set by
// run is left as it is.
void CheckWindow::showProgress() {
  if (!m_state || m_interrupted) return;
  const int total = m_state->progress.total.load();
  if (total > 0)
    m_status->setText(QStringLiteral("Sprawdzam... %1 z %2 stron")
                          .arg(m_state->progress.done.load())
                          .arg(total));
}

void CheckWindow::present(const QString& title, const Report& report, Opener opener) {
  comeUp(title, std::move(opener));
  showReport(report);
  emit checked();
}

// The m_thread test makes a call that comes after stop has cleared the thread do nothing.
void CheckWindow::done() {
  if (!m_thread) return;
  m_progressTimer->stop();
  m_stopButton->setVisible(false);
  m_stopButton->setEnabled(true);
  m_thread->wait();
  delete m_thread;
  m_thread = nullptr;
  Report report = std::move(m_state->report);
  const int done = m_state->progress.done.load();
  const int total = m_state->progress.total.load();
  m_state.reset();
  // Example: stopped after 12 of 40 pages with 3 problems gives "Przerwałem sprawdzanie po 12 z 40
  // stron. Błędów: 3. ..."; the count part is countStatus over the findings so far.
  if (m_interrupted) {
    report.status = total > 0 ? QStringLiteral("Przerwałem sprawdzanie po %1 z %2 stron. ")
                                    .arg(done)
                                    .arg(total)
                              : QStringLiteral("Przerwałem sprawdzanie. ");
    report.status += countStatus(report);
  }
  m_interrupted = false;
  showReport(report);
  emit checked();
}

void CheckWindow::showReport(const Report& report) {
  m_report = report;
  m_summary->setPlainText(report.summary.join(QLatin1Char('\n')));
  m_summary->setVisible(!report.summary.isEmpty());
  // Example: 3 summary lines take 3 line spacings plus two document margins and a scroll bar's
  // height; 20 lines are capped at 8 and the rest scroll.
  const int shown = int(qMin<qsizetype>(report.summary.size(), kSummaryLines));
  m_summary->setFixedHeight(shown * m_summary->fontMetrics().lineSpacing() +
                            2 * int(m_summary->document()->documentMargin()) +
                            // room for the scroll bar a long line brings
                            m_summary->horizontalScrollBar()->sizeHint().height());
  m_list->clear();
  QList<QTreeWidgetItem*> items;
  items.reserve(report.findings.size());
  // Notes take the palette's disabled text colour, so problems stand out.
  const QColor noteColour = palette().color(QPalette::Disabled, QPalette::Text);
  for (int i = 0; i < report.findings.size(); ++i) {
    const Finding& f = report.findings[i];
    auto* item = new QTreeWidgetItem(
        {pageName(f.file), f.line > 0 ? QString::number(f.line) : QString(), f.text});
    item->setData(0, kFindingRole, i);
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    item->setToolTip(0, f.file);
    item->setToolTip(2, f.text);
    if (f.kind == Finding::Note) item->setForeground(2, noteColour);
    items.append(item);
  }
  m_list->addTopLevelItems(items);
  m_list->resizeColumnToContents(0);
  if (!items.isEmpty()) m_list->setCurrentItem(items.first());
  // A report's own status, such as the one done builds after an interrupt, wins over the count.
  m_status->setText(report.status.isEmpty() ? countStatus(report) : report.status);
}

void CheckWindow::open(const QTreeWidgetItem* item) {
  if (!item || !m_opener) return;
  const int i = item->data(0, kFindingRole).toInt();
  if (i >= 0 && i < m_report.findings.size()) m_opener(m_report.findings[i]);
}

QString CheckWindow::status() const { return m_status->text(); }

// The holder is a child of services, so it lives as long as they do; the dialog sits over the main
// window when there is a shell and is made again after it has been deleted.
CheckWindow& sharedCheckWindow(Services& services) {
  auto* holder = services.find<CheckWindowHolder>();
  if (!holder) {
    holder = new CheckWindowHolder(&services);
    services.provide<CheckWindowHolder>(holder);
  }
  if (!holder->window) {
    QWidget* parent = services.hasShell() ? services.shell().widget() : nullptr;
    holder->window = new CheckWindow(parent);
  }
  return *holder->window;
}

// Unlike sharedCheckWindow, this never creates the holder or the window.
CheckWindow* existingCheckWindow(Services& services) {
  const auto* holder = services.find<CheckWindowHolder>();
  return holder ? holder->window.data() : nullptr;
}

}  // namespace checks
