#pragma once

// Start-up milestones on standard error, for measuring how long the editor
// takes to come up. Only when the environment variable ZAROVU_TRACE_STARTUP
// is set to something other than "" or "0"; otherwise nothing is printed.
//
// Each milestone is printed once, the first time it is reached, as
//   startup: <milestone> <milliseconds since process start> ms
// The process start is the kernel's record of it in /proc/self/stat, which
// is kept in clock ticks (10 ms here): every figure is late by up to a tick,
// the same for every program that uses this unit.
namespace StartupTrace {

bool enabled();
// Milliseconds since the process started; negative when that is unknown.
double msSinceProcessStart();
void mark(const char* milestone);

} // namespace StartupTrace
