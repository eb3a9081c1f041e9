#include "server/documentstore.h"

#include "server/creationkeys.h"
#include "server/preparedquery.h"
#include "server/sqldialect.h"
#include "server/sqlwork.h"
#include "server/usagecounts.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// Save times only ever increase within an account, so "newest saved first"
// holds even for saves within the same millisecond.
Outcome DocumentStore::nextSaveTime(QSqlDatabase& db, const QString& accountId, qint64* savedAt) {
    QSqlQuery q = prepared(
        db, "SELECT COALESCE(MAX(saved_at), 0) FROM documents WHERE account_id = ?", {accountId});
    if (m_sql.exec(q) != Outcome::Ok)
        return Outcome::Failed;
    if (!q.next())
        return m_sql.failed(q.lastError());
    *savedAt = qMax(QDateTime::currentMSecsSinceEpoch(), q.value(0).toLongLong() + 1);
    return Outcome::Ok;
}

// A change by someone other than the owner, checked inside the change's
// transaction: its role may have changed since the request was let in.
Outcome DocumentStore::stillEditor(QSqlDatabase& db, const QString& editorId,
                                   const QString& ownerId, const QString& id) {
    if (editorId.isEmpty() || editorId == ownerId)
        return Outcome::Ok;
    Role role = Role::None;
    if (roleIn(db, editorId, id, &role, nullptr) != Outcome::Ok)
        return Outcome::Failed;
    return role == Role::Edit   ? Outcome::Ok
           : role == Role::View ? Outcome::Forbidden
                                : Outcome::NotFound;
}

Outcome DocumentStore::list(const char* table, const char* timeColumn, const QString& accountId,
                            const QString& app, const ListPage& page, QList<ListEntry>* out,
                            bool* more) {
    // One entry more than the page, to tell whether another page follows.
    // Titles stored before titles were bounded are cut to the bound here, so
    // that no list grows with them.
    QByteArray sql = QByteArray("SELECT id, substr(title, 1, ") +
                     QByteArray::number(kMaxTitleLength) + "), " + timeColumn + ", '', '' FROM " +
                     table + " WHERE account_id = ? AND app = ?";
    QVariantList values{accountId, app};
    if (page.hasAfter) {
        sql += QByteArray(" AND (") + timeColumn + " < ? OR (" + timeColumn + " = ? AND id > ?))";
        values << page.afterTime << page.afterTime << page.afterId;
    }
    sql += QByteArray(" ORDER BY ") + timeColumn + " DESC, id LIMIT ?";
    values << page.limit + 1;
    return readPage(sql, values, page.limit, out, more);
}

Outcome DocumentStore::documents(const QString& accountId, const QString& app, const ListPage& page,
                                 QList<ListEntry>* out, bool* more, bool ownOnly) {
    if (ownOnly)
        return list("documents", "saved_at", accountId, app, page, out, more);
    // The account's own and those shared with it, each read through its
    // own index, in one order; the page's cursor applies to both.
    const QByteArray title = "substr(d.title, 1, " + QByteArray::number(kMaxTitleLength) + ")";
    const QByteArray after =
        page.hasAfter ? " AND (d.saved_at < ? OR (d.saved_at = ? AND d.id > ?))" : "";
    const QByteArray sql =
        "SELECT d.id, " + title +
        ", d.saved_at, '', '' FROM documents d"
        " WHERE d.account_id = ? AND d.app = ?" +
        after + " UNION ALL SELECT d.id, " + title +
        ", d.saved_at, a.name, s.role FROM shares s"
        " JOIN documents d ON d.id = s.document_id JOIN accounts a ON a.id = d.account_id"
        " WHERE s.account_id = ? AND d.app = ?" +
        after + " ORDER BY 3 DESC, 1 LIMIT ?";
    QVariantList values;
    for (int part = 0; part < 2; ++part) {
        values << accountId << app;
        if (page.hasAfter)
            values << page.afterTime << page.afterTime << page.afterId;
    }
    values << page.limit + 1;
    return readPage(sql, values, page.limit, out, more);
}

