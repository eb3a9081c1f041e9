#pragma once

#include "server/storetypes.h"

class QSqlDatabase;
class SqlWork;
class UsageCounts;

// The accounts' presentations and their Stowra files, each write held to
// the account's quotas. Each write is one transaction; every value reaches
// SQL as a bound parameter.
class DocumentStore {
public:
    DocumentStore(SqlWork& sql, UsageCounts& usage) : m_sql(sql), m_usage(usage) {}
    DocumentStore(const DocumentStore&) = delete;
    DocumentStore& operator=(const DocumentStore&) = delete;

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
    // The presentation without its content: id, app, title, saved_at and revision.
    Outcome documentHead(const QString& accountId, const QString& id, Document* out);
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

private:
    Outcome readDocument(const QString& accountId, const QString& id, bool withContent,
                         Document* out);
    Outcome list(const char* table, const char* timeColumn, const QString& accountId,
                 const QString& app, const ListPage& page, QList<ListEntry>* out, bool* more);
    // The stored revision of the account's presentation id, and its title
    // when asked for.
    Outcome storedRevision(QSqlDatabase& db, const QString& accountId, const QString& id,
                           qint64* revision, QString* title = nullptr);
    Outcome nextSaveTime(QSqlDatabase& db, const QString& accountId, qint64* savedAt);

    SqlWork& m_sql;
    UsageCounts& m_usage;
};
