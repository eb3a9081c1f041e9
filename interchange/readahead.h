#pragma once

#include <QThread>
#include <QtGlobal>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Reads items 0 .. count-1 on worker threads ahead of a walk that takes
// them in order, never more than a window of items beyond the one last
// taken, so memory stays bounded however many items there are.
//
// An item made of many small allocations is freed by the thread that read
// it: the walk hands it back with release(). Freeing on the walk's thread
// what another thread allocated contends with that thread's allocations
// and costs more than reading did.
//
// read(index, worker) runs on worker number 0 .. workers-1, each worker
// on items of its own in increasing order, so state kept per worker is
// touched by one thread only and sees its items in order.
template <class Item> class ReadAhead {
public:
    // As many workers as the machine runs threads at once, at most 8.
    static int workers() { return qBound(1, QThread::idealThreadCount(), 8); }

    // workers: how many to start, at least one (workers() is the usual).
    ReadAhead(qsizetype count, int workers, std::function<Item(qsizetype, int)> read)
        : m_count(count), m_read(std::move(read)), m_slots(size_t(count)) {
        workers = qMax(1, workers);
        m_window = 2 * workers;
        for (int k = 0; k < workers; ++k)
            m_workers.push_back(std::make_unique<Worker>());
        for (int k = 0; k < workers; ++k)
            m_workers[size_t(k)]->thread = std::thread([this, k] { work(k); });
    }
    ~ReadAhead() {
        {
            const std::lock_guard<std::mutex> guard(m_lock);
            m_stop = true;
        }
        for (const std::unique_ptr<Worker>& worker : m_workers)
            worker->wake.notify_one();
        for (const std::unique_ptr<Worker>& worker : m_workers)
            worker->thread.join();
    }
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Item i: called for i = 0, 1, 2, ... in turn.
    Item take(qsizetype i) {
        std::unique_lock<std::mutex> guard(m_lock);
        m_taken = i + 1;
        // One more item may be read ahead now; its worker is told.
        if (const qsizetype allowed = i + m_window; allowed < m_count)
            workerOf(allowed).wake.notify_one();
        m_awaited = i;
        m_ready.wait(guard, [&] { return m_slots[size_t(i)].has_value(); });
        m_awaited = -1;
        Item out = std::move(*m_slots[size_t(i)]);
        m_slots[size_t(i)].reset();
        return out;
    }

    // Item i back, once the walk is done with it, to be freed where it was read.
    void release(qsizetype i, Item&& item) {
        const std::lock_guard<std::mutex> guard(m_lock);
        Worker& worker = workerOf(i);
        worker.spent.push_back(std::move(item));
        worker.wake.notify_one();
    }

private:
    struct Worker {
        std::thread thread;
        std::condition_variable wake;
        std::vector<Item> spent;
    };

    // Worker k reads items k, k + n, k + 2n, ... of n workers.
    Worker& workerOf(qsizetype i) { return *m_workers[size_t(i % qsizetype(m_workers.size()))]; }

    void work(int k) {
        Worker& self = *m_workers[size_t(k)];
        std::unique_lock<std::mutex> guard(m_lock);
        qsizetype next = k;
        while (true) {
            self.wake.wait(guard, [&] {
                return m_stop || !self.spent.empty() ||
                       (next < m_count && next < m_taken + m_window);
            });
            if (!self.spent.empty()) {
                std::vector<Item> spent = std::move(self.spent);
                self.spent.clear();
                guard.unlock();
                spent.clear();
                guard.lock();
                continue;
            }
            if (m_stop)
                return;
            guard.unlock();
            Item item = m_read(next, k);
            guard.lock();
            m_slots[size_t(next)] = std::move(item);
            if (m_awaited == next)
                m_ready.notify_one();
            next += qsizetype(m_workers.size());
        }
    }

    const qsizetype m_count;
    const std::function<Item(qsizetype, int)> m_read;
    qsizetype m_window = 2;
    std::mutex m_lock;
    std::condition_variable m_ready; // the walk waits here for the item it needs
    std::vector<std::optional<Item>> m_slots;
    qsizetype m_taken = 0;    // items the walk has taken
    qsizetype m_awaited = -1; // the item the walk waits for, if any
    bool m_stop = false;
    std::vector<std::unique_ptr<Worker>> m_workers;
};
