#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QString>

// Sends one request to the service and waits for the whole answer.
class ApiClient {
public:
    struct Answer {
        int status = 0; // 0: no HTTP answer at all
        QByteArray body;
        QJsonObject json; // empty unless the body is a JSON object
        QByteArray contentType;
        QByteArray etag;
        QByteArray cacheControl;
        QByteArray contentLength;
        QByteArray retryAfter;
        QByteArray maxPicture; // the largest picture the service takes, when it says
        QByteArray contentTypeOptions;
        bool isObject = false;

        QString detail() const { return json.value(QStringLiteral("detail")).toString(); }
    };

    void setBase(const QString& base) { m_base = base; }

    // pathAndQuery is appended to the base as it is (already percent-encoded).
    Answer send(const QByteArray& method, const QString& pathAndQuery, const QString& token = {},
                const QByteArray& body = {}, const QByteArray& authorization = {},
                const QList<QPair<QByteArray, QByteArray>>& headers = {});
    Answer get(const QString& pathAndQuery, const QString& token) {
        return send("GET", pathAndQuery, token);
    }
    Answer post(const QString& path, const QString& token, const QJsonObject& body);
    Answer put(const QString& path, const QString& token, const QJsonObject& body);
    // Signs email in; the token, empty when the service refused.
    QString signIn(const QString& email, const QString& password);

    // Closes idle keep-alive connections, so that a server can stop at once.
    void dropConnections() { m_net.clearConnectionCache(); }

private:
    QNetworkAccessManager m_net;
    QString m_base;
};
