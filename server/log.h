#pragma once

#include <QByteArray>

// Writes one line to standard error, whole, even when several threads log at once.
void writeLogLine(const QByteArray& line);
