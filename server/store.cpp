#include "server/store.h"

#include "server/credentials.h"
#include "server/database.h"
#include "server/log.h"
#include "server/picturetouches.h"
#include "server/preparedquery.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

// An UPDATE or INSERT ... SELECT that touched no row found nothing to work on.
Outcome oneRow(const QSqlQuery& q) {
    // Qt gives -1 when the count cannot be determined, and that counts as NotFound here too.
    return q.numRowsAffected() == 1 ? Outcome::Ok : Outcome::NotFound;
}

} // namespace

Store::Store(Database& database)
    : m_database(database),
      m_touches(std::make_unique<PictureTouches>(
          [this](const QList<PictureTouch>& touches) { return writeTouches(touches); })) {}

Store::~Store() = default;

// The result is stored in email_key and compared for equality, so " ANN " and "ann" give one key.
// A change to this rule would leave rows already stored under the old key impossible to find.
QString Store::emailKey(const QString& email) {
    return email.trimmed().toCaseFolded();
}

// Built on emailKey, so spellings that sign in to the same account also share their failure
// counts.
QString Store::emailDigest(const QString& email) {
    return QString::fromLatin1(Credentials::digest(emailKey(email)));
}

// Always answers Failed, which lets a caller log and return in one expression. On SQLite the
// connection is kept unless the error is a connection error.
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

// No transaction surrounds the work, so each statement takes effect by itself. Work made of
// several statements that belong together needs write.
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
    // The work has to use the db it is handed and the helpers that accept one. Calling a public
    // method that itself goes through write would start a second transaction inside this one.
    Transaction tx(m_database, db);
    if (!tx.isActive())
        return failed(tx.error());
    const Outcome outcome = work(db);
    if (outcome != Outcome::Ok)
        return outcome; // rolled back
    // A commit can still fail after the work answered Ok, so values the work has already put into
    // output parameters count only once write itself has answered Ok.
    return tx.commit() ? Outcome::Ok : failed(tx.error());
}

// The id is chosen before the transaction starts and reaches the caller only after the commit. On
// any other outcome *id keeps its old value, so a caller never holds the id of a row that was
// rolled back.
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
    // COALESCE turns the NULL that MAX gives for an account without documents into 0. The result
    // is the later of the clock and the newest save plus one: with a newest save at 5000 and a
    // clock at 4000, after the clock was set back, the next save gets 5001. It must run in the
    // transaction that writes the document, since nothing reserves the time it hands out.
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
    // Belongs with contentValue: the placeholder made here and the value made there must be used
    // together, in the same position of the statement.
    return m_database.isSqlite() ? "CAST(? AS TEXT)" : "?";
}

// A QByteArray is bound as a blob, which the CAST in contentParameter turns into text on SQLite.
// PostgreSQL has no such cast in its placeholder, so there the content is bound as a string.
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
        if (q.exec()) {
            QSqlQuery counts = prepared(db,
                                        "INSERT INTO account_usage (account_id, documents,"
                                        " stowra_files, content_bytes, pictures, picture_bytes)"
                                        " VALUES (?, 0, 0, 0, 0, 0)",
                                        {newId});
            return exec(counts);
        }
        // On SQLite the write lock taken at BEGIN keeps other writers out;
        // on PostgreSQL another server may have added the same e-mail since
        // the check, which the unique index reports as a unique violation.
        if (q.lastError().nativeErrorCode() == QLatin1String("23505"))
            return Outcome::Conflict;
        return failed(q.lastError());
    });
}

// The statement must select id, email, name, plan and velmora_included in this order, and take key
// as its single parameter. Columns from the sixth on are passed back untouched for the caller to
// interpret. When no row is found, neither *account nor *more is changed.
Outcome Store::findAccount(const char* sql, const QString& key, Account* account,
                           QVariantList* more) {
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
        more->clear();
        for (int i = 5; i < q.record().count(); ++i)
            more->append(q.value(i));
        return Outcome::Ok;
    });
}

