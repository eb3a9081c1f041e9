#pragma once

#include "server/storetypes.h"

class QSqlDatabase;
class SqlWork;

// What each account stores, kept as counts that every write changes in its
// own transaction, and the quota checks on them: shared by the stores of
// documents and of pictures, and read by the account store.
class UsageCounts {
public:
    explicit UsageCounts(SqlWork& sql) : m_sql(sql) {}
    UsageCounts(const UsageCounts&) = delete;
    UsageCounts& operator=(const UsageCounts&) = delete;

    void setQuotas(const Quotas& quotas) { m_quotas = quotas; }
    const Quotas& quotas() const { return m_quotas; }

    // What a write adds to an account: rows and content bytes, less the
    // bytes it replaces. For a picture, added is the picture's bytes.
    struct Growth {
        qint64 documents = 0;
        qint64 stowraFiles = 0;
        qint64 added = 0;
        qint64 replaced = 0;
        qint64 pictures = 0;
    };

    // What the account stores, from a count of its rows.
    Outcome recount(QSqlDatabase& db, const QString& accountId, Usage* out);
    // The account's usage counts; with lock, its row stays locked until the
    // transaction ends (on PostgreSQL; SQLite's write transactions run one
    // at a time already), so that writes of one account go one by one. A
    // missing row is counted afresh. NoAccount when there is no account
    // (NotFound without lock, when there is no row).
    Outcome read(QSqlDatabase& db, const QString& accountId, bool lock, Usage* out);
    // Sets the account's counts to usage, in the caller's transaction.
    Outcome set(QSqlDatabase& db, const QString& accountId, const Usage& usage);
    // Adds growth to the account's counts, in the write's transaction;
    // sign -1 takes it away.
    Outcome add(QSqlDatabase& db, const QString& accountId, const Growth& growth, int sign = 1);
    // Ok when the account stays within its quotas after the write, or
    // the Over... outcome of the first quota it would pass.
    Outcome checkRoom(const Usage& stored, const Growth& growth) const;
    // Locks the account's usage and checks the growth against it.
    Outcome lockAndCheck(QSqlDatabase& db, const QString& accountId, const Growth& growth);
    // checkRoom before the write transaction, on the counts as they are: a
    // write that is over a quota is refused without taking the write lock.
    // The write checks again under the account's lock.
    Outcome checkBefore(const QString& accountId, const Growth& growth);
    // checkBefore for a write about the row id of table (documents or
    // files): the row's size goes to growth.*rowSizeGoesTo (replaced for a
    // save of it, added for a copy of it). NotFound without the row. The
    // counts are chargedId's when given (a copy another account makes of
    // the row), otherwise the row's account's.
    Outcome checkRowBefore(const char* table, const QString& id, const QString& accountId,
                           Growth growth, qint64 Growth::*rowSizeGoesTo,
                           const QString& chargedId = {});
    // lockAndCheck for a copy of the row id of table; the copy's size goes
    // to growth->added.
    Outcome lockAndCheckCopy(QSqlDatabase& db, const char* table, const QString& id,
                             const QString& accountId, Growth* growth);
    // The size of the account's row id of table (documents or files).
    Outcome rowSize(QSqlDatabase& db, const char* table, const QString& id,
                    const QString& accountId, qint64* size);

private:
    SqlWork& m_sql;
    Quotas m_quotas;
};
