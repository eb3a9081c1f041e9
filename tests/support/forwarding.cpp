/*
 * Rebuilds a request that the stub has parsed as HTTP/1.1 bytes, sends it over a new TCP
 * connection and parses what comes back into a stub reply. The request asks for the connection to
 * be closed, so the end of the answer is the end of the stream. The waits block the calling thread
 * without an event loop, and failures come back as 502 or 504 replies.
 */
#include "support/forwarding.h"

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QUrl>
#include <algorithm>

namespace {

constexpr int kWaitMs = 10000;

// The headers the service reads; the client's others (Accept-Encoding above
// all, which would compress the answer) are left out.
const QList<QByteArray> kPassedHeaders{"authorization", "content-type", "if-match"};

QByteArray rawRequest(const QUrl& base, const HttpStub::Request& request) {
    QByteArray target = request.rawPath;
    if (!request.rawQuery.isEmpty())
        target += '?' + request.rawQuery;
    QByteArray out = request.method + ' ' + target + " HTTP/1.1\r\n";
    out += "Host: " + base.authority().toUtf8() + "\r\n";
    // Content-Length is not among the passed names: it is worked out from the body below, so the
    // two agree.
    for (const QByteArray& name : kPassedHeaders) {
        if (request.hasHeader(name))
            out += name + ": " + request.header(name) + "\r\n";
    }
    if (!request.body.isEmpty())
        out += "Content-Length: " + QByteArray::number(request.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    return out + request.body;
}

} // namespace

HttpStub::Reply forwardTo(const QString& baseUrl, const HttpStub::Request& request) {
    const QUrl base(baseUrl);
    QTcpSocket socket;
    socket.connectToHost(base.host(), quint16(base.port()));
    if (!socket.waitForConnected(kWaitMs))
        return HttpStub::json(502, R"({"detail": "Forwarding: no connection."})");
    socket.write(rawRequest(base, request));
    // The service closes the connection once it has answered.
    QByteArray answer;
    const QDeadlineTimer deadline(kWaitMs);
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        // Time may run out between the loop's check and this call, so the wait is kept at 1 ms or
        // more.
        socket.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)));
        answer += socket.readAll();
    }
    // Picks up bytes that were still buffered when the connection closed and the loop ended.
    answer += socket.readAll();
    const qsizetype headEnd = answer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return HttpStub::json(504, R"({"detail": "Forwarding: no answer."})");

    const QList<QByteArray> lines = answer.left(headEnd).split('\n');
    HttpStub::Reply reply;
    // "HTTP/1.1 201 Created" gives 201; a line without a second field gives 0, since value()
    // returns an empty array.
    reply.status = lines.value(0).split(' ').value(1).toInt();
    reply.body = answer.mid(headEnd + 4);
    // A new Reply already carries a JSON Content-Type, which would otherwise be sent beside the
    // service's own.
    reply.headers.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).trimmed().toLower();
        if (colon > 0 && (name == "content-type" || name == "etag"))
            reply.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return reply;
}
