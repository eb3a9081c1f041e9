#pragma once

#include <QByteArray>
#include <cstdint>

// Writes one line to standard error, whole, even when several threads log
// at once. The line is handed to a writer thread, so that a reader of
// standard error that falls behind (a full pipe) never holds up a request;
// past 1 MiB of lines waiting, further lines are dropped and counted.
void writeLogLine(const QByteArray& line);

// Lines dropped so far because too many were waiting.
std::uint64_t droppedLogLines();
