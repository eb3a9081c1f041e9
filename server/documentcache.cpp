#include "server/documentcache.h"

std::shared_ptr<const PreparedBody> DocumentCache::find(const QString& id, qint64 version,
                                                        const QString& title) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_byId.constFind(id);
    if (found == m_byId.cend() || found.value()->version != version ||
        found.value()->title != title)
        return nullptr;
    m_order.splice(m_order.begin(), m_order, found.value());
    found.value()->read = Clock::now();
    return found.value()->body;
}

std::shared_ptr<const PreparedBody>
DocumentCache::keep(const QString& id, qint64 version, const QString& title, std::string identity) {
    if (qint64(identity.size()) * 4 > m_bound)
        return nullptr;
    {
        // Not even prepared when it could not be kept: its gzip form alone
        // costs a few milliseconds a megabyte.
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!makeRoom(qint64(identity.size()), false))
            return nullptr;
    }
    std::shared_ptr<const PreparedBody> body = PreparedBody::make(std::move(identity));
    const qint64 size = qint64(body->identity.size() + body->gzip.size());
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_byId.constFind(id);
    if (found != m_byId.cend()) {
        // A newer version read at the same time stays.
        if (found.value()->version > version)
            return body;
        drop(found.value());
    }
    if (!makeRoom(size, true))
        return body;
    m_order.push_front({id, version, title, body, size, Clock::now()});
    m_byId.insert(id, m_order.begin());
    m_bytes += size;
    return body;
}

void DocumentCache::forget(const QString& id) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_byId.constFind(id);
    if (found != m_byId.cend())
        drop(found.value());
}

qint64 DocumentCache::bytes() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_bytes;
}

bool DocumentCache::makeRoom(qint64 size, bool letGo) {
    const Clock::time_point hotSince = Clock::now() - m_hot;
    qint64 freed = 0;
    auto victim = m_order.end();
    while (m_bytes - freed + size > m_bound) {
        if (victim == m_order.begin() || std::prev(victim)->read > hotSince)
            return false;
        --victim;
        freed += victim->size;
    }
    while (letGo && victim != m_order.end())
        drop(victim++);
    return true;
}

void DocumentCache::drop(std::list<Entry>::iterator entry) {
    m_bytes -= entry->size;
    m_byId.remove(entry->id);
    m_order.erase(entry);
}
