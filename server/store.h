#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

class Database;
class QSqlDatabase;
class QSqlError;
class QSqlQuery;

struct Account {
    QString id;
    QString email;
    QString name;
    QString plan;
    bool velmoraIncluded = false;
};

// A line of a list of documents or files; time is when it was last saved.
struct ListEntry {
    QString id;
    QString title;
    qint64 time = 0;
};

struct Document {
    QString id;
    QString app;
    QString title;
    QByteArray content; // compact JSON text of an object, exactly as stored
    qint64 savedAt = 0;
};

struct SignInFailures {
    int count = 0;
    qint64 windowStart = 0;
};

// The outcome of a store operation. NotFound covers ids that exist but
// belong to another account: callers cannot tell the two apart.
enum class Outcome { Ok, NotFound, Conflict, Failed };

// Every read and write of accounts, tokens, documents and files. Each write
// is one transaction; every value reaches SQL as a bound parameter.
class Store {
public:
    explicit Store(Database& database) : m_database(database) {}

    // E-mails are compared trimmed and case-folded.
    static QString emailKey(const QString& email);

    Outcome addAccount(const Account& account, const QByteArray& passwordHash, QString* id);
    Outcome accountByEmail(const QString& email, Account* account, QByteArray* passwordHash);
    Outcome accountByToken(const QByteArray& tokenHash, Account* account);
    Outcome addToken(const QString& accountId, const QByteArray& tokenHash);

    Outcome signInFailures(const QString& email, SignInFailures* failures);
    // Counts one failure; a window older than windowMs starts afresh.
    Outcome recordSignInFailure(const QString& email, qint64 now, qint64 windowMs);
    Outcome clearSignInFailures(const QString& email);

    // Newest-saved first.
    Outcome documents(const QString& accountId, const QString& app, QList<ListEntry>* out);
    Outcome document(const QString& accountId, const QString& id, Document* out);
    Outcome createDocument(const QString& accountId, const QString& app, const QString& title,
                           const QByteArray& content, QString* id);
    Outcome saveDocument(const QString& accountId, const QString& id, const QString& title,
                         const QByteArray& content);

    // Newest first.
    Outcome files(const QString& accountId, const QString& app, QList<ListEntry>* out);
    Outcome saveToDrive(const QString& accountId, const QString& documentId, const QString& title,
                        QString* fileId);
    Outcome importFromDrive(const QString& accountId, const QString& fileId, QString* documentId);

private:
    using Work = std::function<Outcome(QSqlDatabase& db)>;
    using NewRowWork = std::function<Outcome(QSqlDatabase& db, const QString& newId)>;
    // Runs work on this thread's connection outside a transaction: a read, or
    // a single statement.
    Outcome run(const Work& work);
    // Runs work in one write transaction, committed when the work answers Ok.
    Outcome write(const Work& work);
    // Runs work that adds a row under a fresh id in one write transaction;
    // the id is handed out in *id once committed.
    Outcome writeNew(QString* id, const NewRowWork& work);
    // Runs a prepared query; a failure is logged and answers Failed.
    Outcome exec(QSqlQuery& query);
    Outcome failed(const QSqlError& error);
    Outcome findAccount(const char* sql, const QString& key, Account* account,
                        QByteArray* passwordHash);
    Outcome list(const char* sql, const QString& accountId, const QString& app,
                 QList<ListEntry>* out);
    Outcome nextSaveTime(QSqlDatabase& db, const QString& accountId, qint64* savedAt);

    Database& m_database;
};
