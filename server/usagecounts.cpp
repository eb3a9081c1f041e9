#include "server/usagecounts.h"

#include "server/database.h"
#include "server/preparedquery.h"
#include "server/sqldialect.h"
#include "server/sqlwork.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// The columns documents, Stowra files, bytes of presentations and files,
// pictures and bytes of pictures, in that order.
Usage usageFrom(const QSqlQuery& q) {
    Usage u;
    u.documents = q.value(0).toLongLong();
    u.stowraFiles = q.value(1).toLongLong();
    u.pictures = q.value(3).toLongLong();
    u.pictureBytes = q.value(4).toLongLong();
    u.bytes = q.value(2).toLongLong() + u.pictureBytes;
    return u;
}

} // namespace

Outcome UsageCounts::recount(QSqlDatabase& db, const QString& accountId, Usage* out) {
    QSqlQuery q = prepared(db,
                           "SELECT (SELECT COUNT(*) FROM documents WHERE account_id = ?),"
                           " (SELECT COUNT(*) FROM files WHERE account_id = ?),"
                           " (SELECT COALESCE(SUM(size), 0) FROM documents WHERE account_id = ?)"
                           " + (SELECT COALESCE(SUM(size), 0) FROM files WHERE account_id = ?),"
                           " (SELECT COUNT(*) FROM pictures WHERE account_id = ?),"
                           " (SELECT COALESCE(SUM(size), 0) FROM pictures WHERE account_id = ?)",
                           {accountId, accountId, accountId, accountId, accountId, accountId});
    if (m_sql.exec(q) != Outcome::Ok)
        return Outcome::Failed;
    if (!q.next())
        return m_sql.failed(q.lastError());
    *out = usageFrom(q);
    return Outcome::Ok;
}

Outcome UsageCounts::read(QSqlDatabase& db, const QString& accountId, bool lock, Usage* out) {
    const QByteArray sql =
        QByteArray("SELECT documents, stowra_files, content_bytes, pictures, picture_bytes"
                   " FROM account_usage WHERE account_id = ?") +
        (lock ? m_sql.dialect().lockRows() : "");
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlQuery q = prepared(db, sql.constData(), {accountId});
        if (m_sql.exec(q) != Outcome::Ok)
            return Outcome::Failed;
        if (q.next()) {
            *out = usageFrom(q);
            return Outcome::Ok;
        }
        if (!lock)
            return Outcome::NotFound;
        // An account without counts (never the case after the schema
        // upgrade, but cheap to mend): counted now, once.
        const QByteArray fill =
            QByteArray(kFillUsageSql) + " WHERE a.id = ? ON CONFLICT (account_id) DO NOTHING";
        QSqlQuery insert = prepared(db, fill.constData(), {accountId});
        if (m_sql.exec(insert) != Outcome::Ok)
            return Outcome::Failed;
    }
    return Outcome::NoAccount;
}

Outcome UsageCounts::add(QSqlDatabase& db, const QString& accountId, const Growth& growth,
                         int sign) {
    const bool picture = growth.pictures != 0;
    const qint64 bytes = growth.added - growth.replaced;
    QSqlQuery q =
        prepared(db,
                 "UPDATE account_usage SET documents = documents + ?,"
                 " stowra_files = stowra_files + ?, content_bytes = content_bytes + ?,"
                 " pictures = pictures + ?, picture_bytes = picture_bytes + ?"
                 " WHERE account_id = ?",
                 {sign * growth.documents, sign * growth.stowraFiles, picture ? 0 : sign * bytes,
                  sign * growth.pictures, picture ? sign * bytes : 0, accountId});
    if (m_sql.exec(q) != Outcome::Ok)
        return Outcome::Failed;
    return q.numRowsAffected() == 1 ? Outcome::Ok : Outcome::NotFound;
}

