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

QVariant TestDatabase::value(const QString& sql, const QVariantList& values) {
    if (!m_database)
        return {};
    QSqlDatabase db = m_database->connection();
    QSqlQuery q(db);
    if (!prepareAndRun(q, sql, values) || !q.next())
        return {};
    return q.value(0);
}
