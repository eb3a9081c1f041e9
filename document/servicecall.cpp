#include "document/servicecall.h"

#include <QJsonDocument>
#include <QNetworkReply>

ServiceCall::ServiceCall(QNetworkReply* reply, int timeoutMs, qint64 maxReplyBytes, QObject* parent)
    : ServiceCall(timeoutMs, maxReplyBytes, parent) {
    attach(reply);
}

ServiceCall::ServiceCall(int timeoutMs, qint64 maxReplyBytes, QObject* parent)
    : QObject(parent), m_maxReplyBytes(maxReplyBytes) {
    m_idle.setSingleShot(true);
    m_idle.setInterval(timeoutMs);
    connect(&m_idle, &QTimer::timeout, this,
            [this] { abortWith(ServiceReply::Failure::TimedOut); });
}

void ServiceCall::attach(QNetworkReply* reply) {
    m_reply = reply;
    m_attached = true;
    connect(reply, &QNetworkReply::readyRead, this, &ServiceCall::onReadyRead);
    connect(reply, &QNetworkReply::uploadProgress, &m_idle, qOverload<>(&QTimer::start));
    connect(reply, &QNetworkReply::finished, this, &ServiceCall::onFinished);
    m_idle.start();
}

ServiceCall::~ServiceCall() {
    // Ended with its owner: the request stops now, not at some later turn
    // of an event loop that may never come.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
    }
}

void ServiceCall::cancel() {
    abortWith(ServiceReply::Failure::Cancelled);
}

void ServiceCall::setDeadline(int ms) {
    QTimer::singleShot(ms, this, [this] {
        m_pastDeadline = true;
        abortWith(ServiceReply::Failure::TimedOut);
    });
}

void ServiceCall::resendUnanswered(std::function<QNetworkReply*()> resend, int more) {
    m_resend = std::move(resend);
    m_resendsLeft = more;
}

void ServiceCall::abortWith(ServiceReply::Failure why) {
    if (m_done)
        return;
    if (!m_attached) {
        finishUnsent(why);
        return;
    }
    if (!m_reply)
        return;
    m_abortReason = why;
    m_reply->abort(); // finishes the reply, which ends the call
}

void ServiceCall::finishUnsent(ServiceReply::Failure why) {
    m_done = true;
    ServiceReply out;
    out.failure = why;
    const QPointer<ServiceCall> self(this);
    emit finished(out);
    if (self)
        deleteLater();
}

void ServiceCall::onReadyRead() {
    m_idle.start();
    // A reply past the bound fails whole rather than arriving in part.
    if (m_reply->bytesAvailable() > m_maxReplyBytes)
        abortWith(ServiceReply::Failure::TooLarge);
}

void ServiceCall::onFinished() {
    if (m_done)
        return;
    m_idle.stop();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool unanswered = status == 0 && (m_abortReason == ServiceReply::Failure::TimedOut ||
                                            (m_abortReason == ServiceReply::Failure::None &&
                                             m_reply->error() != QNetworkReply::NoError));
    if (unanswered && !m_pastDeadline && m_resendsLeft > 0 && m_resend) {
        if (QNetworkReply* again = m_resend()) {
            --m_resendsLeft;
            m_abortReason = ServiceReply::Failure::None;
            m_reply->disconnect(this);
            m_reply->disconnect(&m_idle);
            m_reply->deleteLater();
            attach(again);
            return;
        }
    }
    m_done = true;

    ServiceReply out;
    // An aborted reply is closed and has nothing left to read.
    const QByteArray data = m_reply->isOpen() ? m_reply->readAll() : QByteArray();
    out.status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.etag = m_reply->rawHeader("ETag");
    out.headers = m_reply->rawHeaderPairs();
    out.data = data;
    const QNetworkReply::NetworkError error = m_reply->error();
    m_reply->deleteLater();
    m_reply.clear();

    const QJsonDocument doc = QJsonDocument::fromJson(data);
    out.body = doc.object();
    if (m_abortReason != ServiceReply::Failure::None)
        out.failure = m_abortReason;
    else if (error == QNetworkReply::NoError)
        out.failure = doc.isObject() ? ServiceReply::Failure::None : ServiceReply::Failure::NotJson;
    else
        out.failure =
            out.status >= 400 ? ServiceReply::Failure::Status : ServiceReply::Failure::Network;
    out.ok = out.failure == ServiceReply::Failure::None;

    // A listener may end the owner, and this call with it, before emit returns.
    const QPointer<ServiceCall> self(this);
    emit finished(out);
    if (self)
        deleteLater();
}

QByteArray ServiceReply::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}
