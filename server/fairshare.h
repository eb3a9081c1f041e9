#pragma once

#include <QHash>
#include <QString>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

// Shares the workers between those who ask for them (accounts, or client
// addresses before an account is known): each has at most perKey jobs in
// progress, and further jobs wait in a queue of their own, so one busy
// caller never makes the others wait behind its queue. A queue holds at
// most maxWaiting jobs, and a job waits at most maxWait; past either it is
// turned away instead.
class FairShare {
public:
    using Clock = std::chrono::steady_clock;

    struct Settings {
        int perKey = 4;
        int maxWaiting = 256;
        std::chrono::milliseconds maxWait{30000};
    };

    explicit FairShare(Settings settings) : m_settings(settings) {}
    FairShare(const FairShare&) = delete;
    FairShare& operator=(const FairShare&) = delete;

    // Calls start when key has room, now or once earlier jobs are done;
    // start hands the job to the workers, and the job calls done(key) when
    // it ends. turnedAway is called instead when the queue is full or the
    // job waited too long. Either is called exactly once, without a lock held.
    void post(const QString& key, std::function<void()> start, std::function<void()> turnedAway);
    void done(const QString& key);
    // Turns away every job that has waited too long, also in queues that
    // have not moved since.
    void expire();
    // Starts every waiting job now, and every later one at once, whatever
    // its share: for a server that stops and must let all of them end.
    void stopQueueing();

    const Settings& settings() const { return m_settings; }

private:
    struct Waiting {
        Clock::time_point since;
        std::function<void()> start;
        std::function<void()> turnedAway;
    };
    struct Queue {
        int running = 0;
        std::deque<Waiting> waiting;
    };

    // Takes the jobs at the front of queue that waited too long; called locked.
    void takeExpired(Queue& queue, std::vector<std::function<void()>>* out);

    const Settings m_settings;
    std::mutex m_mutex;
    QHash<QString, Queue> m_queues;
    bool m_stopped = false;
};
