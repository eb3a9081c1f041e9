#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class Database;
class PictureTouches;
struct PictureTouch;
class QSqlDatabase;
class QSqlError;
class QSqlQuery;

// The longest title of a presentation or a file, in characters.
constexpr int kMaxTitleLength = 1000;

// A look at a picture is written as a touch only when the last one is older.
constexpr qint64 kPictureTouchStepMs = 60 * 1000;
// How much longer than asked the collection of pictures keeps one: a look
// within the step of the last touch is not written, and a look's touch
// reaches the database a moment after the look. A picture read within
// --older-than is therefore never collected.
constexpr qint64 kPictureTouchSlackMs = kPictureTouchStepMs + 60 * 1000;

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

// How long a bearer token stays valid: for idleMs after its last use, and
// for lifetimeMs after the sign-in that made it, whichever ends first.
struct TokenRules {
    qint64 idleMs = qint64(30) * 24 * 3600 * 1000;
    qint64 lifetimeMs = qint64(365) * 24 * 3600 * 1000;
};

// Which part of a list to read: at most limit entries, starting after the
// entry with the given time and id when hasAfter is set.
struct ListPage {
    int limit = 200;
    bool hasAfter = false;
    qint64 afterTime = 0;
    QString afterId;
};

// A precondition on the stored version of a document: any version, or one
// of the listed revisions.
struct VersionCondition {
    bool any = true;
    QList<qint64> revisions;
};

// What one account may store; 0 for no bound.
struct Quotas {
    qint64 documents = 10000;       // presentations
    qint64 bytes = qint64(1) << 30; // presentations, files and pictures together
    qint64 stowraFiles = 10000;     // Stowra files
    qint64 pictures = 100000;       // pictures
};

// What one account stores.
struct Usage {
    qint64 documents = 0;
    qint64 stowraFiles = 0;
    qint64 bytes = 0; // presentations, files and pictures together
    qint64 pictures = 0;
    qint64 pictureBytes = 0; // of bytes, those of pictures
};

inline bool sameUsage(const Usage& a, const Usage& b) {
    return a.documents == b.documents && a.stowraFiles == b.stowraFiles && a.bytes == b.bytes &&
           a.pictures == b.pictures && a.pictureBytes == b.pictureBytes;
}

// A stored picture: what its bytes are, their size, and the bytes when they
// were asked for.
struct Picture {
    QByteArray contentType;
    qint64 size = 0;
    QByteArray bytes;
};

// What a collection of unnamed pictures found and removed.
struct PictureCollection {
    qint64 kept = 0;
    qint64 removed = 0;
    qint64 removedBytes = 0;
};

// The outcome of a store operation. NotFound covers ids that exist but
// belong to another account: callers cannot tell the two apart. Changed:
// the stored version is not the one the caller expected. OverBytes,
// OverDocuments, OverFiles, OverPictures: the write would take the account
// past that quota. NoAccount: the account of a write was removed since its
// token was checked.
enum class Outcome {
    Ok,
    NotFound,
    Conflict,
    Changed,
    OverBytes,
    OverDocuments,
    OverFiles,
    OverPictures,
    NoAccount,
    Failed
};

// Every read and write of accounts, tokens, documents and files. Each write
// is one transaction; every value reaches SQL as a bound parameter.
class Store {
public:
    explicit Store(Database& database);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // E-mails are compared trimmed and case-folded.
    static QString emailKey(const QString& email);
    // What the sign-in failure counts are kept under: a digest of the
    // e-mail's key, of the same size for any e-mail.
    static QString emailDigest(const QString& email);

    void setQuotas(const Quotas& quotas) { m_quotas = quotas; }
    const Quotas& quotas() const { return m_quotas; }

    Outcome addAccount(const Account& account, const QByteArray& passwordHash, QString* id);
    Outcome accountByEmail(const QString& email, Account* account, QByteArray* passwordHash);
    // The account of a token that has not expired at now under rules; an
    // expired token is removed and answers NotFound.
    Outcome accountByToken(const QByteArray& tokenHash, qint64 now, const TokenRules& rules,
                           Account* account);
    // Also removes the account's tokens that have expired under rules.
    Outcome addToken(const QString& accountId, const QByteArray& tokenHash,
                     const TokenRules& rules = {});
    Outcome removeToken(const QByteArray& tokenHash);

