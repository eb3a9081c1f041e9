#include "server/picturetouches.h"

#include <chrono>
#include <limits>

PictureTouches::~PictureTouches() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool PictureTouches::merge(const PictureTouch& touch, qsizetype limit) {
    const QString key = touch.accountId + QLatin1Char('/') + touch.hash;
    auto found = m_pending.find(key);
    if (found != m_pending.end()) {
        found->at = qMax(found->at, touch.at);
        return false;
    }
    if (m_pending.size() >= limit)
        return false;
    m_pending.insert(key, touch);
    return true;
}

void PictureTouches::add(const QString& accountId, const QString& hash, qint64 at) {
    std::lock_guard lock(m_mutex);
    if (!merge({accountId, hash, at}, kMaxPending))
        return;
    if (!m_thread.joinable())
        m_thread = std::thread([this] { loop(); });
    m_wake.notify_one();
}

QList<PictureTouch> PictureTouches::takeBatch() {
    QList<PictureTouch> batch;
    auto it = m_pending.begin();
    while (it != m_pending.end() && batch.size() < kBatchSize) {
        batch.append(*it);
        it = m_pending.erase(it);
    }
    return batch;
}

void PictureTouches::loop() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_pending.isEmpty(); });
        if (m_pending.isEmpty())
            return; // stopping with nothing left
        // A moment for the other looks of the same page to join the batch.
        if (!m_stopping)
            m_wake.wait_for(lock, std::chrono::milliseconds(kFlushDelayMs),
                            [this] { return m_stopping; });
        bool failed = false;
        while (!m_pending.isEmpty() && !failed) {
            const QList<PictureTouch> batch = takeBatch();
            lock.unlock();
            failed = !m_writer(batch);
            lock.lock();
            if (failed) {
                // A failed batch is kept whatever the bound: it was held already.
                for (const PictureTouch& t : batch)
                    merge(t, std::numeric_limits<qsizetype>::max());
            }
        }
        if (m_stopping)
            return;
        if (failed)
            m_wake.wait_for(lock, std::chrono::milliseconds(kRetryDelayMs),
                            [this] { return m_stopping; });
    }
}
