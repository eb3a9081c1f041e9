#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

// Where a presentation's event stream sends what it is given (eventstream.h).
class EventSink {
public:
    virtual ~EventSink() = default;
    // Takes a frame of the text/event-stream format, called with the hub's
    // lock held: it must neither block nor call back into the hub.
    virtual void push(const QByteArray& frame) = 0;
    // Ends the stream once what it holds is sent.
    virtual void close() = 0;
};

// Who holds a stream open: shown in the presentation's presence.
struct Viewer {
    QString account;
    QString name;
    qint64 since = 0; // ms since the epoch
};

// What the hub keeps of past events.
struct LiveLimits {
    int ringEvents = 32;          // recent events kept per presentation
    qint64 ringBytes = 32 * 1024; // and their bytes at most
    int keptWithoutStreams = 256; // presentations kept with no stream open
    int editorsShown = 100;       // entries of a presence event at most
    // What another server told of its streams is kept for twice the time it
    // tells it again in, and this much more.
    qint64 peerSlackMs = 5000;
};

// The events of presentations, handed to every open stream of each: what
// this server did (saves, renames, deletions, shares) and what other
// servers on the same database did (through the relay). Each presentation
// keeps its recent events, so that a stream opened again with the id of the
// last event it had gets what it missed. Knows nothing of HTTP.
class LiveEvents {
public:
    // Hands an event of this server to the other servers; called without a lock.
    using Relay = std::function<void(const QString& document, const QByteArray& type,
                                     const QJsonObject& data)>;
    // Has who has the presentation open on this server (editorsHere) told
    // to the others soon; called without a lock, from any thread, so it must
    // not block.
    using PresenceRelay = std::function<void(const QString& document)>;

    explicit LiveEvents(LiveLimits limits = {});
    LiveEvents(const LiveEvents&) = delete;
    LiveEvents& operator=(const LiveEvents&) = delete;

    // This server's own name for its events, part of every event id.
    const QByteArray& instance() const { return m_instance; }
    void setRelay(Relay relay);
    void setPresenceRelay(PresenceRelay relay);

    // Who has the presentation open on this server, to tell the others, and
    // how often it is told again: they keep it for twice that (and a few
    // seconds) unless it comes again.
    QList<Viewer> editorsHere(const QString& document, qint64* everyMs);
    // Who has the presentation open on another server, as it told.
    void peerPresence(const QByteArray& instance, const QString& document,
                      const QList<Viewer>& editors, qint64 everyMs);
    // Tells the other servers again who has each presentation open here
    // (every everyMs at most), and forgets what they told that they did
    // not tell again in time (a server that went away).
    void refreshPresence(qint64 everyMs);

    // The number of the latest event so far. Taken before the state a
    // stream starts from is read: every event after it is sent again.
    quint64 lastSequence() const;

    // An event of a presentation: kept, sent to its streams and, unless it
    // came from another server, handed to the relay. After "deleted" the
    // presentation's streams end.
    void publish(const QString& document, const QByteArray& type, const QJsonObject& data,
                 bool fromPeer = false);

    // Adds a stream of document for viewer. With lastEventId (the id of the
    // last event the client had), the events after it are sent first; when
    // they are no longer all kept (or the id is not one of this server's),
    // catchUp is sent instead, then every event after afterSequence. Every
    // stream of the presentation then gets its new presence. False when the
    // hub is closed.
    bool subscribe(const QString& document, EventSink* sink, const Viewer& viewer,
                   const QByteArray& lastEventId, quint64 afterSequence,
                   const QList<std::pair<QByteArray, QJsonObject>>& catchUp);
    void unsubscribe(const QString& document, EventSink* sink);
    // Ends the streams of document that account holds open (it lost
    // access), here and, unless it came from another server, on the others.
    void closeStreamsOf(const QString& document, const QString& account, bool fromPeer = false);
    // What the relay hands on for closeStreamsOf: {"account"}.
    static constexpr const char* kLostAccess = "lost-access";

    // Events may have been missed (the relay was cut off): no stream resumes
    // from an earlier event any more, and every open one ends, so that its
    // client opens it again and starts from what is stored.
    void forgetAll();
    // Sends frame (a comment) to every stream.
    void pushToAll(const QByteArray& frame);
    // Closes every stream, and every one subscribed from now on.
    void closeAll();

    // A frame of the text/event-stream format; id may be empty.
    static QByteArray frame(const QByteArray& id, const QByteArray& type, const QJsonObject& data);

private:
    struct Kept {
        quint64 sequence = 0;
        QByteArray frame;
    };
    // What another server told of its streams of a presentation, and until when.
    struct Told {
        QList<Viewer> editors;
        qint64 until = 0; // steady clock, ms
    };
    struct Room {
        QHash<EventSink*, Viewer> streams;
        QHash<QByteArray, Told> elsewhere;
        qint64 toldAt = 0; // when this server last told the others
        std::deque<Kept> recent;
        qint64 recentBytes = 0;
        quint64 forgottenUpTo = 0; // the newest event no longer kept
        quint64 touched = 0;       // for letting go of the least recently used
    };

    Room& roomLocked(const QString& document);
    bool subscribeLocked(const QString& document, EventSink* sink, const Viewer& viewer,
                         const QByteArray& lastEventId, quint64 afterSequence,
                         const QList<std::pair<QByteArray, QJsonObject>>& catchUp);

    void presenceLocked(const Room& room);
    // Has the others told who has the presentation open here; without the lock.
    void tellPresence(const QString& document);
    void forgetIdleRoomsLocked();
    QByteArray eventId(quint64 sequence) const;
    // The sequence an id of this server names; 0 for another's or none.
    quint64 sequenceOf(const QByteArray& id) const;

    const LiveLimits m_limits;
    const QByteArray m_instance;
    mutable std::mutex m_mutex;
    QHash<QString, Room> m_rooms;
    quint64 m_sequence = 0;
    quint64 m_touch = 0;
    bool m_closed = false;
    Relay m_relay;
    PresenceRelay m_presenceRelay;
    qint64 m_presenceEveryMs = 25 * 1000;
};