    // Account management from the command line; NotFound for an unknown
    // e-mail. A new password revokes every token of the account; removing an
    // account removes its presentations, files and tokens with it.
    Outcome setPassword(const QString& email, const QByteArray& passwordHash);
    Outcome revokeTokens(const QString& email, int* revoked = nullptr);
    // On SQLite the write-ahead log is emptied after the removal, so that
    // the account's content is left in no file; *logEmptied is false when
    // servers reading at the time kept it from being emptied.
    Outcome removeAccount(const QString& email, bool* logEmptied = nullptr);
    // The account with the e-mail and what it stores: as counted with each
    // write, and, when recounted is given, as a count of its rows finds.
    Outcome accountUsage(const QString& email, Account* account, Usage* usage,
                         Usage* recounted = nullptr);
    // Compares every account's usage counts with a count of its rows; the
    // e-mails of the accounts where they differ go to *differing, and with
    // repair the counts are set to what was counted.
    Outcome verifyUsage(bool repair, QStringList* differing);

    // Counts an attempt as a failure before its password is checked, in one
    // transaction with the check of the limits, so that simultaneous
    // attempts cannot all pass the check. Refuses (and counts nothing) when
    // a limit is reached; otherwise says when the password may be checked.
    Outcome reserveSignIn(const QString& email, const QString& address, qint64 now,
                          const SignInRules& rules, SignInReservation* out);
    // The reserved attempt was right: the address's failures are cleared
    // and the attempt no longer counts against the e-mail.
    Outcome signInSucceeded(const QString& email, const QString& address);

    // Newest-saved first. *more tells whether entries follow the page.
    Outcome documents(const QString& accountId, const QString& app, const ListPage& page,
                      QList<ListEntry>* out, bool* more);
    Outcome document(const QString& accountId, const QString& id, Document* out);
    // Only the stored version and title of a presentation: a cheap look
    // before a read.
    Outcome documentRevision(const QString& accountId, const QString& id, qint64* revision,
                             QString* title);
    Outcome createDocument(const QString& accountId, const QString& app, const QString& title,
                           const QByteArray& content, QString* id);
    // Changed when the stored revision does not meet the condition; *revision
    // is then the stored one, otherwise the new one.
    Outcome saveDocument(const QString& accountId, const QString& id, const QString& title,
                         const QByteArray& content, const VersionCondition& condition = {},
                         qint64* revision = nullptr);

    // Changes the title alone; the revision and saved_at stay, since the
    // content is the same.
    Outcome renameDocument(const QString& accountId, const QString& id, const QString& title);
    // Stowra files made from the presentation are copies and stay.
    Outcome removeDocument(const QString& accountId, const QString& id);

    // Newest first.
    Outcome files(const QString& accountId, const QString& app, const ListPage& page,
                  QList<ListEntry>* out, bool* more);
    Outcome saveToDrive(const QString& accountId, const QString& documentId, const QString& title,
                        QString* fileId);
    Outcome importFromDrive(const QString& accountId, const QString& fileId, QString* documentId);

