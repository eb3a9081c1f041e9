#pragma once

#include "server/fairshare.h"

#include <QString>
#include <deque>
#include <functional>
#include <mutex>

class WorkerPool;

// Workers as the requests of a route with a shared admission get them: each
// account (or client address, for a token lookup) has its share of them, and
// a request with a body over kLargeBody also waits, without a thread, for one
// of kLargeBodiesAtOnce places for such bodies.
class SharedWorkers {
public:
    explicit SharedWorkers(FairShare::Settings share) : m_share(share) {}
    SharedWorkers(const SharedWorkers&) = delete;
    SharedWorkers& operator=(const SharedWorkers&) = delete;

    // Runs job on workers once key's share, and for a large body one of its
    // places, allow it; turnedAway is called instead when key's queue is full
    // or the job waited too long in it. Either is called exactly once. A job
    // that returns false keeps its place in key's share after it ends (its
    // reply waits its turn) and gives it back with release(key).
    void run(const QString& key, qint64 bodyBytes, WorkerPool& workers, std::function<bool()> job,
             std::function<void()> turnedAway);
    void release(const QString& key) { m_share.done(key); }
    // Turns away the jobs that waited too long, also in queues that have not
    // moved since.
    void expire() { m_share.expire(); }

private:
    struct Waiting {
        WorkerPool* workers = nullptr;
        std::function<void()> work;
    };
    void start(const QString& key, bool large, WorkerPool& workers, std::function<bool()> job);
    void largeDone();

    FairShare m_share;
    std::mutex m_largeMutex;
    int m_largeRunning = 0;
    std::deque<Waiting> m_largeWaiting;
};
