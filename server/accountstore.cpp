#include "server/accountstore.h"

#include "server/credentials.h"
#include "server/preparedquery.h"
#include "server/sqldialect.h"
#include "server/sqlwork.h"
#include "server/usagecounts.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

QString AccountStore::emailKey(const QString& email) {
    return email.trimmed().toCaseFolded();
}

QString AccountStore::emailDigest(const QString& email) {
    return QString::fromLatin1(Credentials::digest(emailKey(email)));
}

Outcome AccountStore::addAccount(const Account& account, const QByteArray& passwordHash,
                                 QString* id) {
    const QString key = emailKey(account.email);
    return m_sql.writeNew(id, [&](QSqlDatabase& db, const QString& newId) {
        QSqlQuery existing = prepared(db, "SELECT 1 FROM accounts WHERE email_key = ?", {key});
        if (m_sql.exec(existing) != Outcome::Ok)
            return Outcome::Failed;
        if (existing.next())
            return Outcome::Conflict;
        QSqlQuery q =
            prepared(db,
                     "INSERT INTO accounts (id, email, email_key, name, plan, velmora_included,"
                     " password_hash, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                     {newId, account.email.trimmed(), key, account.name, account.plan,
                      account.velmoraIncluded ? 1 : 0, QString::fromLatin1(passwordHash),
                      QDateTime::currentMSecsSinceEpoch()});
        if (q.exec()) {
            QSqlQuery counts = prepared(db,
                                        "INSERT INTO account_usage (account_id, documents,"
                                        " stowra_files, content_bytes, pictures, picture_bytes)"
                                        " VALUES (?, 0, 0, 0, 0, 0)",
                                        {newId});
            return m_sql.exec(counts);
        }
        // On SQLite the write lock taken at BEGIN keeps other writers out;
        // on PostgreSQL another server may have added the same e-mail since
        // the check, which the unique index reports as a unique violation.
        if (q.lastError().nativeErrorCode() == QLatin1String("23505"))
            return Outcome::Conflict;
        return m_sql.failed(q.lastError());
    });
}

Outcome AccountStore::findAccount(const char* sql, const QString& key, Account* account,
                                  QVariantList* more) {
    return m_sql.run([&](QSqlDatabase& db) {
        QSqlQuery q = prepared(db, sql, {key});
        if (m_sql.exec(q) != Outcome::Ok)
            return Outcome::Failed;
        if (!q.next())
            return Outcome::NotFound;
        account->id = q.value(0).toString();
        account->email = q.value(1).toString();
        account->name = q.value(2).toString();
        account->plan = q.value(3).toString();
        account->velmoraIncluded = q.value(4).toLongLong() != 0;
        more->clear();
        for (int i = 5; i < q.record().count(); ++i)
            more->append(q.value(i));
        return Outcome::Ok;
    });
}

Outcome AccountStore::accountByEmail(const QString& email, Account* account,
                                     QByteArray* passwordHash) {
    QVariantList more;
    const Outcome found = findAccount("SELECT id, email, name, plan, velmora_included,"
                                      " password_hash FROM accounts WHERE email_key = ?",
                                      emailKey(email), account, &more);
    if (found == Outcome::Ok && passwordHash)
        *passwordHash = more.value(0).toString().toLatin1();
    return found;
}

