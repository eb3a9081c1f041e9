#include "eventreader.h"

#include <QJsonDocument>
#include <QNetworkReply>
#include <QTest>

EventReader::EventReader(QNetworkAccessManager& net, const QString& url, const QString& token,
                         const QByteArray& lastEventId) {
    QNetworkRequest request{QUrl(url, QUrl::StrictMode)};
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setRawHeader("Accept", "text/event-stream");
    if (!lastEventId.isEmpty())
        request.setRawHeader("Last-Event-ID", lastEventId);
    m_reply = net.get(request);
    m_connections[0] =
        QObject::connect(m_reply, &QNetworkReply::readyRead, m_reply, [this] { take(); });
    m_connections[1] = QObject::connect(m_reply, &QNetworkReply::finished, m_reply, [this] {
        take();
        m_finished = true;
    });
}

EventReader::~EventReader() {
    if (m_reply) {
        for (const QMetaObject::Connection& c : m_connections)
            QObject::disconnect(c);
        m_reply->abort();
        delete m_reply;
    }
}

void EventReader::take() {
    m_pending += m_reply->readAll();
    for (qsizetype end = m_pending.indexOf("\n\n"); end >= 0; end = m_pending.indexOf("\n\n")) {
        const QByteArray block = m_pending.left(end);
        m_pending.remove(0, end + 2);
        Event event;
        bool comment = true;
        for (const QByteArray& line : block.split('\n')) {
            if (line.startsWith(':'))
                continue;
            comment = false;
            if (line.startsWith("id: "))
                event.id = line.mid(4);
            else if (line.startsWith("event: "))
                event.type = line.mid(7);
            else if (line.startsWith("data: "))
                event.data = QJsonDocument::fromJson(line.mid(6)).object();
        }
        if (comment) {
            ++m_comments;
            continue;
        }
        if (!event.id.isEmpty())
            m_lastId = event.id;
        m_events << event;
    }
}

int EventReader::status(int timeoutMs) {
    const auto known = [this] {
        return m_finished ||
               m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 0;
    };
    (void)QTest::qWaitFor(known, timeoutMs);
    return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

std::optional<EventReader::Event> EventReader::next(const QByteArray& type, int timeoutMs) {
    std::optional<Event> found;
    (void)QTest::qWaitFor(
        [&] {
            for (qsizetype i = m_taken; i < m_events.size(); ++i) {
                if (m_events.at(i).type == type) {
                    found = m_events.at(i);
                    m_taken = i + 1;
                    return true;
                }
            }
            return m_finished;
        },
        timeoutMs);
    return found;
}

bool EventReader::ends(int timeoutMs) {
    return QTest::qWaitFor([this] { return m_finished; }, timeoutMs);
}
