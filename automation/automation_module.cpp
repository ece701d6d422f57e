#include "automation/automation_module.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/services.h"
#include "app/shell.h"
#include "automation/automation.h"
#include "automation/plugin_host.h"
#include "automation/plugin_interface.h"

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

}  // namespace

void installAutomationModule(Services& services) {
  auto* automation = new Automation(services, &services);
  auto* host = new PluginHost(services.programFolder() + QStringLiteral("wtyczki/"));
  // The C interface follows the object with a guarded pointer: when it goes, plug-in calls fail.
  QObject::connect(automation, &QObject::destroyed, [host] { delete host; });
  plugininterface::setAutomation(automation);
  services.provide<Automation>(automation);
  services.provide<PluginHost>(host);
  automation->hooks().callPlugin = [&services, host](const QString& library,
                                                     const QString& function) {
    host->callAndReport(library, function, services.prompter());
  };
  if (!services.hasShell()) return;
  QWidget* side = services.shell().sidePage(SideTab::Plugins);
  if (!side) return;
  auto* page = new PluginPage(services, *host, side);
  if (!side->layout()) new QVBoxLayout(side);
  side->layout()->setContentsMargins(0, 0, 0, 0);
  side->layout()->addWidget(page);
  services.setStartupStep(StartupStep::Plugins, [page] { page->startUp(); });
}

PluginPage::PluginPage(Services& services, PluginHost& host, QWidget* parent)
    : QWidget(parent), m_services(services), m_host(host), m_list(new QListWidget(this)) {
  setObjectName(QStringLiteral("pluginPage"));
  m_list->setObjectName(QStringLiteral("plugins"));
  auto* run = new QPushButton(s("Uruchom"), this);
  run->setObjectName(QStringLiteral("pluginRun"));
  run->setToolTip(s("Uruchom wtyczkę"));
  run->setStatusTip(run->toolTip());
  auto* info = new QPushButton(s("Informacje"), this);
  info->setObjectName(QStringLiteral("pluginInfo"));
  info->setToolTip(s("Informacje o wtyczce"));
  info->setStatusTip(info->toolTip());
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(run);
  buttons->addWidget(info);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addLayout(buttons);
  layout->addWidget(m_list, 1);
  connect(run, &QPushButton::clicked, this, &PluginPage::runSelected);
  connect(info, &QPushButton::clicked, this, &PluginPage::showInfoOfSelected);
  connect(m_list, &QListWidget::itemActivated, this, [this] { runSelected(); });
}

void PluginPage::startUp() {
  m_list->clear();
  const QStringList names = m_host.scan();
  m_list->addItems(names);
  // A plug-in that cannot be loaded is reported and the others still start.
  for (const QString& name : names)
    m_host.callAndReport(m_host.folder() + name, QStringLiteral("InitPlugin"),
                         m_services.prompter());
}

void PluginPage::callSelected(const QString& function) {
  QListWidgetItem* item = m_list->currentItem();
  if (!item || !item->isSelected()) return;
  m_host.callAndReport(m_host.folder() + item->text(), function, m_services.prompter());
}

void PluginPage::runSelected() { callSelected(QStringLiteral("RunPlugin")); }

void PluginPage::showInfoOfSelected() { callSelected(QStringLiteral("ShowInfo")); }
