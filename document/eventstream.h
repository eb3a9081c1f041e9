#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// Reads a text/event-stream as its bytes arrive: lines of "field: value",
// an event ended by an empty line, comments starting with ':'. A line longer
// than the bound makes the stream unreadable, so a service that never ends a
// line cannot fill the memory.
class EventStreamParser {
public:
    struct Event {
        QString type; // "message" when the stream gave none
        QByteArray data;
        QString id; // the last id the stream gave, this event's or an earlier one's

        bool operator==(const Event&) const = default;
    };

    static constexpr qsizetype kMaxLineBytes = qsizetype(1) << 20;

    // The events bytes complete, in order.
    QList<Event> feed(const QByteArray& bytes);
    // True once a line overran the bound; the stream is then to be dropped.
    bool overrun() const { return m_overrun; }
    // The reconnection delay the stream asked for, in ms.
    std::optional<int> retryMs() const { return m_retryMs; }
    // The id to resume from (Last-Event-ID).
    const QString& lastId() const { return m_lastId; }

private:
    void takeLine(const QByteArray& line, QList<Event>& events);

    QByteArray m_pending;   // a line not ended yet
    bool m_afterCr = false; // a '\r' ended the last line: a '\n' next belongs to it
    bool m_overrun = false;
    QString m_type;
    QByteArray m_data;
    bool m_hasData = false;
    QString m_lastId;
    std::optional<int> m_retryMs;
};
