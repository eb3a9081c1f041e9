// Who may read and change a presentation: its owner, and the accounts it is
// shared with, each as an editor or a viewer.

#include "server/documentstore.h"

#include "server/accountstore.h"
#include "server/preparedquery.h"
#include "server/sqldialect.h"
#include "server/sqlwork.h"
#include "server/usagecounts.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

QString roleName(Role role) {
    switch (role) {
    case Role::Edit:
        return QStringLiteral("edit");
    case Role::View:
        return QStringLiteral("view");
    case Role::None:
    case Role::Owner:
        break;
    }
    return {};
}

Role roleNamed(const QString& name) {
    if (name == QLatin1String("edit"))
        return Role::Edit;
    if (name == QLatin1String("view"))
        return Role::View;
    return Role::None;
}

Outcome DocumentStore::roleIn(QSqlDatabase& db, const QString& accountId, const QString& documentId,
                              Role* role, QString* ownerId) {
    QSqlQuery q = prepared(db,
                           "SELECT d.account_id, s.role FROM documents d LEFT JOIN shares s"
                           " ON s.document_id = d.id AND s.account_id = ? WHERE d.id = ?",
                           {accountId, documentId});
    if (m_sql.exec(q) != Outcome::Ok)
        return Outcome::Failed;
    *role = Role::None;
    if (ownerId)
        ownerId->clear();
    if (!q.next())
        return Outcome::Ok;
    const QString owner = q.value(0).toString();
    *role = owner == accountId ? Role::Owner : roleNamed(q.value(1).toString());
    if (ownerId && *role != Role::None)
        *ownerId = owner;
    return Outcome::Ok;
}

Outcome DocumentStore::roleFor(const QString& accountId, const QString& documentId, Role* role,
                               QString* ownerId) {
    return m_sql.run(
        [&](QSqlDatabase& db) { return roleIn(db, accountId, documentId, role, ownerId); });
}

Outcome DocumentStore::shares(const QString& documentId, Account* owner, QList<Share>* out) {
    return m_sql.run([&](QSqlDatabase& db) {
        QSqlQuery o = prepared(db,
                               "SELECT a.id, a.name, a.email FROM documents d JOIN accounts a"
                               " ON a.id = d.account_id WHERE d.id = ?",
                               {documentId});
        if (m_sql.exec(o) != Outcome::Ok)
            return Outcome::Failed;
        if (!o.next())
            return Outcome::NotFound;
        owner->id = o.value(0).toString();
        owner->name = o.value(1).toString();
        owner->email = o.value(2).toString();
        QSqlQuery q = prepared(db,
                               "SELECT a.email, a.name, s.role FROM shares s JOIN accounts a"
                               " ON a.id = s.account_id WHERE s.document_id = ?"
                               " ORDER BY a.email_key",
                               {documentId});
        if (m_sql.exec(q) != Outcome::Ok)
            return Outcome::Failed;
        out->clear();
        while (q.next())
            out->append(
                {q.value(0).toString(), q.value(1).toString(), roleNamed(q.value(2).toString())});
        return Outcome::Ok;
    });
}

namespace {

// The id of the account with the e-mail, compared as at sign-in; empty for none.
bool accountIdByEmail(SqlWork& sql, QSqlDatabase& db, const QString& email, QString* id) {
    QSqlQuery q = prepared(db, "SELECT id FROM accounts WHERE email_key = ?",
                           {AccountStore::emailKey(email)});
    if (sql.exec(q) != Outcome::Ok)
        return false;
    id->clear();
    if (q.next())
        *id = q.value(0).toString();
    return true;
}

} // namespace

Outcome DocumentStore::setShare(const QString& ownerId, const QString& documentId,
                                const QString& email, Role role) {
    return m_sql.write([&](QSqlDatabase& db) {
        // Under the owner's lock, as saves are: a save by an editor whose
        // share changes meanwhile sees the change.
        Usage stored;
        if (const Outcome locked = m_usage.read(db, ownerId, true, &stored); locked != Outcome::Ok)
            return locked;
        Role current = Role::None;
        if (const Outcome found = roleIn(db, ownerId, documentId, &current, nullptr);
            found != Outcome::Ok)
            return found;
        if (current != Role::Owner)
            return Outcome::NotFound;
        QString accountId;
        if (!accountIdByEmail(m_sql, db, email, &accountId))
            return Outcome::Failed;
        if (accountId.isEmpty())
            return Outcome::NotFound;
        if (accountId == ownerId)
            return Outcome::Conflict;
        QSqlQuery update =
            prepared(db, "UPDATE shares SET role = ? WHERE document_id = ? AND account_id = ?",
                     {roleName(role), documentId, accountId});
        if (m_sql.exec(update) != Outcome::Ok)
            return Outcome::Failed;
        if (update.numRowsAffected() > 0)
            return Outcome::Ok;
        QSqlQuery count =
            prepared(db, "SELECT COUNT(*) FROM shares WHERE document_id = ?", {documentId});
        if (m_sql.exec(count) != Outcome::Ok || !count.next())
            return Outcome::Failed;
        if (count.value(0).toLongLong() >= kMaxShares)
            return Outcome::OverDocuments;
        QSqlQuery insert =
            prepared(db,
                     "INSERT INTO shares (document_id, account_id, role, created_at)"
                     " VALUES (?, ?, ?, ?)",
                     {documentId, accountId, roleName(role), QDateTime::currentMSecsSinceEpoch()});
        return m_sql.exec(insert);
    });
}

Outcome DocumentStore::removeShare(const QString& ownerId, const QString& documentId,
                                   const QString& email) {
    return m_sql.write([&](QSqlDatabase& db) {
        Usage stored;
        if (const Outcome locked = m_usage.read(db, ownerId, true, &stored); locked != Outcome::Ok)
            return locked;
        QString accountId;
        if (!accountIdByEmail(m_sql, db, email, &accountId))
            return Outcome::Failed;
        if (accountId.isEmpty())
            return Outcome::NotFound;
        QSqlQuery q = prepared(db,
                               "DELETE FROM shares WHERE account_id = ? AND document_id IN"
                               " (SELECT id FROM documents WHERE id = ? AND account_id = ?)",
                               {accountId, documentId, ownerId});
        return m_sql.exec(q);
    });
}

Outcome DocumentStore::namesPicture(const QString& ownerId, const QString& documentId,
                                    const QString& hash, bool* names) {
    const QByteArray sql =
        QByteArray("SELECT 1 FROM documents WHERE id = ? AND account_id = ? AND ") +
        m_sql.dialect().pick("instr(content, ?) > 0", "strpos(content, ?) > 0");
    return m_sql.run([&](QSqlDatabase& db) {
        QSqlQuery q = prepared(db, sql.constData(),
                               {documentId, ownerId, QString(QStringLiteral("sha256:") + hash)});
        if (m_sql.exec(q) != Outcome::Ok)
            return Outcome::Failed;
        *names = q.next();
        return Outcome::Ok;
    });
}