    // Stores a picture under its hash (lower-case hex SHA-256) unless the
    // account has it already; *created tells which. Either way the picture
    // counts as touched at now.
    Outcome storePicture(const QString& accountId, const QString& hash,
                         const QByteArray& contentType, const QByteArray& bytes, qint64 now,
                         bool* created);
    // The account's picture with the hash: its type and size, and its bytes
    // when withBytes. A look counts as a touch at now, written after the
    // read and at most once in kPictureTouchStepMs. NotFound for a picture
    // the account never stored, whoever else did.
    Outcome picture(const QString& accountId, const QString& hash, bool withBytes, qint64 now,
                    Picture* out);
    // Removes the pictures that no presentation or Stowra file of their
    // account names ("sha256:" and the hash, anywhere in its content) and
    // that were last touched before cutoff.
    Outcome collectPictures(qint64 cutoff, PictureCollection* out);

private:
    using Work = std::function<Outcome(QSqlDatabase& db)>;
    // Work on a row given by its id: a new one, or the account changed.
    using NewRowWork = std::function<Outcome(QSqlDatabase& db, const QString& id)>;
    // Runs work on this thread's connection outside a transaction: a read, or
    // a single statement.
    Outcome run(const Work& work);
    // Runs work in one write transaction, committed when the work answers Ok.
    Outcome write(const Work& work);
    // Runs work that adds a row under a fresh id in one write transaction;
    // the id is handed out in *id once committed.
    Outcome writeNew(QString* id, const NewRowWork& work);
    // Runs work on the account with the e-mail, in one write transaction;
    // NotFound when there is none.
    Outcome changeAccount(const QString& email, const NewRowWork& work);
    Outcome removeAccountRows(const QString& email);
    // Runs a prepared query; a failure is logged and answers Failed.
    Outcome exec(QSqlQuery& query);
    // The stored revision of the account's presentation id, and its title
    // when asked for.
    Outcome storedRevision(QSqlDatabase& db, const QString& accountId, const QString& id,
                           qint64* revision, QString* title = nullptr);
    Outcome failed(const QSqlError& error);
    // The account of the first row sql finds for key: its first five
    // columns; the values of any further columns go to *more.
    Outcome findAccount(const char* sql, const QString& key, Account* account, QVariantList* more);
    Outcome list(const char* table, const char* timeColumn, const QString& accountId,
                 const QString& app, const ListPage& page, QList<ListEntry>* out, bool* more);
    // What the account stores, from a count of its rows.
    Outcome recountUsage(QSqlDatabase& db, const QString& accountId, Usage* out);
    // The account's usage counts; with lock, its row stays locked until the
    // transaction ends (on PostgreSQL; SQLite's write transactions run one
    // at a time already), so that writes of one account go one by one. A
    // missing row is counted afresh. NoAccount when there is no account
    // (NotFound without lock, when there is no row).
    Outcome readUsage(QSqlDatabase& db, const QString& accountId, bool lock, Usage* out);
    // What a write adds to an account: rows and content bytes, less the
    // bytes it replaces. For a picture, added is the picture's bytes.
    struct Growth {
        qint64 documents = 0;
        qint64 stowraFiles = 0;
        qint64 added = 0;
        qint64 replaced = 0;
        qint64 pictures = 0;
    };
    // Adds growth to the account's counts, in the write's transaction;
    // sign -1 takes it away.
    Outcome addUsage(QSqlDatabase& db, const QString& accountId, const Growth& growth,
                     int sign = 1);
    // Ok when the account stays within its quotas after the write, or
    // the Over... outcome of the first quota it would pass.
    Outcome checkRoom(const Usage& stored, const Growth& growth) const;
    // Locks the account's usage and checks the growth against it.
    Outcome lockAndCheck(QSqlDatabase& db, const QString& accountId, const Growth& growth);
    // checkRoom before the write transaction, on the counts as they are: a
    // write that is over a quota is refused without taking the write lock.
    // The write checks again under the account's lock.
    Outcome checkBefore(const QString& accountId, const Growth& growth);
    // checkBefore and lockAndCheck for a copy of the row id of table
    // (documents or files); the copy's size goes to growth->added.
    Outcome checkCopyBefore(const char* table, const QString& id, const QString& accountId,
                            Growth growth);
    Outcome lockAndCheckCopy(QSqlDatabase& db, const char* table, const QString& id,
                             const QString& accountId, Growth* growth);
    // The size of the account's row id of table (documents or files).
    Outcome rowSize(QSqlDatabase& db, const char* table, const QString& id,
                    const QString& accountId, qint64* size);
    // Removes pictures of the account from *at on, with their sizes, in one
    // short transaction of at most kRemovalsPerBatch pictures and about
    // kRemovalBytesPerBatch bytes; *at moves past them.
    static constexpr int kRemovalsPerBatch = 100;
    static constexpr qint64 kRemovalBytesPerBatch = 1024 * 1024;
    Outcome removePictures(const QString& accountId, const QList<QPair<QString, qint64>>& pictures,
                           qint64 cutoff, qsizetype* at, PictureCollection* out);
    // The hashes of the pictures the account's presentations and files name.
    Outcome namedPictures(QSqlDatabase& db, const QString& accountId, QSet<QString>* out);
    Outcome nextSaveTime(QSqlDatabase& db, const QString& accountId, qint64* savedAt);
    // How a document's content is bound in SQL, and its value.
    QByteArray contentParameter() const;
    QVariant contentValue(const QByteArray& content) const;

    // Writes touches of pictures in one transaction.
    bool writeTouches(const QList<PictureTouch>& touches);

    Database& m_database;
    Quotas m_quotas;
    // Last, so that its thread stops before anything else of the store goes.
    std::unique_ptr<PictureTouches> m_touches;
};