Outcome AccountStore::accountByToken(const QByteArray& tokenHash, qint64 now,
                                     const TokenRules& rules, Account* account) {
    const QString hash = QString::fromLatin1(tokenHash);
    QVariantList times;
    const Outcome found = findAccount("SELECT a.id, a.email, a.name, a.plan, a.velmora_included,"
                                      " t.created_at, t.last_used"
                                      " FROM tokens t JOIN accounts a ON a.id = t.account_id"
                                      " WHERE t.hash = ?",
                                      hash, account, &times);
    const qint64 createdAt = times.value(0).toLongLong();
    const qint64 lastUsed = times.value(1).toLongLong();
    if (found != Outcome::Ok)
        return found;
    if (now - createdAt > rules.lifetimeMs || now - lastUsed > rules.idleMs) {
        *account = {};
        return removeToken(tokenHash) == Outcome::Ok ? Outcome::NotFound : Outcome::Failed;
    }
    // The time of last use is written only when it has moved on by a
    // fraction of the idle time, not on every request.
    const qint64 step = qMin<qint64>(60 * 1000, rules.idleMs / 10);
    if (now - lastUsed < step)
        return Outcome::Ok;
    return m_sql.run([&](QSqlDatabase& db) {
        QSqlQuery q =
            prepared(db, "UPDATE tokens SET last_used = ? WHERE hash = ? AND last_used < ?",
                     {now, hash, now});
        return m_sql.exec(q);
    });
}

Outcome AccountStore::addToken(const QString& accountId, const QByteArray& tokenHash,
                               const TokenRules& rules) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    return m_sql.write([&](QSqlDatabase& db) {
        QSqlQuery expired = prepared(
            db, "DELETE FROM tokens WHERE account_id = ? AND (created_at < ? OR last_used < ?)",
            {accountId, now - rules.lifetimeMs, now - rules.idleMs});
        QSqlQuery q = prepared(db,
                               "INSERT INTO tokens (hash, account_id, created_at, last_used)"
                               " VALUES (?, ?, ?, ?)",
                               {QString::fromLatin1(tokenHash), accountId, now, now});
        return m_sql.exec(expired) == Outcome::Ok ? m_sql.exec(q) : Outcome::Failed;
    });
}

Outcome AccountStore::removeToken(const QByteArray& tokenHash) {
    return m_sql.run([&](QSqlDatabase& db) {
        QSqlQuery q =
            prepared(db, "DELETE FROM tokens WHERE hash = ?", {QString::fromLatin1(tokenHash)});
        return m_sql.exec(q);
    });
}

Outcome AccountStore::changeAccount(const QString& email, const SqlWork::NewRowWork& work) {
    return m_sql.write([&](QSqlDatabase& db) {
        QSqlQuery q =
            prepared(db, "SELECT id FROM accounts WHERE email_key = ?", {emailKey(email)});
        if (m_sql.exec(q) != Outcome::Ok)
            return Outcome::Failed;
        if (!q.next())
            return Outcome::NotFound;
        return work(db, q.value(0).toString());
    });
}

Outcome AccountStore::setPassword(const QString& email, const QByteArray& passwordHash) {
    return changeAccount(email, [&](QSqlDatabase& db, const QString& id) {
        QSqlQuery update = prepared(db, "UPDATE accounts SET password_hash = ? WHERE id = ?",
                                    {QString::fromLatin1(passwordHash), id});
        QSqlQuery revoke = prepared(db, "DELETE FROM tokens WHERE account_id = ?", {id});
        return m_sql.exec(update) == Outcome::Ok ? m_sql.exec(revoke) : Outcome::Failed;
    });
}

Outcome AccountStore::revokeTokens(const QString& email, int* revoked) {
    return changeAccount(email, [&](QSqlDatabase& db, const QString& id) {
        QSqlQuery revoke = prepared(db, "DELETE FROM tokens WHERE account_id = ?", {id});
        if (m_sql.exec(revoke) != Outcome::Ok)
            return Outcome::Failed;
        if (revoked)
            *revoked = revoke.numRowsAffected();
        return Outcome::Ok;
    });
}

Outcome AccountStore::removeAccount(const QString& email, bool* logEmptied) {
    if (logEmptied)
        *logEmptied = true;
    // Removed rows are overwritten (on this connection, whatever the
    // build's default), and the pages as they were stay in the log only
    // until it is emptied below.
    const SqlDialect& dialect = m_sql.dialect();
    if (const Outcome set = m_sql.runStatement(dialect.secureDelete()); set != Outcome::Ok)
        return set;
    const Outcome removed = removeAccountRows(email);
    if (removed != Outcome::Ok)
        return removed;
    return m_sql.runStatement(dialect.emptyLog(), [&](QSqlQuery& q) {
        // The first column is 1 when readers kept the log from being emptied.
        if (logEmptied)
            *logEmptied = q.next() && q.value(0).toInt() == 0;
    });
}

