#pragma once

#include "server/reply.h"

#include <QHash>
#include <QString>
#include <chrono>
#include <list>
#include <memory>
#include <mutex>

// Replies to reads of presentations, kept per (id, version, title) with
// their gzip form, up to a bound of bytes, the least recently read given up
// first, but never one read within the last `hot` for a newcomer: when more
// presentations are read in turn than the bound holds, each would push out
// the next one to be read and every read would go to the database, the
// heaviest work the server does for a reader. Those kept stay kept and the
// others are read from the database, until the kept ones go cold. A reader asks the database for
// the stored version and title first and takes a kept reply only for those: a save through any
// server changes the version and a rename the title, so what is kept can never be served stale.
class DocumentCache {
public:
    using Clock = std::chrono::steady_clock;

    explicit DocumentCache(qint64 boundBytes,
                           std::chrono::milliseconds hot = std::chrono::milliseconds(1000))
        : m_bound(boundBytes), m_hot(hot) {}
    DocumentCache(const DocumentCache&) = delete;
    DocumentCache& operator=(const DocumentCache&) = delete;

    // The reply kept for this version and title, or null.
    std::shared_ptr<const PreparedBody> find(const QString& id, qint64 version,
                                             const QString& title);
    // Prepares identity (the reply's JSON text) and keeps it for this
    // version; null, and nothing kept, when it would take more than a
    // quarter of the bound. Prepared but not kept when room for it would
    // take a reply read within the last `hot`.
    std::shared_ptr<const PreparedBody> keep(const QString& id, qint64 version,
                                             const QString& title, std::string identity);
    // After a write: what is kept for the id is of no more use.
    void forget(const QString& id);

    qint64 bytes() const;

private:
    struct Entry {
        QString id;
        qint64 version = 0;
        QString title;
        std::shared_ptr<const PreparedBody> body;
        qint64 size = 0;
        Clock::time_point read;
    };
    void drop(std::list<Entry>::iterator entry);
    // Whether size more fits once the least recently read are let go, none
    // of them hot; lets them go when letGo says so. Called locked.
    bool makeRoom(qint64 size, bool letGo);

    const qint64 m_bound;
    const std::chrono::milliseconds m_hot;
    mutable std::mutex m_mutex;
    std::list<Entry> m_order;                          // most recently read first
    QHash<QString, std::list<Entry>::iterator> m_byId; // one version per id
    qint64 m_bytes = 0;
};
