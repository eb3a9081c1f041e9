#include "server/api.h"

#include "server/credentials.h"
#include "server/metrics.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QUrl>
#include <chrono>
#include <thread>

namespace {

const QString kZarovu = QStringLiteral("zarovu");

Reply unavailable() {
    return Reply::error(503, QStringLiteral("The service cannot reach its database right now. "
                                            "Try again in a moment."));
}

Reply noDocument() {
    return unknownDocument();
}

Reply noFile() {
    return Reply::error(404, QStringLiteral("There is no file with this id."));
}

QString bytesText(qint64 bytes) {
    // The C locale keeps the text the same whatever the server's own locale is; 1536 gives "1.5
    // KiB".
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeIecFormat);
}

// 507 for a write that would take the account past a quota, with the quota's
// name in "quota" for programs and its bound in the sentence for people.
Reply overQuota(Outcome outcome, const Quotas& quotas) {
    QString name;
    QString detail;
    switch (outcome) {
    case Outcome::OverDocuments:
        name = QStringLiteral("documents");
        detail = QStringLiteral("This account may hold %1 presentations and has no room for "
                                "another; nothing was saved.")
                     .arg(quotas.documents);
        break;
    case Outcome::OverFiles:
        name = QStringLiteral("stowra_files");
        detail = QStringLiteral("This account may hold %1 Stowra files and has no room for "
                                "another; nothing was saved.")
                     .arg(quotas.stowraFiles);
        break;
    case Outcome::OverPictures:
        name = QStringLiteral("pictures");
        detail = QStringLiteral("This account may hold %1 pictures and has no room for "
                                "another; nothing was saved.")
                     .arg(quotas.pictures);
        break;
    default:
        name = QStringLiteral("bytes");
        detail = QStringLiteral("This account's presentations, files and pictures together may "
                                "hold %1, and this would take them past it; nothing was saved.")
                     .arg(bytesText(quotas.bytes));
        break;
    }
    Metrics::instance().quotaRefused(outcome == Outcome::OverDocuments ? Metrics::Quota::Documents
                                     : outcome == Outcome::OverFiles   ? Metrics::Quota::StowraFiles
                                     : outcome == Outcome::OverPictures ? Metrics::Quota::Pictures
                                                                        : Metrics::Quota::Bytes);
    Reply reply = Reply::error(507, detail);
    reply.body.insert(QStringLiteral("quota"), name);
    return reply;
}

// The reply for what the store found: ok, or the given 404, or 507 when the
// account has no room for the write, or a 503 when the database failed.
Reply answer(Outcome outcome, const Reply& ok, const Reply& notFound, const Quotas& quotas = {}) {
    switch (outcome) {
    case Outcome::Ok:
        return ok;
    case Outcome::NotFound:
    case Outcome::Conflict:
    case Outcome::Changed:
        return notFound;
    case Outcome::OverBytes:
    case Outcome::OverDocuments:
    case Outcome::OverFiles:
    case Outcome::OverPictures:
        return overQuota(outcome, quotas);
    case Outcome::NoAccount:
        // Removed while the request was on its way: its token is gone too.
        return Reply::error(401, QStringLiteral("This account no longer exists."));
    case Outcome::Forbidden:
        return viewOnly();
    case Outcome::Failed:
        break;
    }
    return unavailable();
}

// What the store keeps of a presentation's content.
QByteArray compact(const QJsonObject& content) {
    return QJsonDocument(content).toJson(QJsonDocument::Compact);
}

QString isoTime(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
}

// What a stream is told of a save: the version (the tag of its ETag) and
// when it was stored.
QJsonObject savedEvent(const QString& version, qint64 savedAt) {
    return {{QStringLiteral("version"), version}, {QStringLiteral("saved_at"), isoTime(savedAt)}};
}

// A required member of a request body, of the given type; what names the
// type in the messages ("a string"). Answers false and fills *error when the
// member is missing or of another type.
bool readMember(const QJsonObject& body, const QString& key, QJsonValue::Type type,
                const char* what, QJsonValue* out, Reply* error) {
    *out = body.value(key);
    // Undefined means the key is absent. An explicit null is a value of type Null, so it passes
    // here and is refused by the type check below as not being, say, a string.
    if (out->isUndefined()) {
        *error = Reply::error(
            400, QStringLiteral("The request needs \"%1\", %2.").arg(key, QLatin1String(what)));
        return false;
    }
    if (out->type() != type) {
        *error =
            Reply::error(400, QStringLiteral("\"%1\" must be %2.").arg(key, QLatin1String(what)));
        return false;
    }
    return true;
}

