/*
 * Refills an account's bucket for the time since its last call, then takes one write from it or
 * works out the wait.
 */
#include "server/writerate.h"

#include <cmath>

qint64 WriteRate::take(const QString& accountId, qint64 now) {
    const double limit = qMax(1, m_rules.limit);
    const double perMs = limit / double(qMax<qint64>(1, m_rules.windowMs));
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_buckets.find(accountId);
    Bucket& bucket =
        found != m_buckets.end() ? *found : *m_buckets.insert(accountId, Bucket{limit, now});
    bucket.writes = qMin(limit, bucket.writes + double(qMax<qint64>(0, now - bucket.at)) * perMs);
    // A now earlier than at adds nothing and leaves at alone, so no stretch of time is refilled
    // twice.
    bucket.at = qMax(bucket.at, now);
    if (bucket.writes >= 1) {
        bucket.writes -= 1;
        return 0;
    }
    // With 300 writes per 60000 ms, perMs is 0.005, so an empty bucket waits 200 ms.
    return qMax<qint64>(1, qint64(std::ceil((1 - bucket.writes) / perMs)));
}
