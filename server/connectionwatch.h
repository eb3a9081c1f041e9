#pragma once

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

// What one client connection is doing, for its deadlines.
struct ConnectionState {
    // Draining: answered with an error, the rest of the request is read and
    // dropped for a short while so that the client gets to read the answer.
    enum Phase { Head, Body, Busy, Draining };

    explicit ConnectionState(int socket) : fd(socket) {}

    void enter(Phase p);

    const int fd;
    std::atomic<int> phase{Head};
    std::atomic<qint64> since{0}; // steady clock, ms
    std::atomic<bool> timedOut{false};
    // Of the request being read, for the log; guarded by the watch's mutex.
    QByteArray method;
    QByteArray target;
};

// One thread that ends connections whose request head or body takes longer
// than its deadline (so that trickling clients cost nothing but a socket),
// runs jobs at a given time, and hands freed memory back to the system
// after large requests.
class ConnectionWatch {
public:
    using Clock = std::chrono::steady_clock;
    // Called with the watch's mutex held, before the socket is shut down.
    using TimeoutHandler = std::function<void(ConnectionState& connection)>;

    ConnectionWatch(qint64 headTimeoutMs, qint64 bodyTimeoutMs, TimeoutHandler onTimeout);
    ~ConnectionWatch();
    // Ends the thread once the jobs it is running are done; add and remove
    // keep working.
    void stop();
    ConnectionWatch(const ConnectionWatch&) = delete;
    ConnectionWatch& operator=(const ConnectionWatch&) = delete;

    void add(ConnectionState* connection);
    // Once this returns, the watch no longer touches the connection or its socket.
    void remove(ConnectionState* connection);
    void setRequest(ConnectionState* connection, const QByteArray& method,
                    const QByteArray& target);
    // When maxWaiting or more connections are waiting for their request
    // head, ends the one that has waited longest, so that a newcomer gets a
    // place however many slow clients hold the others.
    void makeRoom(int maxWaiting);

    void runAt(Clock::time_point when, std::function<void()> job);
    // Runs every pending job now, and later ones as soon as they come.
    void runPendingNow();

    // A large request has finished: its memory is given back soon after.
    void releaseMemorySoon() { m_releaseMemory = true; }

    static qint64 nowMs();

private:
    void watch();
    void checkDeadlines(qint64 now);

    const qint64 m_headTimeoutMs;
    const qint64 m_bodyTimeoutMs;
    TimeoutHandler m_onTimeout;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::set<ConnectionState*> m_connections;
    std::multimap<Clock::time_point, std::function<void()>> m_jobs;
    bool m_runAll = false;
    bool m_stop = false;
    std::atomic<bool> m_releaseMemory{false};
    std::thread m_thread;
};
