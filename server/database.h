#pragma once

#include "server/sqldialect.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <atomic>

// Fills account_usage, empty, with a count of every account's rows.
extern const char* const kFillUsageSql;

// Where the data lives: a SQLite file, or a PostgreSQL database given by a
// postgresql:// URL.
struct DatabaseConfig {
    using Kind = SqlDialect::Kind;
    Kind kind = Kind::Sqlite;
    QString path; // SQLite file
    QString host;
    int port = -1;
    QString name;
    QString user;
    QString password;
    QString options; // libpq options, "key=value;key=value"

    // "sqlite:PATH" or "postgresql://user:password@host:port/name?key=value".
    // On failure returns false and says why in *error.
    static bool parse(const QString& text, DatabaseConfig* out, QString* error);
    // The default: a SQLite file in the user's data directory.
    static DatabaseConfig defaultConfig();
    // For logs and messages: never shows the password.
    QString describe() const;
};

// One connection per thread, opened on first use in that thread and closed
// when the thread ends. The schema is created and migrated by migrate().
class Database {
public:
    explicit Database(DatabaseConfig config);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const DatabaseConfig& config() const { return m_config; }
    const SqlDialect& dialect() const { return m_dialect; }
    bool isSqlite() const { return m_dialect.kind() == SqlDialect::Kind::Sqlite; }

    // The calling thread's connection, open; not open when the database
    // cannot be reached (lastError() says why).
    QSqlDatabase connection();
    // Closes the calling thread's connection now rather than at thread exit.
    void releaseConnection();
    // After a lost connection: the next connection() opens a new one.
    void reconnectLater();

    // Creates or upgrades the schema; returns the schema version, or -1 and
    // a reason in *error.
    int migrate(QString* error);
    static int schemaVersion();

private:
    DatabaseConfig m_config;
    SqlDialect m_dialect;
    quint64 m_id;
    std::atomic<quint64> m_connections{0};
};

// A write transaction, begun as the dialect says.
class Transaction {
public:
    Transaction(Database& database, QSqlDatabase& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool isActive() const { return m_active; }
    bool commit();
    // Why BEGIN or COMMIT failed.
    QSqlError error() const { return m_error; }

private:
    QSqlDatabase& m_db;
    bool m_active = false;
    QSqlError m_error;
};
