#include "server/picturestore.h"

#include "server/picturetouches.h"
#include "server/preparedquery.h"
#include "server/sqldialect.h"
#include "server/sqlwork.h"
#include "server/usagecounts.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <algorithm>
#include <chrono>
#include <thread>
#include <tuple>

namespace {

constexpr QByteArrayView kNamePrefix = "sha256:";
constexpr qsizetype kHashLength = 64;

bool isLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Every "sha256:<64 lower-case hex digits>" in text, wherever it stands: a
// name found anywhere keeps its picture, so the collection never removes
// one that something may still show.
void addPictureNames(const QByteArray& text, QSet<QString>* out) {
    qsizetype at = text.indexOf(kNamePrefix);
    while (at >= 0) {
        const qsizetype start = at + kNamePrefix.size();
        qsizetype end = start;
        while (end < text.size() && end - start < kHashLength && isLowerHex(text.at(end)))
            ++end;
        if (end - start == kHashLength)
            out->insert(QString::fromLatin1(text.mid(start, kHashLength)));
        at = text.indexOf(kNamePrefix, end);
    }
}

// Rows of content read at once while names are looked for.
constexpr int kRowsPerRead = 8;
// Pictures the collection looks at in one read.
constexpr int kCandidatesPerRead = 1000;
// The least pause between two removal batches on SQLite.
constexpr qint64 kPauseBetweenBatchesMs = 10;

} // namespace

PictureStore::PictureStore(SqlWork& sql, UsageCounts& usage)
    : m_sql(sql), m_usage(usage),
      m_touches(std::make_unique<PictureTouches>(
          [this](const QList<PictureTouch>& touches) { return writeTouches(touches); })) {}

PictureStore::~PictureStore() = default;

Outcome PictureStore::storePicture(const QString& accountId, const QString& hash,
                                   const QByteArray& contentType, const QByteArray& bytes,
                                   qint64 now, bool* created) {
    *created = false;
    UsageCounts::Growth growth;
    growth.added = bytes.size();
    growth.pictures = 1;
    // A new picture over a quota is refused before the write lock is taken.
    bool stored = false;
    const Outcome looked = m_sql.run([&](QSqlDatabase& db) {
        QSqlQuery q = prepared(db, "SELECT 1 FROM pictures WHERE account_id = ? AND hash = ?",
                               {accountId, hash});
        if (m_sql.exec(q) != Outcome::Ok)
            return Outcome::Failed;
        stored = q.next();
        return Outcome::Ok;
    });
    if (looked != Outcome::Ok)
        return looked;
    if (!stored) {
        const Outcome before = m_usage.checkBefore(accountId, growth);
        if (before != Outcome::Ok)
            return before;
    }
    return m_sql.write([&](QSqlDatabase& db) {
        QSqlQuery touch =
            prepared(db, "UPDATE pictures SET touched_at = ? WHERE account_id = ? AND hash = ?",
                     {now, accountId, hash});
        if (m_sql.exec(touch) != Outcome::Ok)
            return Outcome::Failed;
        if (touch.numRowsAffected() == 1)
            return Outcome::Ok;
        const Outcome room = m_usage.lockAndCheck(db, accountId, growth);
        if (room != Outcome::Ok)
            return room;
        // Another server may store the same picture meanwhile: it is there
        // either way, counted once.
        QSqlQuery insert = prepared(db,
                                    "INSERT INTO pictures (account_id, hash, content_type, bytes,"
                                    " size, created_at, touched_at) VALUES (?, ?, ?, ?, ?, ?, ?)"
                                    " ON CONFLICT (account_id, hash) DO NOTHING",
                                    {accountId, hash, QString::fromLatin1(contentType), bytes,
                                     qint64(bytes.size()), now, now});
        if (m_sql.exec(insert) != Outcome::Ok)
            return Outcome::Failed;
        *created = insert.numRowsAffected() == 1;
        return *created ? m_usage.add(db, accountId, growth) : Outcome::Ok;
    });
}

