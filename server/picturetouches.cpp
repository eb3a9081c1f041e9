#include "server/picturetouches.h"

#include <chrono>

PictureTouches::~PictureTouches() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void PictureTouches::add(const QString& accountId, const QString& hash, qint64 at) {
    std::lock_guard lock(m_mutex);
    const QString key = accountId + QLatin1Char('/') + hash;
    auto found = m_pending.find(key);
    if (found != m_pending.end()) {
        found->at = qMax(found->at, at);
        return;
    }
    if (m_pending.size() >= kMaxPending)
        return;
    m_pending.insert(key, {accountId, hash, at});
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
                for (const PictureTouch& t : batch) {
                    const QString key = t.accountId + QLatin1Char('/') + t.hash;
                    auto found = m_pending.find(key);
                    if (found == m_pending.end())
                        m_pending.insert(key, t);
                    else
                        found->at = qMax(found->at, t.at);
                }
            }
        }
        if (m_stopping)
            return;
        if (failed)
            m_wake.wait_for(lock, std::chrono::milliseconds(kRetryDelayMs),
                            [this] { return m_stopping; });
    }
}
