// The usage part of the store: what each account stores, kept as counts that
// every write changes in its own transaction, and the quota checks on them.

#include "server/database.h"
#include "server/preparedquery.h"
#include "server/store.h"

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

Outcome Store::recountUsage(QSqlDatabase& db, const QString& accountId, Usage* out) {
    QSqlQuery q = prepared(db,
                           "SELECT (SELECT COUNT(*) FROM documents WHERE account_id = ?),"
                           " (SELECT COUNT(*) FROM files WHERE account_id = ?),"
                           " (SELECT COALESCE(SUM(size), 0) FROM documents WHERE account_id = ?)"
                           " + (SELECT COALESCE(SUM(size), 0) FROM files WHERE account_id = ?),"
                           " (SELECT COUNT(*) FROM pictures WHERE account_id = ?),"
                           " (SELECT COALESCE(SUM(size), 0) FROM pictures WHERE account_id = ?)",
                           {accountId, accountId, accountId, accountId, accountId, accountId});
    if (exec(q) != Outcome::Ok)
        return Outcome::Failed;
    if (!q.next())
        return failed(q.lastError());
    *out = usageFrom(q);
    return Outcome::Ok;
}

Outcome Store::readUsage(QSqlDatabase& db, const QString& accountId, bool lock, Usage* out) {
    const char* sql = lock && !m_database.isSqlite()
                          ? "SELECT documents, stowra_files, content_bytes, pictures, picture_bytes"
                            " FROM account_usage WHERE account_id = ? FOR UPDATE"
                          : "SELECT documents, stowra_files, content_bytes, pictures, picture_bytes"
                            " FROM account_usage WHERE account_id = ?";
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlQuery q = prepared(db, sql, {accountId});
        if (exec(q) != Outcome::Ok)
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
        if (exec(insert) != Outcome::Ok)
            return Outcome::Failed;
    }
    return Outcome::NoAccount;
}

Outcome Store::addUsage(QSqlDatabase& db, const QString& accountId, const Growth& growth,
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
    if (exec(q) != Outcome::Ok)
        return Outcome::Failed;
    return q.numRowsAffected() == 1 ? Outcome::Ok : Outcome::NotFound;
}

Outcome Store::checkRoom(const Usage& stored, const Growth& growth) const {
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

Outcome Store::lockAndCheck(QSqlDatabase& db, const QString& accountId, const Growth& growth) {
    Usage stored;
    const Outcome found = readUsage(db, accountId, true, &stored);
    return found == Outcome::Ok ? checkRoom(stored, growth) : found;
}

Outcome Store::checkBefore(const QString& accountId, const Growth& growth) {
    return run([&](QSqlDatabase& db) {
        Usage stored;
        const Outcome found = readUsage(db, accountId, false, &stored);
        // Without counts yet, the write's own check decides.
        return found == Outcome::NotFound ? Outcome::Ok
               : found == Outcome::Ok     ? checkRoom(stored, growth)
                                          : found;
    });
}

Outcome Store::rowSize(QSqlDatabase& db, const char* table, const QString& id,
                       const QString& accountId, qint64* size) {
    const QByteArray sql =
        QByteArray("SELECT size FROM ") + table + " WHERE id = ? AND account_id = ?";
    QSqlQuery q = prepared(db, sql.constData(), {id, accountId});
    if (exec(q) != Outcome::Ok)
        return Outcome::Failed;
    if (!q.next())
        return Outcome::NotFound;
    *size = q.value(0).toLongLong();
    return Outcome::Ok;
}

Outcome Store::checkCopyBefore(const char* table, const QString& id, const QString& accountId,
                               Growth growth) {
    const Outcome found =
        run([&](QSqlDatabase& db) { return rowSize(db, table, id, accountId, &growth.added); });
    return found == Outcome::Ok ? checkBefore(accountId, growth) : found;
}

Outcome Store::lockAndCheckCopy(QSqlDatabase& db, const char* table, const QString& id,
                                const QString& accountId, Growth* growth) {
    // The size is read under the account's lock, so that a save growing the
    // row cannot come between the check and the copy.
    Usage stored;
    if (const Outcome locked = readUsage(db, accountId, true, &stored); locked != Outcome::Ok)
        return locked;
    if (const Outcome found = rowSize(db, table, id, accountId, &growth->added);
        found != Outcome::Ok)
        return found;
    return checkRoom(stored, *growth);
}

Outcome Store::accountUsage(const QString& email, Account* account, Usage* out, Usage* recounted) {
    const Outcome found = accountByEmail(email, account, nullptr);
    if (found != Outcome::Ok)
        return found;
    // In one transaction, so that both see the same rows.
    return write([&](QSqlDatabase& db) {
        const Outcome counted = readUsage(db, account->id, true, out);
        if (counted != Outcome::Ok || !recounted)
            return counted;
        return recountUsage(db, account->id, recounted);
    });
}

Outcome Store::verifyUsage(bool repair, QStringList* differing) {
    differing->clear();
    QList<QPair<QString, QString>> accounts; // id, e-mail
    const Outcome listed = run([&](QSqlDatabase& db) {
        QSqlQuery q = prepared(db, "SELECT id, email FROM accounts ORDER BY email_key", {});
        if (exec(q) != Outcome::Ok)
            return Outcome::Failed;
        while (q.next())
            accounts.append({q.value(0).toString(), q.value(1).toString()});
        return Outcome::Ok;
    });
    if (listed != Outcome::Ok)
        return listed;
    // An account at a time, each under its lock, so that writes going on
    // meanwhile are neither counted twice nor missed.
    for (const auto& [id, email] : std::as_const(accounts)) {
        const Outcome checked = write([&](QSqlDatabase& db) {
            Usage counted;
            Usage recounted;
            const Outcome found = readUsage(db, id, true, &counted);
            if (found != Outcome::Ok)
                return found == Outcome::NoAccount ? Outcome::Ok : found; // removed meanwhile
            if (recountUsage(db, id, &recounted) != Outcome::Ok)
                return Outcome::Failed;
            if (sameUsage(counted, recounted))
                return Outcome::Ok;
            differing->append(email);
            if (!repair)
                return Outcome::Ok;
            QSqlQuery set = prepared(db,
                                     "UPDATE account_usage SET documents = ?, stowra_files = ?,"
                                     " content_bytes = ?, pictures = ?, picture_bytes = ?"
                                     " WHERE account_id = ?",
                                     {recounted.documents, recounted.stowraFiles,
                                      recounted.bytes - recounted.pictureBytes, recounted.pictures,
                                      recounted.pictureBytes, id});
            return exec(set);
        });
        if (checked != Outcome::Ok)
            return checked;
    }
    return Outcome::Ok;
}
