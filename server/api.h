#pragma once

#include "server/creationkeys.h"
#include "server/documentcache.h"
#include "server/liveevents.h"
#include "server/reply.h"
#include "server/store.h"
#include "server/writerate.h"

// The longest sign-in e-mail, in UTF-8 bytes: the longest address mail can
// be delivered to.
constexpr int kMaxEmailBytes = 254;
// Entries of a list page when the request names no limit, and at most.
constexpr int kDefaultPageSize = 200;
constexpr int kMaxPageSize = 1000;
constexpr qint64 kDefaultDocumentCacheBytes = 256 * 1024 * 1024;

struct ApiSettings {
    QString latestVersion;
    QString downloadsDir; // empty: no downloads offered
    SignInRules signIn;
    TokenRules tokens;
    WriteRules writes;
    int pageSize = kDefaultPageSize; // list entries when a request names no limit
    // Bytes of presentation replies kept for reads (DocumentCache); 0: none.
    qint64 documentCacheBytes = kDefaultDocumentCacheBytes;
    // Idempotency-Keys of creations kept per account, the newest.
    int creationKeysPerAccount = kDefaultCreationKeysPerAccount;
};

// The reply for what the store found: ok, or notFound, or 507 when the
// account has no room for the write, or 503 when the database failed.
Reply storeAnswer(Outcome outcome, const Reply& ok, const Reply& notFound,
                  const Quotas& quotas = {});

// Ids this service hands out are 32 lower-case hex digits; anything else
// names nothing and never reaches the database.
bool wellFormedId(const QString& id);
// The 404 of an unknown presentation, which is also what a caller gets for
// a presentation it may not read.
Reply unknownDocument();
// The 403 of a change to a presentation shared to view only.
Reply viewOnly();

// A sign-in in two steps, so that the wait before its password check costs
// no thread: begin() either decides at once (a bad body, a limit reached)
// or says from when the password may be checked.
struct SignInAttempt {
    bool decided = false;
    Reply reply;        // when decided
    qint64 checkAt = 0; // ms since the epoch
    QString email;
    QString password;
    QString address;
};

// The request handlers. None of them knows about HTTP: each takes the
// caller's account and the call (path id, query, parsed body) and answers a
// status and a JSON object.
class Api {
public:
    using Handler = Reply (Api::*)(const Account& caller, const Call& call);
    // The sign-in's first step, from the body and the client address.
    using SignInStart = SignInAttempt (Api::*)(const QJsonObject& body, const QString& address);
    // A check of a request's form, before anything of it is counted or
    // done: false with the refusal (400, or 404 for an id of the wrong
    // form) in *refusal. The handler of the route checks the same again.
    using RequestCheck = bool (*)(const Call& call, Reply* refusal);

    Api(Store& store, ApiSettings settings)
        : m_store(store), m_settings(std::move(settings)), m_writes(m_settings.writes),
          m_documents(m_settings.documentCacheBytes) {}

    SignInAttempt beginSignIn(const QJsonObject& body, const QString& address);
    Reply finishSignIn(const SignInAttempt& attempt);
    // Both steps, sleeping in between when the attempt has to wait.
    Reply signIn(const QJsonObject& body, const QString& address = QStringLiteral("local"));
    // Finds the account a bearer token belongs to. Otherwise answers false
    // with the reply to send: 401 for an unknown token, 503 when the
    // database failed.
    bool authenticate(const QString& token, Account* account, Reply* refusal);

