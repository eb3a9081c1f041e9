#include "server/store.h"

#include "server/credentials.h"
#include "server/database.h"
#include "server/log.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

QSqlQuery prepared(QSqlDatabase& db, const char* sql, const QVariantList& values) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (q.prepare(QString::fromLatin1(sql))) {
        for (const QVariant& v : values)
            q.addBindValue(v);
    }
    return q;
}

// An UPDATE or INSERT ... SELECT that touched no row found nothing to work on.
Outcome oneRow(const QSqlQuery& q) {
    return q.numRowsAffected() == 1 ? Outcome::Ok : Outcome::NotFound;
}

} // namespace

QString Store::emailKey(const QString& email) {
    return email.trimmed().toCaseFolded();
}

Outcome Store::failed(const QSqlError& error) {
    writeLogLine("velmora-server: database error: " + error.text().toUtf8());
    // A PostgreSQL connection may have been lost; a fresh one costs little
    // after a failure.
    if (!m_database.isSqlite() || error.type() == QSqlError::ConnectionError)
        m_database.reconnectLater();
    return Outcome::Failed;
}

Outcome Store::exec(QSqlQuery& query) {
    return query.exec() ? Outcome::Ok : failed(query.lastError());
}

Outcome Store::run(const Work& work) {
    QSqlDatabase db = m_database.connection();
    if (!db.isOpen())
        return failed(db.lastError());
    return work(db);
}

Outcome Store::write(const Work& work) {
    QSqlDatabase db = m_database.connection();
    if (!db.isOpen())
        return failed(db.lastError());
    Transaction tx(m_database, db);
    if (!tx.isActive())
        return failed(tx.error());
    const Outcome outcome = work(db);
    if (outcome != Outcome::Ok)
        return outcome; // rolled back
    return tx.commit() ? Outcome::Ok : failed(tx.error());
}

Outcome Store::writeNew(QString* id, const NewRowWork& work) {
    const QString newId = Credentials::newId();
    const Outcome outcome = write([&](QSqlDatabase& db) { return work(db, newId); });
    if (outcome == Outcome::Ok)
        *id = newId;
    return outcome;
}

// Save times only ever increase within an account, so "newest saved first"
// holds even for saves within the same millisecond.
Outcome Store::nextSaveTime(QSqlDatabase& db, const QString& accountId, qint64* savedAt) {
    QSqlQuery q = prepared(
        db, "SELECT COALESCE(MAX(saved_at), 0) FROM documents WHERE account_id = ?", {accountId});
    if (exec(q) != Outcome::Ok)
        return Outcome::Failed;
    if (!q.next())
        return failed(q.lastError());
    *savedAt = qMax(QDateTime::currentMSecsSinceEpoch(), q.value(0).toLongLong() + 1);
    return Outcome::Ok;
}

Outcome Store::addAccount(const Account& account, const QByteArray& passwordHash, QString* id) {
    const QString key = emailKey(account.email);
    return writeNew(id, [&](QSqlDatabase& db, const QString& newId) {
        QSqlQuery existing = prepared(db, "SELECT 1 FROM accounts WHERE email_key = ?", {key});
        if (exec(existing) != Outcome::Ok)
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
        if (q.exec())
            return Outcome::Ok;
        // On SQLite the write lock taken at BEGIN keeps other writers out;
        // on PostgreSQL another server may have added the same e-mail since
        // the check, which the unique index reports as a unique violation.
        if (q.lastError().nativeErrorCode() == QLatin1String("23505"))
            return Outcome::Conflict;
        return failed(q.lastError());
    });
}

Outcome Store::findAccount(const char* sql, const QString& key, Account* account,
                           QByteArray* passwordHash) {
    return run([&](QSqlDatabase& db) {
        QSqlQuery q = prepared(db, sql, {key});
        if (exec(q) != Outcome::Ok)
            return Outcome::Failed;
        if (!q.next())
            return Outcome::NotFound;
        account->id = q.value(0).toString();
        account->email = q.value(1).toString();
        account->name = q.value(2).toString();
        account->plan = q.value(3).toString();
        account->velmoraIncluded = q.value(4).toLongLong() != 0;
        if (passwordHash)
            *passwordHash = q.value(5).toString().toLatin1();
        return Outcome::Ok;
    });
}

