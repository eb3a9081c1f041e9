#pragma once

#include "server/eventstream.h"
#include "server/reply.h"

#include <QHash>
#include <mutex>
#include <set>

class MemoryBudget;

// How many event streams a client may hold open, and how they are kept.
struct StreamLimits {
    int perAccount = 8;
    int perAddress = 16;
    qint64 keepAliveMs = 25 * 1000; // a comment line after this much time
    qint64 lifetimeMs = 15 * 60 * 1000;
    // Bytes a stream holds for a client that does not read, at most; also
    // what each stream counts in the memory budget.
    qint64 buffer = 64 * 1024;
};

// The event streams open on this server: admitted within their account's
// and client address's number and the memory budget, kept alive with a
// comment now and then, ended after their lifetime (the client opens the
// stream again, its token and access checked anew) and all at a stop.
class OpenStreams {
public:
    OpenStreams(LiveEvents& live, MemoryBudget& budget, StreamLimits limits)
        : m_live(live), m_budget(budget), m_limits(limits) {}
    OpenStreams(const OpenStreams&) = delete;
    OpenStreams& operator=(const OpenStreams&) = delete;

    const StreamLimits& limits() const { return m_limits; }

    // A stream on connection as opening says, for a client at address that
    // had the event lastEventId last (empty: none); null with the answer in
    // *refusal when the client has its number of streams (429), the budget
    // has no room (503) or the server stops (503).
    EventStream* open(MHD_Connection* connection, const StreamOpening& opening,
                      const QString& address, const QByteArray& lastEventId, Reply* refusal);
    // For the library, once it lets go of the stream's reply: ends it.
    static void released(void* stream);

    // Sends every stream a comment line, so that proxies keep it open, and
    // ends those past their lifetime.
    void keepAlive();
    // Ends every stream, and refuses new ones.
    void closeAll();

private:
    void end(EventStream* stream);
    void count(const EventStream* stream, int by);

    LiveEvents& m_live;
    MemoryBudget& m_budget;
    const StreamLimits m_limits;
    std::mutex m_mutex;
    std::set<EventStream*> m_streams;
    QHash<QString, int> m_byAccount;
    QHash<QString, int> m_byAddress;
    bool m_closed = false;
};