// passwordHash may be null for callers that need only the account, as accountUsage does. It is
// written only when the account is found.
Outcome Store::accountByEmail(const QString& email, Account* account, QByteArray* passwordHash) {
    QVariantList more;
    const Outcome found = findAccount("SELECT id, email, name, plan, velmora_included,"
                                      " password_hash FROM accounts WHERE email_key = ?",
                                      emailKey(email), account, &more);
    if (found == Outcome::Ok && passwordHash)
        *passwordHash = more.value(0).toString().toLatin1();
    return found;
}

Outcome Store::accountByToken(const QByteArray& tokenHash, qint64 now, const TokenRules& rules,
                              Account* account) {
    const QString hash = QString::fromLatin1(tokenHash);
    QVariantList times;
    const Outcome found = findAccount("SELECT a.id, a.email, a.name, a.plan, a.velmora_included,"
                                      " t.created_at, t.last_used"
                                      " FROM tokens t JOIN accounts a ON a.id = t.account_id"
                                      " WHERE t.hash = ?",
                                      hash, account, &times);
    // When no token was found the list is empty, and value() then yields an invalid QVariant that
    // converts to 0. The times are therefore read before the outcome is checked, without indexing
    // out of range.
    const qint64 createdAt = times.value(0).toLongLong();
    const qint64 lastUsed = times.value(1).toLongLong();
    if (found != Outcome::Ok)
        return found;
    // Both limits are strict, so a token last used exactly idleMs ago is still accepted.
    // findAccount has already filled *account by now, so it is emptied before an expired token is
    // turned down. If the removal fails the answer is Failed, not NotFound.
    if (now - createdAt > rules.lifetimeMs || now - lastUsed > rules.idleMs) {
        *account = {};
        return removeToken(tokenHash) == Outcome::Ok ? Outcome::NotFound : Outcome::Failed;
    }
    // The time of last use is written only when it has moved on by a
    // fraction of the idle time, not on every request.
    const qint64 step = qMin<qint64>(60 * 1000, rules.idleMs / 10);
    if (now - lastUsed < step)
        return Outcome::Ok;
    // The last_used < ? condition keeps a slower request with an older now from moving the time
    // back after a newer one has written it. Touching no row is fine in that case, so the result
    // of exec is returned without oneRow.
    return run([&](QSqlDatabase& db) {
        QSqlQuery q =
            prepared(db, "UPDATE tokens SET last_used = ? WHERE hash = ? AND last_used < ?",
                     {now, hash, now});
        return exec(q);
    });
}

// Removing expired tokens at each sign-in keeps an account's rows from piling up when old tokens
// are never presented again. The comparisons are those of accountByToken rearranged: created_at <
// now - lifetimeMs is the same as now - created_at > lifetimeMs.
Outcome Store::addToken(const QString& accountId, const QByteArray& tokenHash,
                        const TokenRules& rules) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    return write([&](QSqlDatabase& db) {
        QSqlQuery expired = prepared(
            db, "DELETE FROM tokens WHERE account_id = ? AND (created_at < ? OR last_used < ?)",
            {accountId, now - rules.lifetimeMs, now - rules.idleMs});
        QSqlQuery q = prepared(db,
                               "INSERT INTO tokens (hash, account_id, created_at, last_used)"
                               " VALUES (?, ?, ?, ?)",
                               {QString::fromLatin1(tokenHash), accountId, now, now});
        // The clean-up runs first, and a failure there also prevents the insert, so both happen or
        // neither does.
        return exec(expired) == Outcome::Ok ? exec(q) : Outcome::Failed;
    });
}

// A hash that matches nothing still answers Ok, since the number of deleted rows is not looked at.
// Removing a token twice is therefore harmless.
Outcome Store::removeToken(const QByteArray& tokenHash) {
    return run([&](QSqlDatabase& db) {
        QSqlQuery q =
            prepared(db, "DELETE FROM tokens WHERE hash = ?", {QString::fromLatin1(tokenHash)});
        return exec(q);
    });
}

// The lookup and the work share one transaction, so the id handed on is the one found in that same
// transaction. An unknown e-mail ends with NotFound before work is called.
Outcome Store::changeAccount(const QString& email, const NewRowWork& work) {
    return write([&](QSqlDatabase& db) {
        QSqlQuery q =
            prepared(db, "SELECT id FROM accounts WHERE email_key = ?", {emailKey(email)});
        if (exec(q) != Outcome::Ok)
            return Outcome::Failed;
        if (!q.next())
            return Outcome::NotFound;
        return work(db, q.value(0).toString());
    });
}

