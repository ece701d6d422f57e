#include "app/single_instance.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFileInfo>

#include "common/text_lines.h"

Q_LOGGING_CATEGORY(lcInstance, "vorna.instance", QtWarningMsg)

namespace {

QString name() { return QString::fromLatin1(singleinstance::kServiceName); }
QString objectPath() { return QString::fromLatin1(singleinstance::kObjectPath); }

QDBusMessage runningCopyCall(const QString& interface, const QString& method,
                             const QVariantList& arguments) {
  QDBusMessage call = QDBusMessage::createMethodCall(name(), objectPath(), interface, method);
  call.setArguments(arguments);
  return call;
}

// A copy that does not answer within this time is taken to be busy: what was sent waits in its
// queue, and it is not waited for.
constexpr int kAnswerMs = 2000;

QDBusMessage callRunningCopy(const QDBusConnection& bus, const QString& interface,
                             const QString& method, const QVariantList& arguments) {
  return bus.call(runningCopyCall(interface, method, arguments), QDBus::Block, kAnswerMs);
}

// No answer in time: the call reached the copy, which has not come to it yet.
bool isBusy(const QDBusMessage& reply) {
  const QDBusError::ErrorType type = QDBusError(reply).type();
  return type == QDBusError::NoReply || type == QDBusError::Timeout;
}

QVariant activation() { return QVariant::fromValue(QVariantMap()); }

bool ownerIsGone(const QDBusMessage& reply) {
  const QDBusError::ErrorType type = QDBusError(reply).type();
  return type == QDBusError::ServiceUnknown ||
         reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

}  // namespace

InstanceService::InstanceService(QObject* parent, bool openAdaptor) : QObject(parent) {
  if (openAdaptor) new InstanceOpenAdaptor(this);
  new InstanceApplicationAdaptor(this);
}

void InstanceService::setTarget(InstanceTarget* target) {
  m_target = target;
  if (!m_target) return;
  const QStringList files = std::exchange(m_pendingFiles, {});
  for (const QString& path : files) m_target->openFile(path);
  if (std::exchange(m_pendingActivate, false)) m_target->activate();
}

void InstanceService::openFile(const QString& path) {
  if (m_target)
    m_target->openFile(path);
  else
    m_pendingFiles << path;
}

void InstanceService::activate() {
  if (m_target)
    m_target->activate();
  else
    m_pendingActivate = true;
}

QStringList InstanceService::openPaths() const {
  return m_target ? m_target->openPaths() : QStringList();
}

bool InstanceService::failCurrentCall(const QString& errorName, const QString& message) {
  if (!calledFromDBus()) return false;
  sendErrorReply(errorName, message);
  return true;
}

SingleInstance::SingleInstance(const QDBusConnection& bus, QObject* parent,
                               const std::function<void(InstanceService*)>& interfaceAdaptor)
    : QObject(parent), m_bus(bus), m_service(new InstanceService(this, !interfaceAdaptor)) {
  if (interfaceAdaptor) interfaceAdaptor(m_service);
}

SingleInstance::Claim SingleInstance::claim() {
  if (!m_bus.isConnected()) return Claim::NoBus;
  // The object stands before the name is taken: a copy that finds the name finds the object.
  if (!m_bus.objectRegisteredAt(objectPath()) &&
      !m_bus.registerObject(objectPath(), m_service, QDBusConnection::ExportAdaptors))
    return Claim::NoBus;
  const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
      m_bus.interface()->registerService(name(), QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
  if (!reply.isValid()) {
    m_bus.unregisterObject(objectPath());
    return Claim::NoBus;
  }
  if (reply.value() == QDBusConnectionInterface::ServiceRegistered) return Claim::Owned;
  m_bus.unregisterObject(objectPath());
  return Claim::Taken;
}

bool SingleInstance::handOver(const QStringList& arguments, bool* vanished) {
  *vanished = false;
  m_message.clear();
  const QString openInterface = QString::fromLatin1(singleinstance::kInterface);
  QStringList paths;
  for (const QString& argument : arguments) paths << QFileInfo(argument).absoluteFilePath();
  for (int i = 0; i < paths.size(); ++i) {
    const QDBusMessage reply =
        callRunningCopy(m_bus, openInterface, QStringLiteral("OpenFile"), {paths[i]});
    if (reply.type() == QDBusMessage::ReplyMessage) continue;
    if (isBusy(reply)) return queueRest(paths.mid(i + 1), paths.mid(i), vanished);
    *vanished = i == 0 && ownerIsGone(reply);
    m_error = QStringLiteral("Nie mogę przekazać plików działającej kopii programu VORNA: %1\n"
                             "Nie otwarto plików:\n%2")
                  .arg(reply.errorMessage(), paths.mid(i).join(QLatin1Char('\n')));
    return false;
  }
  const QDBusMessage reply = callRunningCopy(m_bus, QStringLiteral("org.freedesktop.Application"),
                                             QStringLiteral("Activate"), {activation()});
  if (reply.type() == QDBusMessage::ReplyMessage) return true;
  if (isBusy(reply) && arguments.isEmpty()) return queueRest({}, {}, vanished);
  if (arguments.isEmpty()) {
    // Nothing was handed over, and the running copy did not answer either.
    *vanished = ownerIsGone(reply);
    m_error = QStringLiteral("Nie mogę przywołać działającej kopii programu VORNA: %1")
                  .arg(reply.errorMessage());
    return false;
  }
  return true;
}

// The running copy took the call but has not answered in time: it is busy (a long import, a
// dialog of its own), and the call waits in its queue. The rest follows the same way, without
// waiting for answers; the bus keeps the order. A call to the bus itself, answered only after
// it has passed on everything sent before, confirms that nothing is left with this copy.
bool SingleInstance::queueRest(const QStringList& rest, const QStringList& waiting,
                               bool* vanished) {
  const QString openInterface = QString::fromLatin1(singleinstance::kInterface);
  for (const QString& path : rest)
    m_bus.send(runningCopyCall(openInterface, QStringLiteral("OpenFile"), {path}));
  // Unanswered was the activation itself when there were no files.
  if (!waiting.isEmpty())
    m_bus.send(runningCopyCall(QStringLiteral("org.freedesktop.Application"),
                               QStringLiteral("Activate"), {activation()}));
  const QDBusReply<bool> owned = m_bus.interface()->isServiceRegistered(name());
  if (!owned.isValid() || !owned.value()) {
    // Gone with what it was given: the name may be asked for again.
    *vanished = true;
    m_error = QStringLiteral("Działająca kopia programu VORNA zakończyła się, zanim przyjęła "
                             "pliki.\nNie otwarto plików:\n%1")
                  .arg(waiting.join(QLatin1Char('\n')));
    return false;
  }
  m_message =
      waiting.isEmpty()
          ? QStringLiteral("Działająca kopia programu VORNA jest zajęta; pokaże się, gdy "
                           "skończy bieżącą pracę.")
          : QStringLiteral("Działająca kopia programu VORNA jest zajęta; przekazano jej pliki, "
                           "otworzy je, gdy skończy bieżącą pracę:\n%1")
                .arg(waiting.join(QLatin1Char('\n')));
  return true;
}

SingleInstance::Start SingleInstance::start(const QStringList& arguments) {
  m_error.clear();
  // A copy that is ending may give the name up between our two steps: then ask again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    switch (claim()) {
      case Claim::Owned:
        qCInfo(lcInstance, "first copy: owns the name %s", singleinstance::kServiceName);
        return Start::First;
      case Claim::NoBus:
        qCInfo(lcInstance, "no session bus: running on its own");
        return Start::Alone;
      case Claim::Taken: {
        bool vanished = false;
        if (handOver(arguments, &vanished)) {
          qCInfo(lcInstance, "handed %lld file(s) over to the running copy",
                 static_cast<long long>(arguments.size()));
          return Start::HandedOver;
        }
        if (!vanished) return Start::Failed;
        break;
      }
    }
  }
  return Start::Failed;
}

void SingleInstance::release() {
  if (!m_bus.isConnected()) return;
  m_bus.interface()->unregisterService(name());
  m_bus.unregisterObject(objectPath());
}

InstanceOpenAdaptor::InstanceOpenAdaptor(InstanceService* service)
    : QDBusAbstractAdaptor(service), m_service(service) {}

void InstanceOpenAdaptor::OpenFile(const QString& path) { m_service->openFile(path); }

QString InstanceOpenAdaptor::GetOpenList() const {
  return textlines::joinCrLf(m_service->openPaths());
}

InstanceApplicationAdaptor::InstanceApplicationAdaptor(InstanceService* service)
    : QDBusAbstractAdaptor(service), m_service(service) {}

void InstanceApplicationAdaptor::Activate(const QVariantMap&) { m_service->activate(); }