Outcome Store::accountByEmail(const QString& email, Account* account, QByteArray* passwordHash) {
    return findAccount("SELECT id, email, name, plan, velmora_included, password_hash"
                       " FROM accounts WHERE email_key = ?",
                       emailKey(email), account, passwordHash);
}

Outcome Store::accountByToken(const QByteArray& tokenHash, Account* account) {
    return findAccount("SELECT a.id, a.email, a.name, a.plan, a.velmora_included"
                       " FROM tokens t JOIN accounts a ON a.id = t.account_id WHERE t.hash = ?",
                       QString::fromLatin1(tokenHash), account, nullptr);
}

Outcome Store::addToken(const QString& accountId, const QByteArray& tokenHash) {
    return run([&](QSqlDatabase& db) {
        QSqlQuery q = prepared(
            db, "INSERT INTO tokens (hash, account_id, created_at) VALUES (?, ?, ?)",
            {QString::fromLatin1(tokenHash), accountId, QDateTime::currentMSecsSinceEpoch()});
        return exec(q);
    });
}

Outcome Store::signInFailures(const QString& email, SignInFailures* failures) {
    return run([&](QSqlDatabase& db) {
        QSqlQuery q =
            prepared(db, "SELECT failures, window_start FROM signin_failures WHERE email_key = ?",
                     {emailKey(email)});
        if (exec(q) != Outcome::Ok)
            return Outcome::Failed;
        *failures = {};
        if (q.next()) {
            failures->count = q.value(0).toInt();
            failures->windowStart = q.value(1).toLongLong();
        }
        return Outcome::Ok;
    });
}

Outcome Store::recordSignInFailure(const QString& email, qint64 now, qint64 windowMs) {
    const qint64 cutoff = now - windowMs;
    return write([&](QSqlDatabase& db) {
        QSqlQuery q = prepared(
            db,
            "INSERT INTO signin_failures (email_key, failures, window_start) VALUES (?, 1, ?)"
            " ON CONFLICT (email_key) DO UPDATE SET"
            " failures = CASE WHEN signin_failures.window_start < ? THEN 1"
            " ELSE signin_failures.failures + 1 END,"
            " window_start = CASE WHEN signin_failures.window_start < ? THEN ?"
            " ELSE signin_failures.window_start END",
            {emailKey(email), now, cutoff, cutoff, now});
        if (exec(q) != Outcome::Ok)
            return Outcome::Failed;
        // Windows that have run out are of no further use.
        QSqlQuery prune =
            prepared(db, "DELETE FROM signin_failures WHERE window_start < ?", {cutoff});
        return exec(prune);
    });
}

Outcome Store::clearSignInFailures(const QString& email) {
    return run([&](QSqlDatabase& db) {
        QSqlQuery q =
            prepared(db, "DELETE FROM signin_failures WHERE email_key = ?", {emailKey(email)});
        return exec(q);
    });
}

Outcome Store::list(const char* sql, const QString& accountId, const QString& app,
                    QList<ListEntry>* out) {
    return run([&](QSqlDatabase& db) {
        QSqlQuery q = prepared(db, sql, {accountId, app});
        if (exec(q) != Outcome::Ok)
            return Outcome::Failed;
        out->clear();
        while (q.next())
            out->append({q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong()});
        return Outcome::Ok;
    });
}

Outcome Store::documents(const QString& accountId, const QString& app, QList<ListEntry>* out) {
    return list("SELECT id, title, saved_at FROM documents"
                " WHERE account_id = ? AND app = ? ORDER BY saved_at DESC, id",
                accountId, app, out);
}

