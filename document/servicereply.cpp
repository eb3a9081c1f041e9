/*
 * Reduces a finished network reply to a success flag and a JSON object, which is empty when the
 * body holds none.
 */
#include "document/servicereply.h"

#include <QJsonDocument>
#include <QNetworkReply>

ServiceReply takeReply(QNetworkReply* reply) {
    const QByteArray data = reply->readAll();
    const bool transferOk = reply->error() == QNetworkReply::NoError;
    reply->deleteLater();
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    return {transferOk && doc.isObject(), doc.object()};
}
