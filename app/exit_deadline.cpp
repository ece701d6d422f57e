/*
 * A detached thread sleeps the given time, flushes all C streams and ends the process through
 * _Exit, running no destructors.
 */
#include "app/exit_deadline.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace exitdeadline {

void arm(int status, int milliseconds) {
  std::thread([status, milliseconds] {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    std::fflush(nullptr);
    std::_Exit(status);
  }).detach();
}

}  // namespace exitdeadline