Outcome PictureStore::picture(const QString& accountId, const QString& hash, bool withBytes,
                              qint64 now, Picture* out) {
    const char* sql = withBytes ? "SELECT content_type, size, touched_at, bytes FROM pictures"
                                  " WHERE account_id = ? AND hash = ?"
                                : "SELECT content_type, size, touched_at FROM pictures"
                                  " WHERE account_id = ? AND hash = ?";
    return m_sql.run([&](QSqlDatabase& db) {
        QSqlQuery q = prepared(db, sql, {accountId, hash});
        if (m_sql.exec(q) != Outcome::Ok)
            return Outcome::Failed;
        if (!q.next())
            return Outcome::NotFound;
        out->contentType = q.value(0).toString().toLatin1();
        out->size = q.value(1).toLongLong();
        const qint64 touched = q.value(2).toLongLong();
        if (withBytes)
            out->bytes = q.value(3).toByteArray();
        if (now - touched >= kPictureTouchStepMs)
            m_touches->add(accountId, hash, now);
        return Outcome::Ok;
    });
}

bool PictureStore::writeTouches(const QList<PictureTouch>& touches) {
    // In one order, so that two servers writing touches of the same pictures
    // on PostgreSQL lock their rows one after the other, never crosswise.
    QList<PictureTouch> sorted = touches;
    std::sort(sorted.begin(), sorted.end(), [](const PictureTouch& a, const PictureTouch& b) {
        return std::tie(a.accountId, a.hash) < std::tie(b.accountId, b.hash);
    });
    return m_sql.write([&](QSqlDatabase& db) {
        for (const PictureTouch& t : std::as_const(sorted)) {
            QSqlQuery touch = prepared(db,
                                       "UPDATE pictures SET touched_at = ?"
                                       " WHERE account_id = ? AND hash = ? AND touched_at < ?",
                                       {t.at, t.accountId, t.hash, t.at});
            if (m_sql.exec(touch) != Outcome::Ok)
                return Outcome::Failed;
        }
        return Outcome::Ok;
    }) == Outcome::Ok;
}

Outcome PictureStore::namedPictures(QSqlDatabase& db, const QString& accountId,
                                    QSet<QString>* out) {
    // A few rows at a time, so that an account of large presentations never
    // sits in memory whole.
    const QByteArray content = m_sql.dialect().contentBytes();
    for (const char* table : {"documents", "files"}) {
        const QByteArray sql = "SELECT id, " + content + " FROM " + table +
                               " WHERE account_id = ? AND id > ? ORDER BY id LIMIT " +
                               QByteArray::number(kRowsPerRead);
        QString after = QStringLiteral(""); // not a null string, which binds as NULL
        for (;;) {
            QSqlQuery q = prepared(db, sql.constData(), {accountId, after});
            if (m_sql.exec(q) != Outcome::Ok)
                return Outcome::Failed;
            int rows = 0;
            while (q.next()) {
                ++rows;
                after = q.value(0).toString();
                addPictureNames(q.value(1).toByteArray(), out);
            }
            if (rows < kRowsPerRead)
                break;
        }
    }
    return Outcome::Ok;
}

