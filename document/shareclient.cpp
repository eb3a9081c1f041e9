#include "document/shareclient.h"

#include "document/serviceconnection.h"
#include "document/serviceurl.h"

#include <QJsonArray>

ShareClient::ShareClient(ServiceConnection& connection, QString documentId, QObject* parent)
    : QObject(parent), m_connection(connection), m_documentId(std::move(documentId)) {}

void ShareClient::refresh() {
    send("GET", QString(), QString());
}

void ShareClient::setRole(const QString& email, const QString& role) {
    send("PUT", email, role);
}

void ShareClient::remove(const QString& email) {
    send("DELETE", email, QString());
}

void ShareClient::send(const QByteArray& verb, const QString& email, const QString& role) {
    ServiceConnection::Request request;
    request.verb = verb;
    request.pathAndQuery =
        QStringLiteral("/api/documents/") + pathSegment(m_documentId) + QStringLiteral("/shares");
    if (!email.isEmpty())
        request.pathAndQuery += QLatin1Char('/') + pathSegment(email.trimmed());
    if (!role.isEmpty())
        request.body = QJsonObject{{QStringLiteral("role"), role}};
    ServiceCall* call = m_connection.send(request, this);
    connect(call, &ServiceCall::finished, this, &ShareClient::onReply);
}

QString ShareClient::problemOf(const ServiceReply& reply) {
    const QString detail = reply.body.value(QStringLiteral("detail")).toString();
    if (!detail.isEmpty())
        return detail;
    if (reply.status == 0)
        return tr("The service could not be reached.");
    return tr("The service refused the change (status %1).").arg(reply.status);
}

void ShareClient::onReply(const ServiceReply& reply) {
    const QJsonObject owner = reply.body.value(QStringLiteral("owner")).toObject();
    if (!reply.ok || !reply.body.value(QStringLiteral("shares")).isArray()) {
        emit failed(problemOf(reply));
        return;
    }
    QList<SharePerson> people;
    const QJsonArray shares = reply.body.value(QStringLiteral("shares")).toArray();
    for (const QJsonValue& v : shares) {
        const QJsonObject s = v.toObject();
        people.append({s.value(QStringLiteral("email")).toString(),
                       s.value(QStringLiteral("name")).toString(),
                       s.value(QStringLiteral("role")).toString()});
    }
    emit listed(owner.value(QStringLiteral("name")).toString(),
                owner.value(QStringLiteral("email")).toString(), people);
}
