/*
 * Jobs pass from post to the threads through one deque guarded by m_mutex, and each job runs with
 * the lock released, so a job may itself call post.
 */
#include "server/workerpool.h"

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    finish();
}

void WorkerPool::post(std::function<void()> job) {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_finishing) {
            // A thread still counted idle may already be due an earlier job, so idle threads are
            // weighed against queued jobs: with 2 idle and 2 queued, a third job counts as a wait.
            if (m_idle <= int(m_jobs.size()))
                ++m_waits;
            m_jobs.push_back(std::move(job));
            m_queued = int(m_jobs.size());
            m_wake.notify_one();
            return;
        }
    }
    job();
}

void WorkerPool::finish() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_finishing = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads) {
        if (t.joinable())
            t.join();
    }
}

void WorkerPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            ++m_idle;
            m_wake.wait(lock, [this] { return m_finishing || !m_jobs.empty(); });
            --m_idle;
            // An empty queue here means finishing; until then the threads drain what is left.
            if (m_jobs.empty())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            m_queued = int(m_jobs.size());
        }
        job();
    }
}
