#pragma once

#include <QHash>
#include <QString>
#include <mutex>

// How many writes an account may make: up to limit at once, and limit more
// for every window that passes (a token bucket, refilled steadily).
struct WriteRules {
    int limit = 300;
    qint64 windowMs = 60 * 1000;
};

// Counts each account's writes against its rules, in this process. Safe
// from any thread.
class WriteRate {
public:
    explicit WriteRate(WriteRules rules = {}) : m_rules(rules) {}

    // Counts a write of the account at now (ms) and answers 0; or, when the
    // account has used up its writes, counts nothing and answers the ms
    // until the next write is allowed.
    qint64 take(const QString& accountId, qint64 now);

private:
    struct Bucket {
        double writes = 0; // writes available
        qint64 at = 0;     // when writes was last brought up to date
    };

    WriteRules m_rules;
    std::mutex m_mutex;
    QHash<QString, Bucket> m_buckets;
};
