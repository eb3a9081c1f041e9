#pragma once

#include "document/serviceconnection.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QString>

// Signs in through the client's own connection, to whatever service
// VELMORA_API names, and returns the token; empty when that failed.
inline QString signInForTest(const QString& email, const QString& password) {
    ServiceConnection::Request request;
    request.verb = "POST";
    request.pathAndQuery = QStringLiteral("/api/auth/native-login");
    request.signedIn = false;
    request.body =
        QJsonObject{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
    ServiceCall* call = ServiceConnection::shared().send(request);
    QSignalSpy done(call, &ServiceCall::finished);
    if (!done.wait(15000))
        return QString();
    return done.at(0).at(0).value<ServiceReply>().body.value(QStringLiteral("token")).toString();
}