bool readString(const QJsonObject& body, const QString& key, QString* out, Reply* error) {
    QJsonValue v;
    if (!readMember(body, key, QJsonValue::String, "a string", &v, error))
        return false;
    *out = v.toString();
    return true;
}

bool readObject(const QJsonObject& body, const QString& key, QJsonObject* out, Reply* error) {
    QJsonValue v;
    if (!readMember(body, key, QJsonValue::Object, "a JSON object", &v, error))
        return false;
    *out = v.toObject();
    return true;
}

// The compact JSON text of a required member that must be an object, from
// the call's object texts or its parsed body.
bool readObjectText(const Call& call, const QString& key, QByteArray* out, Reply* error) {
    const auto text = call.objectTexts.constFind(key);
    // The text is handed on unparsed, so whoever fills objectTexts must put only the texts of JSON
    // objects there. Such a member need not be in call.body as well, which is why renameDocument
    // adds up the sizes of both.
    if (text != call.objectTexts.constEnd()) {
        *out = *text;
        return true;
    }
    QJsonObject object;
    if (!readObject(call.body, key, &object, error))
        return false;
    *out = compact(object);
    return true;
}

// A string that is stored as it is: PostgreSQL text cannot hold U+0000, so
// it is refused on every database alike.
bool readText(const QJsonObject& body, const QString& key, QString* out, Reply* error) {
    if (!readString(body, key, out, error))
        return false;
    if (out->contains(QChar(0))) {
        *error = Reply::error(
            400, QStringLiteral("\"%1\" must not contain the character U+0000.").arg(key));
        return false;
    }
    return true;
}

// The number of characters (code points) in text.
qsizetype characters(const QString& text) {
    // QString counts UTF-16 units, and a character beyond U+FFFF takes two, a high and a low
    // surrogate. Taking one off for each low surrogate makes an "a" followed by an emoji of one
    // code point, 3 units long, count as 2.
    qsizetype n = text.size();
    for (const QChar c : text) {
        if (c.isLowSurrogate())
            --n;
    }
    return n;
}

// A title: stored text of at most kMaxTitleLength characters.
bool readTitle(const QJsonObject& body, const QString& key, QString* out, Reply* error) {
    if (!readText(body, key, out, error))
        return false;
    // A text never has more characters than units, so one within the limit by size() needs no
    // counting; only a longer one is walked through.
    if (out->size() > kMaxTitleLength && characters(*out) > kMaxTitleLength) {
        *error = Reply::error(
            400,
            QStringLiteral("\"%1\" may have at most %2 characters.").arg(key).arg(kMaxTitleLength));
        return false;
    }
    return true;
}

} // namespace

