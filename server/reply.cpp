#include "server/reply.h"

#include <QJsonDocument>
#include <string_view>

Reply Reply::error(int status, const QString& detail) {
    return {status, QJsonObject{{QStringLiteral("detail"), detail}}, {}, {}, 0, {}};
}

QJsonObject Reply::json() const {
    QJsonObject whole = body;
    if (!content.isEmpty())
        whole.insert(QStringLiteral("content"), QJsonDocument::fromJson(content).object());
    return whole;
}

std::string Reply::serialized() const {
    const QByteArray object = QJsonDocument(body).toJson(QJsonDocument::Compact);
    if (content.isEmpty())
        return object.toStdString();
    static const std::string_view key = "\"content\":";
    std::string text;
    text.reserve(size_t(object.size() + content.size()) + key.size() + 1);
    text.append(object.constData(), size_t(object.size() - 1)); // without the closing brace
    if (!body.isEmpty())
        text += ',';
    text.append(key);
    text.append(content.constData(), size_t(content.size()));
    text += '}';
    return text;
}
