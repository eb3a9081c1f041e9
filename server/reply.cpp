/*
 * Gives a reply's JSON either as an object or as text. A prepared body wins over everything else;
 * otherwise content is joined to body, parsed in json() and spliced in as text in serialized().
 */
#include "server/reply.h"

#include "server/compression.h"

#include <QJsonDocument>
#include <string_view>

Reply Reply::error(int status, const QString& detail) {
    return ok(QJsonObject{{QStringLiteral("detail"), detail}}, status);
}

std::shared_ptr<const PreparedBody> PreparedBody::make(std::string identity) {
    auto body = std::make_shared<PreparedBody>();
    // Compressed before the next step moves the text away; shorter texts leave gzip empty.
    if (identity.size() >= kCompressFrom)
        body->gzip = gzipFast(identity);
    body->identity = std::move(identity);
    return body;
}

QJsonObject Reply::json() const {
    if (prepared)
        return QJsonDocument::fromJson(QByteArray::fromStdString(prepared->identity)).object();
    QJsonObject whole = body;
    if (!content.isEmpty())
        whole.insert(QStringLiteral("content"), QJsonDocument::fromJson(content).object());
    return whole;
}

std::string Reply::serialized() const {
    if (prepared)
        return prepared->identity;
    const QByteArray object = QJsonDocument(body).toJson(QJsonDocument::Compact);
    if (content.isEmpty())
        return object.toStdString();
    static const std::string_view key = "\"content\":";
    std::string text;
    text.reserve(size_t(object.size() + content.size()) + key.size() + 1);
    // Body {"id":"a"} with content {"x":1} becomes {"id":"a","content":{"x":1}}. An empty body
    // leaves just the opening brace and needs no comma. The content goes in unchecked, so it must
    // be valid JSON.
    text.append(object.constData(), size_t(object.size() - 1)); // without the closing brace
    if (!body.isEmpty())
        text += ',';
    text.append(key);
    text.append(content.constData(), size_t(content.size()));
    text += '}';
    return text;
}