Outcome AccountStore::removeAccountRows(const QString& email) {
    return changeAccount(email, [&](QSqlDatabase& db, const QString& id) {
        // Row by row rather than through the foreign keys, which SQLite
        // enforces only on connections that turned them on.
        for (const char* sql :
             {"DELETE FROM tokens WHERE account_id = ?", "DELETE FROM files WHERE account_id = ?",
              "DELETE FROM shares WHERE account_id = ?",
              "DELETE FROM shares WHERE document_id IN"
              " (SELECT id FROM documents WHERE account_id = ?)",
              "DELETE FROM documents WHERE account_id = ?",
              "DELETE FROM pictures WHERE account_id = ?",
              "DELETE FROM creation_keys WHERE account_id = ?",
              "DELETE FROM account_usage WHERE account_id = ?",
              "DELETE FROM accounts WHERE id = ?"}) {
            QSqlQuery q = prepared(db, sql, {id});
            if (m_sql.exec(q) != Outcome::Ok)
                return Outcome::Failed;
        }
        return Outcome::Ok;
    });
}

namespace {

// Counts one failure in a window row (inserted, or started afresh when the
// window has run out) and reads the row back. The row stays locked until the
// transaction ends, so concurrent attempts count one after the other.
bool countFailure(QSqlQuery& upsert, QSqlQuery& read, int* failures, qint64* windowStart) {
    if (!upsert.exec() || !read.exec() || !read.next())
        return false;
    *failures = read.value(0).toInt();
    *windowStart = read.value(1).toLongLong();
    return true;
}

} // namespace

Outcome AccountStore::reserveSignIn(const QString& email, const QString& address, qint64 now,
                                    const SignInRules& rules, SignInReservation* out) {
    const QString key = emailDigest(email);
    const qint64 cutoff = now - rules.windowMs;
    *out = {};
    const Outcome outcome = m_sql.write([&](QSqlDatabase& db) {
        QSqlQuery prune =
            prepared(db, "DELETE FROM signin_address_failures WHERE window_start < ?", {cutoff});
        QSqlQuery pruneEmails =
            prepared(db, "DELETE FROM signin_failures WHERE window_start < ?", {cutoff});
        if (m_sql.exec(prune) != Outcome::Ok || m_sql.exec(pruneEmails) != Outcome::Ok)
            return Outcome::Failed;

        QSqlQuery addressUpsert = prepared(
            db,
            "INSERT INTO signin_address_failures (email_digest, address, failures, window_start)"
            " VALUES (?, ?, 1, ?) ON CONFLICT (email_digest, address) DO UPDATE SET"
            " failures = signin_address_failures.failures + 1",
            {key, address, now});
        QSqlQuery addressRead =
            prepared(db,
                     "SELECT failures, window_start FROM signin_address_failures"
                     " WHERE email_digest = ? AND address = ?",
                     {key, address});
        int failures = 0;
        qint64 windowStart = 0;
        if (!countFailure(addressUpsert, addressRead, &failures, &windowStart))
            return m_sql.failed(addressRead.lastError().isValid() ? addressRead.lastError()
                                                                  : addressUpsert.lastError());
        if (failures > rules.maxPerAddress) {
            out->refused = true;
            out->retryAt = windowStart + rules.windowMs;
            return Outcome::Conflict; // rolled back: a refusal counts nothing
        }

        QSqlQuery emailUpsert = prepared(
            db,
            "INSERT INTO signin_failures (email_digest, failures, window_start, next_check)"
            " VALUES (?, 1, ?, 0) ON CONFLICT (email_digest) DO UPDATE SET"
            " failures = signin_failures.failures + 1",
            {key, now});
        QSqlQuery emailRead = prepared(
            db,
            "SELECT failures, window_start, next_check FROM signin_failures WHERE email_digest = ?",
            {key});
        if (!countFailure(emailUpsert, emailRead, &failures, &windowStart))
            return m_sql.failed(emailRead.lastError().isValid() ? emailRead.lastError()
                                                                : emailUpsert.lastError());
        if (failures > rules.maxPerEmail) {
            out->refused = true;
            out->retryAt = windowStart + rules.windowMs;
            return Outcome::Conflict;
        }
        // Past slowFrom failures, each check waits for the one before it plus
        // a delay that doubles with every further failure.
        const qint64 checkAt = qMax(now, emailRead.value(2).toLongLong());
        if (checkAt - now > rules.maxWaitMs) {
            out->refused = true;
            out->retryAt = checkAt - rules.maxWaitMs;
            return Outcome::Conflict;
        }
        qint64 delay = 0;
        if (failures > rules.slowFrom) {
            const int doublings = qMin(failures - rules.slowFrom - 1, 30);
            delay = qMin(rules.firstDelayMs << doublings, rules.maxDelayMs);
        }
        QSqlQuery next =
            prepared(db, "UPDATE signin_failures SET next_check = ? WHERE email_digest = ?",
                     {checkAt + delay, key});
        if (m_sql.exec(next) != Outcome::Ok)
            return Outcome::Failed;
        out->checkAt = checkAt;
        return Outcome::Ok;
    });
    return outcome == Outcome::Conflict && out->refused ? Outcome::Ok : outcome;
}

