#pragma once

#include <QByteArray>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

struct Route;

// What the service counts for its operator, read as Prometheus text by the
// metrics listener. One instance for the process; every count is an atomic,
// so counting takes no lock. Labels come from fixed sets only (the route
// table, status classes, quota names), whatever clients send.
class Metrics {
public:
    enum class Quota { Documents, StowraFiles, Bytes, Pictures };
    // Upper bounds of the latency histogram's buckets, in seconds.
    static constexpr std::array<double, 11> kBuckets = {0.005, 0.01, 0.025, 0.05, 0.1, 0.25,
                                                        0.5,   1,    2.5,   5,    10};

    static Metrics& instance();

    // A finished request: its route (null for a path or method without one),
    // status, time taken and body bytes received and sent.
    void countRequest(const Route* route, int status, double seconds, std::int64_t bytesIn,
                      std::int64_t bytesOut);
    void connectionOpened() { ++m_connectionsOpen; }
    void connectionClosed() { --m_connectionsOpen; }
    void connectionRefused() { ++m_connectionsRefused; }
    void signInFailed() { ++m_signInFailures; }
    void signInLockedOut() { ++m_signInLockouts; }
    void quotaRefused(Quota quota) { ++m_quotaRefusals[size_t(quota)]; }
    void streamOpened() { ++m_streamsOpen; }
    // overran: the client did not read what the stream held for it.
    void streamClosed(bool overran) {
        --m_streamsOpen;
        if (overran)
            ++m_streamsOverran;
    }
    void streamRefused() { ++m_streamsRefused; }

    // Everything counted, in the text exposition format.
    QByteArray render() const;

private:
    Metrics();

    // The counts of one route; the last slot is for requests without one.
    struct RouteCounts {
        std::array<std::atomic<std::uint64_t>, 5> byClass{};                   // 1xx to 5xx
        std::array<std::atomic<std::uint64_t>, kBuckets.size() + 1> buckets{}; // last: +Inf
        std::atomic<std::uint64_t> microseconds{0};
    };

    size_t m_routes;
    std::unique_ptr<RouteCounts[]> m_counts;
    std::atomic<std::uint64_t> m_bytesIn{0};
    std::atomic<std::uint64_t> m_bytesOut{0};
    std::atomic<std::int64_t> m_connectionsOpen{0};
    std::atomic<std::uint64_t> m_connectionsRefused{0};
    std::atomic<std::uint64_t> m_signInFailures{0};
    std::atomic<std::uint64_t> m_signInLockouts{0};
    std::array<std::atomic<std::uint64_t>, 4> m_quotaRefusals{};
    std::atomic<std::int64_t> m_streamsOpen{0};
    std::atomic<std::uint64_t> m_streamsRefused{0};
    std::atomic<std::uint64_t> m_streamsOverran{0};
};
