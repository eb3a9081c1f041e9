#include "server/log.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

namespace {

constexpr qsizetype kMaxWaitingBytes = 1024 * 1024;
// At exit, what is still waiting gets this long to be written.
constexpr auto kFlushAtExit = std::chrono::seconds(2);

class LogWriter {
public:
    LogWriter() : m_thread([this] { run(); }) {}

    ~LogWriter() {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_wake.notify_all();
        // A reader that stopped reading must not keep the process from ending.
        if (m_idle.wait_for(lock, kFlushAtExit, [this] { return m_done; })) {
            lock.unlock();
            m_thread.join();
        } else {
            lock.unlock();
            m_thread.detach();
        }
    }

    void add(QByteArray line) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_waitingBytes + line.size() > kMaxWaitingBytes) {
            ++m_dropped;
            return;
        }
        m_waitingBytes += line.size();
        m_lines.push_back(std::move(line));
        m_wake.notify_one();
    }

    std::uint64_t dropped() {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_dropped;
    }

private:
    void run() {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || !m_lines.empty(); });
            // Reached with an empty queue only when stopping, so lines queued before the stop are
            // written first.
            if (m_lines.empty())
                break;
            std::deque<QByteArray> batch;
            batch.swap(m_lines);
            lock.unlock();
            qsizetype written = 0;
            for (const QByteArray& line : batch) {
                std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
                written += line.size();
            }
            std::fflush(stderr);
            lock.lock();
            // Subtracted only after writing, so a batch still on its way to stderr counts against
            // kMaxWaiting.
            m_waitingBytes -= written;
        }
        m_done = true;
        m_idle.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<QByteArray> m_lines;
    qsizetype m_waitingBytes = 0;
    std::uint64_t m_dropped = 0;
    bool m_stopping = false;
    bool m_done = false;
    // Declared last, so the mutex, conditions and flags that run() uses exist before the thread
    // starts.
    std::thread m_thread;
};

// Built on first use, which also starts the thread.
LogWriter& writer() {
    static LogWriter instance;
    return instance;
}

} // namespace

void writeLogLine(const QByteArray& line) {
    QByteArray text = line;
    text.append('\n');
    writer().add(std::move(text));
}

std::uint64_t droppedLogLines() {
    return writer().dropped();
}
