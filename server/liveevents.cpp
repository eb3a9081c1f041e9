#include "server/liveevents.h"

#include "server/requestlog.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <chrono>

LiveEvents::LiveEvents(LiveLimits limits) : m_limits(limits), m_instance(newRequestId().left(12)) {}

void LiveEvents::setRelay(Relay relay) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_relay = std::move(relay);
}

void LiveEvents::setPresenceRelay(PresenceRelay relay) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_presenceRelay = std::move(relay);
}

namespace {

qint64 steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

quint64 LiveEvents::lastSequence() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_sequence;
}

QByteArray LiveEvents::frame(const QByteArray& id, const QByteArray& type,
                             const QJsonObject& data) {
    // Compact JSON has no line breaks, so the data is one line.
    QByteArray text;
    if (!id.isEmpty())
        text += "id: " + id + '\n';
    text +=
        "event: " + type + "\ndata: " + QJsonDocument(data).toJson(QJsonDocument::Compact) + "\n\n";
    return text;
}

QByteArray LiveEvents::eventId(quint64 sequence) const {
    return m_instance + '.' + QByteArray::number(sequence);
}

quint64 LiveEvents::sequenceOf(const QByteArray& id) const {
    const qsizetype dot = id.indexOf('.');
    if (dot < 0 || id.left(dot) != m_instance)
        return 0;
    bool ok = false;
    const quint64 n = id.mid(dot + 1).toULongLong(&ok);
    return ok ? n : 0;
}

LiveEvents::Room& LiveEvents::roomLocked(const QString& document) {
    auto it = m_rooms.find(document);
    if (it == m_rooms.end()) {
        // Its earlier events, if any, were let go with the room.
        it = m_rooms.insert(document, Room());
        it->forgottenUpTo = m_sequence;
    }
    Room& room = *it;
    room.touched = ++m_touch;
    return room;
}

void LiveEvents::publish(const QString& document, const QByteArray& type, const QJsonObject& data,
                         bool fromPeer) {
    Relay relay;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        Room& room = roomLocked(document);
        const quint64 sequence = ++m_sequence;
        const QByteArray text = frame(eventId(sequence), type, data);
        room.recent.push_back({sequence, text});
        room.recentBytes += text.size();
        while (room.recent.size() > size_t(m_limits.ringEvents) ||
               (room.recentBytes > m_limits.ringBytes && room.recent.size() > 1)) {
            room.forgottenUpTo = room.recent.front().sequence;
            room.recentBytes -= room.recent.front().frame.size();
            room.recent.pop_front();
        }
        const bool ends = type == "deleted";
        for (auto it = room.streams.cbegin(); it != room.streams.cend(); ++it) {
            it.key()->push(text);
            if (ends)
                it.key()->close();
        }
        forgetIdleRoomsLocked();
        if (!fromPeer)
            relay = m_relay;
    }
    if (relay)
        relay(document, type, data);
}

bool LiveEvents::subscribe(const QString& document, EventSink* sink, const Viewer& viewer,
                           const QByteArray& lastEventId, quint64 afterSequence,
                           const QList<std::pair<QByteArray, QJsonObject>>& catchUp) {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!subscribeLocked(document, sink, viewer, lastEventId, afterSequence, catchUp))
            return false;
    }
    tellPresence(document);
    return true;
}

bool LiveEvents::subscribeLocked(const QString& document, EventSink* sink, const Viewer& viewer,
                                 const QByteArray& lastEventId, quint64 afterSequence,
                                 const QList<std::pair<QByteArray, QJsonObject>>& catchUp) {
    if (m_closed)
        return false;
    Room& room = roomLocked(document);
    if (!lastEventId.isEmpty()) {
        const quint64 last = sequenceOf(lastEventId);
        // Every event after last is still kept: those are what the client
        // missed. Otherwise it gets the stored state, and the events since
        // that was read.
        const bool replayable = last > 0 && last <= m_sequence && last >= room.forgottenUpTo;
        quint64 from = last;
        if (!replayable) {
            for (const auto& [type, data] : catchUp)
                sink->push(frame(eventId(afterSequence), type, data));
            from = afterSequence;
        }
        for (const Kept& k : room.recent) {
            if (k.sequence > from)
                sink->push(k.frame);
        }
    }
    room.streams.insert(sink, viewer);
    presenceLocked(room);
    return true;
}

void LiveEvents::unsubscribe(const QString& document, EventSink* sink) {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_rooms.find(document);
        if (it == m_rooms.end() || !it->streams.remove(sink))
            return;
        presenceLocked(*it);
        forgetIdleRoomsLocked();
    }
    tellPresence(document);
}

QList<Viewer> LiveEvents::editorsHere(const QString& document, qint64* everyMs) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    *everyMs = m_presenceEveryMs;
    const auto it = m_rooms.find(document);
    if (it == m_rooms.end())
        return {};
    it->toldAt = steadyMs();
    return it->streams.values();
}

