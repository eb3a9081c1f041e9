#include "apiclient.h"

#include "testjson.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QUrl>

ApiClient::Answer ApiClient::send(const QByteArray& method, const QString& pathAndQuery,
                                  const QString& token, const QByteArray& body,
                                  const QByteArray& authorization,
                                  const QList<QPair<QByteArray, QByteArray>>& headers) {
    QNetworkRequest req(QUrl(m_base + pathAndQuery, QUrl::StrictMode));
    for (const auto& [name, value] : headers)
        req.setRawHeader(name, value);
    if (!authorization.isEmpty())
        req.setRawHeader("Authorization", authorization);
    else if (!token.isEmpty())
        req.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    if (!body.isEmpty())
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QBuffer* data = new QBuffer;
    data->setData(body);
    QNetworkReply* reply = m_net.sendCustomRequest(req, method, data);
    data->setParent(reply);
    if (!reply->isFinished()) {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        finished.wait(60000);
    }
    Answer a;
    a.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    a.body = reply->readAll();
    a.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    a.etag = reply->rawHeader("ETag");
    a.cacheControl = reply->rawHeader("Cache-Control");
    a.contentLength = reply->rawHeader("Content-Length");
    a.retryAfter = reply->rawHeader("Retry-After");
    a.maxPicture = reply->rawHeader("Velmora-Max-Picture-Bytes");
    a.contentTypeOptions = reply->rawHeader("X-Content-Type-Options");
    const QJsonDocument doc = QJsonDocument::fromJson(a.body);
    a.isObject = doc.isObject();
    a.json = doc.object();
    reply->deleteLater();
    return a;
}

ApiClient::Answer ApiClient::post(const QString& path, const QString& token,
                                  const QJsonObject& body) {
    return send("POST", path, token, compactJson(body));
}

QString ApiClient::signIn(const QString& email, const QString& password) {
    // Any answer without a string token gives an empty string.
    return post(QStringLiteral("/api/auth/native-login"), {},
                {{QStringLiteral("email"), email}, {QStringLiteral("password"), password}})
        .json.value(QStringLiteral("token"))
        .toString();
}

ApiClient::Answer ApiClient::put(const QString& path, const QString& token,
                                 const QJsonObject& body) {
    return send("PUT", path, token, compactJson(body));
}