Outcome PictureStore::collectPictures(qint64 cutoff, PictureCollection* out) {
    *out = {};
    QStringList accounts;
    Outcome outcome = m_sql.run([&](QSqlDatabase& db) {
        QSqlQuery q =
            prepared(db, "SELECT DISTINCT account_id FROM pictures WHERE touched_at < ?", {cutoff});
        if (m_sql.exec(q) != Outcome::Ok)
            return Outcome::Failed;
        while (q.next())
            accounts << q.value(0).toString();
        return Outcome::Ok;
    });
    const QByteArray candidates =
        QByteArray("SELECT hash, ") + m_sql.dialect().pictureSize() +
        " FROM pictures WHERE account_id = ? AND touched_at < ? AND hash > ? ORDER BY hash"
        " LIMIT " +
        QByteArray::number(kCandidatesPerRead);
    for (const QString& accountId : std::as_const(accounts)) {
        if (outcome != Outcome::Ok)
            break;
        // The names and the candidates are read outside any write, and the
        // removals go in small transactions of their own, so that the other
        // accounts' writes go on between them. A picture touched since the
        // names were read (an upload or a look by a save on its way) is no
        // longer older than the cutoff, so the removal spares it.
        QSet<QString> named;
        outcome = m_sql.run([&](QSqlDatabase& db) { return namedPictures(db, accountId, &named); });
        QString after = QStringLiteral(""); // not a null string, which binds as NULL
        bool more = outcome == Outcome::Ok;
        while (more) {
            QList<QPair<QString, qint64>> unnamed;
            outcome = m_sql.run([&](QSqlDatabase& db) {
                QSqlQuery q = prepared(db, candidates.constData(), {accountId, cutoff, after});
                if (m_sql.exec(q) != Outcome::Ok)
                    return Outcome::Failed;
                int rows = 0;
                while (q.next()) {
                    ++rows;
                    after = q.value(0).toString();
                    if (!named.contains(after))
                        unnamed.append({after, q.value(1).toLongLong()});
                }
                more = rows == kCandidatesPerRead;
                return Outcome::Ok;
            });
            for (qsizetype at = 0; outcome == Outcome::Ok && at < unnamed.size();) {
                QElapsedTimer batch;
                batch.start();
                outcome = removePictures(accountId, unnamed, cutoff, &at, out);
                // With one write lock for the whole database, writers waiting
                // for it poll at growing steps, and would keep missing it were
                // the batches back to back. A pause longer than a batch lets
                // them in.
                if (m_sql.dialect().singleWriter())
                    std::this_thread::sleep_for(std::chrono::milliseconds(
                        qMax<qint64>(kPauseBetweenBatchesMs, 2 * batch.elapsed())));
            }
            more = more && outcome == Outcome::Ok;
        }
    }
    if (outcome != Outcome::Ok)
        return outcome;
    return m_sql.run([&](QSqlDatabase& db) {
        QSqlQuery q = prepared(db, "SELECT COALESCE(SUM(pictures), 0) FROM account_usage", {});
        if (m_sql.exec(q) != Outcome::Ok)
            return Outcome::Failed;
        if (!q.next())
            return m_sql.failed(q.lastError());
        out->kept = q.value(0).toLongLong();
        return Outcome::Ok;
    });
}

Outcome PictureStore::removePictures(const QString& accountId,
                                     const QList<QPair<QString, qint64>>& pictures, qint64 cutoff,
                                     qsizetype* at, PictureCollection* out) {
    qint64 removed = 0;
    qint64 removedBytes = 0;
    qsizetype next = *at;
    const Outcome outcome = m_sql.write([&](QSqlDatabase& db) {
        Usage stored;
        if (const Outcome locked = m_usage.read(db, accountId, true, &stored);
            locked != Outcome::Ok)
            return locked == Outcome::NoAccount ? Outcome::Ok : locked; // the account went
        qint64 batchBytes = 0;
        while (next < pictures.size() && next - *at < kRemovalsPerBatch &&
               batchBytes < kRemovalBytesPerBatch) {
            const auto& [hash, size] = pictures.at(next++);
            batchBytes += size;
            QSqlQuery remove = prepared(db,
                                        "DELETE FROM pictures WHERE account_id = ? AND hash = ?"
                                        " AND touched_at < ?",
                                        {accountId, hash, cutoff});
            if (m_sql.exec(remove) != Outcome::Ok)
                return Outcome::Failed;
            if (remove.numRowsAffected() == 1) {
                ++removed;
                removedBytes += size;
            }
        }
        UsageCounts::Growth gone;
        gone.pictures = removed;
        gone.added = removedBytes;
        return removed > 0 ? m_usage.add(db, accountId, gone, -1) : Outcome::Ok;
    });
    if (outcome != Outcome::Ok)
        return outcome;
    out->removed += removed;
    out->removedBytes += removedBytes;
    *at = next;
    // Where removed bytes are overwritten, a batch fills the database's log
    // with pages; the collection copies them back itself rather than leave
    // that to the next writer's commit, another account's save.
    m_sql.runStatement(m_sql.dialect().passiveCheckpoint());
    return Outcome::Ok;
}
