#pragma once
// The automation object and the plug-in host in the main window: the Automation is published
// in Services (the composition root fills its hooks and puts it on the bus), the page "Wtyczki"
// lists the plug-ins with "Uruchom" and the information button, and the start-up step Plugins
// calls every plug-in's InitPlugin in name order.
#include <QWidget>

class Automation;
class PluginHost;
class QListWidget;
class Services;

void installAutomationModule(Services& services);

class PluginPage : public QWidget {
  Q_OBJECT
public:
  PluginPage(Services& services, PluginHost& host, QWidget* parent = nullptr);

  QListWidget* list() const { return m_list; }
  // Fills `plugins` from the plug-in folder and calls InitPlugin of each, in name order.
  void startUp();
  // "Uruchom" and the information button on the selected entry; nothing without one.
  void runSelected();
  void showInfoOfSelected();

private:
  void callSelected(const QString& function);

  Services& m_services;
  PluginHost& m_host;
  QListWidget* m_list;
};
