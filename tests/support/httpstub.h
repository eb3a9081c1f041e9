#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <functional>

// A scripted HTTP/1.1 server on 127.0.0.1 (ephemeral port) for replies the
// real service never sends: error statuses, broken bodies, replies that never
// come or come late. It records every request it receives.
class HttpStub : public QObject {
    Q_OBJECT

public:
    struct Request {
        QByteArray method;
        QByteArray rawPath;                   // as sent, still percent-encoded
        QByteArray rawQuery;                  // as sent, without the "?"
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;

        QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
        bool hasHeader(const QByteArray& name) const { return headers.contains(name.toLower()); }
    };

    struct Reply {
        int status = 200;
        QByteArray body = "{}";
        QList<QPair<QByteArray, QByteArray>> headers = {{"Content-Type", "application/json"}};
        bool never = false; // keep the connection open and never answer
        int delayMs = 0;    // answer after this long
        bool held = false;  // answer when the test calls releaseHeld()
    };

    using Handler = std::function<Reply(const Request&)>;

    explicit HttpStub(QObject* parent = nullptr);
    ~HttpStub() override;

    // The base URL to hand to the client, "http://127.0.0.1:<port>".
    QString baseUrl() const;

    // Every request gets the reply the handler returns; by default 200 "{}".
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Shorthand: every request gets this reply.
    void replyWith(const Reply& reply);

    // Sends the replies held so far; returns how many.
    int releaseHeld();
    int heldCount() const { return int(m_held.size()); }

    const QList<Request>& requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

    static Reply json(int status, const QByteArray& body);

    // Stops listening and drops every connection, as a service that has gone
    // away: connections from now on are refused.
    void close();

    // A base URL on 127.0.0.1 where nothing listens: connections are refused.
    static QString refusingBaseUrl();

signals:
    void requestReceived();
    // A client closed its connection.
    void connectionClosed();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Reply& reply);

    QTcpServer m_server;
    Handler m_handler;
    QList<Request> m_requests;
    QMap<QTcpSocket*, QByteArray> m_buffers;
    QList<QPair<QPointer<QTcpSocket>, Reply>> m_held;
};