// The new hash and the removal of the tokens are committed together. If the second statement fails
// the old password stays too, so a changed password never leaves earlier sign-ins valid.
Outcome Store::setPassword(const QString& email, const QByteArray& passwordHash) {
    return changeAccount(email, [&](QSqlDatabase& db, const QString& id) {
        QSqlQuery update = prepared(db, "UPDATE accounts SET password_hash = ? WHERE id = ?",
                                    {QString::fromLatin1(passwordHash), id});
        QSqlQuery revoke = prepared(db, "DELETE FROM tokens WHERE account_id = ?", {id});
        return exec(update) == Outcome::Ok ? exec(revoke) : Outcome::Failed;
    });
}

Outcome Store::revokeTokens(const QString& email, int* revoked) {
    return changeAccount(email, [&](QSqlDatabase& db, const QString& id) {
        QSqlQuery revoke = prepared(db, "DELETE FROM tokens WHERE account_id = ?", {id});
        if (exec(revoke) != Outcome::Ok)
            return Outcome::Failed;
        // Set before the commit, so the number is meaningful only when the method answers Ok. It
        // is 0 for an account that had no tokens.
        if (revoked)
            *revoked = revoke.numRowsAffected();
        return Outcome::Ok;
    });
}

Outcome Store::removeAccount(const QString& email, bool* logEmptied) {
    if (logEmptied)
        *logEmptied = true;
    // SQLite overwrites what it deletes (on this connection, whatever the
    // build's default), and the pages as they were stay in the write-ahead
    // log only until the checkpoint below.
    if (m_database.isSqlite()) {
        const Outcome set = run([&](QSqlDatabase& db) {
            QSqlQuery q = prepared(db, "PRAGMA secure_delete = ON", {});
            return exec(q);
        });
        if (set != Outcome::Ok)
            return set;
    }
    const Outcome removed = removeAccountRows(email);
    if (removed != Outcome::Ok || !m_database.isSqlite())
        return removed;
    return run([&](QSqlDatabase& db) {
        QSqlQuery q = prepared(db, "PRAGMA wal_checkpoint(TRUNCATE)", {});
        if (exec(q) != Outcome::Ok)
            return Outcome::Failed;
        // The first column is 1 when readers kept the log from being emptied.
        if (logEmptied)
            *logEmptied = q.next() && q.value(0).toInt() == 0;
        return Outcome::Ok;
    });
}