Outcome DocumentStore::readPage(const QByteArray& sql, const QVariantList& values, int limit,
                                QList<ListEntry>* out, bool* more) {
    return m_sql.run([&](QSqlDatabase& db) {
        QSqlQuery q = prepared(db, sql.constData(), values);
        if (m_sql.exec(q) != Outcome::Ok)
            return Outcome::Failed;
        out->clear();
        *more = false;
        while (q.next()) {
            if (out->size() == limit) {
                *more = true;
                break;
            }
            out->append({q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong(),
                         q.value(3).toString(), roleNamed(q.value(4).toString())});
        }
        return Outcome::Ok;
    });
}

Outcome DocumentStore::files(const QString& accountId, const QString& app, const ListPage& page,
                             QList<ListEntry>* out, bool* more) {
    return list("files", "created_at", accountId, app, page, out, more);
}

Outcome DocumentStore::document(const QString& accountId, const QString& id, Document* out) {
    return readDocument(accountId, id, true, out);
}

Outcome DocumentStore::documentHead(const QString& accountId, const QString& id, Document* out) {
    return readDocument(accountId, id, false, out);
}

Outcome DocumentStore::readDocument(const QString& accountId, const QString& id, bool withContent,
                                    Document* out) {
    QByteArray sql = "SELECT id, app, title, saved_at, revision";
    if (withContent)
        sql += ", " + m_sql.dialect().contentBytes();
    sql += " FROM documents WHERE id = ? AND account_id = ?";
    return m_sql.run([&](QSqlDatabase& db) {
        QSqlQuery q = prepared(db, sql.constData(), {id, accountId});
        if (m_sql.exec(q) != Outcome::Ok)
            return Outcome::Failed;
        if (!q.next())
            return Outcome::NotFound;
        out->id = q.value(0).toString();
        out->app = q.value(1).toString();
        out->title = q.value(2).toString();
        out->savedAt = q.value(3).toLongLong();
        out->revision = q.value(4).toLongLong();
        if (withContent)
            out->content = q.value(5).toByteArray();
        return Outcome::Ok;
    });
}

Outcome DocumentStore::storedRevision(QSqlDatabase& db, const QString& accountId, const QString& id,
                                      qint64* revision, QString* title) {
    QSqlQuery q =
        prepared(db, "SELECT revision, title FROM documents WHERE id = ? AND account_id = ?",
                 {id, accountId});
    if (m_sql.exec(q) != Outcome::Ok)
        return Outcome::Failed;
    if (!q.next())
        return Outcome::NotFound;
    *revision = q.value(0).toLongLong();
    if (title)
        *title = q.value(1).toString();
    return Outcome::Ok;
}

Outcome DocumentStore::documentRevision(const QString& accountId, const QString& id,
                                        qint64* revision, QString* title) {
    return m_sql.run(
        [&](QSqlDatabase& db) { return storedRevision(db, accountId, id, revision, title); });
}

Outcome DocumentStore::createDocument(const QString& accountId, const QString& app,
                                      const QString& title, const QByteArray& content, QString* id,
                                      const CreationKey& key) {
    const UsageCounts::Growth growth{1, 0, content.size(), 0};
    const bool keyed = !key.key.isEmpty();
    // A repeat must not be refused for the room its first creation took.
    if (!keyed) {
        const Outcome before = m_usage.checkBefore(accountId, growth);
        if (before != Outcome::Ok)
            return before;
    }
    QString earlier;
    const Outcome outcome = m_sql.writeNew(id, [&](QSqlDatabase& db, const QString& newId) {
        Usage stored;
        if (const Outcome locked = m_usage.read(db, accountId, true, &stored);
            locked != Outcome::Ok)
            return locked;
        // Under the account's lock: a repeat sent while the first creation
        // was still at work finds the key it kept.
        if (keyed) {
            const Outcome found = ::createdUnder(m_sql, db, key, &earlier);
            if (found != Outcome::NotFound)
                return found == Outcome::Ok ? Outcome::Conflict : found;
        }
        if (const Outcome room = m_usage.checkRoom(stored, growth); room != Outcome::Ok)
            return room;
        qint64 savedAt = 0;
        if (nextSaveTime(db, accountId, &savedAt) != Outcome::Ok)
            return Outcome::Failed;
        const QByteArray sql = "INSERT INTO documents (id, account_id, app, title, content,"
                               " created_at, saved_at, size) VALUES (?, ?, ?, ?, " +
                               m_sql.dialect().contentParameter() + ", ?, ?, ?)";
        QSqlQuery q = prepared(db, sql.constData(),
                               {newId, accountId, app, title, m_sql.dialect().contentValue(content),
                                savedAt, savedAt, qint64(content.size())});
        if (m_sql.exec(q) != Outcome::Ok)
            return Outcome::Failed;
        if (keyed && keepCreationKey(m_sql, db, key, newId) != Outcome::Ok)
            return Outcome::Failed;
        return m_usage.add(db, accountId, growth);
    });
    // The key was found: nothing was written, and the first creation answers.
    if (outcome == Outcome::Conflict && !earlier.isEmpty()) {
        *id = earlier;
        return Outcome::Ok;
    }
    return outcome;
}

