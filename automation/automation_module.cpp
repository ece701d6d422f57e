/*
 * Wires the plug-in side of the program into Services. It creates the Automation and a PluginHost
 * over the program's "wtyczki/" folder, points the C interface at that Automation and routes the
 * Automation's callPlugin hook through the host. When a shell with a Plugins side tab exists, a
 * PluginPage is put on that tab, and its startUp is registered as the Plugins start-up step
 * instead of being called here. PluginPage lists the scanned libraries and starts each one under a
 * PluginStartGuard. "Uruchom" and the information button send RunPlugin and ShowInfo to the
 * selected entry.
 */
#include "automation/automation_module.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdio>

#include "app/services.h"
#include "app/shell.h"
#include "automation/automation.h"
#include "automation/plugin_host.h"
#include "automation/plugin_interface.h"
#include "automation/plugin_start_guard.h"
#include "common/prompter.h"

namespace {

// The page's Polish literals are decoded as UTF-8, so letters such as ę and ó reach the widgets
// intact.
QString utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

void installAutomationModule(Services& services) {
  auto* automation = new Automation(services, &services);
  // The host has no Qt parent; the connection below deletes it when the Automation is destroyed,
  // so the two objects end together.
  auto* host = new PluginHost(services.programFolder() + QStringLiteral("wtyczki/"));
  // The C interface follows the object with a guarded pointer: when it goes, plug-in calls fail.
  QObject::connect(automation, &QObject::destroyed, [host] { delete host; });
  plugininterface::setAutomation(automation);
  services.provide<Automation>(automation);
  services.provide<PluginHost>(host);
  // Each call through the hook goes to the host. The prompter is taken from services at call time,
  // so services must outlive the Automation. A library that cannot be loaded is shown through the
  // prompter, and a library without the function is passed over with no message.
  automation->hooks().callPlugin = [&services, host](const QString& library,
                                                     const QString& function) {
    host->callAndReport(library, function, services.prompter());
  };
  // Without a shell there is no page and no start-up step, so nothing here leads to InitPlugin
  // being called.
  if (!services.hasShell()) return;
  QWidget* side = services.shell().sidePage(SideTab::Plugins);
  if (!side) return;
  auto* page = new PluginPage(services, *host, side);
  // A side page may come without a layout. A QVBoxLayout built with the widget as its parent
  // installs itself there, so the next two lines always find one.
  if (!side->layout()) new QVBoxLayout(side);
  side->layout()->setContentsMargins(0, 0, 0, 0);
  side->layout()->addWidget(page);
  // The side widget owns the page.
  services.setStartupStep(StartupStep::Plugins, [page] { page->startUp(); });
}

// Puts a row with the two buttons above the list. The guard works over the "dane/" data folder and
// is not a QObject child, so only the destructor frees it.
PluginPage::PluginPage(Services& services, PluginHost& host, QWidget* parent)
    : QWidget(parent),
      m_services(services),
      m_host(host),
      m_list(new QListWidget(this)),
      m_guard(new PluginStartGuard(services.programFolder() + QStringLiteral("dane/"))) {
  setObjectName(QStringLiteral("pluginPage"));
  m_list->setObjectName(QStringLiteral("plugins"));
  auto* run = new QPushButton(utf8("Uruchom"), this);
  run->setObjectName(QStringLiteral("pluginRun"));
  run->setToolTip(utf8("Uruchom wtyczkę"));
  run->setStatusTip(run->toolTip());
  auto* info = new QPushButton(utf8("Informacje"), this);
  info->setObjectName(QStringLiteral("pluginInfo"));
  info->setToolTip(utf8("Informacje o wtyczce"));
  info->setStatusTip(info->toolTip());
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(run);
  buttons->addWidget(info);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addLayout(buttons);
  // Stretch factor 1 gives all extra height to the list, and the button row keeps its size.
  layout->addWidget(m_list, 1);
  connect(run, &QPushButton::clicked, this, &PluginPage::runSelected);
  connect(info, &QPushButton::clicked, this, &PluginPage::showInfoOfSelected);
  // Activating an entry (double-click or Enter, depending on the platform) does the same as
  // "Uruchom".
  connect(m_list, &QListWidget::itemActivated, this, [this] { runSelected(); });
}

PluginPage::~PluginPage() { delete m_guard; }

void PluginPage::startUp() {
  // The list is cleared first, so a second call shows the folder anew instead of appending to it.
  m_list->clear();
  // scan sorts without regard to case, and InitPlugin is called in that order, e.g. "A.so",
  // "b.so", "C.so".
  const QStringList names = m_host.scan();
  m_list->addItems(names);
  QStringList problems;
  // A library that ended the last run during its start is named once, at this start; later
  // starts skip it quietly (its entry on the page says why).
  for (const PluginStartGuard::Skipped& skipped : m_guard->learnFromLastRun())
    if (m_guard->isSkipped(m_host.folder() + skipped.fileName))
      problems << utf8("Pominięto wtyczkę %1: %2. Usuń ją z folderu „wtyczki” albo zastąp "
                  "poprawioną wersją.")
                    .arg(m_host.folder() + skipped.fileName,
                         PluginStartGuard::reason(skipped.verdict, m_guard->limitSeconds()));
  // A plug-in that cannot be loaded is reported and the others still start.
  for (const QString& name : names) {
    const QString problem = startOne(name);
    if (!problem.isEmpty()) problems << problem;
    // If a plug-in's InitPlugin closed the program, the libraries after it are not started.
    if (m_services.hasShell() && m_services.shell().isClosed()) break;
  }
  if (problems.isEmpty()) return;
  // Standard error too: a program started from a terminal says it where it was started.
  const QString report = problems.join(QStringLiteral("\n\n"));
  // Every problem goes to standard error with the prefix "vorna: ". The message box below appears
  // only while the window is still open.
  std::fprintf(stderr, "vorna: %s\n", report.toLocal8Bit().constData());
  if (!(m_services.hasShell() && m_services.shell().isClosed()))
    m_services.prompter().showMessage(report);
}

// Returns empty both for a library that started and for a skipped one. A skipped library is greyed
// on the page, and startUp reports it through learnFromLastRun rather than at every start.
QString PluginPage::startOne(const QString& name) {
  const QString path = m_host.folder() + name;
  PluginStartGuard::Verdict verdict;
  if (m_guard->isSkipped(path, &verdict)) {
    markSkipped(name, PluginStartGuard::reason(verdict, m_guard->limitSeconds()));
    return QString();
  }
  // begin and end bracket the call, so the guard can tell at the next start that a call never came
  // back.
  m_guard->begin(path);
  const PluginHost::Call result = m_host.call(path, QStringLiteral("InitPlugin"));
  // A plug-in that closed the program at its start would do it at every start: it is skipped
  // next time like one that crashed.
  if (m_services.hasShell() && m_services.shell().isClosed())
    m_guard->programClosedDuringStart();
  else
    m_guard->end();
  // Only a load failure is a problem: a library without InitPlugin counts as started. The text is
  // kLoadFailed, the path and the host's reason on separate lines; the reason line is left out
  // when the reason is empty.
  if (result != PluginHost::Call::LoadFailed) return QString();
  const QString error = m_host.error();
  return PluginHost::kLoadFailed + QStringLiteral("\n") + path +
         (error.isEmpty() ? QString() : QStringLiteral("\n") + error);
}

// Every entry with exactly this name gets the disabled text colour and a tooltip with the reason.
// The entry stays in the list and can still be run by hand.
void PluginPage::markSkipped(const QString& name, const QString& why) {
  const QList<QListWidgetItem*> items = m_list->findItems(name, Qt::MatchExactly);
  for (QListWidgetItem* item : items) {
    item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
    item->setToolTip(utf8("Pominięta przy starcie: %1.").arg(why));
  }
}

void PluginPage::callSelected(const QString& function) {
  QListWidgetItem* item = m_list->currentItem();
  // A current item that is not selected, e.g. after the selection was cleared, counts as no
  // selection.
  if (!item || !item->isSelected()) return;
  // The list holds bare file names from scan, so the folder is put back in front of the name to
  // form the path.
  m_host.callAndReport(m_host.folder() + item->text(), function, m_services.prompter());
}

void PluginPage::runSelected() { callSelected(QStringLiteral("RunPlugin")); }

void PluginPage::showInfoOfSelected() { callSelected(QStringLiteral("ShowInfo")); }
