#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QString>
#include <optional>

class QNetworkReply;

// A client of a presentation's event stream over QNetworkAccessManager: the
// events as they come, read from the reply as its bytes arrive.
class EventReader {
public:
    struct Event {
        QByteArray id;
        QByteArray type;
        QJsonObject data;
    };

    // Opens the stream at url (the whole address) with the token, resuming
    // after lastEventId when it is given.
    EventReader(QNetworkAccessManager& net, const QString& url, const QString& token,
                const QByteArray& lastEventId = {});
    ~EventReader();
    EventReader(const EventReader&) = delete;
    EventReader& operator=(const EventReader&) = delete;

    // The answer's status, waiting up to timeoutMs for its head; 0 for none.
    int status(int timeoutMs = 10000);
    // The first event of type not taken yet, waiting up to timeoutMs; those
    // before it are passed over, and it and they are taken.
    std::optional<Event> next(const QByteArray& type, int timeoutMs = 10000);
    // Whether the server ends the stream within the time.
    bool ends(int timeoutMs = 10000);
    // Comment lines received so far.
    int comments() const { return m_comments; }
    // The id of the latest event received, as a client resumes from.
    QByteArray lastId() const { return m_lastId; }
    const QList<Event>& events() const { return m_events; }

private:
    void take();

    QPointer<QNetworkReply> m_reply;
    QMetaObject::Connection m_connections[2];
    QByteArray m_pending;
    QList<Event> m_events;
    qsizetype m_taken = 0;
    int m_comments = 0;
    QByteArray m_lastId;
    bool m_finished = false;
};
