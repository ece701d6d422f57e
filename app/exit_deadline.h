#pragma once
// The end of the program, bounded in time. Once the event loop has returned, the user's work is
// settled (saved or given up at the exit question) and the name on the bus is given back; what
// is left is tearing down, which may wait on other processes (the web engine's helpers). The
// deadline ends the process with the program's status when the teardown has not finished by
// then, so that a closed program never lives on unseen.
namespace exitdeadline {

inline constexpr int kMilliseconds = 1500;

// Starts the clock; returns at once.
void arm(int status, int milliseconds = kMilliseconds);

}  // namespace exitdeadline
