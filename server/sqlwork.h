#pragma once

#include "server/storetypes.h"

#include <functional>

class Database;
class SqlDialect;
class QSqlDatabase;
class QSqlError;
class QSqlQuery;

// How the stores reach the database: work on the calling thread's
// connection, alone or in one write transaction, with every failure logged
// and answered as Outcome::Failed.
class SqlWork {
public:
    using Work = std::function<Outcome(QSqlDatabase& db)>;
    // Work on a row given by its id: a new one, or the account changed.
    using NewRowWork = std::function<Outcome(QSqlDatabase& db, const QString& id)>;

    explicit SqlWork(Database& database) : m_database(database) {}
    SqlWork(const SqlWork&) = delete;
    SqlWork& operator=(const SqlWork&) = delete;

    const SqlDialect& dialect() const;

    // Runs work outside a transaction: a read, or a single statement.
    Outcome run(const Work& work);
    // Runs work in one write transaction, committed when the work answers Ok.
    Outcome write(const Work& work);
    // Runs work that adds a row under a fresh id in one write transaction;
    // the id is handed out in *id once committed.
    Outcome writeNew(QString* id, const NewRowWork& work);
    // Runs a prepared query; a failure is logged and answers Failed.
    Outcome exec(QSqlQuery& query);
    // Runs one statement of the dialect's outside a transaction; nothing
    // for an empty one. The query is handed to read when given.
    Outcome runStatement(const QString& sql, const std::function<void(QSqlQuery&)>& read = {});
    Outcome failed(const QSqlError& error);

    // An UPDATE or INSERT ... SELECT that touched no row found nothing to work on.
    static Outcome oneRow(const QSqlQuery& query);

private:
    Database& m_database;
};
