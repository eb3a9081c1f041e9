#include "server/creationkeys.h"

#include "server/preparedquery.h"
#include "server/sqldialect.h"
#include "server/sqlwork.h"

#include <QDateTime>
#include <QSqlError>

bool wellFormedCreationKey(const QByteArray& key) {
    if (key.isEmpty() || key.size() > kMaxCreationKeyLength)
        return false;
    for (const char c : key) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                             (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!allowed)
            return false;
    }
    return true;
}

Outcome createdUnder(SqlWork& sql, QSqlDatabase& db, const CreationKey& key, QString* documentId) {
    const qint64 oldest = QDateTime::currentMSecsSinceEpoch() - kCreationKeyLifetimeMs;
    QSqlQuery q = prepared(db,
                           "SELECT document_id FROM creation_keys WHERE account_id = ? AND"
                           " name = ? AND created_at > ?",
                           {key.accountId, QString::fromLatin1(key.key), oldest});
    if (sql.exec(q) != Outcome::Ok)
        return Outcome::Failed;
    if (!q.next())
        return q.lastError().isValid() ? sql.failed(q.lastError()) : Outcome::NotFound;
    *documentId = q.value(0).toString();
    return Outcome::Ok;
}

Outcome keepCreationKey(SqlWork& sql, QSqlDatabase& db, const CreationKey& key,
                        const QString& documentId) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A key past its lifetime may still hold its row; it names nothing now.
    QSqlQuery expired = prepared(db, "DELETE FROM creation_keys WHERE created_at <= ?",
                                 {now - kCreationKeyLifetimeMs});
    if (sql.exec(expired) != Outcome::Ok)
        return Outcome::Failed;
    QSqlQuery kept = prepared(db,
                              "INSERT INTO creation_keys (account_id, name, document_id,"
                              " created_at) VALUES (?, ?, ?, ?)",
                              {key.accountId, QString::fromLatin1(key.key), documentId, now});
    if (sql.exec(kept) != Outcome::Ok)
        return Outcome::Failed;
    // The account's newest perAccount stay; its writes run one at a time
    // under its lock, so the count cannot run past the bound.
    const QByteArray sqlText =
        QByteArray("DELETE FROM creation_keys WHERE account_id = ? AND name IN"
                   " (SELECT name FROM creation_keys WHERE account_id = ?"
                   " ORDER BY created_at DESC, name DESC ") +
        sql.dialect().pick("LIMIT -1 OFFSET ?)", "OFFSET ?)");
    QSqlQuery oldest =
        prepared(db, sqlText.constData(), {key.accountId, key.accountId, key.perAccount});
    return sql.exec(oldest);
}
