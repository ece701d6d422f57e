/*
 * Runs a site-wide job as a list of phases, each a counted series of steps, either on the caller's
 * thread (runNow) or on threads of its own behind a delayed progress dialog (start). work runs the
 * steps of one phase until something pauses it. resume, on the owning thread, acts on that pause:
 * it shows a message, ends the job, asks the phase's then whether to go on, or moves to the next
 * phase. end reports the outcome once through the End callback. m_done is written by the worker
 * and read by the dialog's timer, and m_stop is handed to every step. The rest builds the phases
 * and end callbacks for converting project pages (a check phase, then the conversion) and for
 * gathering project files into a folder.
 */
#include "project/site_work.h"

#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <limits>
#include <memory>

#include "common/prompter.h"
#include "project/page_conversion.h"
#include "project/project.h"

namespace sitework {

namespace {

// Counts jobs started with start() that have not ended; runNow jobs are never counted. Each
// started job takes one off exactly once: where finished is emitted, or in the destructor if end
// was never reached.
std::atomic<int> g_running{0};

// How often the dialog takes the number of steps done.
constexpr int kProgressEveryMs = 100;

}  // namespace

SiteJob::SiteJob(QString title, QList<Phase> phases, Prompter& prompter, End onEnd,
                 QObject* parent)
    : QObject(parent),
      m_title(std::move(title)),
      m_phases(std::move(phases)),
      m_prompter(prompter),
      m_onEnd(std::move(onEnd)) {}

SiteJob::~SiteJob() {
  if (m_thread) {
    // Setting the flag first lets steps that watch it return early; the call the thread posts is
    // dropped along with this object.
    m_stop.store(true);
    m_thread->wait();
    delete m_thread;
  }
  delete m_dialog;
  if (m_started && !m_ended) --g_running;
}

int SiteJob::running() { return g_running.load(); }

// After a stop, next is the unfinished step and it is not counted in m_done; after a message or a
// failure, the step counts as done and next is the one after it. E.g. a stop seen before step 4 of
// 10 gives next 4 with m_done 4.
SiteJob::Pause SiteJob::work(int phase, int from) {
  const Phase& p = m_phases[phase];
  for (int i = from; i < p.count; ++i) {
    if (m_stop.load()) return {Pause::Stopped, i, {}};
    const StepResult r = p.step(i, m_stop);
    if (r.kind == StepResult::Stopped) return {Pause::Stopped, i, {}};
    m_done.store(i + 1);
    if (r.kind == StepResult::Message) return {Pause::Message, i + 1, r.message};
    if (r.kind == StepResult::Fail) return {Pause::Fail, i + 1, r.message};
  }
  return {Pause::PhaseDone, p.count, {}};
}

// Runs on the owning thread. It returns true when work should be called again with m_phase and
// m_next: after a message the same phase continues from the next step, and after PhaseDone the
// next phase starts at 0.
bool SiteJob::resume(const Pause& pause) {
  m_next = pause.next;
  switch (pause.kind) {
    case Pause::Message:
      m_prompter.showMessage(pause.message);
      // A stop asked for while the message was up ends the job instead of running another step.
      if (m_stop.load()) {
        end(Outcome::Stopped);
        return false;
      }
      return true;
    case Pause::Fail:
      m_prompter.showMessage(pause.message);
      end(Outcome::Failed);
      return false;
    case Pause::Stopped:
      end(Outcome::Stopped);
      return false;
    case Pause::PhaseDone:
      break;
  }
  // then acts as a gate between phases: returning false ends the job as Declined, as when the
  // conversion check is not confirmed.
  const Phase& finished = m_phases[m_phase];
  if (finished.then && !finished.then()) {
    end(Outcome::Declined);
    return false;
  }
  // With two phases, finishing phase 0 moves on to phase 1, and finishing phase 1 ends the job as
  // Done.
  if (m_phase + 1 >= m_phases.size()) {
    end(Outcome::Done);
    return false;
  }
  ++m_phase;
  m_next = 0;
  // Reset so that the dialog and end report the steps of the new phase, not the old one.
  m_done.store(0);
  if (m_dialog) {
    m_dialog->setRange(0, m_phases[m_phase].count);
    m_dialog->setValue(0);
  }
  return true;
}

// Only the first call counts; it passes the steps done and the current phase's count to onEnd.
void SiteJob::end(Outcome outcome) {
  if (m_ended) return;
  m_ended = true;
  m_outcome = outcome;
  if (m_timer) m_timer->stop();
  if (m_dialog) m_dialog->hide();
  // With no phases, 0 is not an index, so the count reported is 0.
  const int count = m_phase < m_phases.size() ? m_phases[m_phase].count : 0;
  if (m_onEnd) m_onEnd(outcome, m_done.load(), count);
}

// No thread, no dialog and no running count: the phases, their prompts and the End callback all
// run on the caller's thread before this returns.
Outcome SiteJob::runNow() {
  if (m_phases.isEmpty()) {
    end(Outcome::Done);
    return m_outcome;
  }
  while (resume(work(m_phase, m_next))) {
  }
  return m_outcome;
}

void SiteJob::runThread() {
  // Copied before the thread starts, so the worker never reads members that resume changes on the
  // owning thread.
  const int phase = m_phase, from = m_next;
  m_thread = QThread::create([this, phase, from] {
    const Pause pause = work(phase, from);
    // Queued to this object: a job deleted meanwhile takes the pending call with it.
    QMetaObject::invokeMethod(
        this,
        [this, pause] {
          // The posted call can run before the thread function has returned; waiting means the
          // QThread is deleted only after it has.
          m_thread->wait();
          delete m_thread;
          m_thread = nullptr;
          if (resume(pause)) {
            // Each stretch of steps between pauses gets a fresh thread; m_thread is null again
            // before the next one is created.
            runThread();
            return;
          }
          --g_running;
          emit finished(m_outcome);
          deleteLater();
        },
        Qt::QueuedConnection);
  });
  m_thread->start();
}

void SiteJob::showProgress() {
  if (!m_dialog || m_ended) return;
  const Phase& p = m_phases[m_phase];
  const int done = m_done.load();
  // E.g. "Konwertuję strony projektu: %1 z %2" with 3 done of 10 reads "Konwertuję strony
  // projektu: 3 z 10".
  m_dialog->setLabelText(QString(p.label).replace(QLatin1String("%1"), QString::number(done))
                             .replace(QLatin1String("%2"), QString::number(p.count)));
  m_dialog->setValue(done);
}

void SiteJob::start(QWidget* window) {
  if (m_started) return;
  m_started = true;
  ++g_running;
  if (m_phases.isEmpty()) {
    // Queued so that finished comes after start returns, which lets a caller connect to it after
    // calling start.
    QMetaObject::invokeMethod(
        this,
        [this] {
          end(Outcome::Done);
          --g_running;
          emit finished(m_outcome);
          deleteLater();
        },
        Qt::QueuedConnection);
    return;
  }
  if (window) {
    m_dialog = new QProgressDialog(window);
    m_dialog->setWindowTitle(m_title);
    m_dialog->setCancelButtonText(QStringLiteral("Przerwij"));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumWidth(420);
    // The dialog shows only when asked to below; its own timer would show it on the first value.
    m_dialog->setMinimumDuration(std::numeric_limits<int>::max());
    // Set for the first phase here; resume sets it again for each later phase.
    m_dialog->setRange(0, m_phases[0].count);
    m_dialog->reset();
    connect(m_dialog, &QProgressDialog::canceled, this, [this] {
      stop();
      // The dialog stays up with this label until end hides it.
      m_dialog->setLabelText(QStringLiteral("Przerywam…"));
    });
    m_timer = new QTimer(this);
    m_timer->setInterval(kProgressEveryMs);
    connect(m_timer, &QTimer::timeout, this, &SiteJob::showProgress);
    QTimer::singleShot(kDialogDelayMs, this, [this] {
      // A job that ended within the delay never shows its dialog.
      if (m_ended || !m_dialog) return;
      showProgress();
      m_dialog->show();
      m_timer->start();
    });
  }
  runThread();
}

// The conversions.

namespace {

// Both conversion paths number their steps over this filtered list, so a step index is a page
// index.
QStringList pageEntries(const QStringList& entries) {
  QStringList pages;
  for (const QString& entry : entries)
    if (codepage::isPageEntry(entry)) pages << entry;
  return pages;
}

// One page converted by `convert` ("" or the failure's message); a missing page is reported.
Phase conversionPhase(const QStringList& pages,
                      std::function<QString(const QString& page)> convert) {
  Phase phase;
  phase.label = QStringLiteral("Konwertuję strony projektu: %1 z %2");
  phase.count = int(pages.size());
  phase.step = [pages, convert](int i, const std::atomic<bool>&) -> StepResult {
    const QString& page = pages[i];
    // A missing page is a Message: it is shown, counted as done, and the conversion goes on. A
    // conversion error is a Fail and ends the job.
    if (!QFileInfo::exists(page)) return {StepResult::Message, codepage::missingFileMessage(page)};
    const QString error = convert(page);
    if (!error.isEmpty()) return {StepResult::Fail, error};
    return {};
  };
  return phase;
}

}  // namespace

QList<Phase> conversionPhases(const QStringList& entries, codepage::Mode mode, Confirm confirm) {
  const QStringList pages = pageEntries(entries);
  // The checks are written by the job's thread and read on the window's after the phase.
  auto checks = std::make_shared<QList<codepage::FileCheck>>();
  // Sized up front so each step writes only its own slot and the list is never reallocated while
  // the thread writes to it.
  checks->resize(pages.size());
  Phase check;
  check.label = QStringLiteral("Sprawdzam strony projektu: %1 z %2");
  check.count = int(pages.size());
  check.step = [pages, checks](int i, const std::atomic<bool>&) -> StepResult {
    const QString& page = pages[i];
    if (!QFileInfo::exists(page)) {
      codepage::FileCheck missing;
      missing.path = page;
      // Recorded as a finding so that conversionWarnings treats a missing page like any other
      // problem.
      missing.check.findings.append({0, QStringLiteral("Plik nie istnieje")});
      (*checks)[i] = missing;
    } else {
      (*checks)[i] = codepage::checkFile(page);
    }
    return {};
  };
  check.then = [checks, mode, confirm] {
    // With no warnings, or no confirm given, the job goes straight on to converting.
    if (codepage::conversionWarnings(*checks, mode).isEmpty() || !confirm) return true;
    return confirm(*checks);
  };
  Phase convert = conversionPhase(pages, [mode](const QString& page) {
    const codepage::FileResult r = codepage::convertFile(mode, page);
    return r.ok() ? QString() : r.message;
  });
  // The check phase must come first: its then decides whether convert runs at all.
  return {check, convert};
}

QList<Phase> utf8ConversionPhases(const QStringList& entries) {
  return {conversionPhase(pageEntries(entries), [](const QString& page) {
    const codepage::PageFileResult r = codepage::convertPageFile(page, codepages::CodePage::Utf8);
    return r.ok ? QString() : r.message;
  })};
}

// E.g. done 3, count 10 gives "skonwertowałem 3 z 10 stron".
QString stoppedConversionMessage(int done, int count) {
  return QStringLiteral("Przerwałem konwersję projektu: skonwertowałem %1 z %2 stron, "
                        "pozostałe są nietknięte.")
      .arg(done)
      .arg(count);
}

QString stoppedGatherMessage(int done, int count) {
  return QStringLiteral("Przerwałem kopiowanie: skopiowałem %1 z %2 plików, "
                        "żaden plik nie został skopiowany w części.")
      .arg(done)
      .arg(count);
}

SiteJob::End conversionEnd(Prompter& prompter) {
  return [&prompter](Outcome outcome, int done, int count) {
    // A Failed outcome already showed its message in resume; Declined shows nothing.
    if (outcome == Outcome::Done) prompter.showMessage(codepage::kProjectDone);
    else if (outcome == Outcome::Stopped) prompter.showMessage(stoppedConversionMessage(done, count));
  };
}

Confirm askPrompter(Prompter& prompter, codepage::Mode mode) {
  // The prompter is held by reference and must outlive the job; only Prompter::Yes lets the
  // conversion go on.
  return [&prompter, mode](const QList<codepage::FileCheck>& checks) {
    const QStringList warnings = codepage::conversionWarnings(checks, mode);
    return prompter.askChoice(kTitleConversion, codepage::conversionQuestion(warnings, mode),
                              {QStringLiteral("&Konwertuj"), QStringLiteral("&Pokaż sprawdzenie"),
                               QStringLiteral("&Anuluj")}) == Prompter::Yes;
  };
}

Outcome convertProjectNow(const QStringList& entries, codepage::Mode mode, Prompter& prompter) {
  // The job lives on the stack and start is never called, so it runs synchronously and is never
  // self-deleted.
  SiteJob job(kTitleConversion, conversionPhases(entries, mode, askPrompter(prompter, mode)),
              prompter, conversionEnd(prompter));
  return job.runNow();
}

// The gathering.

QList<Phase> gatherPhases(const QStringList& entries, const QString& folder) {
  Phase copy;
  copy.label = QStringLiteral("Kopiuję pliki projektu: %1 z %2");
  copy.count = int(entries.size());
  copy.step = [entries, folder](int i, const std::atomic<bool>& stop) -> StepResult {
    bool stopped = false;
    const QString error = projectops::gatherOne(entries[i], folder, &stop, &stopped);
    // gatherOne watches the stop flag and says if it gave up; a stopped copy is not counted as
    // done.
    if (stopped) return {StepResult::Stopped, {}};
    if (!error.isEmpty()) return {StepResult::Fail, error};
    return {};
  };
  return {copy};
}

SiteJob::End gatherEnd(Prompter& prompter) {
  return [&prompter](Outcome outcome, int done, int count) {
    if (outcome == Outcome::Done) prompter.showMessage(projectops::kGatherDone);
    else if (outcome == Outcome::Stopped) prompter.showMessage(stoppedGatherMessage(done, count));
  };
}

}  // namespace sitework
