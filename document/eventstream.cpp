#include "document/eventstream.h"

QList<EventStreamParser::Event> EventStreamParser::feed(const QByteArray& bytes) {
    QList<Event> events;
    if (m_overrun)
        return events;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '\n' && c != '\r')
            continue;
        if (c == '\n' && m_afterCr && i == start && m_pending.isEmpty()) {
            // The second half of a "\r\n" whose '\r' ended the line before.
            m_afterCr = false;
            start = i + 1;
            continue;
        }
        m_pending += bytes.mid(start, i - start);
        if (m_pending.size() > kMaxLineBytes) {
            m_overrun = true;
            return events;
        }
        takeLine(m_pending, events);
        m_pending.clear();
        m_afterCr = c == '\r';
        start = i + 1;
    }
    if (start < bytes.size()) {
        m_afterCr = false;
        m_pending += bytes.mid(start);
        if (m_pending.size() > kMaxLineBytes) {
            m_overrun = true;
            m_pending.clear();
        }
    }
    return events;
}

void EventStreamParser::takeLine(const QByteArray& line, QList<Event>& events) {
    if (line.isEmpty()) {
        // An event without data is none.
        if (m_hasData) {
            events.append(
                {m_type.isEmpty() ? QStringLiteral("message") : m_type, m_data, m_lastId});
        }
        m_type.clear();
        m_data.clear();
        m_hasData = false;
        return;
    }
    if (line.startsWith(':'))
        return; // a comment: keeps an idle stream open
    const qsizetype colon = line.indexOf(':');
    const QByteArray field = colon < 0 ? line : line.left(colon);
    QByteArray value = colon < 0 ? QByteArray() : line.mid(colon + 1);
    if (value.startsWith(' '))
        value.remove(0, 1);
    if (field == "event") {
        m_type = QString::fromUtf8(value);
    } else if (field == "data") {
        if (m_hasData)
            m_data += '\n';
        m_data += value;
        m_hasData = true;
    } else if (field == "id") {
        if (!value.contains('\0'))
            m_lastId = QString::fromUtf8(value);
    } else if (field == "retry") {
        bool ok = false;
        const int ms = value.toInt(&ok);
        if (ok && ms >= 0)
            m_retryMs = ms;
    }
}