Outcome Store::files(const QString& accountId, const QString& app, QList<ListEntry>* out) {
    return list("SELECT id, title, created_at FROM files"
                " WHERE account_id = ? AND app = ? ORDER BY created_at DESC, id",
                accountId, app, out);
}

Outcome Store::document(const QString& accountId, const QString& id, Document* out) {
    // SQLite hands the text over as the UTF-8 bytes it stores when asked for
    // a blob, rather than converting a large document twice.
    const char* sql = m_database.isSqlite()
                          ? "SELECT id, app, title, CAST(content AS BLOB), saved_at FROM documents"
                            " WHERE id = ? AND account_id = ?"
                          : "SELECT id, app, title, content, saved_at FROM documents"
                            " WHERE id = ? AND account_id = ?";
    return run([&](QSqlDatabase& db) {
        QSqlQuery q = prepared(db, sql, {id, accountId});
        if (exec(q) != Outcome::Ok)
            return Outcome::Failed;
        if (!q.next())
            return Outcome::NotFound;
        out->id = q.value(0).toString();
        out->app = q.value(1).toString();
        out->title = q.value(2).toString();
        out->content = q.value(3).toByteArray();
        out->savedAt = q.value(4).toLongLong();
        return Outcome::Ok;
    });
}

Outcome Store::createDocument(const QString& accountId, const QString& app, const QString& title,
                              const QByteArray& content, QString* id) {
    return writeNew(id, [&](QSqlDatabase& db, const QString& newId) {
        qint64 savedAt = 0;
        if (nextSaveTime(db, accountId, &savedAt) != Outcome::Ok)
            return Outcome::Failed;
        QSqlQuery q =
            prepared(db,
                     "INSERT INTO documents (id, account_id, app, title, content,"
                     " created_at, saved_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
                     {newId, accountId, app, title, QString::fromUtf8(content), savedAt, savedAt});
        return exec(q);
    });
}

Outcome Store::saveDocument(const QString& accountId, const QString& id, const QString& title,
                            const QByteArray& content) {
    return write([&](QSqlDatabase& db) {
        qint64 savedAt = 0;
        if (nextSaveTime(db, accountId, &savedAt) != Outcome::Ok)
            return Outcome::Failed;
        QSqlQuery q = prepared(db,
                               "UPDATE documents SET title = ?, content = ?, saved_at = ?"
                               " WHERE id = ? AND account_id = ?",
                               {title, QString::fromUtf8(content), savedAt, id, accountId});
        return exec(q) == Outcome::Ok ? oneRow(q) : Outcome::Failed;
    });
}

Outcome Store::saveToDrive(const QString& accountId, const QString& documentId,
                           const QString& title, QString* fileId) {
    // The copy is made inside the database, so the content is never altered
    // on the way.
    return writeNew(fileId, [&](QSqlDatabase& db, const QString& newId) {
        QSqlQuery q =
            prepared(db,
                     "INSERT INTO files (id, account_id, app, title, content, created_at)"
                     " SELECT ?, account_id, app, ?, content, ? FROM documents"
                     " WHERE id = ? AND account_id = ?",
                     {newId, title, QDateTime::currentMSecsSinceEpoch(), documentId, accountId});
        return exec(q) == Outcome::Ok ? oneRow(q) : Outcome::Failed;
    });
}

Outcome Store::importFromDrive(const QString& accountId, const QString& fileId,
                               QString* documentId) {
    return writeNew(documentId, [&](QSqlDatabase& db, const QString& newId) {
        qint64 savedAt = 0;
        if (nextSaveTime(db, accountId, &savedAt) != Outcome::Ok)
            return Outcome::Failed;
        QSqlQuery q = prepared(db,
                               "INSERT INTO documents (id, account_id, app, title, content,"
                               " created_at, saved_at) SELECT ?, account_id, app, title, content,"
                               " ?, ? FROM files WHERE id = ? AND account_id = ?",
                               {newId, savedAt, savedAt, fileId, accountId});
        return exec(q) == Outcome::Ok ? oneRow(q) : Outcome::Failed;
    });
}
