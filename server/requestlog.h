#pragma once

#include <QByteArray>

// One log line for a finished request: method, the path as sent, the names
// of the query's parameters without their values, the status and the time
// taken, as in "GET /api/updates?client=&app= 200 1.4 ms". Bytes that are
// not printable ASCII are written as %XX, so a request cannot forge lines.
QByteArray requestLogLine(const QByteArray& method, const QByteArray& target, int status,
                          double milliseconds);
