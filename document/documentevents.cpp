#include "document/documentevents.h"

#include "document/account.h"
#include "document/serviceurl.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <algorithm>
#include <utility>

DocumentEvents::DocumentEvents(const Account& account, QNetworkAccessManager& net, QObject* parent)
    : QObject(parent), m_account(account), m_net(net) {
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &DocumentEvents::connectStream);
    m_silence.setSingleShot(true);
    m_silence.setInterval(kSilenceMs);
    connect(&m_silence, &QTimer::timeout, this, [this] {
        // Broken without a word: ends like any other break.
        if (m_reply)
            m_reply->abort();
    });
}

DocumentEvents::~DocumentEvents() {
    drop();
}

void DocumentEvents::setRetryMs(int first, int max) {
    m_firstRetryMs = first;
    m_maxRetryMs = max;
    m_nextRetryMs = first;
}

void DocumentEvents::watch(const QString& id) {
    if (id == m_id && (m_reply || m_retry.isActive()))
        return;
    drop();
    m_id = id;
    m_lastId.clear();
    m_nextRetryMs = m_firstRetryMs;
    if (!id.isEmpty())
        connectStream();
}

void DocumentEvents::drop() {
    m_retry.stop();
    m_silence.stop();
    m_open = false;
    if (QNetworkReply* reply = m_reply.data()) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void DocumentEvents::connectStream() {
    if (m_id.isEmpty() || m_account.token().isEmpty())
        return;
    const QString path =
        QStringLiteral("/api/documents/") + pathSegment(m_id) + QStringLiteral("/events");
    QNetworkRequest request = m_account.authReq(serviceUrl(m_account.base(), path));
    request.setRawHeader("Accept", "text/event-stream");
    request.setRawHeader("Cache-Control", "no-cache");
    if (!m_lastId.isEmpty())
        request.setRawHeader("Last-Event-ID", m_lastId.toUtf8());
    // The silence timer bounds the wait instead; a stream has no end to wait for.
    request.setTransferTimeout(0);
    m_parser = EventStreamParser();
    m_reply = m_net.get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &DocumentEvents::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &DocumentEvents::onFinished);
    m_silence.start();
}

void DocumentEvents::onReadyRead() {
    QNetworkReply* reply = m_reply.data();
    if (!reply)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray type = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    if (status != 200 || !type.startsWith("text/event-stream"))
        return; // read whole once finished
    m_silence.start();
    if (!m_open) {
        m_open = true;
        emit listening(m_id);
    }
    const QList<EventStreamParser::Event> events = m_parser.feed(reply->readAll());
    if (m_parser.overrun()) {
        reply->abort();
        return;
    }
    const QString id = m_id;
    for (const EventStreamParser::Event& event : events) {
        // A handler may have watched another presentation meanwhile.
        if (m_id != id)
            return;
        dispatch(event);
    }
}

void DocumentEvents::dispatch(const EventStreamParser::Event& event) {
    m_lastId = event.id;
    // It works: the next break starts the pauses over.
    m_nextRetryMs = m_firstRetryMs;
    const QJsonObject data = QJsonDocument::fromJson(event.data).object();
    if (event.type == QLatin1String("saved")) {
        const QJsonValue version = data.value(QStringLiteral("version"));
        const QString text =
            version.isDouble() ? QString::number(version.toInteger()) : version.toString();
        emit saved(
            m_id, text,
            data.value(QStringLiteral("by")).toObject().value(QStringLiteral("name")).toString());
    } else if (event.type == QLatin1String("renamed")) {
        emit renamed(m_id, data.value(QStringLiteral("title")).toString());
    } else if (event.type == QLatin1String("deleted")) {
        emit deleted(m_id);
    } else if (event.type == QLatin1String("shares-changed")) {
        emit sharesChanged(m_id);
    } else if (event.type == QLatin1String("presence")) {
        QList<Editor> editors;
        for (const QJsonValue& value : data.value(QStringLiteral("editors")).toArray()) {
            const QJsonObject editor = value.toObject();
            editors.append({editor.value(QStringLiteral("name")).toString(),
                            QDateTime::fromString(editor.value(QStringLiteral("since")).toString(),
                                                  Qt::ISODateWithMs)});
        }
        emit presenceChanged(m_id, editors);
    }
}

void DocumentEvents::onFinished() {
    QNetworkReply* reply = m_reply.data();
    if (!reply)
        return;
    m_reply = nullptr;
    reply->deleteLater();
    m_silence.stop();
    const bool wasOpen = std::exchange(m_open, false);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Asked again only after a stream that ran or a failure that passes: a
    // service without the route (404), a refusal or a reply that is no
    // stream would answer the same again.
    const bool passing = status == 0 || status == 408 || status == 429 || status >= 500;
    if (!wasOpen && !passing)
        return;
    if (wasOpen && m_parser.overrun())
        m_nextRetryMs = m_maxRetryMs;
    retryLater();
}

void DocumentEvents::retryLater() {
    m_retry.start(m_parser.retryMs() ? std::max(*m_parser.retryMs(), m_nextRetryMs)
                                     : m_nextRetryMs);
    m_nextRetryMs = std::min(m_nextRetryMs * 2, m_maxRetryMs);
}
