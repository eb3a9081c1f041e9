#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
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
    // The hash of the bearer token the caller authenticated with.
    QByteArray tokenHash;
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
    qint64 revision = 0; // goes up by one with every save
};

// The rules a sign-in attempt is held to, and what reserveSignIn found.
struct SignInRules {
    qint64 windowMs = 15 * 60 * 1000;
    int maxPerAddress = 5; // failures per e-mail and client address
    int maxPerEmail = 100; // failures per e-mail from all addresses
    int slowFrom = 10;     // per-e-mail failures before checks are spaced out
    qint64 firstDelayMs = 250;
    qint64 maxDelayMs = 30 * 1000;
    qint64 maxWaitMs = 10 * 1000; // an attempt that would wait longer is refused
};

struct SignInReservation {
    bool refused = false;
    qint64 retryAt = 0; // when refused: when an attempt may succeed again
    qint64 checkAt = 0; // otherwise: when the password may be checked
};

// A precondition on the stored version of a document: any version, or one
// of the listed revisions.
struct VersionCondition {
    bool any = true;
    QList<qint64> revisions;
};

// The outcome of a store operation. NotFound covers ids that exist but
// belong to another account: callers cannot tell the two apart. Changed:
// the stored version is not the one the caller expected.
enum class Outcome { Ok, NotFound, Conflict, Changed, Failed };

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
    Outcome removeToken(const QByteArray& tokenHash);

    // Counts an attempt as a failure before its password is checked, in one
    // transaction with the check of the limits, so that simultaneous
    // attempts cannot all pass the check. Refuses (and counts nothing) when
    // a limit is reached; otherwise says when the password may be checked.
    Outcome reserveSignIn(const QString& email, const QString& address, qint64 now,
                          const SignInRules& rules, SignInReservation* out);
    // The reserved attempt was right: the address's failures are cleared
    // and the attempt no longer counts against the e-mail.
    Outcome signInSucceeded(const QString& email, const QString& address);

    // Newest-saved first.
    Outcome documents(const QString& accountId, const QString& app, QList<ListEntry>* out);
    Outcome document(const QString& accountId, const QString& id, Document* out);
    Outcome createDocument(const QString& accountId, const QString& app, const QString& title,
                           const QByteArray& content, QString* id);
    // Changed when the stored revision does not meet the condition; *revision
    // is then the stored one, otherwise the new one.
    Outcome saveDocument(const QString& accountId, const QString& id, const QString& title,
                         const QByteArray& content, const VersionCondition& condition = {},
                         qint64* revision = nullptr);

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
    // How a document's content is bound in SQL, and its value.
    QByteArray contentParameter() const;
    QVariant contentValue(const QByteArray& content) const;

    Database& m_database;
};
