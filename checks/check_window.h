#pragma once
// The window of a check's results: the summary lines over a list of findings (line, what was
// found, page). Choosing a finding (double-click or Enter) asks to open its page at its line.
// The check itself runs on a thread of its own, so a 50 MB page never holds up the window; a
// new check or closing the window stops the one running.
#include <QDialog>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

#include "checks/finding.h"

class QLabel;
class QTreeWidget;

namespace checks {

class CheckWindow : public QDialog {
  Q_OBJECT
public:
  using Work = std::function<Report(const std::atomic<bool>& cancel)>;

  explicit CheckWindow(QWidget* parent = nullptr);
  ~CheckWindow() override;

  // Clears the list, shows "Sprawdzam..." and runs `work` off the window's thread.
  void run(const QString& title, Work work);
  void showReport(const Report& report);
  bool isRunning() const { return m_thread != nullptr; }

  const Report& report() const { return m_report; }
  QTreeWidget* list() const { return m_list; }
  QString status() const;

signals:
  void findingChosen(const checks::Finding& finding);
  void checked();

private:
  void stop();
  void done();

  struct State {
    std::atomic<bool> cancel{false};
    Report report;
  };
  QLabel* m_summary;
  QLabel* m_status;
  QTreeWidget* m_list;
  Report m_report;
  QThread* m_thread = nullptr;
  std::shared_ptr<State> m_state;
};

}  // namespace checks
