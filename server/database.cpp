#include "server/database.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

const char* const kFillUsageSql =
    "INSERT INTO account_usage (account_id, documents, stowra_files, content_bytes, pictures,"
    " picture_bytes) SELECT a.id,"
    " (SELECT COUNT(*) FROM documents d WHERE d.account_id = a.id),"
    " (SELECT COUNT(*) FROM files f WHERE f.account_id = a.id),"
    " (SELECT COALESCE(SUM(d.size), 0) FROM documents d WHERE d.account_id = a.id)"
    " + (SELECT COALESCE(SUM(f.size), 0) FROM files f WHERE f.account_id = a.id),"
    " (SELECT COUNT(*) FROM pictures p WHERE p.account_id = a.id),"
    " (SELECT COALESCE(SUM(p.size), 0) FROM pictures p WHERE p.account_id = a.id)"
    " FROM accounts a";

namespace {

// A statement of a migration: the same text for both databases, or one for
// each where their SQL differs.
struct Statement {
    Statement(const char* both) : sqlite(both), postgres(both) {}
    Statement(const char* forSqlite, const char* forPostgres)
        : sqlite(forSqlite), postgres(forPostgres) {}
    const char* sqlite;
    const char* postgres;
};

// Each migration brings the schema from the previous version to its own;
// a statement per entry, since SQLite runs one statement per call.
const QList<QList<Statement>> kMigrations = {
    {
        "CREATE TABLE accounts ("
        " id TEXT PRIMARY KEY,"
        " email TEXT NOT NULL,"
        " email_key TEXT NOT NULL UNIQUE,"
        " name TEXT NOT NULL,"
        " plan TEXT NOT NULL,"
        " velmora_included INTEGER NOT NULL,"
        " password_hash TEXT NOT NULL,"
        " created_at BIGINT NOT NULL)",
        "CREATE TABLE tokens ("
        " hash TEXT PRIMARY KEY,"
        " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
        " created_at BIGINT NOT NULL)",
        "CREATE INDEX tokens_by_account ON tokens(account_id)",
        "CREATE TABLE documents ("
        " id TEXT PRIMARY KEY,"
        " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
        " app TEXT NOT NULL,"
        " title TEXT NOT NULL,"
        " content TEXT NOT NULL,"
        " created_at BIGINT NOT NULL,"
        " saved_at BIGINT NOT NULL)",
        "CREATE INDEX documents_by_owner ON documents(account_id, app, saved_at)",
        "CREATE TABLE files ("
        " id TEXT PRIMARY KEY,"
        " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
        " app TEXT NOT NULL,"
        " title TEXT NOT NULL,"
        " content TEXT NOT NULL,"
        " created_at BIGINT NOT NULL)",
        "CREATE INDEX files_by_owner ON files(account_id, app, created_at)",
        "CREATE TABLE signin_failures ("
        " email_key TEXT PRIMARY KEY,"
        " failures INTEGER NOT NULL,"
        " window_start BIGINT NOT NULL)",
    },
    {
        // Every stored version of a presentation gets a number, handed out as
        // its ETag.
        "ALTER TABLE documents ADD COLUMN revision BIGINT NOT NULL DEFAULT 1",
        // Failures are counted per e-mail and client address, so that guesses
        // from one address cannot lock the user out everywhere; the per-e-mail
        // count only slows guessing down, through the earliest time of the
        // next password check.
        "CREATE TABLE signin_address_failures ("
        " email_key TEXT NOT NULL,"
        " address TEXT NOT NULL,"
        " failures INTEGER NOT NULL,"
        " window_start BIGINT NOT NULL,"
        " PRIMARY KEY (email_key, address))",
        "ALTER TABLE signin_failures ADD COLUMN next_check BIGINT NOT NULL DEFAULT 0",
    },
    {
        // The failure counts are keyed on a digest of the e-mail rather than
        // the e-mail as typed, so that a row has the same small size whatever
        // a client sends. The counts last minutes; they start afresh.
        "DROP TABLE signin_address_failures",
        "DROP TABLE signin_failures",
        "CREATE TABLE signin_failures ("
        " email_digest TEXT PRIMARY KEY,"
        " failures INTEGER NOT NULL,"
        " window_start BIGINT NOT NULL,"
        " next_check BIGINT NOT NULL DEFAULT 0)",
        "CREATE TABLE signin_address_failures ("
        " email_digest TEXT NOT NULL,"
        " address TEXT NOT NULL,"
        " failures INTEGER NOT NULL,"
        " window_start BIGINT NOT NULL,"
        " PRIMARY KEY (email_digest, address))",
        // The bytes of content each presentation and file holds, so that an
        // account's total is a sum over its rows rather than over its content.
        "ALTER TABLE documents ADD COLUMN size BIGINT NOT NULL DEFAULT 0",
        {"UPDATE documents SET size = length(CAST(content AS BLOB))",
         "UPDATE documents SET size = octet_length(content)"},
        "ALTER TABLE files ADD COLUMN size BIGINT NOT NULL DEFAULT 0",
        {"UPDATE files SET size = length(CAST(content AS BLOB))",
         "UPDATE files SET size = octet_length(content)"},
        // Tokens end after a time without use as well as after a lifetime.
        "ALTER TABLE tokens ADD COLUMN last_used BIGINT NOT NULL DEFAULT 0",
        "UPDATE tokens SET last_used = created_at",
    },
    {
        // The pictures presentations name, by the SHA-256 of their bytes, per
        // account. touched_at moves with every upload and look, so that the
        // collection of unnamed pictures spares one a save is about to name.
        {"CREATE TABLE pictures ("
         " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
         " hash TEXT NOT NULL,"
         " content_type TEXT NOT NULL,"
         " bytes BLOB NOT NULL,"
         " size BIGINT NOT NULL,"
         " created_at BIGINT NOT NULL,"
         " touched_at BIGINT NOT NULL,"
         " PRIMARY KEY (account_id, hash))",
         "CREATE TABLE pictures ("
         " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
         " hash TEXT NOT NULL,"
         " content_type TEXT NOT NULL,"
         " bytes BYTEA NOT NULL,"
         " size BIGINT NOT NULL,"
         " created_at BIGINT NOT NULL,"
         " touched_at BIGINT NOT NULL,"
         " PRIMARY KEY (account_id, hash))"},
    },
    {
        // What each account stores, kept up to date by every write in its
        // own transaction, so that a quota check reads one row rather than
        // all the account's rows. Writes of an account lock its row first.
        "CREATE TABLE account_usage ("
        " account_id TEXT PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,"
        " documents BIGINT NOT NULL,"
        " stowra_files BIGINT NOT NULL,"
        " content_bytes BIGINT NOT NULL,"
        " pictures BIGINT NOT NULL,"
        " picture_bytes BIGINT NOT NULL)",
        kFillUsageSql,
    },
    {
        // Presentations shared with other accounts, each with a role ("edit"
        // or "view"). A share goes with its presentation and with the account
        // it is shared with.
        "CREATE TABLE shares ("
        " document_id TEXT NOT NULL REFERENCES documents(id) ON DELETE CASCADE,"
        " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
        " role TEXT NOT NULL,"
        " created_at BIGINT NOT NULL,"
        " PRIMARY KEY (document_id, account_id))",
        "CREATE INDEX shares_by_account ON shares(account_id)",
    },
    {
        // The client's names for its creations of presentations, each with
        // what it made. The presentation's id stays when it is removed, so
        // that a late repeat does not make it again.
        "CREATE TABLE creation_keys ("
        " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
        " name TEXT NOT NULL,"
        " document_id TEXT NOT NULL,"
        " created_at BIGINT NOT NULL,"
        " PRIMARY KEY (account_id, name))",
        "CREATE INDEX creation_keys_by_time ON creation_keys(created_at)",
    },
};

std::atomic<quint64> nextDatabaseId{1};

void dropConnection(const QString& name) {
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The connections this thread opened, by database; closed when it ends.
struct ThreadConnections {
    QHash<quint64, QString> names;
    ~ThreadConnections() {
        for (const QString& name : std::as_const(names))
            dropConnection(name);
    }
};

thread_local ThreadConnections threadConnections;

bool run(QSqlDatabase& db, const QString& sql, QString* error) {
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    *error = q.lastError().text();
    return false;
}

} // namespace

bool DatabaseConfig::parse(const QString& text, DatabaseConfig* out, QString* error) {
    DatabaseConfig c;
    if (text.startsWith(QLatin1String("sqlite:"))) {
        QString path = text.mid(7);
        if (path.startsWith(QLatin1String("//")))
            path = path.mid(2);
        if (path.isEmpty()) {
            *error = QStringLiteral(
                "sqlite: needs a file path, as in sqlite:/var/lib/velmora/velmora.db");
            return false;
        }
        c.kind = Kind::Sqlite;
        c.path = QFileInfo(path).absoluteFilePath();
        *out = c;
        return true;
    }
    if (text.startsWith(QLatin1String("postgresql://")) ||
        text.startsWith(QLatin1String("postgres://"))) {
        const QUrl url(text, QUrl::StrictMode);
        if (!url.isValid()) {
            *error = QStringLiteral("the PostgreSQL URL is not valid: ") + url.errorString();
            return false;
        }
        c.kind = Kind::Postgres;
        c.host = url.host();
        c.port = url.port(-1);
        c.name = url.path().mid(1);
        c.user = url.userName();
        c.password = url.password();
        QStringList options;
        const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
        for (const auto& [key, value] : items) {
            if (key == QLatin1String("host")) {
                c.host = value;
            } else if (key.contains(QLatin1Char(';')) || value.contains(QLatin1Char(';')) ||
                       key.contains(QLatin1Char('=')) || key.isEmpty()) {
                *error =
                    QStringLiteral("the PostgreSQL URL has an option that cannot be passed on: ") +
                    key;
                return false;
            } else {
                options << key + QLatin1Char('=') + value;
            }
        }
        c.options = options.join(QLatin1Char(';'));
        *out = c;
        return true;
    }
    *error = QStringLiteral("the database must be sqlite:PATH or a postgresql:// URL");
    return false;
}

DatabaseConfig DatabaseConfig::defaultConfig() {
    DatabaseConfig c;
    c.kind = Kind::Sqlite;
    c.path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
             QStringLiteral("/velmora-server/velmora.db");
    return c;
}

QString DatabaseConfig::describe() const {
    if (kind == Kind::Sqlite)
        return QStringLiteral("sqlite:") + path;
    const bool socketDir = host.startsWith(QLatin1Char('/'));
    QString text = QStringLiteral("postgresql://");
    if (!user.isEmpty())
        text += QString::fromLatin1(QUrl::toPercentEncoding(user)) + QLatin1Char('@');
    if (!socketDir)
        text += host;
    if (port > 0)
        text += QLatin1Char(':') + QString::number(port);
    text += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(name));
    if (socketDir)
        text += QStringLiteral("?host=") + host;
    return text;
}

