#include "server/reply.h"

#include <QJsonDocument>

Reply Reply::error(int status, const QString& detail) {
    return {status, QJsonObject{{QStringLiteral("detail"), detail}}, {}};
}

QJsonObject Reply::json() const {
    QJsonObject whole = body;
    if (!content.isEmpty())
        whole.insert(QStringLiteral("content"), QJsonDocument::fromJson(content).object());
    return whole;
}

QByteArray Reply::serialized() const {
    QByteArray text = QJsonDocument(body).toJson(QJsonDocument::Compact);
    if (content.isEmpty())
        return text;
    text.chop(1); // the closing brace
    if (!body.isEmpty())
        text += ',';
    text.append("\"content\":").append(content).append('}');
    return text;
}
