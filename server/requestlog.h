#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What is logged of a finished request. Never its token, body, query or path
// as sent: the route's pattern names what was asked.
struct RequestLogEntry {
    QDateTime time;       // when it was answered, UTC
    QByteArray requestId; // as in its X-Request-Id answer header
    QByteArray method;    // as sent
    QByteArray route;     // the route's pattern, or "unmatched"
    int status = 0;
    qint64 bytesIn = 0;  // body bytes read
    qint64 bytesOut = 0; // reply body bytes, as sent
    double milliseconds = 0;
    QString client; // the client address as resolved (--trusted-proxy)
};

// The entry as one line of JSON, as in
// {"time":"2026-12-14T11:39:28.963Z","request_id":"3f0c...","method":"GET",
//  "route":"/api/documents/{id}","status":200,"bytes_in":0,"bytes_out":1289,
//  "ms":1.4,"client":"127.0.0.1"}
// Every byte of a string that is not printable ASCII is escaped, so a
// request cannot forge lines or break the JSON.
QByteArray requestLogLine(const RequestLogEntry& entry);

// Whether a request's own X-Request-Id may be taken over: 1 to 64 of
// [A-Za-z0-9._-]; anything else is replaced by a new one.
bool usableRequestId(const QByteArray& id);
// A new request id: 32 random hexadecimal digits.
QByteArray newRequestId();
