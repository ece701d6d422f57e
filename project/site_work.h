#pragma once
// Commands over every file of a project (the conversion of its pages, gathering its files into
// one folder) as jobs of steps, one file a step. Started from the window, the steps run on a
// thread of their own, so the window keeps painting while ten thousand files are done; a
// progress dialog with "Przerwij" comes up when the work takes longer than a moment.
// "Przerwij" ends the job between two files: every file is then done whole or not touched (a
// copy being written is dropped whole). Messages and questions come on the window's thread,
// between two steps, in the order the steps give them, exactly as when the steps run at once
// (runNow: the benchmarks and the tests that need no window).
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

#include "project/code_page.h"
#include "project/code_page_check.h"

class Prompter;
class QThread;
class QTimer;
class QWidget;

namespace sitework {

enum class Outcome {
  Done,      // every step done
  Failed,    // a step failed; its message was shown
  Stopped,   // "Przerwij"
  Declined,  // a question between two phases was answered so
};

struct StepResult {
  enum Kind {
    Next,     // done, on with the next
    Message,  // done; the message is shown, then on with the next
    Fail,     // the job ends with the message
    Stopped,  // the step saw the stop and dropped its file
  };
  Kind kind = Next;
  QString message;
};
// Runs on the job's thread; `stop` turns true on "Przerwij".
using Step = std::function<StepResult(int index, const std::atomic<bool>& stop)>;

struct Phase {
  QString label;  // over the progress bar: "%1" becomes the steps done, "%2" their number
  int count = 0;
  Step step;
  // On the window's thread after the last step; false ends the job as Declined.
  std::function<bool()> then;
};

class SiteJob : public QObject {
  Q_OBJECT
public:
  // `onEnd` comes on the window's thread once the job has ended, with the steps done in the
  // phase it ended in (the closing message is its own).
  using End = std::function<void(Outcome outcome, int done, int count)>;

  SiteJob(QString title, QList<Phase> phases, Prompter& prompter, End onEnd,
          QObject* parent = nullptr);
  ~SiteJob() override;

  // Every step on the calling thread, now.
  Outcome runNow();
  // On a thread of its own, the dialog over `window` (none without one); the job deletes itself
  // after finished().
  void start(QWidget* window);
  // "Przerwij": ends the job before its next file. Safe from any thread.
  void stop() { m_stop.store(true); }

  QProgressDialog* progressDialog() const { return m_dialog; }
  // Jobs started and not yet ended (the tests wait for none).
  static int running();

  static constexpr int kDialogDelayMs = 300;

signals:
  void finished(sitework::Outcome outcome);

private:
  struct Pause {
    enum Kind { PhaseDone, Message, Fail, Stopped } kind = PhaseDone;
    int next = 0;  // the step to go on from
    QString message;
  };
  Pause work(int phase, int from);
  // What follows a pause; false when the job has ended.
  bool resume(const Pause& pause);
  void runThread();
  void end(Outcome outcome);
  void showProgress();

  QString m_title;
  QList<Phase> m_phases;
  Prompter& m_prompter;
  End m_onEnd;
  int m_phase = 0;
  int m_next = 0;
  std::atomic<int> m_done{0};
  std::atomic<bool> m_stop{false};
  bool m_ended = false;
  bool m_started = false;
  QThread* m_thread = nullptr;
  QPointer<QProgressDialog> m_dialog;
  QTimer* m_timer = nullptr;
  Outcome m_outcome = Outcome::Done;
};

// The project conversion of the buttons "ISO" and " Windows": every page checked first; when
// some are in the target code page already or hold signs the conversion turns into letters,
// `confirm` is asked with the checks (false ends the job); then every page converted, a missing
// page reported and skipped, a failure ending the job with its message, "Już skonwertowałem"
// at the end. Stopped: "Przerwałem konwersję ..." with the number of pages done.
using Confirm = std::function<bool(const QList<codepage::FileCheck>& checks)>;
QList<Phase> conversionPhases(const QStringList& entries, codepage::Mode mode, Confirm confirm);
// The same to UTF-8 (no check first).
QList<Phase> utf8ConversionPhases(const QStringList& entries);
// The messages at the end of a conversion.
SiteJob::End conversionEnd(Prompter& prompter);
// The question of the conversion through the prompter, for a job without a window.
Confirm askPrompter(Prompter& prompter, codepage::Mode mode);
// The conversion at once, through the prompter (no window): the benchmarks, the tests.
Outcome convertProjectNow(const QStringList& entries, codepage::Mode mode, Prompter& prompter);

// "Umieść w jednym katalogu" into `folder`: every entry copied whole; stopped, no file is left
// half-written. Done: "Skończyłem kopiować pliki"; Stopped: "Przerwałem kopiowanie ...".
QList<Phase> gatherPhases(const QStringList& entries, const QString& folder);
SiteJob::End gatherEnd(Prompter& prompter);

inline const QString kTitleConversion = QStringLiteral("Konwersja projektu");
inline const QString kTitleGather = QStringLiteral("Umieść w jednym katalogu");
QString stoppedConversionMessage(int done, int count);
QString stoppedGatherMessage(int done, int count);

}  // namespace sitework
