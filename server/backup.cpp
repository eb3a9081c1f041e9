#include "server/backup.h"

#include "server/database.h"
#include "server/pictureformat.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>

namespace {

// What a backup carries, parents before the rows that refer to them. Tokens
// are left out: a backup holds nothing a client could sign in with.
// Rows are read a few at a time, and fewer once they hold many bytes, so that
// a table of large presentations never sits in memory whole.
constexpr int kRowsPerRead = 16;
// Tested before each row is fetched, so a read can pass it by the row that crosses it: a
// presentation of 10 million characters counts as 20 million bytes and ends its read alone.
constexpr qint64 kBytesPerRead = 16 * 1024 * 1024;

// What a restore checks in a row before it is written; may set values that
// follow from others (sizes). False with the reason in *problem for a row
// that cannot be what the server wrote.
using RowCheck = bool (*)(QVariantList& row, QString* problem);

// A presentation's or file's content is a JSON object; its size is counted
// from it.
template <int content, int size> bool checkContent(QVariantList& row, QString* problem) {
    const QByteArray text = row.at(content).toString().toUtf8();
    QJsonParseError error{};
    if (!QJsonDocument::fromJson(text, &error).isObject()) {
        *problem =
            QStringLiteral("the content of %1 is not a JSON object").arg(row.at(0).toString());
        return false;
    }
    row[size] = qint64(text.size());
    return true;
}

// A picture's bytes have the hash it is kept under and the type it is
// served as; its size is counted from them.
bool checkPicture(QVariantList& row, QString* problem) {
    const QByteArray bytes = row.at(3).toByteArray();
    const QString hash = row.at(1).toString();
    if (pictureHash(bytes) != hash) {
        *problem = QStringLiteral("the bytes of picture %1 do not have that hash").arg(hash);
        return false;
    }
    if (pictureContentType(bytes) != row.at(2).toString().toLatin1()) {
        *problem =
            QStringLiteral("picture %1 is not of the type %2").arg(hash, row.at(2).toString());
        return false;
    }
    row[4] = qint64(bytes.size());
    return true;
}

// columns begins with the keyWidth columns of the table's key.
struct Table {
    const char* name;
    const char* columns;
    qint64 BackupCounts::*count;
    int keyWidth = 1;
    int rowsPerRead = kRowsPerRead;
    RowCheck check = nullptr;
};

const Table kTables[] = {
    {"accounts", "id, email, email_key, name, plan, velmora_included, password_hash, created_at",
     &BackupCounts::accounts},
    {"documents", "id, account_id, app, title, content, created_at, saved_at, revision, size",
     &BackupCounts::documents, 1, kRowsPerRead, &checkContent<4, 8>},
    {"shares", "document_id, account_id, role, created_at", &BackupCounts::shares, 2},
    {"files", "id, account_id, app, title, content, created_at, size", &BackupCounts::files, 1,
     kRowsPerRead, &checkContent<4, 6>},
    // A picture may be tens of megabytes: two at a time.
    {"pictures", "account_id, hash, content_type, bytes, size, created_at, touched_at",
     &BackupCounts::pictures, 2, 2, &checkPicture},
};

// The result is false in every case, so that callers can write "step || fail(...)" and get both
// the message and the outcome.
bool fail(const QString& what, const QSqlError& error, QString* out) {
    *out = what + QStringLiteral(": ") + error.text();
    return false;
}

bool exec(QSqlDatabase& db, const QString& sql, QString* error) {
    QSqlQuery q(db);
    return q.exec(sql) || fail(sql, q.lastError(), error);
}

// Copies every row of table from one connection to the other, in the order
// of their ids; both run in transactions the caller holds.
bool copyTable(QSqlDatabase& from, QSqlDatabase& to, const Table& table, bool check, qint64* copied,
               QString* error) {
    const QString columns = QString::fromLatin1(table.columns);
    const int width = int(columns.count(QLatin1Char(',')) + 1);
    QStringList marks;
    for (int i = 0; i < width; ++i)
        marks << QStringLiteral("?");
    const QString name = QString::fromLatin1(table.name);
    QSqlQuery insert(to);
    if (!insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(name, columns, marks.join(QLatin1Char(',')))))
        return fail(QStringLiteral("cannot write ") + name, insert.lastError(), error);
    // Keys are hexadecimal digits: every key sorts after "" (not a null
    // string, which would be bound as NULL).
    const QString key = columns.section(QLatin1Char(','), 0, table.keyWidth - 1);
    QVariantList after(table.keyWidth, QStringLiteral(""));
    for (;;) {
        QSqlQuery read(from);
        read.setForwardOnly(true);
        read.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE (%3) > (%4) ORDER BY %3 LIMIT %5")
                         .arg(columns, name, key, marks.mid(0, table.keyWidth).join(u','))
                         .arg(table.rowsPerRead));
        for (const QVariant& value : std::as_const(after))
            read.addBindValue(value);
        if (!read.exec())
            return fail(QStringLiteral("cannot read ") + name, read.lastError(), error);
        int rows = 0;
        qint64 bytes = 0;
        while (bytes < kBytesPerRead && read.next()) {
            ++rows;
            QVariantList row;
            for (int i = 0; i < width; ++i) {
                row.append(read.value(i));
                if (row.last().typeId() == QMetaType::QString)
                    bytes += row.last().toString().size() * 2;
                else if (row.last().typeId() == QMetaType::QByteArray)
                    bytes += row.last().toByteArray().size();
            }
            QString problem;
            if (check && table.check && !table.check(row, &problem)) {
                *error = problem;
                return false;
            }
            for (int i = 0; i < width; ++i)
                insert.bindValue(i, row.at(i));
            if (!insert.exec())
                return fail(QStringLiteral("cannot write ") + name, insert.lastError(), error);
            for (int i = 0; i < table.keyWidth; ++i)
                after[i] = read.value(i).toString();
            ++*copied;
        }
        if (rows == 0)
            return true;
    }
}

