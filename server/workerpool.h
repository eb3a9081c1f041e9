#pragma once

#include <QtGlobal>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A fixed number of threads taking jobs in order from one queue. Jobs that
// find every thread busy wait in the queue; nothing is refused.
class WorkerPool {
public:
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void post(std::function<void()> job);
    // Runs what is queued, then ends the threads. Later posts run at once on
    // the caller's thread.
    void finish();

    // Jobs waiting for a thread now, and jobs so far that found every
    // thread busy (and so every database connection, one per thread).
    int queued() const { return m_queued; }
    quint64 waits() const { return m_waits; }

private:
    void work();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_threads;
    bool m_finishing = false;
    int m_idle = 0;
    std::atomic<int> m_queued{0};
    std::atomic<quint64> m_waits{0};
};
