#pragma once
// The one window of check results, shared by every check of pages ("Sprawdź odnośniki",
// "Sprawdź stronę", "Sprawdź stronę kodową"): the summary lines over a list of findings (page,
// line, what was found) and a status line under it. Choosing a finding (double-click, Enter or
// "&Przejdź") hands it to the opener of the check that filled the list.
// A check may run on a thread of its own, so a 50 MB page never holds up the window; a new
// check or closing the window stops the one running, and "Przerwij" stops it keeping what it
// found so far. A check over many pages counts them in the status line while it runs.
#include <QDialog>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

#include "app/check_report.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class Services;

namespace checks {

class CheckWindow : public QDialog {
  Q_OBJECT
public:
  // What a check over many pages tells while it runs: the pages done of all.
  struct Progress {
    std::atomic<int> done{0};
    std::atomic<int> total{0};
  };
  using Work = std::function<Report(const std::atomic<bool>& cancel, Progress& progress)>;
  using Opener = std::function<void(const Finding& finding)>;

  explicit CheckWindow(QWidget* parent = nullptr);
  ~CheckWindow() override;

  // Clears the list, shows "Sprawdzam..." and runs `work` off the window's thread.
  void run(const QString& title, Work work, Opener opener);
  // A report made already.
  void present(const QString& title, const Report& report, Opener opener);
  bool isRunning() const { return m_thread != nullptr; }
  // "Przerwij": the check ends at its next page (or tag) and what it found so far is shown.
  void interrupt();
  QPushButton* stopButton() const { return m_stopButton; }

  const Report& report() const { return m_report; }
  QTreeWidget* list() const { return m_list; }
  QPlainTextEdit* summary() const { return m_summary; }
  QString status() const;

signals:
  void checked();

private:
  void showReport(const Report& report);
  void comeUp(const QString& title, Opener opener);
  void open(const QTreeWidgetItem* item);
  void stop();
  void done();

  void showProgress();

  struct State {
    std::atomic<bool> cancel{false};
    Progress progress;
    Report report;
  };
  QPlainTextEdit* m_summary;
  QLabel* m_status;
  QTreeWidget* m_list;
  QPushButton* m_stopButton;
  QTimer* m_progressTimer;
  bool m_interrupted = false;
  Report m_report;
  Opener m_opener;
  QThread* m_thread = nullptr;
  std::shared_ptr<State> m_state;
};

// The program's one result window, made at the first check, over the main window.
CheckWindow& sharedCheckWindow(Services& services);
// The window when a check has made it, else null.
CheckWindow* existingCheckWindow(Services& services);

}  // namespace checks