Database::Database(DatabaseConfig config)
    : m_config(std::move(config)), m_dialect(m_config.kind), m_id(nextDatabaseId++) {}

Database::~Database() {
    releaseConnection();
}

QSqlDatabase Database::connection() {
    QString name = threadConnections.names.value(m_id);
    if (name.isEmpty()) {
        name = QStringLiteral("velmora-%1-%2").arg(m_id).arg(m_connections++);
        QSqlDatabase db = QSqlDatabase::addDatabase(m_dialect.driver(), name);
        if (m_config.kind == DatabaseConfig::Kind::Sqlite) {
            db.setDatabaseName(m_config.path);
            // Writers queue behind each other rather than failing at once.
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=15000"));
        } else {
            db.setHostName(m_config.host);
            if (m_config.port > 0)
                db.setPort(m_config.port);
            db.setDatabaseName(m_config.name);
            db.setUserName(m_config.user);
            db.setPassword(m_config.password);
            db.setConnectOptions(m_config.options);
        }
        threadConnections.names.insert(m_id, name);
    }
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!db.isOpen() && db.open()) {
        QSqlQuery setup(db);
        setup.exec(m_dialect.connectionSetup());
    }
    return db;
}

void Database::releaseConnection() {
    const QString name = threadConnections.names.take(m_id);
    if (!name.isEmpty())
        dropConnection(name);
}