    Reply listDocuments(const Account& caller, const Call& call);
    Reply getDocument(const Account& caller, const Call& call);
    Reply createDocument(const Account& caller, const Call& call);
    Reply saveDocument(const Account& caller, const Call& call);
    // A new title alone: the content, the version and the save time stay.
    Reply renameDocument(const Account& caller, const Call& call);
    Reply deleteDocument(const Account& caller, const Call& call);
    // The presentation's event stream, for a caller who may read it: what
    // the stream starts from, which the HTTP side opens (Reply::stream).
    Reply openEvents(const Account& caller, const Call& call);
    // The shares of a presentation changed: its open streams are told, and
    // those of the accounts in lostAccess end.
    void announceSharesChanged(const Account& caller, const QString& documentId,
                               const QStringList& lostAccess = {});
    Reply signOut(const Account& caller, const Call& call);
    Reply me(const Account& caller, const Call& call);
    Reply updates(const Account& caller, const Call& call);
    Reply download(const Account& caller, const Call& call);
    Reply driveFiles(const Account& caller, const Call& call);
    Reply driveSave(const Account& caller, const Call& call);
    Reply driveImport(const Account& caller, const Call& call);
    // A picture's bytes under their hash, and back (pictureapi.cpp).
    Reply putPicture(const Account& caller, const Call& call);
    Reply getPicture(const Account& caller, const Call& call);
    // A presentation's owner and shares, and changes to them (shareapi.cpp).
    // call.id is "{id}/shares" or "{id}/shares/{email}".
    Reply listShares(const Account& caller, const Call& call);
    Reply putShare(const Account& caller, const Call& call);
    Reply deleteShare(const Account& caller, const Call& call);
    // {"status": "ok"}, for scripts and load balancers.
    Reply health(const Account& caller, const Call& call);
    // The download call.id names: its file, to be sent as it is.
    Reply fetchDownload(const Account& caller, const Call& call);

    // The form of each write request (RequestCheck), for the route table.
    static bool checkNewDocument(const Call& call, Reply* refusal);
    static bool checkSave(const Call& call, Reply* refusal);
    static bool checkRename(const Call& call, Reply* refusal);
    static bool checkDelete(const Call& call, Reply* refusal);
    static bool checkDriveSave(const Call& call, Reply* refusal);
    static bool checkDriveImport(const Call& call, Reply* refusal);
    static bool checkPictureHash(const Call& call, Reply* refusal);
    static bool checkPutShare(const Call& call, Reply* refusal);
    static bool checkDeleteShare(const Call& call, Reply* refusal);

    // Counts a write of the caller; false with the 429 in *refusal when the
    // caller has used up its writes for now. The route table applies it to
    // the routes that write.
    bool countWrite(const Account& caller, Reply* refusal);
    // A creation repeated under an Idempotency-Key the caller used before:
    // true with the first creation's answer (or 503) in *reply.
    bool answerRepeat(const Account& caller, const Call& call, Reply* reply);

    // The file a download path names, or an empty string when there is no
    // such file in the downloads directory.
    QString downloadFile(const QString& name) const;

    // The presentation application has two names, "zarovu" and "slides";
    // both give "zarovu". Empty for an application this service does not hold.
    static QString application(const QString& name);

    // The events of presentations, for their streams.
    LiveEvents& live() { return m_live; }

private:
    // The caller's key of a creation, if the call names one.
    CreationKey creationKey(const Account& caller, const Call& call) const {
        return {caller.id, call.hasIdempotencyKey ? call.idempotencyKey : QByteArray(),
                m_settings.creationKeysPerAccount};
    }
    // Tells the presentation's streams what the caller did.
    void announce(const Account& caller, const QString& documentId, const QByteArray& type,
                  QJsonObject data = {});

    // True when caller owns presentation id; else *refusal is what to answer.
    bool ownsDocument(const Account& caller, const QString& id, Reply* refusal);
    // The caller's role on the presentation id and its owner; false with
    // the answer to send when the caller may not even read it (the 404 of
    // an unknown id) or the database failed.
    bool readable(const Account& caller, const QString& id, Role* role, QString* ownerId,
                  Reply* refusal);
    // The same for one who may change it: an owner or an editor; a viewer
    // is refused as view only.
    bool editable(const Account& caller, const QString& id, Role* role, QString* ownerId,
                  Reply* refusal);
    bool pictureAccount(const Account& caller, const Call& call, bool write, QString* accountId,
                        Reply* refusal);
    using Lister = Outcome (DocumentStore::*)(const QString& accountId, const QString& app,
                                              const ListPage& page, QList<ListEntry>* out,
                                              bool* more);
    Reply listReply(const Account& caller, const Call& call, Lister lister, const QString& key,
                    const QString& timeKey);
    Store& m_store;
    ApiSettings m_settings;
    WriteRate m_writes;
    DocumentCache m_documents;
    LiveEvents m_live;
};
