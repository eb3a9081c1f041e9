#include "server/fairshare.h"

void FairShare::post(const QString& key, std::function<void()> start,
                     std::function<void()> turnedAway) {
    std::vector<std::function<void()>> expired;
    bool now = false;
    bool refused = false;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        Queue& queue = m_queues[key];
        takeExpired(queue, &expired);
        if (queue.running < m_settings.perKey || m_stopped) {
            ++queue.running;
            now = true;
        } else if (int(queue.waiting.size()) >= m_settings.maxWaiting) {
            refused = true;
        } else {
            queue.waiting.push_back({Clock::now(), std::move(start), std::move(turnedAway)});
        }
    }
    for (auto& e : expired)
        e();
    if (now)
        start();
    else if (refused)
        turnedAway();
}

void FairShare::done(const QString& key) {
    std::vector<std::function<void()>> expired;
    std::function<void()> next;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_queues.find(key);
        if (it == m_queues.end())
            return;
        takeExpired(*it, &expired);
        if (it->waiting.empty()) {
            if (--it->running <= 0)
                m_queues.erase(it);
        } else {
            // The slot passes on to the next job in this queue.
            next = std::move(it->waiting.front().start);
            it->waiting.pop_front();
        }
    }
    for (auto& e : expired)
        e();
    if (next)
        next();
}

void FairShare::expire() {
    std::vector<std::function<void()>> expired;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (Queue& queue : m_queues)
            takeExpired(queue, &expired);
    }
    for (auto& e : expired)
        e();
}

void FairShare::takeExpired(Queue& queue, std::vector<std::function<void()>>* out) {
    const auto oldest = Clock::now() - m_settings.maxWait;
    while (!queue.waiting.empty() && queue.waiting.front().since < oldest) {
        out->push_back(std::move(queue.waiting.front().turnedAway));
        queue.waiting.pop_front();
    }
}

void FairShare::stopQueueing() {
    std::vector<std::function<void()>> starts;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        for (Queue& queue : m_queues) {
            for (Waiting& w : queue.waiting) {
                ++queue.running;
                starts.push_back(std::move(w.start));
            }
            queue.waiting.clear();
        }
    }
    for (auto& s : starts)
        s();
}
