#include "server/sqlwork.h"

#include "server/credentials.h"
#include "server/database.h"
#include "server/log.h"
#include "server/preparedquery.h"

#include <QSqlError>
#include <QSqlQuery>

const SqlDialect& SqlWork::dialect() const {
    return m_database.dialect();
}

Outcome SqlWork::failed(const QSqlError& error) {
    writeLogLine("velmora-server: database error: " + error.text().toUtf8());
    if (m_database.dialect().reconnectAfter(error))
        m_database.reconnectLater();
    return Outcome::Failed;
}

Outcome SqlWork::exec(QSqlQuery& query) {
    return query.exec() ? Outcome::Ok : failed(query.lastError());
}

Outcome SqlWork::oneRow(const QSqlQuery& query) {
    return query.numRowsAffected() == 1 ? Outcome::Ok : Outcome::NotFound;
}

Outcome SqlWork::run(const Work& work) {
    QSqlDatabase db = m_database.connection();
    if (!db.isOpen())
        return failed(db.lastError());
    return work(db);
}

Outcome SqlWork::write(const Work& work) {
    QSqlDatabase db = m_database.connection();
    if (!db.isOpen())
        return failed(db.lastError());
    Transaction tx(m_database, db);
    if (!tx.isActive())
        return failed(tx.error());
    const Outcome outcome = work(db);
    if (outcome != Outcome::Ok)
        return outcome; // rolled back
    return tx.commit() ? Outcome::Ok : failed(tx.error());
}

Outcome SqlWork::writeNew(QString* id, const NewRowWork& work) {
    const QString newId = Credentials::newId();
    const Outcome outcome = write([&](QSqlDatabase& db) { return work(db, newId); });
    if (outcome == Outcome::Ok)
        *id = newId;
    return outcome;
}

Outcome SqlWork::runStatement(const QString& sql, const std::function<void(QSqlQuery&)>& read) {
    if (sql.isEmpty())
        return Outcome::Ok;
    return run([&](QSqlDatabase& db) {
        QSqlQuery q = prepared(db, sql.toLatin1().constData(), {});
        if (exec(q) != Outcome::Ok)
            return Outcome::Failed;
        if (read)
            read(q);
        return Outcome::Ok;
    });
}
