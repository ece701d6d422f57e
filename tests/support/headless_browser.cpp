/*
 * Finds a Chromium binary on PATH and runs it headless with --dump-dom on a local file. The
 * serialized DOM is returned from standard output, and the tail of standard error becomes the
 * diagnostics. Each run gets its own throwaway profile folder and flags that turn off background
 * network activity, so runs do not share browser state.
 */
#include "tests/support/headless_browser.h"

#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace headlessbrowser {

QString executable() {
  // The first name found on PATH wins; chromium is tried before chromium-browser.
  for (const char* name : {"chromium", "chromium-browser"}) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!path.isEmpty()) return path;
  }
  return {};
}

QString dumpDom(const QString& file, QString* diagnostics) {
  // The temporary profile is removed when dumpDom returns, after the browser has exited.
  QTemporaryDir profile;
  // --virtual-time-budget lets page scripts and timers run for 5000 ms of virtual time before the
  // DOM is dumped.
  QStringList args{QStringLiteral("--headless"),
                   QStringLiteral("--disable-gpu"),
                   QStringLiteral("--disable-quic"),
                   QStringLiteral("--no-first-run"),
                   QStringLiteral("--disable-background-networking"),
                   QStringLiteral("--disable-component-update"),
                   QStringLiteral("--disable-sync"),
                   QStringLiteral("--allow-file-access-from-files"),
                   QStringLiteral("--user-data-dir=") + profile.path(),
                   QStringLiteral("--virtual-time-budget=5000"),
                   QStringLiteral("--dump-dom")};
  // The browser's sandbox refuses to start as root; a normal user keeps it.
  if (::geteuid() == 0) args.prepend(QStringLiteral("--no-sandbox"));
  args << QUrl::fromLocalFile(file).toString();
  QProcess browser;
  browser.start(executable(), args);
  // The limit is 180000 ms, three minutes; on timeout the process is killed and reaped, so no
  // browser outlives the call.
  if (!browser.waitForFinished(180000)) {
    browser.kill();
    browser.waitForFinished();
    *diagnostics = QStringLiteral("the browser did not finish");
    return {};
  }
  *diagnostics = QString::fromLocal8Bit(browser.readAllStandardError()).right(2000);
  return QString::fromUtf8(browser.readAllStandardOutput());
}

}  // namespace headlessbrowser
