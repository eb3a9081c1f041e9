#pragma once

#include <QByteArray>
#include <QSqlError>
#include <QString>
#include <QVariant>

// What SQLite and PostgreSQL spell or do differently, in one place: every
// statement the server runs on both is written once, with the pieces that
// differ taken from here.
class SqlDialect {
public:
    enum class Kind { Sqlite, Postgres };
    explicit SqlDialect(Kind kind) : m_kind(kind) {}

    Kind kind() const { return m_kind; }
    // The Qt SQL driver.
    QString driver() const;
    // Of two texts of one statement, this database's.
    const char* pick(const char* sqlite, const char* postgres) const;

    // Run on every new connection: SQLite enforces foreign keys only when
    // asked; PostgreSQL's notices ("already exists, skipping") would end up
    // in the log.
    QString connectionSetup() const;
    // Run once before the schema is created: SQLite's write-ahead log,
    // which persists in the file. Empty when there is nothing to set.
    QString databaseSetup() const;
    // Run first in the migration's transaction: several servers may start
    // at once on one PostgreSQL database, and only one of them migrates.
    // Empty on SQLite, whose write transaction already excludes the others.
    QString migrationLock() const;

    // Starts a write transaction. SQLite takes its write lock at once, so
    // that two writers wait for each other instead of failing half-way.
    QString beginWrite() const;
    // Starts a read transaction that sees the whole database as of its
    // first read and blocks no writer.
    QString beginSnapshot() const;
    // Appended to a SELECT whose rows stay locked until the transaction
    // ends; empty on SQLite, whose write transactions run one at a time.
    const char* lockRows() const;

    // How a document's content (compact JSON text, UTF-8) is bound, and its
    // value. SQLite takes the UTF-8 bytes as they are and stores them as
    // text; bound as a string they would be converted to UTF-16 and back,
    // three more copies of a document that may be tens of megabytes.
    QByteArray contentParameter() const;
    QVariant contentValue(const QByteArray& content) const;
    // The content column read as its UTF-8 bytes: SQLite hands over the
    // bytes it stores when asked for a blob, rather than converting twice.
    QByteArray contentBytes(const char* column = "content") const;
    // The size of a picture's bytes: SQLite stores a row's size after its
    // bytes, while the length of the bytes comes from the row's header
    // without reading them.
    const char* pictureSize() const;

    // One writer at a time for the whole database: long work in batches
    // pauses between them so that waiting writers get in.
    bool singleWriter() const { return m_kind == Kind::Sqlite; }
    // Removed rows are overwritten and their old pages stay in a log file
    // until a checkpoint: the statements that turn overwriting on and that
    // empty the log (which answers 1 in its first column when readers kept
    // it from being emptied), and a checkpoint that leaves readers be.
    // Empty where the database has no such log.
    QString secureDelete() const;
    QString emptyLog() const;
    QString passiveCheckpoint() const;

    // Whether a failed statement calls for a fresh connection: a PostgreSQL
    // connection may have been lost after any failure, and a fresh one
    // costs little then.
    bool reconnectAfter(const QSqlError& error) const;

private:
    Kind m_kind;
};