// The usage counts are not copied: they are counted afresh from the rows.
// A restore checks every row (check), a backup copies them as they are.
bool copyAll(QSqlDatabase& from, QSqlDatabase& to, bool check, BackupCounts* counts,
             QString* error) {
    *counts = {};
    for (const Table& table : kTables) {
        if (!copyTable(from, to, table, check, &(counts->*table.count), error))
            return false;
    }
    return exec(to, QStringLiteral("DELETE FROM account_usage"), error) &&
           exec(to, QString::fromLatin1(kFillUsageSql), error);
}

void removeSqliteFile(const QString& path) {
    // The empty suffix is the database itself; the others are the files SQLite may keep beside it.
    // Removing one that is not there does no harm.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace

bool backupDatabase(Database& source, const QString& path, BackupCounts* counts, QString* error) {
    const QFileInfo target(path);
    if (target.exists() || target.isSymLink()) {
        *error = path + QStringLiteral(" exists already; name a new file");
        return false;
    }
    // Written under a temporary name beside the file and renamed when
    // complete, so that a backup that fails leaves no half file behind.
    QString partial;
    {
        QTemporaryFile file(target.absoluteFilePath() + QStringLiteral(".partial-XXXXXX"));
        file.setAutoRemove(false);
        if (!file.open()) {
            *error = QStringLiteral("cannot write in the directory of ") + path +
                     QStringLiteral(": ") + file.errorString();
            return false;
        }
        partial = file.fileName();
    }
    bool done = false;
    {
        DatabaseConfig config;
        config.kind = DatabaseConfig::Kind::Sqlite;
        config.path = partial;
        Database copy(config);
        done = copy.migrate(error) >= 0;
        QSqlDatabase from = source.connection();
        QSqlDatabase to = copy.connection();
        if (done && !from.isOpen())
            done = fail(QStringLiteral("cannot open ") + source.config().describe(),
                        from.lastError(), error);
        // One read transaction sees the whole database as of its first
        // read, whatever servers write meanwhile; it blocks no writer.
        if (done)
            done = exec(from, source.dialect().beginSnapshot(), error);
        if (done) {
            Transaction tx(copy, to);
            done =
                tx.isActive() || fail(QStringLiteral("cannot write the backup"), tx.error(), error);
            done = done && copyAll(from, to, false, counts, error);
            done = done && (tx.commit() ||
                            fail(QStringLiteral("cannot write the backup"), tx.error(), error));
            QSqlQuery end(from);
            end.exec(QStringLiteral("ROLLBACK"));
            // One self-contained file, without a write-ahead log beside it.
            done = done && exec(to, QStringLiteral("PRAGMA journal_mode = DELETE"), error);
        }
        from = {};
        to = {};
        source.releaseConnection();
        copy.releaseConnection();
    }
    if (done && !QFile::rename(partial, path)) {
        *error = QStringLiteral("cannot rename the finished backup to ") + path;
        done = false;
    }
    if (!done)
        removeSqliteFile(partial);
    return done;
}

bool restoreDatabase(const QString& path, Database& target, BackupCounts* counts, QString* error) {
    const QString name = QStringLiteral("velmora-restore-source");
    bool done = false;
    {
        QSqlDatabase from = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        from.setDatabaseName(path);
        from.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        done = from.open() || fail(QStringLiteral("cannot open ") + path, from.lastError(), error);
        if (done) {
            QSqlQuery version(from);
            if (!version.exec(QStringLiteral("SELECT version FROM schema_version")) ||
                !version.next()) {
                *error = path + QStringLiteral(" is not a velmora-server backup");
                done = false;
            } else if (version.value(0).toInt() != Database::schemaVersion()) {
                *error = QStringLiteral("%1 has schema version %2, this server %3; restore it with "
                                        "the velmora-server that made it")
                             .arg(path)
                             .arg(version.value(0).toInt())
                             .arg(Database::schemaVersion());
                done = false;
            }
        }
        QSqlDatabase to = target.connection();
        if (done && !to.isOpen())
            done = fail(QStringLiteral("cannot open ") + target.config().describe(), to.lastError(),
                        error);
        if (done) {
            Transaction tx(target, to);
            done =
                tx.isActive() || fail(QStringLiteral("cannot write ") + target.config().describe(),
                                      tx.error(), error);
            for (const Table& table : kTables) {
                QSqlQuery q(to);
                if (!done)
                    break;
                if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table.name)) ||
                    !q.next()) {
                    done = fail(QStringLiteral("cannot read ") + target.config().describe(),
                                q.lastError(), error);
                } else if (q.value(0).toLongLong() > 0) {
                    *error = QStringLiteral("%1 is not empty: it holds %2 rows of %3; restore only "
                                            "into a new database")
                                 .arg(target.config().describe())
                                 .arg(q.value(0).toLongLong())
                                 .arg(QLatin1String(table.name));
                    done = false;
                }
            }
            done = done && copyAll(from, to, true, counts, error);
            done = done && (tx.commit() ||
                            fail(QStringLiteral("cannot write ") + target.config().describe(),
                                 tx.error(), error));
        }
        from.close();
    }
    QSqlDatabase::removeDatabase(name);
    target.releaseConnection();
    return done;
}