void LiveEvents::tellPresence(const QString& document) {
    PresenceRelay relay;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        relay = m_presenceRelay;
    }
    if (relay)
        relay(document);
}

void LiveEvents::peerPresence(const QByteArray& instance, const QString& document,
                              const QList<Viewer>& editors, qint64 everyMs) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (instance == m_instance)
        return;
    Room& room = roomLocked(document);
    if (editors.isEmpty())
        room.elsewhere.remove(instance);
    else
        room.elsewhere.insert(instance, {editors, steadyMs() + 2 * everyMs + m_limits.peerSlackMs});
    presenceLocked(room);
    forgetIdleRoomsLocked();
}

void LiveEvents::refreshPresence(qint64 everyMs) {
    QStringList due;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_presenceEveryMs = everyMs;
        const qint64 now = steadyMs();
        for (auto it = m_rooms.begin(); it != m_rooms.end(); ++it) {
            Room& room = *it;
            bool changed = false;
            for (auto told = room.elsewhere.begin(); told != room.elsewhere.end();) {
                if (told->until < now) {
                    told = room.elsewhere.erase(told);
                    changed = true;
                } else {
                    ++told;
                }
            }
            if (changed)
                presenceLocked(room);
            // Told again a little before the others would forget it.
            if (!room.streams.isEmpty() && now - room.toldAt >= everyMs - everyMs / 5)
                due.append(it.key());
        }
    }
    for (const QString& document : std::as_const(due))
        tellPresence(document);
}

void LiveEvents::closeStreamsOf(const QString& document, const QString& account, bool fromPeer) {
    Relay relay;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!fromPeer)
            relay = m_relay;
        const auto it = m_rooms.constFind(document);
        if (it != m_rooms.cend()) {
            for (auto s = it->streams.cbegin(); s != it->streams.cend(); ++s) {
                if (s->account == account)
                    s.key()->close();
            }
        }
    }
    if (relay)
        relay(document, kLostAccess, {{QStringLiteral("account"), account}});
}

// Who has the presentation open, here and on the other servers: one entry
// per account, since its first stream, the earliest first.
void LiveEvents::presenceLocked(const Room& room) {
    QHash<QString, Viewer> byAccount;
    const auto add = [&byAccount](const Viewer& v) {
        auto it = byAccount.find(v.account);
        if (it == byAccount.end())
            byAccount.insert(v.account, v);
        else if (v.since < it->since)
            it->since = v.since;
    };
    for (const Viewer& v : room.streams)
        add(v);
    for (const Told& told : room.elsewhere) {
        for (const Viewer& v : told.editors)
            add(v);
    }
    QList<Viewer> editors = byAccount.values();
    std::sort(editors.begin(), editors.end(), [](const Viewer& a, const Viewer& b) {
        return a.since != b.since ? a.since < b.since : a.account < b.account;
    });
    QJsonArray list;
    for (const Viewer& v : std::as_const(editors)) {
        if (list.size() >= m_limits.editorsShown)
            break;
        list.append(QJsonObject{
            {QStringLiteral("name"), v.name},
            {QStringLiteral("since"),
             QDateTime::fromMSecsSinceEpoch(v.since, Qt::UTC).toString(Qt::ISODateWithMs)}});
    }
    // Presence is no event to resume from: every new stream gets it anew.
    const QByteArray text = frame({}, "presence", {{QStringLiteral("editors"), list}});
    for (auto it = room.streams.cbegin(); it != room.streams.cend(); ++it)
        it.key()->push(text);
}

void LiveEvents::forgetIdleRoomsLocked() {
    qsizetype idle = 0;
    for (const Room& room : std::as_const(m_rooms))
        idle += room.streams.isEmpty() ? 1 : 0;
    while (idle > m_limits.keptWithoutStreams) {
        auto oldest = m_rooms.end();
        for (auto it = m_rooms.begin(); it != m_rooms.end(); ++it) {
            if (it->streams.isEmpty() && (oldest == m_rooms.end() || it->touched < oldest->touched))
                oldest = it;
        }
        m_rooms.erase(oldest);
        --idle;
    }
}

void LiveEvents::forgetAll() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    const quint64 from = ++m_sequence;
    for (Room& room : m_rooms) {
        room.recent.clear();
        room.recentBytes = 0;
        room.forgottenUpTo = from;
        for (auto it = room.streams.cbegin(); it != room.streams.cend(); ++it)
            it.key()->close();
    }
}

void LiveEvents::pushToAll(const QByteArray& frame) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    for (const Room& room : std::as_const(m_rooms)) {
        for (auto it = room.streams.cbegin(); it != room.streams.cend(); ++it)
            it.key()->push(frame);
    }
}

void LiveEvents::closeAll() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = true;
    for (const Room& room : std::as_const(m_rooms)) {
        for (auto it = room.streams.cbegin(); it != room.streams.cend(); ++it)
            it.key()->close();
    }
}
