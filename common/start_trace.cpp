#include "common/start_trace.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace starttrace {

namespace {

// Milliseconds since the machine booted, on the clock the kernel counts process starts by.
double nowSinceBoot() {
  timespec now{};
  ::clock_gettime(CLOCK_BOOTTIME, &now);
  return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// When this process began, on the same clock (in clock ticks of /proc/self/stat, 10 ms on most
// machines); negative when it cannot be read.
double processStartSinceBoot() {
  QFile stat(QStringLiteral("/proc/self/stat"));
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray line = stat.readAll();
  // The name in parentheses may hold spaces; the fields after it start with the third.
  const qsizetype close = line.lastIndexOf(')');
  if (close < 0) return -1;
  const QList<QByteArray> fields = line.mid(close + 2).split(' ');
  const qsizetype kStartTime = 22 - 3;
  if (fields.size() <= kStartTime) return -1;
  bool ok = false;
  const double ticks = fields[kStartTime].toDouble(&ok);
  const long perSecond = ::sysconf(_SC_CLK_TCK);
  if (!ok || perSecond <= 0) return -1;
  return ticks * 1000.0 / double(perSecond);
}

}  // namespace

bool enabled() {
  static const bool on = qEnvironmentVariable("VORNA_TRACE_START") == QLatin1String("1");
  return on;
}

void mark(const char* what) {
  if (!enabled()) return;
  static const double start = processStartSinceBoot();
  if (start < 0) return;
  std::fprintf(stderr, "start %8.1f ms  = %s\n", nowSinceBoot() - start, what);
}

Step::Step(const char* name) : m_name(name) {
  if (enabled()) m_timer.start();
}

void Step::done() {
  if (!m_name) return;
  if (m_timer.isValid())
    std::fprintf(stderr, "start %8.1f ms  %s\n", double(m_timer.nsecsElapsed()) / 1e6, m_name);
  m_name = nullptr;
}

}  // namespace starttrace
