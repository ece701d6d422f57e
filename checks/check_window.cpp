/*
 * Shows a check's report in a list and runs the check that builds it on a worker thread. run()
 * first stops any earlier check through stop(), then clears the list and starts a QThread. The
 * thread writes its result into a State that it shares with the window. When the thread finishes,
 * done() runs on the window's thread, takes the report and passes it to showReport(). Closing the
 * window, destroying it or starting a new check all go through stop().
 */
#include "checks/check_window.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace checks {

CheckWindow::CheckWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CheckWindow"));
  resize(860, 440);
  auto* layout = new QVBoxLayout(this);
  m_summary = new QLabel(this);
  m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_summary->setVisible(false);
  layout->addWidget(m_summary);
  m_list = new QTreeWidget(this);
  m_list->setRootIsDecorated(false);
  m_list->setUniformRowHeights(true);
  m_list->setHeaderLabels({QStringLiteral("Wiersz"), QStringLiteral("Uwaga"), QStringLiteral("Plik")});
  m_list->header()->setStretchLastSection(false);
  m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  m_list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  m_list->header()->setSectionResizeMode(2, QHeaderView::Interactive);
  m_list->setAccessibleName(QStringLiteral("Uwagi"));
  layout->addWidget(m_list, 1);
  auto* bottom = new QHBoxLayout;
  m_status = new QLabel(this);
  bottom->addWidget(m_status, 1);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* close = buttons->addButton(QStringLiteral("&Zamknij"), QDialogButtonBox::RejectRole);
  // With auto-default off, Enter is not taken by the close button, so it can activate a finding in
  // the list instead.
  close->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  bottom->addWidget(buttons);
  layout->addLayout(bottom);
  connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    // The row's index into m_report.findings is stored by showReport(); the bounds check skips any
    // item whose number no longer fits the current report.
    const int i = item->data(0, Qt::UserRole).toInt();
    if (i >= 0 && i < m_report.findings.size()) emit findingChosen(m_report.findings[i]);
  });
  // finished fires on accept, reject or done, so closing the window in any way cancels a running
  // check.
  connect(this, &QDialog::finished, this, [this] { stop(); });
}

CheckWindow::~CheckWindow() { stop(); }

void CheckWindow::stop() {
  if (!m_thread) return;
  // Only asks the work to stop; the wait below blocks until the work itself notices the flag and
  // returns.
  m_state->cancel.store(true);
  // Disconnecting first keeps the thread's finished signal from reaching done() after the thread
  // has been deleted here.
  m_thread->disconnect(this);
  m_thread->wait();
  delete m_thread;
  m_thread = nullptr;
  m_state.reset();
}

void CheckWindow::run(const QString& title, Work work) {
  stop();
  setWindowTitle(title);
  showReport(Report());
  m_status->setText(QStringLiteral("Sprawdzam..."));
  // The lambda holds its own share of the state, so the atomic flag and the report slot stay valid
  // for as long as the thread uses them.
  auto state = std::make_shared<State>();
  m_state = state;
  m_thread = QThread::create([state, work = std::move(work)] { state->report = work(state->cancel); });
  // The QThread object lives on the window's thread, so finished reaches done() as a queued call
  // on that thread.
  connect(m_thread, &QThread::finished, this, &CheckWindow::done);
  m_thread->start(QThread::LowPriority);
}

void CheckWindow::done() {
  // A null thread means stop() already tore this check down.
  if (!m_thread) return;
  // finished is emitted before the thread has fully ended, so wait is needed before delete.
  m_thread->wait();
  delete m_thread;
  m_thread = nullptr;
  const Report report = std::move(m_state->report);
  m_state.reset();
  showReport(report);
  emit checked();
}

void CheckWindow::showReport(const Report& report) {
  m_report = report;
  m_summary->setText(report.summary.join(QLatin1Char('\n')));
  m_summary->setVisible(!report.summary.isEmpty());
  m_list->clear();
  // Items are gathered first and added in one call instead of one insert per finding.
  QList<QTreeWidgetItem*> items;
  items.reserve(report.findings.size());
  const QColor noteColour = palette().color(QPalette::Disabled, QPalette::Text);
  for (int i = 0; i < report.findings.size(); ++i) {
    const Finding& f = report.findings[i];
    auto* item = new QTreeWidgetItem(
        {QString::number(f.line), f.text,
         f.file.isEmpty() ? QStringLiteral("nowy dokument") : QFileInfo(f.file).fileName()});
    item->setData(0, Qt::UserRole, i);
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    item->setToolTip(1, f.text);
    item->setToolTip(2, f.file);
    if (f.kind == Finding::Note) item->setForeground(1, noteColour);
    items.append(item);
  }
  m_list->addTopLevelItems(items);
  if (!items.isEmpty()) m_list->setCurrentItem(items.first());
  const int problems = report.problems();
  // Every finding that is not counted as a problem counts as a note; for example, 5 findings with
  // 3 problems give "Błędów: 3, uwag: 2".
  const int notes = int(report.findings.size()) - problems;
  if (problems == 0 && notes == 0)
    m_status->setText(QStringLiteral("Nie znalazłem błędów."));
  else if (notes == 0)
    m_status->setText(QStringLiteral("Błędów: %1. Dwukrotne kliknięcie otwiera stronę w tym wierszu.")
                          .arg(problems));
  else
    m_status->setText(QStringLiteral("Błędów: %1, uwag: %2. Dwukrotne kliknięcie otwiera stronę w tym wierszu.")
                          .arg(problems)
                          .arg(notes));
}

QString CheckWindow::status() const { return m_status->text(); }

}  // namespace checks
