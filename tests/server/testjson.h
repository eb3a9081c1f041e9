#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// What the server suites build their requests from.

// A JSON object as the compact bytes of a request body.
inline QByteArray compactJson(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A small presentation that the marker tells apart from others.
inline QJsonObject markedDeck(const QString& marker) {
    return {
        {QStringLiteral("theme"), QStringLiteral("office")},
        {QStringLiteral("zarovu"), QJsonArray{QJsonObject{{QStringLiteral("marker"), marker}}}}};
}
