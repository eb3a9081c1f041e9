// The service's request handling below the HTTP library. The input is a
// request as text:
//
//   METHOD TARGET
//   Header: value
//   ...
//   <empty line>
//   body
//
// Authorization, Content-Type, If-Match and Accept-Encoding are taken from the
// header lines; the rest of the head is what the library itself reads and
// checks. One header is the target's own: "X-Fuzz-Spaces: N" inserts a
// little over a megabyte of spaces at byte N of the body, which takes a body
// to the reader for large ones without inputs of that size. The request then goes through the
// router, the bearer check, the body reader and the handler on a SQLite database that holds one
// account (signed in with kToken), one of its presentations (kDocId) and one of its files
// (kFileId), and the answer is written out as it would be sent. Every input starts from the same
// database. A presentation the service says it stored must read back as a JSON object, or no client
// could open it. A sign-in stops before the password check, which takes a tenth of a second by
// design.

#include "scratchdir.h"

#include "server/api.h"
#include "server/compression.h"
#include "server/credentials.h"
#include "server/database.h"
#include "server/httpexchange.h"
#include "server/router.h"
#include "server/store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSqlQuery>
#include <cstdio>
#include <cstdlib>

namespace {

const QString kToken = QStringLiteral("fuzz-session-token");
const QString kDocId = QStringLiteral("00000000000000000000000000000001");
const QString kFileId = QStringLiteral("00000000000000000000000000000002");

// More than the size from which a body is read without a parsed tree, and
// than the size from which one of its objects is kept as text.
constexpr qsizetype kSpaces = 1100 * 1000;

struct Harness {
    ScratchDir dir{QStringLiteral("zarovu-fuzz-request")};
    QString accountId;
    QString seeded;  // the database every input starts from
    QString working; // its copy for the input being run
    QString downloads;
};

Harness* harness = nullptr;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz_request: %s\n", what);
    std::abort();
}

// The account's id.
QString seedDatabase(const QString& path) {
    DatabaseConfig config;
    config.path = path;
    Database database(config);
    QString error;
    if (database.migrate(&error) != Database::schemaVersion())
        fail("cannot create the database");
    Store store(database);
    Account account;
    account.email = QStringLiteral("fuzz@example.com");
    account.name = QStringLiteral("Fuzz");
    account.plan = QStringLiteral("Personal");
    QString docId;
    QString fileId;
    if (store.accounts.addAccount(account, Credentials::hashPassword(QStringLiteral("pw")), &account.id) !=
            Outcome::Ok ||
        store.accounts.addToken(account.id, Credentials::tokenHash(kToken)) != Outcome::Ok ||
        store.documents.createDocument(account.id, QStringLiteral("zarovu"), QStringLiteral("Seeded"),
                             R"({"theme":"office","zarovu":[{"bg":"#ffffff","elements":[]}]})",
                             &docId) != Outcome::Ok ||
        store.documents.saveToDrive(account.id, docId, QStringLiteral("Seeded file"), &fileId) != Outcome::Ok)
        fail("cannot seed the database");
    // Fixed ids, so that inputs can name them.
    QSqlDatabase db = database.connection();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE documents SET id = ? WHERE id = ?"));
    q.addBindValue(kDocId);
    q.addBindValue(docId);
    if (!q.exec())
        fail("cannot fix the document id");
    q.prepare(QStringLiteral("UPDATE files SET id = ? WHERE id = ?"));
    q.addBindValue(kFileId);
    q.addBindValue(fileId);
    if (!q.exec())
        fail("cannot fix the file id");
    return account.id;
}

void freshCopy() {
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(harness->working + QLatin1String(suffix));
    if (!QFile::copy(harness->seeded, harness->working))
        fail("cannot copy the database");
}

struct Request {
    QByteArray method;
    QByteArray target;
    QByteArray authorization;
    QByteArray contentType;
    QByteArray ifMatch;
    bool hasIfMatch = false;
    QByteArray acceptEncoding;
    QByteArray body;
    qsizetype spacesAt = -1;
};

Request readRequest(const QByteArray& text) {
    Request r;
    qsizetype at = text.indexOf('\n');
    const QByteArray line = text.left(at < 0 ? text.size() : at);
    const qsizetype space = line.indexOf(' ');
    r.method = line.left(space < 0 ? line.size() : space);
    r.target = space < 0 ? QByteArray() : line.mid(space + 1);
    while (at >= 0) {
        const qsizetype next = text.indexOf('\n', at + 1);
        const QByteArray header = text.mid(at + 1, next < 0 ? -1 : next - at - 1);
        at = next;
        if (header.isEmpty())
            break;
        const qsizetype colon = header.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = header.left(colon).trimmed().toLower();
        const QByteArray value = header.mid(colon + 1).trimmed();
        if (name == "authorization" && r.authorization.isNull())
            r.authorization = value;
        else if (name == "content-type")
            r.contentType = value;
        else if (name == "if-match") {
            r.ifMatch += (r.ifMatch.isEmpty() ? "" : ",") + value;
            r.hasIfMatch = true;
        } else if (name == "accept-encoding") {
            r.acceptEncoding += (r.acceptEncoding.isEmpty() ? "" : ",") + value;
        } else if (name == "x-fuzz-spaces") {
            r.spacesAt = qMax(0, value.toInt());
        }
    }
    r.body = at < 0 ? QByteArray() : text.mid(at + 1);
    if (r.spacesAt >= 0)
        r.body.insert(qMin(r.spacesAt, r.body.size()), QByteArray(kSpaces, ' '));
    return r;
}

