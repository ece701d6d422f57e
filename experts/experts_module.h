#pragma once
// The experts in the program: defines the commands that open them. The menu items, tool
// buttons and shortcut-group items that name these commands are placed by the main window and
// the markup module; they come alive when the commands are defined here.
#include <QDate>
#include <QObject>
#include <functional>
#include <memory>

#include "experts/expert_host.h"

class CommandRegistry;
class QWidget;
class Services;
enum class TextMode;

class ExpertsModule : public QObject {
  Q_OBJECT
public:
  ExpertsModule(std::unique_ptr<ExpertHost> host, CommandRegistry& commands,
                QObject* parent = nullptr);
  ~ExpertsModule() override;

  ExpertHost& host() const { return *m_host; }

  // "expert.hr": a new horizontal-line window for each run, the earlier ones staying open.
  void openHorizontalLine();
  // "expert.marquee".
  void openMarquee();
  // "expert.text" opens the text expert on "&Akapit", "expert.font" on "&Font".
  void openText(TextMode start);
  // "expert.newWindow": the window.open call after the selection.
  void openNewWindow();
  // The new-window expert for the script editor: the call to insert into its text, empty when
  // cancelled.
  QString newWindowCall(QWidget* parent);
  // "expert.specialChars".
  void openSpecialChars();
  // "expert.calendar" and "edit.insertDate".
  void openCalendar();

  // The date the calendar starts at (today unless a test says otherwise).
  void setToday(std::function<QDate()> today) { m_today = std::move(today); }
  // "expert.forms": the forms expert; its form follows the selection.
  void openForms();

private:
  std::unique_ptr<ExpertHost> m_host;
  std::function<QDate()> m_today = [] { return QDate::currentDate(); };
};

// Makes the experts module over the program's services and publishes it (its host carries the
// dialog runner that tests and automation replace).
ExpertsModule* installExpertsModule(Services& services);
