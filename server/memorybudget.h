#pragma once

#include <QHash>
#include <QString>
#include <mutex>

// Bytes of request bodies and replies held in memory at once: in all, per
// client address and per account. A request reserves what it will hold
// before it holds it, and is refused when that does not fit, so that no
// number of slow or large requests can take more than the budget.
class MemoryBudget {
public:
    struct Limits {
        qint64 total = 0;
        qint64 perAddress = 0;
        qint64 perAccount = 0;
    };

    explicit MemoryBudget(Limits limits) : m_limits(limits) {}
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    // A quarter of the machine's memory (or of its control group's limit),
    // at least 256 MiB; each address and
    // each account may take a quarter of that, and never less than
    // minShare (the largest body accepted).
    static Limits defaults(qint64 minShare);

    const Limits& limits() const { return m_limits; }

    // Adds bytes for address and account (either may be empty: not
    // counted); false, with nothing taken, when any bound would be passed.
    // Memory that is held already is counted past the bounds (anyway).
    bool take(const QString& address, const QString& account, qint64 bytes, bool anyway = false);
    void give(const QString& address, const QString& account, qint64 bytes);
    qint64 inUse() const;

private:
    const Limits m_limits;
    mutable std::mutex m_mutex;
    qint64 m_total = 0;
    QHash<QString, qint64> m_addresses;
    QHash<QString, qint64> m_accounts;
};

// What one request holds of a budget; given back when it ends.
class Reservation {
public:
    Reservation() = default;
    ~Reservation() { release(); }
    Reservation(const Reservation&) = delete;
    Reservation& operator=(const Reservation&) = delete;

    void start(MemoryBudget* budget, const QString& address) {
        m_budget = budget;
        m_address = address;
    }
    // From now on the bytes count for this account too.
    bool setAccount(const QString& account);
    // Holds at least bytes in all; false when that does not fit.
    bool growTo(qint64 bytes);
    // Holds bytes more; false when that does not fit.
    bool grow(qint64 bytes) { return growTo(m_bytes + bytes); }
    // Holds exactly bytes, fitting or not: for what is held already.
    void force(qint64 bytes);
    void release();
    qint64 bytes() const { return m_bytes; }

private:
    MemoryBudget* m_budget = nullptr;
    QString m_address;
    QString m_account;
    qint64 m_bytes = 0;
};
