/*
 * Collects the bytes of each connection until a request is complete, records it and asks the
 * handler for a Reply, whose fields decide whether the answer goes out at once, after a delay, on
 * releaseHeld() or not at all. All of this runs from signals, so the thread's event loop has to
 * turn before a request is seen. An answer closes its connection.
 */
#include "support/httpstub.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <utility>

HttpStub::HttpStub(QObject* parent) : QObject(parent) {
    m_handler = [](const Request&) { return Reply{}; };
    connect(&m_server, &QTcpServer::newConnection, this, &HttpStub::onNewConnection);
    // Port 0 lets the system choose a free port, which baseUrl() reads back from the server.
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("HttpStub: cannot listen on 127.0.0.1");
}

HttpStub::~HttpStub() = default;

QString HttpStub::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void HttpStub::replyWith(const Reply& reply) {
    m_handler = [reply](const Request&) { return reply; };
}

HttpStub::Reply HttpStub::json(int status, const QByteArray& body) {
    Reply r;
    r.status = status;
    r.body = body;
    return r;
}

QString HttpStub::refusingBaseUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

void HttpStub::close() {
    m_server.close();
    // The sockets are found here because onNewConnection() made them children of the stub.
    // Aborting a connected one emits disconnected, which drops its buffer and schedules its
    // deletion.
    for (QTcpSocket* socket : findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly))
        socket->abort();
}

int HttpStub::releaseHeld() {
    // The list is emptied before anything is sent, so a reply held from here on waits for the next
    // call. The returned count covers all that were held, including those whose client has gone.
    const auto held = std::exchange(m_held, {});
    for (const auto& [socket, reply] : held) {
        if (socket)
            answer(socket, reply);
    }
    return int(held.size());
}

void HttpStub::onNewConnection() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
            emit connectionClosed();
        });
    }
}

void HttpStub::onReadyRead(QTcpSocket* socket) {
    // The buffer outlives this call, because a request may arrive in several pieces; an incomplete
    // one stays here until the next readyRead.
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();

    // Several requests may arrive on one kept-alive connection.
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        Request req;
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        req.method = requestLine.value(0);
        const QByteArray target = requestLine.value(1);
        const qsizetype q = target.indexOf('?');
        req.rawPath = q < 0 ? target : target.left(q);
        req.rawQuery = q < 0 ? QByteArray() : target.mid(q + 1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                req.headers.insert(line.left(colon).trimmed().toLower(),
                                   line.mid(colon + 1).trimmed());
        }
        // Without a Content-Length header the value is empty and converts to 0, so the request has
        // no body.
        const qsizetype length = req.header("content-length").toLongLong();
        // With the blank line found at 100 and a length of 20, the request is complete at 124
        // bytes.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        req.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);

        // The request is recorded before the handler runs, so a handler that looks at requests()
        // finds the current one last.
        m_requests.append(req);
        const Reply reply = m_handler(req);
        emit requestReceived();
        // The order of the checks sets the precedence: never wins over held, and held wins over
        // delayMs.
        if (reply.never)
            continue;
        if (reply.held) {
            m_held.append({socket, reply});
            continue;
        }
        if (reply.delayMs > 0) {
            // The client may hang up during the delay. The guarded pointer is then null once the
            // socket is deleted, and the reply is dropped.
            QPointer<QTcpSocket> guarded(socket);
            QTimer::singleShot(reply.delayMs, this, [this, guarded, reply] {
                if (guarded)
                    answer(guarded, reply);
            });
        } else {
            answer(socket, reply);
        }
    }
}

void HttpStub::answer(QTcpSocket* socket, const Reply& reply) {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " Stub\r\n";
    for (const auto& [name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += reply.body;
    socket->write(out);
    // Closes only after the bytes just written have gone out, where abort() would discard them.
    socket->disconnectFromHost();
}
