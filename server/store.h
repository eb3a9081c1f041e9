#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class Database;
class QSqlDatabase;
class QSqlError;

struct Account {
    QString id;
    QString email;
    QString name;
    QString plan;
    bool velmoraIncluded = false;
};

struct DocumentSummary {
    QString id;
    QString title;
    qint64 savedAt = 0;
};

struct Document {
    QString id;
    QString app;
    QString title;
    QByteArray content; // compact JSON text of an object, exactly as stored
    qint64 savedAt = 0;
};

struct FileSummary {
    QString id;
    QString title;
    qint64 createdAt = 0;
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
    Outcome documents(const QString& accountId, const QString& app, QList<DocumentSummary>* out);
    Outcome document(const QString& accountId, const QString& id, Document* out);
    Outcome createDocument(const QString& accountId, const QString& app, const QString& title,
                           const QByteArray& content, QString* id);
    Outcome saveDocument(const QString& accountId, const QString& id, const QString& title,
                         const QByteArray& content);

    // Newest first.
    Outcome files(const QString& accountId, const QString& app, QList<FileSummary>* out);
    Outcome saveToDrive(const QString& accountId, const QString& documentId, const QString& title,
                        QString* fileId);
    Outcome importFromDrive(const QString& accountId, const QString& fileId, QString* documentId);

private:
    Outcome failed(const QSqlError& error);
    Outcome nextSaveTime(QSqlDatabase& db, const QString& accountId, qint64* savedAt);

    Database& m_database;
};
