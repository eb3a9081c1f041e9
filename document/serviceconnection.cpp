#include "document/serviceconnection.h"

#include "document/account.h"
#include "document/editorsettings.h"
#include "document/serviceurl.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUuid>
#include <algorithm>
#include <utility>

namespace {

int timeoutSetting() {
    bool ok = false;
    const int seconds = editorSetting(QStringLiteral("timeout")).toInt(&ok);
    return ok && seconds > 0 ? std::min(seconds, 3600) * 1000
                             : ServiceConnection::kDefaultTimeoutMs;
}

} // namespace

ServiceConnection::ServiceConnection(const Account& account)
    : m_account(account), m_net(new QNetworkAccessManager(this)), m_timeoutMs(timeoutSetting()) {}

ServiceConnection::~ServiceConnection() {
    // The calls first, which abort their replies, then the manager with any
    // reply left: none of them may outlive the manager's network thread.
    for (ServiceCall* call : findChildren<ServiceCall*>(Qt::FindDirectChildrenOnly))
        delete call;
    delete m_net;
}

// A background request never waits longer than a user's: a setting of 30000 gives it 10000, one of
// 5000 gives it 5000.
int ServiceConnection::timeoutMs(Wait wait) const {
    return wait == Wait::User ? m_timeoutMs : std::min(m_timeoutMs, kBackgroundTimeoutMs);
}

ServiceConnection::Request ServiceConnection::creation(const QJsonObject& body) {
    Request request;
    request.verb = "POST";
    request.pathAndQuery = QStringLiteral("/api/documents");
    request.body = body;
    request.headers.append(
        {"Idempotency-Key", QUuid::createUuid().toByteArray(QUuid::WithoutBraces)});
    request.tries = kCreationTries;
    return request;
}

ServiceCall* ServiceConnection::get(const QString& pathAndQuery, Wait wait, QObject* owner) {
    Request request;
    request.pathAndQuery = pathAndQuery;
    request.wait = wait;
    return send(request, owner);
}

void ServiceConnection::holdSignedRequests() {
    m_holding = true;
}

void ServiceConnection::releaseSignedRequests() {
    m_holding = false;
    // The list is emptied before any request starts, so the loop walks a list that a send() made
    // meanwhile cannot change.
    const QList<Held> held = std::exchange(m_held, {});
    for (const Held& h : held) {
        // A call cancelled or ended with its owner meanwhile stays unsent.
        if (h.call && !h.call->isDone())
            h.call->attach(start(h.request));
    }
}

ServiceCall* ServiceConnection::send(const Request& request, QObject* owner) {
    QObject* parent = owner ? owner : this;
    ServiceCall* call = nullptr;
    if (m_holding && request.signedIn) {
        call = new ServiceCall(timeoutMs(request.wait), kMaxReplyBytes, parent);
        m_held.append({request, call});
    } else {
        call = new ServiceCall(start(request), timeoutMs(request.wait), kMaxReplyBytes, parent);
    }
    if (request.deadlineMs)
        call->setDeadline(*request.deadlineMs);
    if (request.tries > 1)
        call->resendUnanswered(
            [self = QPointer<ServiceConnection>(this), request]() -> QNetworkReply* {
                return self ? self->start(request) : nullptr;
            },
            request.tries - 1);
    if (request.signedIn) {
        connect(call, &ServiceCall::finished, this, [this](const ServiceReply& reply) {
            if (reply.status != 401)
                return;
            // Queued, so that the caller handles its reply before the
            // session ends.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const QString& token = m_account.token();
                    if (token.isEmpty() || token == m_endedToken)
                        return;
                    m_endedToken = token;
                    emit sessionEnded();
                },
                Qt::QueuedConnection);
        });
    }
    ++m_inFlight;
    connect(call, &QObject::destroyed, this, [this] { --m_inFlight; });
    return call;
}

QNetworkReply* ServiceConnection::start(const Request& request) {
    const QUrl url = serviceUrl(m_account.base(), request.pathAndQuery);
    QNetworkRequest req = request.signedIn ? m_account.authReq(url) : QNetworkRequest(url);
    req.setDecompressedSafetyCheckThreshold(kMaxReplyBytes);
    for (const auto& [name, value] : request.headers)
        req.setRawHeader(name, value);

    QByteArray body;
    if (request.body) {
        req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        body = QJsonDocument(*request.body).toJson(QJsonDocument::Compact);
    } else if (request.bytes) {
        req.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/octet-stream"));
        body = *request.bytes;
    }
    // A HEAD's answer has a length and no body: only head() reads it so.
    if (request.verb == "HEAD")
        return m_net->head(req);
    return request.body || request.bytes || request.verb != "GET"
               ? m_net->sendCustomRequest(req, request.verb, body)
               : m_net->get(req);
}