Outcome DocumentStore::createdUnder(const CreationKey& key, QString* id) {
    return m_sql.run([&](QSqlDatabase& db) { return ::createdUnder(m_sql, db, key, id); });
}

Outcome DocumentStore::saveDocument(const QString& accountId, const QString& id,
                                    const QString& title, const QByteArray& content,
                                    const VersionCondition& condition, qint64* revision,
                                    const QString& editorId) {
    // The condition is part of the UPDATE itself, so no other save can come
    // between the check and the write.
    QByteArray sql =
        "UPDATE documents SET title = ?, content = " + m_sql.dialect().contentParameter() +
        ", saved_at = ?, size = ?, revision = revision + 1"
        " WHERE id = ? AND account_id = ?";
    if (!condition.any) {
        sql += " AND revision IN (NULL";
        for (qsizetype i = 0; i < condition.revisions.size(); ++i)
            sql += ", ?";
        sql += ')';
    }
    if (m_usage.quotas().bytes > 0) {
        const Outcome before = m_usage.checkRowBefore(
            "documents", id, accountId, {0, 0, content.size(), 0}, &UsageCounts::Growth::replaced);
        if (before != Outcome::Ok)
            return before;
    }
    return m_sql.write([&](QSqlDatabase& db) {
        // The size replaced is read under the account's lock: a save of the
        // same presentation through another connection cannot come between.
        Usage stored;
        UsageCounts::Growth growth{0, 0, content.size(), 0};
        if (const Outcome locked = m_usage.read(db, accountId, true, &stored);
            locked != Outcome::Ok)
            return locked;
        if (const Outcome allowed = stillEditor(db, editorId, accountId, id);
            allowed != Outcome::Ok)
            return allowed;
        if (const Outcome found = m_usage.rowSize(db, "documents", id, accountId, &growth.replaced);
            found != Outcome::Ok)
            return found;
        if (const Outcome room = m_usage.checkRoom(stored, growth); room != Outcome::Ok)
            return room;
        qint64 savedAt = 0;
        if (nextSaveTime(db, accountId, &savedAt) != Outcome::Ok)
            return Outcome::Failed;
        QVariantList values{title,   m_sql.dialect().contentValue(content),
                            savedAt, qint64(content.size()),
                            id,      accountId};
        for (const qint64 r : condition.revisions)
            values << r;
        QSqlQuery q = prepared(db, sql.constData(), values);
        if (m_sql.exec(q) != Outcome::Ok)
            return Outcome::Failed;
        const Outcome updated = SqlWork::oneRow(q);
        if (updated == Outcome::Ok && m_usage.add(db, accountId, growth) != Outcome::Ok)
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

Outcome DocumentStore::renameDocument(const QString& accountId, const QString& id,
                                      const QString& title, const QString& editorId) {
    return m_sql.write([&](QSqlDatabase& db) {
        if (const Outcome allowed = stillEditor(db, editorId, accountId, id);
            allowed != Outcome::Ok)
            return allowed;
        QSqlQuery q = prepared(db, "UPDATE documents SET title = ? WHERE id = ? AND account_id = ?",
                               {title, id, accountId});
        return m_sql.exec(q) == Outcome::Ok ? SqlWork::oneRow(q) : Outcome::Failed;
    });
}

Outcome DocumentStore::removeDocument(const QString& accountId, const QString& id) {
    return m_sql.write([&](QSqlDatabase& db) {
        Usage stored;
        UsageCounts::Growth gone{1, 0, 0, 0};
        if (const Outcome locked = m_usage.read(db, accountId, true, &stored);
            locked != Outcome::Ok)
            return locked;
        if (const Outcome found = m_usage.rowSize(db, "documents", id, accountId, &gone.added);
            found != Outcome::Ok)
            return found;
        QSqlQuery unshare = prepared(db,
                                     "DELETE FROM shares WHERE document_id IN"
                                     " (SELECT id FROM documents WHERE id = ? AND account_id = ?)",
                                     {id, accountId});
        if (m_sql.exec(unshare) != Outcome::Ok)
            return Outcome::Failed;
        QSqlQuery q =
            prepared(db, "DELETE FROM documents WHERE id = ? AND account_id = ?", {id, accountId});
        if (m_sql.exec(q) != Outcome::Ok)
            return Outcome::Failed;
        if (SqlWork::oneRow(q) != Outcome::Ok)
            return Outcome::NotFound;
        return m_usage.add(db, accountId, gone, -1);
    });
}

Outcome DocumentStore::saveToDrive(const QString& accountId, const QString& documentId,
                                   const QString& title, QString* fileId) {
    // Whoever may read the presentation may keep a copy of it in their own
    // Stowra, counted against their own quotas; for anybody else there is
    // no such presentation.
    Role role = Role::None;
    QString ownerId;
    if (roleFor(accountId, documentId, &role, &ownerId) != Outcome::Ok)
        return Outcome::Failed;
    if (role == Role::None)
        return Outcome::NotFound;
    const Outcome before = m_usage.checkRowBefore("documents", documentId, ownerId, {0, 1, 0, 0},
                                                  &UsageCounts::Growth::added, accountId);
    if (before != Outcome::Ok)
        return before;
    // The copy is made inside the database, so the content is never altered
    // on the way.
    return m_sql.writeNew(fileId, [&](QSqlDatabase& db, const QString& newId) {
        Usage stored;
        if (const Outcome locked = m_usage.read(db, accountId, true, &stored);
            locked != Outcome::Ok)
            return locked;
        // Checked again in the copy's own transaction: a share removed a
        // moment before is seen.
        if (const Outcome found = roleIn(db, accountId, documentId, &role, &ownerId);
            found != Outcome::Ok)
            return found;
        if (role == Role::None)
            return Outcome::NotFound;
        QSqlQuery q = prepared(
            db,
            "INSERT INTO files (id, account_id, app, title, content, created_at, size)"
            " SELECT ?, ?, app, ?, content, ?, size FROM documents"
            " WHERE id = ? AND account_id = ?",
            {newId, accountId, title, QDateTime::currentMSecsSinceEpoch(), documentId, ownerId});
        if (m_sql.exec(q) != Outcome::Ok)
            return Outcome::Failed;
        if (SqlWork::oneRow(q) != Outcome::Ok)
            return Outcome::NotFound;
        // The size of what was copied: another account's presentation may
        // have been saved since it was looked at, under its owner's lock,
        // not this one's. Over a quota, the copy is rolled back.
        UsageCounts::Growth growth{0, 1, 0, 0};
        if (const Outcome copied = m_usage.rowSize(db, "files", newId, accountId, &growth.added);
            copied != Outcome::Ok)
            return copied;
        if (const Outcome room = m_usage.checkRoom(stored, growth); room != Outcome::Ok)
            return room;
        return m_usage.add(db, accountId, growth);
    });
}

Outcome DocumentStore::importFromDrive(const QString& accountId, const QString& fileId,
                                       QString* documentId) {
    const Outcome before = m_usage.checkRowBefore("files", fileId, accountId, {1, 0, 0, 0},
                                                  &UsageCounts::Growth::added);
    if (before != Outcome::Ok)
        return before;
    return m_sql.writeNew(documentId, [&](QSqlDatabase& db, const QString& newId) {
        UsageCounts::Growth growth{1, 0, 0, 0};
        const Outcome room = m_usage.lockAndCheckCopy(db, "files", fileId, accountId, &growth);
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
        if (m_sql.exec(q) != Outcome::Ok)
            return Outcome::Failed;
        return SqlWork::oneRow(q) == Outcome::Ok ? m_usage.add(db, accountId, growth)
                                                 : Outcome::NotFound;
    });
}
