#pragma once
// The start-up trace: with VORNA_TRACE_START=1 in the environment each step of the start prints
// how long it took to standard error, one line a step ("start     12.3 ms  configuration"),
// and the marks print the time since the start (see mark()). Without it nothing is printed and
// a step costs one test of a flag.
#include <QElapsedTimer>

namespace starttrace {

bool enabled();

// Prints the time since the program was launched, when VORNA_TRACE_START_NS gives the launch
// (nanoseconds since 1970, taken just before exec: loading the libraries counts), otherwise
// since the first mark, with `what`.
void mark(const char* what);

// Times one step from its construction to its destruction (or to done()).
class Step {
public:
  explicit Step(const char* name);
  ~Step() { done(); }
  Step(const Step&) = delete;
  Step& operator=(const Step&) = delete;
  void done();

private:
  const char* m_name;
  QElapsedTimer m_timer;
};

}  // namespace starttrace