Outcome Store::removeAccountRows(const QString& email) {
    return changeAccount(email, [&](QSqlDatabase& db, const QString& id) {
        // Row by row rather than through the foreign keys, which SQLite
        // enforces only on connections that turned them on.
        for (const char* sql :
             {"DELETE FROM tokens WHERE account_id = ?", "DELETE FROM files WHERE account_id = ?",
              "DELETE FROM documents WHERE account_id = ?",
              "DELETE FROM pictures WHERE account_id = ?",
              "DELETE FROM account_usage WHERE account_id = ?",
              "DELETE FROM accounts WHERE id = ?"}) {
            QSqlQuery q = prepared(db, sql, {id});
            if (exec(q) != Outcome::Ok)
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
    // Both queries come prepared, and read must select failures and window_start as its first two
    // columns. The count read back includes the attempt just added. On false the error stays in
    // whichever query failed, for the caller to report. On true, read stays on its row, so the
    // caller can fetch further columns from it.
    if (!upsert.exec() || !read.exec() || !read.next())
        return false;
    *failures = read.value(0).toInt();
    *windowStart = read.value(1).toLongLong();
    return true;
}

} // namespace

// Clears out old windows, counts the attempt for the address, counts it for the e-mail, then works
// out when the check may run. Refusals come back as Ok with out->refused set, so callers must look
// at that flag and not at the outcome alone.
Outcome Store::reserveSignIn(const QString& email, const QString& address, qint64 now,
                             const SignInRules& rules, SignInReservation* out) {
    const QString key = emailDigest(email);
    const qint64 cutoff = now - rules.windowMs;
    *out = {};
    const Outcome outcome = write([&](QSqlDatabase& db) {
        // Has to come before the upserts: they only add to an existing row and never move
        // window_start, so a window starts afresh only because its old row is gone. With a window
        // of 900000 ms and now at 1000000, a row started at 99999 is deleted and one started at
        // 100000 still counts. Rows of every e-mail are pruned, not just this one.
        QSqlQuery prune =
            prepared(db, "DELETE FROM signin_address_failures WHERE window_start < ?", {cutoff});
        QSqlQuery pruneEmails =
            prepared(db, "DELETE FROM signin_failures WHERE window_start < ?", {cutoff});
        if (exec(prune) != Outcome::Ok || exec(pruneEmails) != Outcome::Ok)
            return Outcome::Failed;

        // A first failure inserts 1 with the window starting now. Later ones raise the count and
        // leave window_start alone, so the window is measured from its first failure and further
        // attempts do not prolong it.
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
        // If the upsert failed, the read was never executed and normally holds no error, so the
        // upsert's error is logged instead.
        if (!countFailure(addressUpsert, addressRead, &failures, &windowStart))
            return failed(addressRead.lastError().isValid() ? addressRead.lastError()
                                                            : addressUpsert.lastError());
        // The count already includes this attempt. With a limit of 5, the fifth attempt passes and
        // the sixth reads 6 and is refused. The rollback puts the stored count back to 5.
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
        // Reuses failures and windowStart, which from here on describe the e-mail across all
        // addresses. A refusal below also undoes the address count made above, since both are in
        // one transaction.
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
        // With now at 10000, a next_check of 25000 and a longest wait of 10000, the wait would be
        // 15000 and the attempt is refused. retryAt becomes 15000, the moment from which the
        // remaining wait is exactly 10000 and passes this test.
        if (checkAt - now > rules.maxWaitMs) {
            out->refused = true;
            out->retryAt = checkAt - rules.maxWaitMs;
            return Outcome::Conflict;
        }
        qint64 delay = 0;
        if (failures > rules.slowFrom) {
            // With the default rules the 11th failure gives 0 doublings and 250 ms, the 12th 500
            // ms, and the 17th 16000 ms. The 18th would give 32000 ms and is held to 30000. The
            // bound of 30 on the shift keeps it within 64 bits however high the count goes, since
            // a larger shift could overflow before qMin is applied.
            const int doublings = qMin(failures - rules.slowFrom - 1, 30);
            delay = qMin(rules.firstDelayMs << doublings, rules.maxDelayMs);
        }
        // The delay is added to checkAt rather than to now, so attempts queue up. If the 11th
        // failure arrives at 1000 with no earlier check pending, it may be checked at 1000 and
        // sets next_check to 1250. A 12th arriving at 1100 is then checked at 1250 and moves
        // next_check to 1750.
        QSqlQuery next =
            prepared(db, "UPDATE signin_failures SET next_check = ? WHERE email_digest = ?",
                     {checkAt + delay, key});
        if (exec(next) != Outcome::Ok)
            return Outcome::Failed;
        out->checkAt = checkAt;
        return Outcome::Ok;
    });
    // Inside the transaction a refusal has to be something other than Ok, or write would commit
    // the counts. Here it is turned back into Ok, because a refusal is a valid answer and not a
    // failed operation.
    return outcome == Outcome::Conflict && out->refused ? Outcome::Ok : outcome;
}

// Takes back what reserveSignIn counted, so it must be given the same e-mail and address. The
// e-mail's count falls by one instead of being cleared, because the remaining failures may come
// from other addresses, and next_check stays as it is.
Outcome Store::signInSucceeded(const QString& email, const QString& address) {
    const QString key = emailDigest(email);
    return write([&](QSqlDatabase& db) {
        QSqlQuery clear = prepared(
            db, "DELETE FROM signin_address_failures WHERE email_digest = ? AND address = ?",
            {key, address});
        // The failures > 0 condition keeps the count from going negative. If the row has been
        // pruned in the meantime, nothing is updated and the answer is still Ok.
        QSqlQuery undo = prepared(db,
                                  "UPDATE signin_failures SET failures = failures - 1"
                                  " WHERE email_digest = ? AND failures > 0",
                                  {key});
        return exec(clear) == Outcome::Ok ? exec(undo) : Outcome::Failed;
    });
}

// table and timeColumn become part of the SQL text, since names cannot be bound as parameters.
// They must therefore be fixed strings from the code, as in documents and files, and never come
// from a request.
Outcome Store::list(const char* table, const char* timeColumn, const QString& accountId,
                    const QString& app, const ListPage& page, QList<ListEntry>* out, bool* more) {
    // One entry more than the page, to tell whether another page follows.
    // Titles stored before titles were bounded are cut to the bound here, so
    // that no list grows with them.
    QByteArray sql = QByteArray("SELECT id, substr(title, 1, ") +
                     QByteArray::number(kMaxTitleLength) + "), " + timeColumn + " FROM " + table +
                     " WHERE account_id = ? AND app = ?";
    QVariantList values{accountId, app};
    // Continues from the last entry instead of skipping a number of rows, so entries added or
    // removed earlier in the list do not shift the page. After an entry with time 500 and id "b",
    // the next page takes times below 500, and at time 500 only ids greater than "b".
    if (page.hasAfter) {
        sql += QByteArray(" AND (") + timeColumn + " < ? OR (" + timeColumn + " = ? AND id > ?))";
        values << page.afterTime << page.afterTime << page.afterId;
    }
    // The order must match the condition above: time falling, id rising. The id settles the order
    // of entries with equal times; without it, entries could be repeated or skipped between pages.
    sql += QByteArray(" ORDER BY ") + timeColumn + " DESC, id LIMIT ?";
    values << page.limit + 1;
    return run([&](QSqlDatabase& db) {
        QSqlQuery q = prepared(db, sql.constData(), values);
        if (exec(q) != Outcome::Ok)
            return Outcome::Failed;
        out->clear();
        *more = false;
        while (q.next()) {
            // With a limit of 2 and three rows returned, the third row only sets *more and is not
            // added to the page.
            if (out->size() == page.limit) {
                *more = true;
                break;
            }
            out->append({q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong()});
        }
        return Outcome::Ok;
    });
}

Outcome Store::documents(const QString& accountId, const QString& app, const ListPage& page,
                         QList<ListEntry>* out, bool* more) {
    return list("documents", "saved_at", accountId, app, page, out, more);
}

Outcome Store::files(const QString& accountId, const QString& app, const ListPage& page,
                     QList<ListEntry>* out, bool* more) {
    // Files are ordered by created_at, so ListEntry::time holds the creation time for them.
    return list("files", "created_at", accountId, app, page, out, more);
}

Outcome Store::document(const QString& accountId, const QString& id, Document* out) {
    // SQLite hands the text over as the UTF-8 bytes it stores when asked for
    // a blob, rather than converting a large document twice.
    const char* sql = m_database.isSqlite()
                          ? "SELECT id, app, title, CAST(content AS BLOB), saved_at, revision"
                            " FROM documents WHERE id = ? AND account_id = ?"
                          : "SELECT id, app, title, content, saved_at, revision FROM documents"
                            " WHERE id = ? AND account_id = ?";
    // The account is part of the condition, so an id that belongs to another account answers
    // NotFound, just like one that does not exist.
    return run([&](QSqlDatabase& db) {
        QSqlQuery q = prepared(db, sql, {id, accountId});
        if (exec(q) != Outcome::Ok)
            return Outcome::Failed;
        if (!q.next())
            return Outcome::NotFound;
        out->id = q.value(0).toString();
        out->app = q.value(1).toString();
        out->title = q.value(2).toString();
        // On SQLite this is the blob as it was stored. On PostgreSQL the column arrives as a
        // string, which QVariant converts to UTF-8.
        out->content = q.value(3).toByteArray();
        out->savedAt = q.value(4).toLongLong();
        out->revision = q.value(5).toLongLong();
        return Outcome::Ok;
    });
}

// Takes the connection so that saveDocument can call it within its transaction, while
// documentRevision runs it alone. title may be null; revision may not.
Outcome Store::storedRevision(QSqlDatabase& db, const QString& accountId, const QString& id,
                              qint64* revision, QString* title) {
    QSqlQuery q =
        prepared(db, "SELECT revision, title FROM documents WHERE id = ? AND account_id = ?",
                 {id, accountId});
    if (exec(q) != Outcome::Ok)
        return Outcome::Failed;
    if (!q.next())
        return Outcome::NotFound;
    *revision = q.value(0).toLongLong();
    if (title)
        *title = q.value(1).toString();
    return Outcome::Ok;
}

Outcome Store::documentRevision(const QString& accountId, const QString& id, qint64* revision,
                                QString* title) {
    return run(
        [&](QSqlDatabase& db) { return storedRevision(db, accountId, id, revision, title); });
}

Outcome Store::createDocument(const QString& accountId, const QString& app, const QString& title,
                              const QByteArray& content, QString* id) {
    const Growth growth{1, 0, content.size(), 0};
    const Outcome before = checkBefore(accountId, growth);
    if (before != Outcome::Ok)
        return before;
    return writeNew(id, [&](QSqlDatabase& db, const QString& newId) {
        const Outcome room = lockAndCheck(db, accountId, growth);
        if (room != Outcome::Ok)
            return room;
        qint64 savedAt = 0;
        if (nextSaveTime(db, accountId, &savedAt) != Outcome::Ok)
            return Outcome::Failed;
        const QByteArray sql = "INSERT INTO documents (id, account_id, app, title, content,"
                               " created_at, saved_at, size) VALUES (?, ?, ?, ?, " +
                               contentParameter() + ", ?, ?, ?)";
        QSqlQuery q = prepared(db, sql.constData(),
                               {newId, accountId, app, title, contentValue(content), savedAt,
                                savedAt, qint64(content.size())});
        return exec(q) == Outcome::Ok ? addUsage(db, accountId, growth) : Outcome::Failed;
    });
}

Outcome Store::saveDocument(const QString& accountId, const QString& id, const QString& title,
                            const QByteArray& content, const VersionCondition& condition,
                            qint64* revision) {
    // The condition is part of the UPDATE itself, so no other save can come
    // between the check and the write.
    QByteArray sql = "UPDATE documents SET title = ?, content = " + contentParameter() +
                     ", saved_at = ?, size = ?, revision = revision + 1"
                     " WHERE id = ? AND account_id = ?";
    if (!condition.any) {
        sql += " AND revision IN (NULL";
        for (qsizetype i = 0; i < condition.revisions.size(); ++i)
            sql += ", ?";
        sql += ')';
    }
    if (m_quotas.bytes > 0) {
        Growth growth{0, 0, content.size(), 0};
        const Outcome found = run([&](QSqlDatabase& db) {
            return rowSize(db, "documents", id, accountId, &growth.replaced);
        });
        const Outcome before = found == Outcome::Ok ? checkBefore(accountId, growth) : found;
        if (before != Outcome::Ok)
            return before;
    }
    return write([&](QSqlDatabase& db) {
        // The size replaced is read under the account's lock: a save of the
        // same presentation through another connection cannot come between.
        Usage stored;
        Growth growth{0, 0, content.size(), 0};
        if (const Outcome locked = readUsage(db, accountId, true, &stored); locked != Outcome::Ok)
            return locked;
        if (const Outcome found = rowSize(db, "documents", id, accountId, &growth.replaced);
            found != Outcome::Ok)
            return found;
        if (const Outcome room = checkRoom(stored, growth); room != Outcome::Ok)
            return room;
        qint64 savedAt = 0;
        if (nextSaveTime(db, accountId, &savedAt) != Outcome::Ok)
            return Outcome::Failed;
        QVariantList values{title,    contentValue(content), savedAt, qint64(content.size()), id,
                            accountId};
        for (const qint64 r : condition.revisions)
            values << r;
        QSqlQuery q = prepared(db, sql.constData(), values);
        if (exec(q) != Outcome::Ok)
            return Outcome::Failed;
        const Outcome updated = oneRow(q);
        if (updated == Outcome::Ok && addUsage(db, accountId, growth) != Outcome::Ok)
            return Outcome::Failed;
        qint64 current = 0;
        const Outcome found = storedRevision(db, accountId, id, &current);
        if (found != Outcome::Ok)
            return found;
        if (revision)
            *revision = current;
        return updated == Outcome::Ok ? Outcome::Ok : Outcome::Changed;
    });
}

// Needs no checkRoom, because sizes count the content and not the title. With saved_at unchanged,
// the document also keeps its place in the list.
Outcome Store::renameDocument(const QString& accountId, const QString& id, const QString& title) {
    return write([&](QSqlDatabase& db) {
        QSqlQuery q = prepared(db, "UPDATE documents SET title = ? WHERE id = ? AND account_id = ?",
                               {title, id, accountId});
        return exec(q) == Outcome::Ok ? oneRow(q) : Outcome::Failed;
    });
}

Outcome Store::removeDocument(const QString& accountId, const QString& id) {
    return write([&](QSqlDatabase& db) {
        Usage stored;
        Growth gone{1, 0, 0, 0};
        if (const Outcome locked = readUsage(db, accountId, true, &stored); locked != Outcome::Ok)
            return locked;
        if (const Outcome found = rowSize(db, "documents", id, accountId, &gone.added);
            found != Outcome::Ok)
            return found;
        QSqlQuery q =
            prepared(db, "DELETE FROM documents WHERE id = ? AND account_id = ?", {id, accountId});
        if (exec(q) != Outcome::Ok)
            return Outcome::Failed;
        if (oneRow(q) != Outcome::Ok)
            return Outcome::NotFound;
        return addUsage(db, accountId, gone, -1);
    });
}

Outcome Store::saveToDrive(const QString& accountId, const QString& documentId,
                           const QString& title, QString* fileId) {
    // The copy is made inside the database, so the content is never altered
    // on the way.
    const Outcome before = checkCopyBefore("documents", documentId, accountId, {0, 1, 0, 0});
    if (before != Outcome::Ok)
        return before;
    return writeNew(fileId, [&](QSqlDatabase& db, const QString& newId) {
        Growth growth{0, 1, 0, 0};
        const Outcome room = lockAndCheckCopy(db, "documents", documentId, accountId, &growth);
        if (room != Outcome::Ok)
            return room;
        QSqlQuery q =
            prepared(db,
                     "INSERT INTO files (id, account_id, app, title, content, created_at, size)"
                     " SELECT ?, account_id, app, ?, content, ?, size FROM documents"
                     " WHERE id = ? AND account_id = ?",
                     {newId, title, QDateTime::currentMSecsSinceEpoch(), documentId, accountId});
        if (exec(q) != Outcome::Ok)
            return Outcome::Failed;
        return oneRow(q) == Outcome::Ok ? addUsage(db, accountId, growth) : Outcome::NotFound;
    });
}

Outcome Store::importFromDrive(const QString& accountId, const QString& fileId,
                               QString* documentId) {
    const Outcome before = checkCopyBefore("files", fileId, accountId, {1, 0, 0, 0});
    if (before != Outcome::Ok)
        return before;
    return writeNew(documentId, [&](QSqlDatabase& db, const QString& newId) {
        Growth growth{1, 0, 0, 0};
        const Outcome room = lockAndCheckCopy(db, "files", fileId, accountId, &growth);
        if (room != Outcome::Ok)
            return room;
        qint64 savedAt = 0;
        if (nextSaveTime(db, accountId, &savedAt) != Outcome::Ok)
            return Outcome::Failed;
        QSqlQuery q = prepared(db,
                               "INSERT INTO documents (id, account_id, app, title, content,"
                               " created_at, saved_at, size) SELECT ?, account_id, app, title,"
                               " content, ?, ?, size FROM files WHERE id = ? AND account_id = ?",
                               {newId, savedAt, savedAt, fileId, accountId});
        if (exec(q) != Outcome::Ok)
            return Outcome::Failed;
        return oneRow(q) == Outcome::Ok ? addUsage(db, accountId, growth) : Outcome::NotFound;
    });
}
