#pragma once

#include "server/storetypes.h"

class QSqlDatabase;
class QString;
class SqlWork;
class UsageCounts;
struct CreationKey;

// A role as the service's JSON names it: "edit" or "view" (empty for
// others); and back, None for any other text.
QString roleName(Role role);
Role roleNamed(const QString& name);

// The accounts' presentations and their Stowra files, each write held to
// the account's quotas. Each write is one transaction; every value reaches
// SQL as a bound parameter.
class DocumentStore {
public:
    DocumentStore(SqlWork& sql, UsageCounts& usage) : m_sql(sql), m_usage(usage) {}
    DocumentStore(const DocumentStore&) = delete;
    DocumentStore& operator=(const DocumentStore&) = delete;

    // What the account may do with the presentation, and the account that
    // owns it when that is not None. An unknown id, and another account's
    // presentation not shared with this one, both answer Ok with None: the
    // caller cannot tell them apart. Every check of who may read or change
    // a presentation goes through here.
    Outcome roleFor(const QString& accountId, const QString& documentId, Role* role,
                    QString* ownerId = nullptr);

    // Newest-saved first: the account's own presentations and, unless
    // ownOnly, those shared with it. *more tells whether entries follow the
    // page.
    Outcome documents(const QString& accountId, const QString& app, const ListPage& page,
                      QList<ListEntry>* out, bool* more, bool ownOnly = false);
    Outcome ownDocuments(const QString& accountId, const QString& app, const ListPage& page,
                         QList<ListEntry>* out, bool* more) {
        return documents(accountId, app, page, out, more, true);
    }
    Outcome documentsWithShared(const QString& accountId, const QString& app, const ListPage& page,
                                QList<ListEntry>* out, bool* more) {
        return documents(accountId, app, page, out, more, false);
    }
    Outcome document(const QString& accountId, const QString& id, Document* out);
    // Only the stored version and title of a presentation: a cheap look
    // before a read.
    Outcome documentRevision(const QString& accountId, const QString& id, qint64* revision,
                             QString* title);
    // Under a creation key (creationkeys.h) the account has used before,
    // nothing is made: *id is what the first creation made.
    Outcome createDocument(const QString& accountId, const QString& app, const QString& title,
                           const QByteArray& content, QString* id, const CreationKey& key = {});
    // The presentation an earlier creation made under the key: Ok with its
    // id, or NotFound.
    Outcome createdUnder(const CreationKey& key, QString* id);
    // The presentation without its content: id, app, title, saved_at and revision.
    Outcome documentHead(const QString& accountId, const QString& id, Document* out);
    // Changed when the stored revision does not meet the condition; *revision
    // is then the stored one, otherwise the new one.
    // accountId is the owner's, whose quotas the save counts against; an
    // editorId other than the owner's is checked to be an editor still, in
    // the save's own transaction (Forbidden, or NotFound once unshared).
    Outcome saveDocument(const QString& accountId, const QString& id, const QString& title,
                         const QByteArray& content, const VersionCondition& condition = {},
                         qint64* revision = nullptr, const QString& editorId = {});
    // Changes the title alone; the revision and saved_at stay, since the
    // content is the same. editorId as for a save.
    Outcome renameDocument(const QString& accountId, const QString& id, const QString& title,
                           const QString& editorId = {});
    // Stowra files made from the presentation are copies and stay.
    Outcome removeDocument(const QString& accountId, const QString& id);

    // Newest first.
    Outcome files(const QString& accountId, const QString& app, const ListPage& page,
                  QList<ListEntry>* out, bool* more);
    Outcome saveToDrive(const QString& accountId, const QString& documentId, const QString& title,
                        QString* fileId);
    Outcome importFromDrive(const QString& accountId, const QString& fileId, QString* documentId);

    // The owner of a presentation and the accounts it is shared with, by
    // e-mail (documentshares.cpp).
    Outcome shares(const QString& documentId, Account* owner, QList<Share>* out);
    // Shares the owner's presentation with the account of the e-mail, or
    // changes its role there. NotFound: no account has that e-mail.
    // Conflict: the e-mail is the owner's own. OverDocuments: the
    // presentation is shared with kMaxShares accounts already.
    Outcome setShare(const QString& ownerId, const QString& documentId, const QString& email,
                     Role role);
    // NotFound: no account has that e-mail; an account it is not shared
    // with is no error.
    Outcome removeShare(const QString& ownerId, const QString& documentId, const QString& email);

    // Whether the content of the owner's presentation names the picture
    // ("sha256:" and its hash anywhere in it).
    Outcome namesPicture(const QString& ownerId, const QString& documentId, const QString& hash,
                         bool* names);

private:
    Outcome readDocument(const QString& accountId, const QString& id, bool withContent,
                         Document* out);
    Outcome stillEditor(QSqlDatabase& db, const QString& editorId, const QString& ownerId,
                        const QString& id);
    Outcome roleIn(QSqlDatabase& db, const QString& accountId, const QString& documentId,
                   Role* role, QString* ownerId);
    Outcome list(const char* table, const char* timeColumn, const QString& accountId,
                 const QString& app, const ListPage& page, QList<ListEntry>* out, bool* more);
    // Runs a list's query, whose columns are id, title, time, the owner's
    // name and the role (both empty for the account's own), for one row more
    // than a page of limit, and reads the page.
    Outcome readPage(const QByteArray& sql, const QVariantList& values, int limit,
                     QList<ListEntry>* out, bool* more);
    // The stored revision of the account's presentation id, and its title
    // when asked for.
    Outcome storedRevision(QSqlDatabase& db, const QString& accountId, const QString& id,
                           qint64* revision, QString* title = nullptr);
    Outcome nextSaveTime(QSqlDatabase& db, const QString& accountId, qint64* savedAt);

    SqlWork& m_sql;
    UsageCounts& m_usage;
};