void Database::reconnectLater() {
    const QString name = threadConnections.names.value(m_id);
    if (!name.isEmpty())
        QSqlDatabase::database(name, false).close();
}

int Database::schemaVersion() {
    return int(kMigrations.size());
}

int Database::migrate(QString* error) {
    if (m_config.kind == DatabaseConfig::Kind::Sqlite &&
        !QDir().mkpath(QFileInfo(m_config.path).absolutePath())) {
        *error = QStringLiteral("cannot create the directory of ") + m_config.path;
        return -1;
    }
    QSqlDatabase db = connection();
    if (!db.isOpen()) {
        *error = db.lastError().text();
        return -1;
    }
    const QString setup = m_dialect.databaseSetup();
    if (!setup.isEmpty() && !run(db, setup, error))
        return -1;
    Transaction tx(*this, db);
    if (!tx.isActive()) {
        *error = tx.error().text();
        return -1;
    }
    // The servers that do not migrate wait and then find the work done.
    const QString lock = m_dialect.migrationLock();
    if (!lock.isEmpty() && !run(db, lock, error))
        return -1;
    if (!run(db,
             QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"),
             error))
        return -1;
    int current = 0;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT version FROM schema_version"))) {
            *error = q.lastError().text();
            return -1;
        }
        if (q.next()) {
            current = q.value(0).toInt();
        } else if (!run(db, QStringLiteral("INSERT INTO schema_version (version) VALUES (0)"),
                        error)) {
            return -1;
        }
    }
    if (current > schemaVersion()) {
        *error = QStringLiteral("the database has schema version %1, newer than this server's %2; "
                                "run a newer velmora-server")
                     .arg(current)
                     .arg(schemaVersion());
        return -1;
    }
    for (int v = current; v < schemaVersion(); ++v) {
        for (const Statement& statement : kMigrations.at(v)) {
            const char* sql = m_dialect.pick(statement.sqlite, statement.postgres);
            if (!run(db, QString::fromLatin1(sql), error))
                return -1;
        }
    }
    QSqlQuery set(db);
    set.prepare(QStringLiteral("UPDATE schema_version SET version = ?"));
    set.addBindValue(schemaVersion());
    if (!set.exec()) {
        *error = set.lastError().text();
        return -1;
    }
    if (!tx.commit()) {
        *error = tx.error().text();
        return -1;
    }
    return schemaVersion();
}

Transaction::Transaction(Database& database, QSqlDatabase& db) : m_db(db) {
    QSqlQuery q(m_db);
    m_active = q.exec(database.dialect().beginWrite());
    if (!m_active)
        m_error = q.lastError();
}

Transaction::~Transaction() {
    if (m_active) {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("ROLLBACK"));
    }
}

bool Transaction::commit() {
    if (!m_active)
        return false;
    QSqlQuery q(m_db);
    m_active = false;
    if (q.exec(QStringLiteral("COMMIT")))
        return true;
    m_error = q.lastError();
    QSqlQuery rollback(m_db);
    rollback.exec(QStringLiteral("ROLLBACK"));
    return false;
}
