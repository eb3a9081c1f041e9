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

// SQLite takes the content's UTF-8 bytes as they are and stores them as text;
// bound as a string they would be converted to UTF-16 and back, three more
// copies of a document that may be tens of megabytes.
QByteArray Store::contentParameter() const {
    return m_database.isSqlite() ? "CAST(? AS TEXT)" : "?";
}

QVariant Store::contentValue(const QByteArray& content) const {
    if (m_database.isSqlite())
        return content;
    return QString::fromUtf8(content);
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

Outcome Store::removeToken(const QByteArray& tokenHash) {
    return run([&](QSqlDatabase& db) {
        QSqlQuery q =
            prepared(db, "DELETE FROM tokens WHERE hash = ?", {QString::fromLatin1(tokenHash)});
        return exec(q);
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

Outcome Store::reserveSignIn(const QString& email, const QString& address, qint64 now,
                             const SignInRules& rules, SignInReservation* out) {
    const QString key = emailKey(email);
    const qint64 cutoff = now - rules.windowMs;
    *out = {};
    const Outcome outcome = write([&](QSqlDatabase& db) {
        QSqlQuery prune =
            prepared(db, "DELETE FROM signin_address_failures WHERE window_start < ?", {cutoff});
        QSqlQuery pruneEmails =
            prepared(db, "DELETE FROM signin_failures WHERE window_start < ?", {cutoff});
        if (exec(prune) != Outcome::Ok || exec(pruneEmails) != Outcome::Ok)
            return Outcome::Failed;

        QSqlQuery addressUpsert = prepared(
            db,
            "INSERT INTO signin_address_failures (email_key, address, failures, window_start)"
            " VALUES (?, ?, 1, ?) ON CONFLICT (email_key, address) DO UPDATE SET"
            " failures = signin_address_failures.failures + 1",
            {key, address, now});
        QSqlQuery addressRead =
            prepared(db,
                     "SELECT failures, window_start FROM signin_address_failures"
                     " WHERE email_key = ? AND address = ?",
                     {key, address});
        int failures = 0;
        qint64 windowStart = 0;
        if (!countFailure(addressUpsert, addressRead, &failures, &windowStart))
            return failed(addressRead.lastError().isValid() ? addressRead.lastError()
                                                            : addressUpsert.lastError());
        if (failures > rules.maxPerAddress) {
            out->refused = true;
            out->retryAt = windowStart + rules.windowMs;
            return Outcome::Conflict; // rolled back: a refusal counts nothing
        }

        QSqlQuery emailUpsert =
            prepared(db,
                     "INSERT INTO signin_failures (email_key, failures, window_start, next_check)"
                     " VALUES (?, 1, ?, 0) ON CONFLICT (email_key) DO UPDATE SET"
                     " failures = signin_failures.failures + 1",
                     {key, now});
        QSqlQuery emailRead = prepared(
            db,
            "SELECT failures, window_start, next_check FROM signin_failures WHERE email_key = ?",
            {key});
        if (!countFailure(emailUpsert, emailRead, &failures, &windowStart))
            return failed(emailRead.lastError().isValid() ? emailRead.lastError()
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
            prepared(db, "UPDATE signin_failures SET next_check = ? WHERE email_key = ?",
                     {checkAt + delay, key});
        if (exec(next) != Outcome::Ok)
            return Outcome::Failed;
        out->checkAt = checkAt;
        return Outcome::Ok;
    });
    return outcome == Outcome::Conflict && out->refused ? Outcome::Ok : outcome;
}

Outcome Store::signInSucceeded(const QString& email, const QString& address) {
    const QString key = emailKey(email);
    return write([&](QSqlDatabase& db) {
        QSqlQuery clear =
            prepared(db, "DELETE FROM signin_address_failures WHERE email_key = ? AND address = ?",
                     {key, address});
        QSqlQuery undo = prepared(db,
                                  "UPDATE signin_failures SET failures = failures - 1"
                                  " WHERE email_key = ? AND failures > 0",
                                  {key});
        return exec(clear) == Outcome::Ok ? exec(undo) : Outcome::Failed;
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
                          ? "SELECT id, app, title, CAST(content AS BLOB), saved_at, revision"
                            " FROM documents WHERE id = ? AND account_id = ?"
                          : "SELECT id, app, title, content, saved_at, revision FROM documents"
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
        out->revision = q.value(5).toLongLong();
        return Outcome::Ok;
    });
}

Outcome Store::createDocument(const QString& accountId, const QString& app, const QString& title,
                              const QByteArray& content, QString* id) {
    return writeNew(id, [&](QSqlDatabase& db, const QString& newId) {
        qint64 savedAt = 0;
        if (nextSaveTime(db, accountId, &savedAt) != Outcome::Ok)
            return Outcome::Failed;
        const QByteArray sql = "INSERT INTO documents (id, account_id, app, title, content,"
                               " created_at, saved_at) VALUES (?, ?, ?, ?, " +
                               contentParameter() + ", ?, ?)";
        QSqlQuery q =
            prepared(db, sql.constData(),
                     {newId, accountId, app, title, contentValue(content), savedAt, savedAt});
        return exec(q);
    });
}

Outcome Store::saveDocument(const QString& accountId, const QString& id, const QString& title,
                            const QByteArray& content, const VersionCondition& condition,
                            qint64* revision) {
    // The condition is part of the UPDATE itself, so no other save can come
    // between the check and the write.
    QByteArray sql = "UPDATE documents SET title = ?, content = " + contentParameter() +
                     ", saved_at = ?, revision = revision + 1 WHERE id = ? AND account_id = ?";
    if (!condition.any) {
        sql += " AND revision IN (NULL";
        for (qsizetype i = 0; i < condition.revisions.size(); ++i)
            sql += ", ?";
        sql += ')';
    }
    return write([&](QSqlDatabase& db) {
        qint64 savedAt = 0;
        if (nextSaveTime(db, accountId, &savedAt) != Outcome::Ok)
            return Outcome::Failed;
        QVariantList values{title, contentValue(content), savedAt, id, accountId};
        for (const qint64 r : condition.revisions)
            values << r;
        QSqlQuery q = prepared(db, sql.constData(), values);
        if (exec(q) != Outcome::Ok)
            return Outcome::Failed;
        const Outcome updated = oneRow(q);
        QSqlQuery current = prepared(
            db, "SELECT revision FROM documents WHERE id = ? AND account_id = ?", {id, accountId});
        if (exec(current) != Outcome::Ok)
            return Outcome::Failed;
        if (!current.next())
            return Outcome::NotFound;
        if (revision)
            *revision = current.value(0).toLongLong();
        return updated == Outcome::Ok ? Outcome::Ok : Outcome::Changed;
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
