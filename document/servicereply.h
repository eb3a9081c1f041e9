#pragma once

#include <QJsonObject>

class QNetworkReply;

// A finished reply of the document service, read whole. ok is false for a
// network error, an HTTP error status, or a body that is not a JSON object,
// so a failure is never mistaken for an empty answer.
struct ServiceReply {
    bool ok = false;
    QJsonObject body;
};

// Reads reply and schedules it for deletion.
ServiceReply takeReply(QNetworkReply* reply);
