#pragma once
// The automation object and the plug-in host in the main window: the Automation is published
// in Services (the composition root fills its hooks and puts it on the bus), the page "Wtyczki"
// lists the plug-ins with "Uruchom" and the information button, and the start-up step Plugins
// calls every plug-in's InitPlugin in name order.
#include <QWidget>

class Automation;
class PluginHost;
class PluginStartGuard;
class QListWidget;
class Services;

void installAutomationModule(Services& services);

class PluginPage : public QWidget {
  Q_OBJECT
public:
  PluginPage(Services& services, PluginHost& host, QWidget* parent = nullptr);
  ~PluginPage() override;

  QListWidget* list() const { return m_list; }
  // Fills `plugins` from the plug-in folder and calls InitPlugin of each, in name order,
  // under the start guard: a library that ended or froze the program at its last start is
  // skipped. What went wrong is told in one message.
  void startUp();
  // "Uruchom" and the information button on the selected entry; nothing without one.
  void runSelected();
  void showInfoOfSelected();

private:
  void callSelected(const QString& function);
  // InitPlugin of one library; its problem for the report, empty when it started.
  QString startOne(const QString& name);
  void markSkipped(const QString& name, const QString& why);

  Services& m_services;
  PluginHost& m_host;
  QListWidget* m_list;
  PluginStartGuard* m_guard;
};
