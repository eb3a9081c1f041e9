#include "server/openstreams.h"

#include "server/memorybudget.h"
#include "server/metrics.h"

#include <QDateTime>

namespace {

// When a client refused for its number of streams may try again.
constexpr qint64 kRetryStreamSeconds = 10;

Reply tooManyStreams(const QString& whose, int limit) {
    Reply reply = Reply::error(429, QStringLiteral("This %1 has %2 event streams open, as many as "
                                                   "this service takes; close one first.")
                                        .arg(whose)
                                        .arg(limit));
    reply.retryAfter = kRetryStreamSeconds;
    return reply;
}

Reply busy() {
    return Reply::error(503,
                        QStringLiteral("The server is busy right now. Try again in a moment."));
}

} // namespace

void OpenStreams::count(const EventStream* stream, int by) {
    for (const auto& [counts, key] :
         {std::pair{&m_byAccount, &stream->account}, std::pair{&m_byAddress, &stream->address}}) {
        const int now = counts->value(*key) + by;
        if (now > 0)
            counts->insert(*key, now);
        else
            counts->remove(*key);
    }
}

EventStream* OpenStreams::open(MHD_Connection* connection, const StreamOpening& opening,
                               const QString& address, const QByteArray& lastEventId,
                               Reply* refusal) {
    auto stream = std::make_unique<EventStream>(connection, opening.document, m_limits.buffer);
    stream->owner = this;
    stream->account = opening.account;
    stream->address = address;
    stream->memory.start(&m_budget, address);
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_closed) {
            *refusal = busy();
        } else if (m_byAccount.value(opening.account) >= m_limits.perAccount) {
            *refusal = tooManyStreams(QStringLiteral("account"), m_limits.perAccount);
        } else if (m_byAddress.value(address) >= m_limits.perAddress) {
            *refusal = tooManyStreams(QStringLiteral("client address"), m_limits.perAddress);
        } else if (!stream->memory.setAccount(opening.account) ||
                   !stream->memory.growTo(m_limits.buffer)) {
            *refusal = busy();
        } else {
            count(stream.get(), 1);
            m_streams.insert(stream.get());
        }
    }
    if (refusal->status != 200) {
        Metrics::instance().streamRefused();
        return nullptr;
    }
    const Viewer viewer{opening.account, opening.name, QDateTime::currentMSecsSinceEpoch()};
    // Closed in between: the stream is ended at once, as every other.
    if (!m_live.subscribe(opening.document, stream.get(), viewer, lastEventId,
                          opening.afterSequence, opening.catchUp))
        stream->close();
    Metrics::instance().streamOpened();
    return stream.release();
}

void OpenStreams::released(void* stream) {
    auto* s = static_cast<EventStream*>(stream);
    s->owner->end(s);
}

void OpenStreams::end(EventStream* stream) {
    // Once out of the hub and this set, nothing pushes to the stream any more.
    m_live.unsubscribe(stream->document(), stream);
    stream->released();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_streams.erase(stream) > 0)
            count(stream, -1);
    }
    Metrics::instance().streamClosed(stream->overran());
    delete stream;
}

void OpenStreams::keepAlive() {
    static const QByteArray kComment = ":\n\n";
    m_live.refreshPresence(m_limits.keepAliveMs);
    const auto now = EventStream::Clock::now();
    const std::lock_guard<std::mutex> lock(m_mutex);
    for (EventStream* s : m_streams) {
        if (now - s->opened() >= std::chrono::milliseconds(m_limits.lifetimeMs))
            s->close();
        else
            s->push(kComment);
    }
}

void OpenStreams::closeAll() {
    m_live.closeAll();
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = true;
    for (EventStream* s : m_streams)
        s->close();
}
