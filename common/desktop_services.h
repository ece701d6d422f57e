#pragma once
// Everything that reaches outside the process: opening a file, folder or address with the
// desktop, and starting a program. Programs are started directly with one argument per item,
// never through a shell. Tests install a recording fake.
#include <QString>
#include <QStringList>
#include <QUrl>

class DesktopServices {
public:
  virtual ~DesktopServices() = default;
  // Opens a file, folder or address with what the desktop associates with it.
  virtual bool openUrl(const QUrl& url) = 0;
  virtual bool openPath(const QString& path) { return openUrl(QUrl::fromLocalFile(path)); }
  // Starts a program detached; false when it could not be started.
  virtual bool startProgram(const QString& program, const QStringList& arguments,
                            const QString& workingDirectory = QString()) = 0;
};

class RealDesktopServices : public DesktopServices {
public:
  bool openUrl(const QUrl& url) override;
  bool startProgram(const QString& program, const QStringList& arguments,
                    const QString& workingDirectory) override;
};