Outcome AccountStore::signInSucceeded(const QString& email, const QString& address) {
    const QString key = emailDigest(email);
    return m_sql.write([&](QSqlDatabase& db) {
        QSqlQuery clear = prepared(
            db, "DELETE FROM signin_address_failures WHERE email_digest = ? AND address = ?",
            {key, address});
        QSqlQuery undo = prepared(db,
                                  "UPDATE signin_failures SET failures = failures - 1"
                                  " WHERE email_digest = ? AND failures > 0",
                                  {key});
        return m_sql.exec(clear) == Outcome::Ok ? m_sql.exec(undo) : Outcome::Failed;
    });
}

Outcome AccountStore::accountUsage(const QString& email, Account* account, Usage* out,
                                   Usage* recounted) {
    const Outcome found = accountByEmail(email, account, nullptr);
    if (found != Outcome::Ok)
        return found;
    // In one transaction, so that both see the same rows.
    return m_sql.write([&](QSqlDatabase& db) {
        const Outcome counted = m_usage.read(db, account->id, true, out);
        if (counted != Outcome::Ok || !recounted)
            return counted;
        return m_usage.recount(db, account->id, recounted);
    });
}

Outcome AccountStore::verifyUsage(bool repair, QStringList* differing) {
    differing->clear();
    QList<QPair<QString, QString>> accounts; // id, e-mail
    const Outcome listed = m_sql.run([&](QSqlDatabase& db) {
        QSqlQuery q = prepared(db, "SELECT id, email FROM accounts ORDER BY email_key", {});
        if (m_sql.exec(q) != Outcome::Ok)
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
        const Outcome checked = m_sql.write([&](QSqlDatabase& db) {
            Usage counted;
            Usage recounted;
            const Outcome found = m_usage.read(db, id, true, &counted);
            if (found != Outcome::Ok)
                return found == Outcome::NoAccount ? Outcome::Ok : found; // removed meanwhile
            if (m_usage.recount(db, id, &recounted) != Outcome::Ok)
                return Outcome::Failed;
            if (sameUsage(counted, recounted))
                return Outcome::Ok;
            differing->append(email);
            if (!repair)
                return Outcome::Ok;
            return m_usage.set(db, id, recounted);
        });
        if (checked != Outcome::Ok)
            return checked;
    }
    return Outcome::Ok;
}