// The query parameters as the library hands them over: split at "&" and "=",
// "+" read as a space, percent-decoded; the first of a name counts.
QHash<QString, QString> readQuery(const QByteArray& target) {
    QHash<QString, QString> query;
    const qsizetype at = target.indexOf('?');
    if (at < 0)
        return query;
    for (const QByteArray& item : target.mid(at + 1).split('&')) {
        const qsizetype eq = item.indexOf('=');
        QByteArray key = item.left(eq < 0 ? item.size() : eq);
        QByteArray value = eq < 0 ? QByteArray() : item.mid(eq + 1);
        key.replace('+', ' ');
        value.replace('+', ' ');
        const QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(key));
        if (!query.contains(name))
            query.insert(name, QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
    }
    return query;
}

Reply handle(Api& api, Request& request) {
    const QByteArray path = requestPath(request.target);
    const std::string_view p(path.constData(), size_t(path.size()));
    const bool get = request.method == "GET" || request.method == "HEAD";
    if (get && path.startsWith("/downloads/")) {
        const QString file = api.downloadFile(QString::fromUtf8(path.mid(11)));
        if (!file.isEmpty() && !file.startsWith(harness->downloads + QLatin1Char('/')))
            fail("a download path led out of the downloads directory");
        return Reply::ok({});
    }
    const RouteMatch match = findRoute(request.method, p);
    if (!match.route)
        return Reply::error(match.allowed.empty() ? 404 : 405,
                            genericDetail(match.allowed.empty() ? 404 : 405, 0));

    Call call;
    call.id = QString::fromUtf8(match.id.data(), qsizetype(match.id.size()));
    call.query = readQuery(request.target);
    call.hasExpectedVersions = request.hasIfMatch;
    if (request.hasIfMatch)
        call.expectedVersions = parseEntityTags(request.ifMatch);
    if (std::holds_alternative<Api::Handler>(match.route->handler)) {
        const Reply reply =
            runRoute(api, *match.route, request.authorization, &request.body, &call);
        if (match.route->needsToken && reply.status < 400 &&
            !request.authorization.contains(kToken.toLatin1()))
            fail("a route that needs the session answered a request without it");
        return reply;
    }

    QJsonObject body;
    Reply refusal;
    if (!parseBody(&request.body, &call, &body, &refusal))
        return refusal;
    const SignInAttempt attempt = api.beginSignIn(body, QStringLiteral("192.0.2.1"));
    return attempt.decided ? attempt.reply : Reply::empty(204);
}

// A create or save the service took must have stored what a client can read.
void checkStored(Store& store, const Request& request, const Reply& reply) {
    const bool created = request.method == "POST" && reply.status == 201 &&
                         requestPath(request.target) == "/api/documents";
    const bool saved = request.method == "PUT" && reply.status == 200;
    if (!created && !saved)
        return;
    Document doc;
    const QString id = reply.body.value(QStringLiteral("id")).toString();
    if (store.documents.document(harness->accountId, id, &doc) != Outcome::Ok)
        fail("a presentation the service took cannot be read back");
    if (!QJsonDocument::fromJson(doc.content).isObject())
        fail("a presentation the service took reads back as no JSON object");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static int argc = 1;
    static char name[] = "fuzz_request";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's own teardown has begun before it would be.
    static auto* app = new QCoreApplication(argc, argv);
    Q_UNUSED(app);
    if (!Credentials::init())
        fail("libsodium did not start");
    harness = new Harness;
    harness->seeded = harness->dir.filePath(QStringLiteral("seeded.db"));
    harness->working = harness->dir.filePath(QStringLiteral("working.db"));
    harness->downloads = harness->dir.filePath(QStringLiteral("downloads"));
    QDir().mkpath(harness->downloads);
    QFile installer(harness->downloads + QStringLiteral("/zarovu-0.3.6.deb"));
    if (!installer.open(QIODevice::WriteOnly) || installer.write("package") != 7)
        fail("cannot write the download");
    installer.close();
    harness->accountId = seedDatabase(harness->seeded);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshCopy();
    DatabaseConfig config;
    config.path = harness->working;
    Database database(config);
    Store store(database);
    ApiSettings settings;
    settings.latestVersion = QStringLiteral("0.3.6");
    settings.downloadsDir = harness->downloads;
    Api api(store, settings);

    Request request =
        readRequest(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    const Reply reply = handle(api, request);

    Exchange exchange;
    exchange.acceptsGzip = acceptsGzip(std::string_view(request.acceptEncoding.constData(),
                                                        size_t(request.acceptEncoding.size())));
    exchange.answer(reply);
    if (reply.status < 200 || reply.status > 599)
        fail("an answer with a status outside 200-599");
    checkStored(store, request, reply);
    return 0;
}
