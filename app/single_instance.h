#pragma once
// One copy of vorna per desktop session. Owning the name "vorna.vorna" on the session bus is
// what makes a copy the first one: every copy asks the bus for the name, and the bus gives it
// to exactly one. The owner serves "OpenFile" and "GetOpenList" (interface vorna.Ivorna) and
// "Activate" (org.freedesktop.Application) on the object "/vorna"; a later copy hands its
// arguments over through them and ends. Without a session bus every copy runs on its own.
//
// The object on the bus forwards to an InstanceTarget. Calls that arrive before the target is
// set (while the first copy is still starting) wait and are served in order when it is set.
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusContext>
#include <QLoggingCategory>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace singleinstance {

inline constexpr char kServiceName[] = "vorna.vorna";
inline constexpr char kObjectPath[] = "/vorna";
inline constexpr char kInterface[] = "vorna.Ivorna";

}  // namespace singleinstance

// "vorna.instance": how a copy started (first, alone, handed over) and when the first copy is
// ready for hand-overs. Silent unless switched on (QT_LOGGING_RULES="vorna.instance.info=true").
Q_DECLARE_LOGGING_CATEGORY(lcInstance)

// What the running copy does for a later one.
class InstanceTarget {
public:
  virtual ~InstanceTarget() = default;
  // Opens a path in a new document tab.
  virtual void openFile(const QString& path) = 0;
  // Brings the program to the front (restoring it when minimised).
  virtual void activate() = 0;
  // The paths of the open documents ("nowy dokument" for a never-saved one).
  virtual QStringList openPaths() const = 0;
};

// The object published on the bus: forwards to the target, or keeps the calls until there is one.
class InstanceService : public QObject, public QDBusContext {
  Q_OBJECT
public:
  // Without `openAdaptor` the object serves only "Activate"; the owner then adds the adaptor of
  // "vorna.Ivorna" itself (the whole automation interface) before the name is claimed.
  explicit InstanceService(QObject* parent = nullptr, bool openAdaptor = true);

  void setTarget(InstanceTarget* target);
  void openFile(const QString& path);
  void activate();
  QStringList openPaths() const;
  // Inside a call from the bus to one of this object's adaptors: answers it with an error.
  // False outside such a call.
  bool failCurrentCall(const QString& errorName, const QString& message);

private:
  InstanceTarget* m_target = nullptr;
  QStringList m_pendingFiles;
  bool m_pendingActivate = false;
};

class SingleInstance : public QObject {
  Q_OBJECT
public:
  enum class Start {
    First,       // this copy owns the name: build the window, then setTarget()
    Alone,       // no session bus: run, nobody can hand files over to us
    HandedOver,  // another copy runs and took our arguments: end with success
    Failed,      // another copy runs but did not take our arguments: see error()
  };

  // `interfaceAdaptor`, when given, puts the adaptor of "vorna.Ivorna" on the published object
  // instead of the one that serves only "OpenFile" and "GetOpenList".
  explicit SingleInstance(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                          QObject* parent = nullptr,
                          const std::function<void(InstanceService*)>& interfaceAdaptor = {});

  // Asks for the name; when another copy owns it, hands the arguments to that copy (made
  // absolute, since it has its own working folder) in order, then asks it to come forward.
  Start start(const QStringList& arguments);
  // The Polish message of a Failed start, naming the files that were not handed over.
  QString error() const { return m_error; }
  // After a hand-over to a copy too busy to answer: that the files wait for it (in Polish);
  // empty after an answered hand-over.
  QString message() const { return m_message; }

  // Gives the name and the object back at the end, so that a copy started while this one is
  // tearing down becomes the first one instead of handing its files to a closed program.
  void release();

  // The first copy's target; waiting calls are served now.
  void setTarget(InstanceTarget* target) { m_service->setTarget(target); }
  InstanceService* service() const { return m_service; }

private:
  enum class Claim { Owned, Taken, NoBus };
  Claim claim();
  // True when every call went through; false with m_error set. `vanished` tells that the owner
  // went away before the first call, so that the name may be asked for again.
  bool handOver(const QStringList& arguments, bool* vanished);
  // Sends `rest` after a call the running copy has not answered yet; `waiting` are the files
  // not yet opened, for the message.
  bool queueRest(const QStringList& rest, const QStringList& waiting, bool* vanished);

  QDBusConnection m_bus;
  InstanceService* m_service;
  QString m_error;
  QString m_message;
};

class InstanceOpenAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "vorna.Ivorna")
public:
  explicit InstanceOpenAdaptor(InstanceService* service);
public slots:
  void OpenFile(const QString& path);
  // The paths of the open documents, one line each ("nowy dokument" for a never-saved one).
  QString GetOpenList() const;

private:
  InstanceService* m_service;
};

class InstanceApplicationAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
  explicit InstanceApplicationAdaptor(InstanceService* service);
public slots:
  void Activate(const QVariantMap& platformData);

private:
  InstanceService* m_service;
};
