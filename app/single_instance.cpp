#include "app/single_instance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QFileInfo>

#include "app/main_window.h"
#include "common/text_lines.h"
#include "app/workspace.h"

namespace singleinstance {

bool handOverToRunningCopy(const QStringList& arguments) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  if (!bus.interface()->isServiceRegistered(QString::fromLatin1(kServiceName))) return false;
  QDBusInterface vorna(QString::fromLatin1(kServiceName), QString::fromLatin1(kObjectPath),
                       QString::fromLatin1(kInterface), bus);
  for (const QString& argument : arguments)
    vorna.call(QStringLiteral("OpenFile"), QFileInfo(argument).absoluteFilePath());
  QDBusInterface application(QString::fromLatin1(kServiceName), QString::fromLatin1(kObjectPath),
                             QStringLiteral("org.freedesktop.Application"), bus);
  application.call(QStringLiteral("Activate"), QVariantMap());
  return true;
}

bool publish(MainWindow* window) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  auto* service = new InstanceService(window);
  new InstanceOpenAdaptor(service);
  new InstanceApplicationAdaptor(service);
  if (!bus.registerObject(QString::fromLatin1(kObjectPath), service,
                          QDBusConnection::ExportAdaptors))
    return false;
  return bus.registerService(QString::fromLatin1(kServiceName));
}

}  // namespace singleinstance

InstanceService::InstanceService(MainWindow* window) : QObject(window), m_window(window) {}

InstanceOpenAdaptor::InstanceOpenAdaptor(InstanceService* service)
    : QDBusAbstractAdaptor(service), m_service(service) {}

void InstanceOpenAdaptor::OpenFile(const QString& path) { m_service->window()->openFromOutside(path); }

QString InstanceOpenAdaptor::GetOpenList() const {
  const Workspace& workspace = m_service->window()->workspace();
  QStringList paths;
  for (int i = 0; i < workspace.count(); ++i) paths << workspace.path(i);
  return textlines::joinCrLf(paths);
}

InstanceApplicationAdaptor::InstanceApplicationAdaptor(InstanceService* service)
    : QDBusAbstractAdaptor(service), m_service(service) {}

void InstanceApplicationAdaptor::Activate(const QVariantMap&) {
  m_service->window()->activateFromOutside();
}
