#include "server/connectionwatch.h"

#include <sys/socket.h>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
constexpr auto kTick = std::chrono::milliseconds(100);
constexpr qint64 kDrainMs = 2000;
} // namespace

qint64 ConnectionWatch::nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
        .count();
}

void ConnectionState::enter(Phase p) {
    // Time first, phase second: the other way round, checkDeadlines could judge the new phase by
    // the old start time.
    since = ConnectionWatch::nowMs();
    phase = p;
}

ConnectionWatch::ConnectionWatch(qint64 headTimeoutMs, qint64 bodyTimeoutMs,
                                 TimeoutHandler onTimeout)
    : m_headTimeoutMs(headTimeoutMs), m_bodyTimeoutMs(bodyTimeoutMs),
      m_onTimeout(std::move(onTimeout)), m_thread([this] { watch(); }) {}

ConnectionWatch::~ConnectionWatch() {
    stop();
}

void ConnectionWatch::stop() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    // Jobs not yet due are dropped when the thread ends, so runPendingNow has to come first if
    // they matter.
    if (m_thread.joinable())
        m_thread.join();
}

void ConnectionWatch::add(ConnectionState* connection) {
    connection->enter(ConnectionState::Head);
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_connections.insert(connection);
}

void ConnectionWatch::remove(ConnectionState* connection) {
    // checkDeadlines runs under this lock too, so once remove returns the thread no longer touches
    // the connection and its owner may free it.
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_connections.erase(connection);
}

void ConnectionWatch::setRequest(ConnectionState* connection, const QByteArray& method,
                                 const QByteArray& target) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    connection->method = method;
    connection->target = target;
}

void ConnectionWatch::makeRoom(int maxWaiting) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    int waiting = 0;
    ConnectionState* longest = nullptr;
    for (ConnectionState* c : m_connections) {
        if (c->phase != ConnectionState::Head || c->timedOut)
            continue;
        ++waiting;
        if (!longest || c->since < longest->since)
            longest = c;
    }
    if (waiting < maxWaiting || !longest)
        return;
    longest->timedOut = true;
    m_onTimeout(*longest);
    ::shutdown(longest->fd, SHUT_RDWR);
}

void ConnectionWatch::runAt(Clock::time_point when, std::function<void()> job) {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_runAll) {
            m_jobs.emplace(when, std::move(job));
            m_wake.notify_all();
            return;
        }
    }
    // After runPendingNow a job runs here, on the caller's thread and without the lock.
    job();
}

void ConnectionWatch::runPendingNow() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_runAll = true;
    }
    m_wake.notify_all();
    // The watch thread runs them; wait until it has taken them all.
    for (int i = 0; i < 1000; ++i) {
        {
            // Gives up after about 5 s (1000 waits of 5 ms). Empty means taken, not finished.
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_jobs.empty())
                return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void ConnectionWatch::checkDeadlines(qint64 now) {
    for (ConnectionState* c : m_connections) {
        const int phase = c->phase;
        const qint64 limit = phase == ConnectionState::Head       ? m_headTimeoutMs
                             : phase == ConnectionState::Body     ? m_bodyTimeoutMs
                             : phase == ConnectionState::Draining ? kDrainMs
                                                                  : -1;
        if (limit < 0 || c->timedOut || now - c->since < limit)
            continue;
        c->timedOut = true;
        // Called under m_mutex, so the handler must not call add, remove, setRequest or runAt:
        // they would deadlock.
        m_onTimeout(*c);
        // The library sees the end of the stream and closes the connection.
        ::shutdown(c->fd, SHUT_RDWR);
    }
}

void ConnectionWatch::watch() {
    auto lastRelease = Clock::now();
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        auto wakeAt = Clock::now() + kTick;
        if (!m_jobs.empty() && !m_runAll)
            wakeAt = std::min(wakeAt, m_jobs.begin()->first);
        m_wake.wait_until(lock, wakeAt);
        std::vector<std::function<void()>> due;
        const auto now = Clock::now();
        while (!m_jobs.empty() && (m_runAll || m_jobs.begin()->first <= now)) {
            due.push_back(std::move(m_jobs.begin()->second));
            m_jobs.erase(m_jobs.begin());
        }
        checkDeadlines(nowMs());
        // Released so that a job can itself call runAt or remove.
        lock.unlock();
        for (auto& job : due)
            job();
#ifdef __GLIBC__
        if (m_releaseMemory && now - lastRelease > std::chrono::seconds(1)) {
            // Cleared before the trim, so a request made meanwhile is kept for a later pass.
            m_releaseMemory = false;
            lastRelease = now;
            malloc_trim(0);
        }
#endif
        lock.lock();
    }
}
