#pragma once

#include <QByteArray>

// This process's memory as /proc/self/status tells it, in kB; -1 when unknown.
qint64 statusKb(const QByteArray& field);
// Restarts the peak (VmHWM) from the present resident size.
bool resetPeakMemory();