// Ids this service hands out are 32 lower-case hex digits; anything else
// names nothing and never reaches the database.
bool wellFormedId(const QString& id) {
    if (id.size() != 32)
        return false;
    for (const QChar c : id) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

namespace {

bool readApplication(const QString& name, bool present, QString* out, Reply* error) {
    // A missing name and an unknown one get different messages. createDocument passes true for
    // present because readString has already established that the member is there.
    if (!present) {
        *error =
            Reply::error(400, QStringLiteral("The request needs \"app\", the application's name."));
        return false;
    }
    *out = Api::application(name);
    if (out->isEmpty()) {
        *error = Reply::error(
            400,
            QStringLiteral("This service holds no application named \"%1\".").arg(name.left(64)));
        return false;
    }
    return true;
}

bool queryApplication(const Call& call, QString* app, Reply* error) {
    return readApplication(call.query.value(QStringLiteral("app")),
                           call.query.contains(QStringLiteral("app")), app, error);
}

// Where the next page of a list starts: the time and id of the last entry
// of the page before, as "TIME.ID".
QString pageCursor(const ListEntry& last) {
    // queryPage takes this apart again at the first dot, which works because neither the decimal
    // time nor a well-formed id contains one.
    return QString::number(last.time) + QLatin1Char('.') + last.id;
}

// The page a list request asks for with "limit" and "after".
bool queryPage(const Call& call, ListPage* page, Reply* error) {
    const QString limit = call.query.value(QStringLiteral("limit"));
    if (call.query.contains(QStringLiteral("limit"))) {
        bool ok = false;
        // Converting the number back and comparing refuses other spellings of it, such as "05" or
        // "+5", which toInt accepts. Without a "limit" the value the caller put into page stays.
        page->limit = limit.toInt(&ok);
        if (!ok || page->limit < 1 || page->limit > kMaxPageSize ||
            QString::number(page->limit) != limit) {
            *error = Reply::error(400, QStringLiteral("\"limit\" must be a whole number from 1 "
                                                      "to %1.")
                                           .arg(kMaxPageSize));
            return false;
        }
    }
    if (!call.query.contains(QStringLiteral("after")))
        return true;
    const QString after = call.query.value(QStringLiteral("after"));
    const qsizetype dot = after.indexOf(QLatin1Char('.'));
    bool ok = false;
    // A qint64 has at most 19 digits and a sign, so a dot further on than position 20 cannot
    // follow a valid time. With no dot, or one at the very start, ok stays false and the cursor is
    // refused below.
    page->afterTime = dot > 0 && dot <= 20 ? after.left(dot).toLongLong(&ok) : 0;
    page->afterId = after.mid(dot + 1);
    if (!ok || page->afterTime < 0 || !wellFormedId(page->afterId)) {
        *error =
            Reply::error(400, QStringLiteral("\"after\" must be the \"next\" of the page before."));
        return false;
    }
    page->hasAfter = true;
    return true;
}

// The readers of the write requests: each checks a request's form and
// reads what the write needs. The route table runs them before a write
// counts against the caller's rate, so that a malformed write uses up
// nothing; the handlers run them again for what they read.

bool readNewDocument(const Call& call, QString* app, QString* title, QByteArray* content,
                     Reply* error) {
    if (call.hasIdempotencyKey && !wellFormedCreationKey(call.idempotencyKey)) {
        *error = Reply::error(
            400, QStringLiteral("The Idempotency-Key header must be 1 to %1 characters, each a "
                                "letter A-Z or a-z, a digit, \"_\" or \"-\"; nothing was created.")
                     .arg(kMaxCreationKeyLength));
        return false;
    }
    QString appName;
    return readString(call.body, QStringLiteral("app"), &appName, error) &&
           readTitle(call.body, QStringLiteral("title"), title, error) &&
           readObjectText(call, QStringLiteral("content"), content, error) &&
           readApplication(appName, true, app, error);
}

bool readSave(const Call& call, QString* title, QByteArray* content, Reply* error) {
    if (!readTitle(call.body, QStringLiteral("title"), title, error) ||
        !readObjectText(call, QStringLiteral("content"), content, error))
        return false;
    if (!wellFormedId(call.id)) {
        *error = noDocument();
        return false;
    }
    return true;
}

bool readRename(const Call& call, QString* title, Reply* error) {
    if (!readTitle(call.body, QStringLiteral("title"), title, error))
        return false;
    // Anything else sent along would not be stored; it is refused rather
    // than dropped unsaid.
    if (call.body.size() + call.objectTexts.size() != 1) {
        *error = Reply::error(400, QStringLiteral("A rename takes \"title\" and nothing else; "
                                                  "save the content with PUT."));
        return false;
    }
    if (!wellFormedId(call.id)) {
        *error = noDocument();
        return false;
    }
    return true;
}

bool readDriveSave(const Call& call, QString* docId, QString* title, Reply* error) {
    if (!readString(call.body, QStringLiteral("doc_id"), docId, error) ||
        !readTitle(call.body, QStringLiteral("title"), title, error))
        return false;
    if (!wellFormedId(*docId)) {
        *error = noDocument();
        return false;
    }
    return true;
}

bool readDriveImport(const Call& call, QString* fileId, Reply* error) {
    if (!readString(call.body, QStringLiteral("file_id"), fileId, error))
        return false;
    if (!wellFormedId(*fileId)) {
        *error = noFile();
        return false;
    }
    return true;
}

} // namespace

Reply storeAnswer(Outcome outcome, const Reply& ok, const Reply& notFound, const Quotas& quotas) {
    return answer(outcome, ok, notFound, quotas);
}

QString Api::application(const QString& name) {
    // Both names lead to the one name the store is asked with, so entries created under either
    // appear in the same list. An empty result means the application is unknown.
    if (name == kZarovu || name == QLatin1String("slides"))
        return kZarovu;
    return {};
}

namespace {

Reply tooManyFailures(qint64 retryAt, qint64 now) {
    // Both waits are rounded up, so a client that follows them does not come back too early: with
    // 61000 ms left the text says 2 minutes and retryAfter is 61 seconds. The lower bound of 1
    // covers a retryAt that has already passed.
    const qint64 minutes = qMax<qint64>(1, (retryAt - now + 59999) / 60000);
    const QString wait =
        minutes <= 1 ? QStringLiteral("a minute") : QStringLiteral("%1 minutes").arg(minutes);
    Reply reply = Reply::error(
        429,
        QStringLiteral("Too many failed sign-ins for this account. Try again in %1.").arg(wait));
    reply.retryAfter = qMax<qint64>(1, (retryAt - now + 999) / 1000);
    return reply;
}

Reply wrongPassword() {
    return Reply::error(401, QStringLiteral("Incorrect email or password."));
}

} // namespace

Reply unknownDocument() {
    return Reply::error(404, QStringLiteral("There is no presentation with this id."));
}

Reply viewOnly() {
    Reply reply = Reply::error(
        403, QStringLiteral("This presentation is shared with you to view only; nothing was "
                            "changed."));
    reply.body.insert(QStringLiteral("error"), QStringLiteral("view_only"));
    return reply;
}

bool Api::readable(const Account& caller, const QString& id, Role* role, QString* ownerId,
                   Reply* refusal) {
    if (!wellFormedId(id)) {
        *refusal = noDocument();
        return false;
    }
    if (m_store.documents.roleFor(caller.id, id, role, ownerId) != Outcome::Ok) {
        *refusal = unavailable();
        return false;
    }
    if (*role == Role::None) {
        *refusal = noDocument();
        return false;
    }
    return true;
}

bool Api::editable(const Account& caller, const QString& id, Role* role, QString* ownerId,
                   Reply* refusal) {
    if (!readable(caller, id, role, ownerId, refusal))
        return false;
    if (*role >= Role::Edit)
        return true;
    *refusal = viewOnly();
    return false;
}

SignInAttempt Api::beginSignIn(const QJsonObject& body, const QString& address) {
    SignInAttempt attempt;
    attempt.decided = true;
    attempt.address = address;
    if (!readString(body, QStringLiteral("email"), &attempt.email, &attempt.reply) ||
        !readString(body, QStringLiteral("password"), &attempt.password, &attempt.reply))
        return attempt;
    // No account has a longer e-mail; such an attempt reaches neither the
    // database nor the password check.
    if (attempt.email.trimmed().toUtf8().size() > kMaxEmailBytes) {
        attempt.reply = Reply::error(
            400, QStringLiteral("An e-mail address is at most %1 bytes long.").arg(kMaxEmailBytes));
        return attempt;
    }
    if (attempt.email.contains(QChar(0))) {
        Credentials::verifyNothing(attempt.password);
        attempt.reply = wrongPassword();
        return attempt;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    SignInReservation reservation;
    if (m_store.accounts.reserveSignIn(attempt.email, address, now, m_settings.signIn,
                                       &reservation) != Outcome::Ok) {
        attempt.reply = unavailable();
        return attempt;
    }
    if (reservation.refused) {
        Metrics::instance().signInLockedOut();
        attempt.reply = tooManyFailures(reservation.retryAt, now);
        return attempt;
    }
    attempt.decided = false;
    attempt.checkAt = reservation.checkAt;
    return attempt;
}

Reply Api::finishSignIn(const SignInAttempt& attempt) {
    if (attempt.decided)
        return attempt.reply;
    Account account;
    QByteArray hash;
    const Outcome found = m_store.accounts.accountByEmail(attempt.email, &account, &hash);
    if (found == Outcome::Failed)
        return unavailable();
    bool valid = false;
    if (found == Outcome::Ok)
        valid = Credentials::verifyPassword(attempt.password, hash);
    else
        Credentials::verifyNothing(attempt.password);
    // A failure was counted when the attempt was reserved.
    if (!valid) {
        Metrics::instance().signInFailed();
        return wrongPassword();
    }
    if (m_store.accounts.signInSucceeded(attempt.email, attempt.address) != Outcome::Ok)
        return unavailable();
    const QString token = Credentials::newToken();
    if (m_store.accounts.addToken(account.id, Credentials::tokenHash(token), m_settings.tokens) !=
        Outcome::Ok)
        return unavailable();
    return Reply::ok({{QStringLiteral("token"), token}});
}

Reply Api::signIn(const QJsonObject& body, const QString& address) {
    const SignInAttempt attempt = beginSignIn(body, address);
    const qint64 wait = attempt.checkAt - QDateTime::currentMSecsSinceEpoch();
    // A decided attempt has no check to wait for, and a checkAt already past gives a wait of zero
    // or less, so both go straight on.
    if (!attempt.decided && wait > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    return finishSignIn(attempt);
}

bool Api::authenticate(const QString& token, Account* account, Reply* refusal) {
    const Outcome found = token.isEmpty()
                              ? Outcome::NotFound
                              : m_store.accounts.accountByToken(Credentials::tokenHash(token),
                                                                QDateTime::currentMSecsSinceEpoch(),
                                                                m_settings.tokens, account);
    if (found == Outcome::Ok) {
        account->tokenHash = Credentials::tokenHash(token);
        return true;
    }
    *refusal = answer(
        found, {},
        Reply::error(401, QStringLiteral("Your session is not valid any more. Sign in again.")));
    return false;
}

Reply Api::listDocuments(const Account& caller, const Call& call) {
    const QString shared = call.query.value(QStringLiteral("shared"), QStringLiteral("1"));
    if (shared != QLatin1String("0") && shared != QLatin1String("1"))
        return Reply::error(400, QStringLiteral("\"shared\" must be 0 (only one's own "
                                                "presentations) or 1."));
    return listReply(caller, call,
                     shared == QLatin1String("0") ? &DocumentStore::ownDocuments
                                                  : &DocumentStore::documentsWithShared,
                     QStringLiteral("documents"), QStringLiteral("saved_at"));
}

Reply Api::listReply(const Account& caller, const Call& call, Lister lister, const QString& key,
                     const QString& timeKey) {
    Reply error;
    QString app;
    ListPage page;
    page.limit = m_settings.pageSize;
    if (!queryApplication(call, &app, &error) || !queryPage(call, &page, &error))
        return error;
    QList<ListEntry> entries;
    bool more = false;
    if ((m_store.documents.*lister)(caller.id, app, page, &entries, &more) != Outcome::Ok)
        return unavailable();
    QJsonArray list;
    for (const ListEntry& e : std::as_const(entries)) {
        QJsonObject entry{{QStringLiteral("id"), e.id},
                          {QStringLiteral("title"), e.title},
                          {timeKey, isoTime(e.time)}};
        if (e.role != Role::None) {
            entry.insert(QStringLiteral("owner"), e.owner);
            entry.insert(QStringLiteral("role"), roleName(e.role));
        }
        list.append(entry);
    }
    QJsonObject body{{key, list}};
    if (more)
        body.insert(QStringLiteral("next"), pageCursor(entries.last()));
    return Reply::ok(body);
}

bool Api::checkNewDocument(const Call& call, Reply* refusal) {
    QString app;
    QString title;
    QByteArray content;
    return readNewDocument(call, &app, &title, &content, refusal);
}

bool Api::checkSave(const Call& call, Reply* refusal) {
    QString title;
    QByteArray content;
    return readSave(call, &title, &content, refusal);
}

bool Api::checkRename(const Call& call, Reply* refusal) {
    QString title;
    return readRename(call, &title, refusal);
}

bool Api::checkDelete(const Call& call, Reply* refusal) {
    if (wellFormedId(call.id))
        return true;
    *refusal = noDocument();
    return false;
}

bool Api::checkDriveSave(const Call& call, Reply* refusal) {
    QString docId;
    QString title;
    return readDriveSave(call, &docId, &title, refusal);
}

bool Api::checkDriveImport(const Call& call, Reply* refusal) {
    QString fileId;
    return readDriveImport(call, &fileId, refusal);
}

bool Api::countWrite(const Account& caller, Reply* refusal) {
    // Zero lets the write go ahead; anything else is the wait in milliseconds. Handlers call this
    // after their checks and before the store, so a write that then finds no such document has
    // still been counted.
    const qint64 wait = m_writes.take(caller.id, QDateTime::currentMSecsSinceEpoch());
    if (wait == 0)
        return true;
    // Rounded up, so that 1500 ms becomes 2 seconds and a retry after that time is not too early.
    const qint64 seconds = (wait + 999) / 1000;
    *refusal = Reply::error(
        429, QStringLiteral("This account has made %1 changes within %2 seconds, as many as this "
                            "service takes; try again in %3 seconds.")
                 .arg(m_settings.writes.limit)
                 .arg(m_settings.writes.windowMs / 1000)
                 .arg(seconds));
    refusal->retryAfter = seconds;
    return false;
}

bool Api::answerRepeat(const Account& caller, const Call& call, Reply* reply) {
    if (!call.hasIdempotencyKey)
        return false;
    QString id;
    const Outcome found = m_store.documents.createdUnder(creationKey(caller, call), &id);
    if (found == Outcome::NotFound)
        return false;
    *reply = answer(found, Reply::ok({{QStringLiteral("id"), id}}, 201), unavailable());
    return true;
}

Reply Api::getDocument(const Account& caller, const Call& call) {
    Role role = Role::None;
    QString owner;
    Reply refusal;
    if (!readable(caller, call.id, &role, &owner, &refusal))
        return refusal;
    // The stored version first, a cheap look: a client that holds it gets
    // 304, and a reply kept for it is sent as it is. A save through any
    // server changes the version, so nothing kept is ever served stale.
    qint64 revision = 0;
    QString title;
    const Outcome stored = m_store.documents.documentRevision(owner, call.id, &revision, &title);
    if (stored != Outcome::Ok)
        return answer(stored, {}, noDocument());
    const QString version = QString::number(revision);
    if (call.versionsHeld.contains(version) || call.versionsHeld.contains(QStringLiteral("*"))) {
        Reply unchanged = Reply::empty(304);
        unchanged.version = version;
        return unchanged;
    }
    Reply reply = Reply::empty(200);
    reply.version = version;
    reply.prepared = m_documents.find(call.id, revision, title);
    if (reply.prepared)
        return reply;
    Document doc;
    const Outcome found = m_store.documents.document(owner, call.id, &doc);
    reply = Reply::ok({{QStringLiteral("id"), doc.id}, {QStringLiteral("title"), doc.title}});
    reply.content = doc.content;
    reply.version = QString::number(doc.revision);
    if (found == Outcome::Ok && qint64(doc.content.size()) * 4 < m_settings.documentCacheBytes)
        reply.prepared = m_documents.keep(doc.id, doc.revision, doc.title, reply.serialized());
    return answer(found, reply, noDocument());
}

Reply Api::createDocument(const Account& caller, const Call& call) {
    Reply error;
    QString app;
    QString title;
    QByteArray content;
    if (!readNewDocument(call, &app, &title, &content, &error))
        return error;
    QString id;
    const Outcome created = m_store.documents.createDocument(caller.id, app, title, content, &id,
                                                             creationKey(caller, call));
    return answer(created, Reply::ok({{QStringLiteral("id"), id}}, 201), unavailable(),
                  m_store.quotas());
}

Reply Api::saveDocument(const Account& caller, const Call& call) {
    Reply error;
    QString title;
    QByteArray content;
    if (!readSave(call, &title, &content, &error))
        return error;
    VersionCondition condition;
    if (call.hasExpectedVersions && !call.expectedVersions.contains(QStringLiteral("*"))) {
        condition.any = false;
        for (const QString& v : call.expectedVersions) {
            bool ok = false;
            const qint64 revision = v.toLongLong(&ok);
            if (ok && revision > 0 && QString::number(revision) == v &&
                condition.revisions.size() < 16)
                condition.revisions << revision;
        }
    }
    Role role = Role::None;
    QString owner;
    if (!editable(caller, call.id, &role, &owner, &error))
        return error;
    // Counted against the owner's quotas, whoever saves.
    qint64 revision = 0;
    const Outcome saved = m_store.documents.saveDocument(owner, call.id, title, content, condition,
                                                         &revision, caller.id);
    if (saved == Outcome::Changed) {
        Reply stale = Reply::error(
            412, QStringLiteral("The presentation was changed elsewhere since this version was "
                                "opened; nothing was saved."));
        stale.version = QString::number(revision);
        return stale;
    }
    m_documents.forget(call.id); // kept for a version that is no more
    Reply reply = Reply::ok({{QStringLiteral("id"), call.id}});
    reply.version = QString::number(revision);
    if (saved == Outcome::Ok) {
        // The save time as stored; should another save have come in the
        // meantime, the time of this one is near enough now.
        Document head;
        const bool same = m_store.documents.documentHead(owner, call.id, &head) == Outcome::Ok &&
                          head.revision == revision;
        announce(
            caller, call.id, "saved",
            savedEvent(reply.version, same ? head.savedAt : QDateTime::currentMSecsSinceEpoch()));
    }
    reply = answer(saved, reply, noDocument(), m_store.quotas());
    if (reply.status == 507 && role != Role::Owner)
        reply.body.insert(QStringLiteral("detail"),
                          QStringLiteral("This save would take the presentation's owner past the "
                                         "room their account has on the service; nothing was "
                                         "saved."));
    return reply;
}

Reply Api::renameDocument(const Account& caller, const Call& call) {
    Reply error;
    QString title;
    if (!readRename(call, &title, &error))
        return error;
    Role role = Role::None;
    QString owner;
    if (!editable(caller, call.id, &role, &owner, &error))
        return error;
    const Outcome renamed = m_store.documents.renameDocument(owner, call.id, title, caller.id);
    if (renamed == Outcome::Ok)
        announce(caller, call.id, "renamed", {{QStringLiteral("title"), title}});
    return answer(renamed,
                  Reply::ok({{QStringLiteral("id"), call.id}, {QStringLiteral("title"), title}}),
                  noDocument());
}

Reply Api::deleteDocument(const Account& caller, const Call& call) {
    Reply error;
    if (!checkDelete(call, &error))
        return error;
    // Only the owner deletes; to the others it is shared with, the
    // presentation is not theirs to remove.
    Role role = Role::None;
    QString owner;
    if (!readable(caller, call.id, &role, &owner, &error))
        return error;
    if (role != Role::Owner) {
        Reply notOwner = Reply::error(403, QStringLiteral("Only the owner of a presentation can "
                                                          "delete it; nothing was changed."));
        notOwner.body.insert(QStringLiteral("error"), QStringLiteral("not_owner"));
        return notOwner;
    }
    const Outcome removed = m_store.documents.removeDocument(caller.id, call.id);
    if (removed == Outcome::Ok) {
        m_documents.forget(call.id);
        announce(caller, call.id, "deleted");
    }
    return answer(removed, Reply::empty(204), noDocument());
}

void Api::announce(const Account& caller, const QString& documentId, const QByteArray& type,
                   QJsonObject data) {
    data.insert(QStringLiteral("by"), QJsonObject{{QStringLiteral("name"), caller.name}});
    m_live.publish(documentId, type, data);
}

void Api::announceSharesChanged(const Account& caller, const QString& documentId,
                                const QStringList& lostAccess) {
    announce(caller, documentId, "shares-changed");
    for (const QString& account : lostAccess)
        m_live.closeStreamsOf(documentId, account);
}

Reply Api::openEvents(const Account& caller, const Call& call) {
    // call.id is "{id}/events".
    const QString id = call.id.section(QLatin1Char('/'), 0, 0);
    Reply error;
    // Taken before the stored state is read: whatever happens after it is
    // sent to the stream again, so nothing falls between the two.
    const quint64 after = m_live.lastSequence();
    Role role = Role::None;
    QString owner;
    if (!readable(caller, id, &role, &owner, &error))
        return error;
    // A HEAD tells whether the stream would open, and opens none.
    if (call.headOnly) {
        Reply head = Reply::empty(200);
        head.contentType = "text/event-stream";
        return head;
    }
    Document head;
    const Outcome found = m_store.documents.documentHead(owner, id, &head);
    if (found != Outcome::Ok)
        return answer(found, {}, noDocument());
    auto opening = std::make_shared<StreamOpening>();
    opening->document = head.id;
    opening->account = caller.id;
    opening->name = caller.name;
    opening->afterSequence = after;
    opening->catchUp = {
        {"saved", savedEvent(QString::number(head.revision), head.savedAt)},
        {"renamed", {{QStringLiteral("title"), head.title}}},
    };
    Reply reply = Reply::empty(200);
    reply.stream = opening;
    return reply;
}

Reply Api::signOut(const Account& caller, const Call&) {
    if (m_store.accounts.removeToken(caller.tokenHash) != Outcome::Ok)
        return unavailable();
    return Reply::empty(204);
}

Reply Api::me(const Account& caller, const Call&) {
    // Built entirely from the account that was passed in, without another call to the store.
    return Reply::ok({
        {QStringLiteral("user"), QJsonObject{{QStringLiteral("name"), caller.name},
                                             {QStringLiteral("email"), caller.email}}},
        {QStringLiteral("plan_label"), caller.plan},
        {QStringLiteral("velmora"),
         QJsonObject{{QStringLiteral("included"), caller.velmoraIncluded}}},
    });
}

Reply Api::updates(const Account&, const Call& call) {
    Reply error;
    QString app;
    if (!queryApplication(call, &app, &error))
        return error;
    // The application's name is checked but does not choose the version: latestVersion is the one
    // answer for all accepted names.
    if (call.query.value(QStringLiteral("client")) != QLatin1String("qt"))
        return Reply::error(404, QStringLiteral("There are no updates for this client."));
    return Reply::ok({{QStringLiteral("version"), m_settings.latestVersion}});
}

Reply Api::download(const Account&, const Call& call) {
    const Reply none =
        Reply::error(404, QStringLiteral("No download is available for this application."));
    // For this request call.id holds an application's name, not a document's id.
    const QString app = application(call.id);
    if (app.isEmpty() || m_settings.downloadsDir.isEmpty())
        return none;
    // The newest file whose name starts with the application's name or with
    // its package's name (velmora-zarovu_0.3.7_amd64.deb).
    const QFileInfoList candidates =
        QDir(m_settings.downloadsDir)
            .entryInfoList({QString(app + QLatin1Char('*')),
                            QString(QStringLiteral("velmora-") + app + QLatin1Char('*'))},
                           QDir::Files | QDir::Readable | QDir::NoSymLinks, QDir::Time);
    if (candidates.isEmpty())
        return none;
    // The list is sorted by modification time, newest first, so first() is the file changed last
    // and not necessarily the highest version: an older package copied in again with a new time
    // would be offered. Encoding turns a space in the name into %20 and leaves pure ASCII, so
    // fromLatin1 loses nothing.
    const QString url = QStringLiteral("/downloads/") +
                        QString::fromLatin1(QUrl::toPercentEncoding(candidates.first().fileName()));
    return Reply::ok({{QStringLiteral("url"), url}});
}

QString Api::downloadFile(const QString& name) const {
    // An empty directory setting has to stop here, because QDir takes an empty path for the
    // current directory. The name must be that of an entry directly in the directory: a slash
    // would lead elsewhere, and the leading dot rules out "." and ".." together with hidden files.
    if (m_settings.downloadsDir.isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/')) ||
        name.startsWith(QLatin1Char('.')) || name.contains(QChar(0)))
        return {};
    // Links are not followed: they could lead out of the directory.
    const QFileInfo info(QDir(m_settings.downloadsDir), name);
    // isFile follows links and is true for a link to a file, hence the separate test for links.
    if (info.isSymLink() || !info.isFile() || !info.isReadable())
        return {};
    return info.absoluteFilePath();
}

Reply Api::health(const Account&, const Call&) {
    return Reply::ok({{QStringLiteral("status"), QStringLiteral("ok")}});
}

Reply Api::fetchDownload(const Account&, const Call& call) {
    const QString file = downloadFile(call.id);
    if (file.isEmpty())
        return Reply::noSuchDownload();
    Reply reply;
    // Only the path is put into the reply; the file is not opened or read here.
    reply.file = file;
    return reply;
}

Reply Api::driveFiles(const Account& caller, const Call& call) {
    return listReply(caller, call, &DocumentStore::files, QStringLiteral("files"),
                     QStringLiteral("created_at"));
}

Reply Api::driveSave(const Account& caller, const Call& call) {
    Reply error;
    QString docId;
    QString title;
    if (!readDriveSave(call, &docId, &title, &error))
        return error;
    QString fileId;
    const Outcome saved = m_store.documents.saveToDrive(caller.id, docId, title, &fileId);
    return answer(saved, Reply::ok({{QStringLiteral("id"), fileId}}, 201), noDocument(),
                  m_store.quotas());
}

Reply Api::driveImport(const Account& caller, const Call& call) {
    Reply error;
    QString fileId;
    if (!readDriveImport(call, &fileId, &error))
        return error;
    QString docId;
    const Outcome imported = m_store.documents.importFromDrive(caller.id, fileId, &docId);
    return answer(imported, Reply::ok({{QStringLiteral("id"), docId}}, 201), noFile(),
                  m_store.quotas());
}
