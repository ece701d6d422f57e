#pragma once
// One copy of vorna per desktop session. The first copy owns the name "vorna.vorna" on the
// session bus and serves "OpenFile" (interface vorna.Ivorna) and "Activate"
// (org.freedesktop.Application) on the object "/vorna". A later copy hands its arguments over
// and ends. Without a session bus every copy runs as a first one.
#include <QDBusAbstractAdaptor>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class MainWindow;

namespace singleinstance {

inline constexpr char kServiceName[] = "vorna.vorna";
inline constexpr char kObjectPath[] = "/vorna";
inline constexpr char kInterface[] = "vorna.Ivorna";

// When another copy runs: calls its OpenFile for every argument in order (made absolute, since
// the running copy has its own working folder), then Activate; returns true, and the caller ends.
bool handOverToRunningCopy(const QStringList& arguments);
// Publishes the running copy; false when there is no bus or the name is taken.
bool publish(MainWindow* window);

}  // namespace singleinstance

// The object served on the bus.
class InstanceService : public QObject {
  Q_OBJECT
public:
  explicit InstanceService(MainWindow* window);
  MainWindow* window() const { return m_window; }

private:
  MainWindow* m_window;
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