Outcome UsageCounts::checkRoom(const Usage& stored, const Growth& growth) const {
    if (m_quotas.documents > 0 && growth.documents > 0 &&
        stored.documents + growth.documents > m_quotas.documents)
        return Outcome::OverDocuments;
    if (m_quotas.stowraFiles > 0 && growth.stowraFiles > 0 &&
        stored.stowraFiles + growth.stowraFiles > m_quotas.stowraFiles)
        return Outcome::OverFiles;
    if (m_quotas.pictures > 0 && growth.pictures > 0 &&
        stored.pictures + growth.pictures > m_quotas.pictures)
        return Outcome::OverPictures;
    // A write that stores no more than it replaces always goes in, so that
    // an account over its bytes (after the quota was lowered) can shrink.
    if (m_quotas.bytes > 0 && growth.added > growth.replaced &&
        stored.bytes - growth.replaced + growth.added > m_quotas.bytes)
        return Outcome::OverBytes;
    return Outcome::Ok;
}

Outcome UsageCounts::lockAndCheck(QSqlDatabase& db, const QString& accountId,
                                  const Growth& growth) {
    Usage stored;
    const Outcome found = read(db, accountId, true, &stored);
    return found == Outcome::Ok ? checkRoom(stored, growth) : found;
}

Outcome UsageCounts::checkBefore(const QString& accountId, const Growth& growth) {
    return m_sql.run([&](QSqlDatabase& db) {
        Usage stored;
        const Outcome found = read(db, accountId, false, &stored);
        // Without counts yet, the write's own check decides.
        return found == Outcome::NotFound ? Outcome::Ok
               : found == Outcome::Ok     ? checkRoom(stored, growth)
                                          : found;
    });
}

Outcome UsageCounts::rowSize(QSqlDatabase& db, const char* table, const QString& id,
                             const QString& accountId, qint64* size) {
    const QByteArray sql =
        QByteArray("SELECT size FROM ") + table + " WHERE id = ? AND account_id = ?";
    QSqlQuery q = prepared(db, sql.constData(), {id, accountId});
    if (m_sql.exec(q) != Outcome::Ok)
        return Outcome::Failed;
    if (!q.next())
        return Outcome::NotFound;
    *size = q.value(0).toLongLong();
    return Outcome::Ok;
}

Outcome UsageCounts::checkRowBefore(const char* table, const QString& id, const QString& accountId,
                                    Growth growth, qint64 Growth::*rowSizeGoesTo,
                                    const QString& chargedId) {
    // The row's size and the counts come from one statement, so from one
    // snapshot: read apart, a save of the same row between the two reads
    // would count its growth twice and refuse a write that fits.
    const QByteArray sql =
        QByteArray("SELECT u.documents, u.stowra_files, u.content_bytes, u.pictures,"
                   " u.picture_bytes, r.size, u.account_id FROM ") +
        table +
        " r LEFT JOIN account_usage u ON u.account_id = ?"
        " WHERE r.id = ? AND r.account_id = ?";
    return m_sql.run([&](QSqlDatabase& db) {
        QSqlQuery q = prepared(db, sql.constData(),
                               {chargedId.isEmpty() ? accountId : chargedId, id, accountId});
        if (m_sql.exec(q) != Outcome::Ok)
            return Outcome::Failed;
        if (!q.next())
            return Outcome::NotFound;
        // Without counts yet, the write's own check decides.
        if (q.value(6).isNull())
            return Outcome::Ok;
        growth.*rowSizeGoesTo = q.value(5).toLongLong();
        return checkRoom(usageFrom(q), growth);
    });
}

Outcome UsageCounts::lockAndCheckCopy(QSqlDatabase& db, const char* table, const QString& id,
                                      const QString& accountId, Growth* growth) {
    // The size is read under the account's lock, so that a save growing the
    // row cannot come between the check and the copy.
    Usage stored;
    if (const Outcome locked = read(db, accountId, true, &stored); locked != Outcome::Ok)
        return locked;
    if (const Outcome found = rowSize(db, table, id, accountId, &growth->added);
        found != Outcome::Ok)
        return found;
    return checkRoom(stored, *growth);
}

Outcome UsageCounts::set(QSqlDatabase& db, const QString& accountId, const Usage& usage) {
    QSqlQuery q = prepared(db,
                           "UPDATE account_usage SET documents = ?, stowra_files = ?,"
                           " content_bytes = ?, pictures = ?, picture_bytes = ?"
                           " WHERE account_id = ?",
                           {usage.documents, usage.stowraFiles, usage.bytes - usage.pictureBytes,
                            usage.pictures, usage.pictureBytes, accountId});
    return m_sql.exec(q);
}
