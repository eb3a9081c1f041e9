#include "server/sqldialect.h"

QString SqlDialect::driver() const {
    return m_kind == Kind::Sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
}

const char* SqlDialect::pick(const char* sqlite, const char* postgres) const {
    return m_kind == Kind::Sqlite ? sqlite : postgres;
}

QString SqlDialect::connectionSetup() const {
    return m_kind == Kind::Sqlite ? QStringLiteral("PRAGMA foreign_keys = ON")
                                  : QStringLiteral("SET client_min_messages = warning");
}

QString SqlDialect::databaseSetup() const {
    return m_kind == Kind::Sqlite ? QStringLiteral("PRAGMA journal_mode = WAL") : QString();
}

QString SqlDialect::migrationLock() const {
    return m_kind == Kind::Sqlite ? QString()
                                  : QStringLiteral("SELECT pg_advisory_xact_lock(7358120461)");
}

QString SqlDialect::beginWrite() const {
    return m_kind == Kind::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN");
}

QString SqlDialect::beginSnapshot() const {
    return m_kind == Kind::Sqlite
               ? QStringLiteral("BEGIN")
               : QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
}

const char* SqlDialect::lockRows() const {
    return pick("", " FOR UPDATE");
}

QByteArray SqlDialect::contentParameter() const {
    return pick("CAST(? AS TEXT)", "?");
}

QVariant SqlDialect::contentValue(const QByteArray& content) const {
    if (m_kind == Kind::Sqlite)
        return content;
    return QString::fromUtf8(content);
}

QByteArray SqlDialect::contentBytes(const char* column) const {
    if (m_kind == Kind::Sqlite)
        return QByteArray("CAST(") + column + " AS BLOB)";
    return column;
}

const char* SqlDialect::pictureSize() const {
    return pick("length(bytes)", "size");
}

QString SqlDialect::secureDelete() const {
    return m_kind == Kind::Sqlite ? QStringLiteral("PRAGMA secure_delete = ON") : QString();
}

QString SqlDialect::emptyLog() const {
    return m_kind == Kind::Sqlite ? QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)") : QString();
}

QString SqlDialect::passiveCheckpoint() const {
    return m_kind == Kind::Sqlite ? QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)") : QString();
}

bool SqlDialect::reconnectAfter(const QSqlError& error) const {
    return m_kind == Kind::Postgres || error.type() == QSqlError::ConnectionError;
}
