#pragma once

#include "server/reply.h"

#include <QHash>
#include <QString>
#include <list>
#include <memory>
#include <mutex>

// Replies to reads of presentations, kept per (id, version, title) with
// their gzip form, up to a bound of bytes, the least recently read given up
// first. A reader asks the database for the stored version and title first
// and takes a kept reply only for those: a save through any server changes
// the version and a rename the title, so what is kept can never be served
// stale.
class DocumentCache {
public:
    explicit DocumentCache(qint64 boundBytes) : m_bound(boundBytes) {}
    DocumentCache(const DocumentCache&) = delete;
    DocumentCache& operator=(const DocumentCache&) = delete;

    // The reply kept for this version and title, or null.
    std::shared_ptr<const PreparedBody> find(const QString& id, qint64 version,
                                             const QString& title);
    // Prepares identity (the reply's JSON text) and keeps it for this
    // version; null, and nothing kept, when it would take more than a
    // quarter of the bound.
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
    };
    void drop(std::list<Entry>::iterator entry);

    const qint64 m_bound;
    mutable std::mutex m_mutex;
    std::list<Entry> m_order;                          // most recently read first
    QHash<QString, std::list<Entry>::iterator> m_byId; // one version per id
    qint64 m_bytes = 0;
};
