#include "common/start_trace.h"

#include <QString>
#include <cstdio>
#include <ctime>

namespace starttrace {

namespace {

double nowMs() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// Where the marks count from: the launch, when whoever started the program gave its time
// (VORNA_TRACE_START_NS, nanoseconds since 1970, e.g. `date +%s%N` just before exec), so that
// loading the libraries counts; otherwise the first mark.
double origin() {
  static const double value = [] {
    bool ok = false;
    const qint64 launched = qEnvironmentVariable("VORNA_TRACE_START_NS").toLongLong(&ok);
    return ok && launched > 0 ? double(launched) / 1e6 : nowMs();
  }();
  return value;
}

}  // namespace

bool enabled() {
  static const bool on = qEnvironmentVariable("VORNA_TRACE_START") == QLatin1String("1");
  return on;
}

void mark(const char* what) {
  if (!enabled()) return;
  const double since = origin();
  std::fprintf(stderr, "start %8.1f ms  = %s\n", nowMs() - since, what);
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
