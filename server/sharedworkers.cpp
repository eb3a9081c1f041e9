#include "server/sharedworkers.h"

#include "server/router.h"
#include "server/workerpool.h"

void SharedWorkers::run(const QString& key, qint64 bodyBytes, WorkerPool& workers,
                        std::function<bool()> job, std::function<void()> turnedAway) {
    const bool large = bodyBytes > kLargeBody;
    m_share.post(
        key,
        [this, key, large, &workers, job = std::move(job)] { start(key, large, workers, job); },
        std::move(turnedAway));
}

void SharedWorkers::start(const QString& key, bool large, WorkerPool& workers,
                          std::function<bool()> job) {
    // The job may end its request: what comes after it needs its own copies.
    std::function<void()> work = [this, key, large, job = std::move(job)] {
        const bool ended = job();
        if (large)
            largeDone();
        if (ended)
            m_share.done(key);
    };
    if (large) {
        const std::lock_guard<std::mutex> lock(m_largeMutex);
        if (m_largeRunning >= kLargeBodiesAtOnce) {
            m_largeWaiting.push_back({&workers, std::move(work)});
            return;
        }
        ++m_largeRunning;
    }
    workers.post(std::move(work));
}

void SharedWorkers::largeDone() {
    Waiting next;
    {
        const std::lock_guard<std::mutex> lock(m_largeMutex);
        if (m_largeWaiting.empty()) {
            --m_largeRunning;
            return;
        }
        // The place passes straight to the next job, so m_largeRunning does not change. Posting
        // waits until the lock is released.
        next = std::move(m_largeWaiting.front());
        m_largeWaiting.pop_front();
    }
    next.workers->post(std::move(next.work));
}
