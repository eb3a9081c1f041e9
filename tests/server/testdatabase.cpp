#include "testdatabase.h"

#include "server/database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace {

bool prepareAndRun(QSqlQuery& q, const QString& sql, const QVariantList& values) {
    if (!q.prepare(sql)) {
        qWarning() << "cannot prepare" << sql << q.lastError().text();
        return false;
    }
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        qWarning() << "cannot run" << sql << q.lastError().text();
        return false;
    }
    return true;
}

} // namespace

TestDatabase::TestDatabase(const QString& database) {
    DatabaseConfig config;
    QString error;
    if (!DatabaseConfig::parse(database, &config, &error)) {
        qWarning() << "not a database:" << error;
        return;
    }
    m_database = std::make_unique<Database>(config);
}

TestDatabase::~TestDatabase() = default;

bool TestDatabase::isSqlite() const {
    return m_database && m_database->isSqlite();
}

bool TestDatabase::exec(const QString& sql, const QVariantList& values) {
    if (!m_database)
        return false;
    QSqlDatabase db = m_database->connection();
    QSqlQuery q(db);
    return prepareAndRun(q, sql, values);
}

bool TestDatabase::execStatement(const QString& sql) {
    if (!m_database)
        return false;
    QSqlDatabase db = m_database->connection();
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    qWarning() << "cannot run" << sql << q.lastError().text();
    return false;
}

bool TestDatabase::backToSchema(int version, const QStringList& tablesSince) {
    for (const QString& table : tablesSince)
        if (!execStatement(QStringLiteral("DROP TABLE ") + table))
            return false;
    return exec(QStringLiteral("UPDATE schema_version SET version = ?"), {version});
}

QVariant TestDatabase::value(const QString& sql, const QVariantList& values) {
    if (!m_database)
        return {};
    QSqlDatabase db = m_database->connection();
    QSqlQuery q(db);
    if (!prepareAndRun(q, sql, values) || !q.next())
        return {};
    return q.value(0);
}

bool TestDatabase::addPictures(const QString& accountId, int count, int size, qint64 touchedAt) {
    if (isSqlite()) {
        return exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                                   " WHERE i < ?) INSERT INTO pictures (account_id, hash,"
                                   " content_type, bytes, size, created_at, touched_at)"
                                   " SELECT ?, printf('%064x', i), 'image/png', randomblob(?), ?,"
                                   " ?, ? FROM n"),
                    {count, accountId, size, size, touchedAt, touchedAt});
    }
    // An MD5 in hex is 32 bytes: enough of them, cut to size.
    return exec(QStringLiteral("INSERT INTO pictures (account_id, hash, content_type, bytes,"
                               " size, created_at, touched_at) SELECT ?, lpad(to_hex(i), 64, '0'),"
                               " 'image/png', substring(convert_to(repeat(md5(i::text), ?),"
                               " 'UTF8') from 1 for ?), ?, ?, ? FROM generate_series(1, ?) AS i"),
                {accountId, (size + 31) / 32, size, size, touchedAt, touchedAt, count});
}
