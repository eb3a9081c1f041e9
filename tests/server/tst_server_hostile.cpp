// velmora-server against hostile clients: the real binary on 127.0.0.1 with
// small limits, raw sockets sending what ordinary clients never send. Each
// attack must end in its status within its deadline while a normal request,
// sent meanwhile, is answered at once, and must leave no memory behind.

#include "rawclient.h"
#include "support/serverprocess.h"
#include "support/testenv.h"
#include "testjson.h"
#include "testpictures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

const QString kAliceEmail = QStringLiteral("alice@example.com");
const QByteArray kAlicePassword = "Alice-pass-3c1f";
const QByteArray kBobPassword = "Bob-pass-9a07e";
const QByteArray kCarolPassword = "Carol-pass-51d2";
const QByteArray kDoraPassword = "Dora-pass-e83b";

// Event streams each account and each client address may hold open, and
// the time between comment lines, with which the suite serves.
constexpr int kStreamsPerAccount = 3;
constexpr int kStreamsPerAddress = 5;
constexpr int kKeepAliveMs = 300;
// Idle streams one address opens at once.
constexpr int kIdleStreams = 1000;

constexpr int kMaxBody = 65536;
constexpr int kMiB = 1024 * 1024;
constexpr int kHeadTimeoutMs = 2000;
constexpr int kBodyTimeoutMs = 3000;
// What the watch adds to a deadline at most: its tick, and scheduling slack.
constexpr int kDeadlineSlackMs = 1500;
// The budgeted server's memory during an attack, over what it had before:
// its 3 MiB budget and the workers' transient copies, with room to spare.
constexpr qint64 kBudgetedBoundKiB = 64 * 1024;
// A normal request sent during an attack is answered within this bound, far
// below the attack's own duration: it is served, not queued behind it. How
// fast it is answered is measured by bench-service, not here.
constexpr int kAnsweredWithinMs = 5000;
// Resident memory an attack may leave behind.
constexpr qint64 kMemoryBoundKiB = 24 * 1024;
// AddressSanitizer keeps freed memory in quarantine: memory figures of the
// server mean nothing in that build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasurable = false;
#else
constexpr bool kMemoryMeasurable = true;
#endif

QByteArray signInRequest(const QString& email, const QByteArray& password,
                         const QByteArray& forwardedFor = {}) {
    const QByteArray body =
        compactJson({{QStringLiteral("email"), email},
                     {QStringLiteral("password"), QString::fromUtf8(password)}});
    QByteArray r = "POST /api/auth/native-login HTTP/1.1\r\nHost: t\r\n"
                   "Content-Type: application/json\r\n";
    if (!forwardedFor.isEmpty())
        r += "X-Forwarded-For: " + forwardedFor + "\r\n";
    return r + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// Sends every request on its own connection at once, then collects the
// statuses.
QList<int> simultaneous(int port, const QList<QByteArray>& requests, const char* from,
                        int timeoutMs) {
    std::vector<std::unique_ptr<RawClient>> clients;
    for (const QByteArray& r : requests) {
        clients.push_back(std::make_unique<RawClient>());
        if (clients.back()->connectTo(port, from))
            clients.back()->send(r);
    }
    QList<int> statuses;
    QElapsedTimer clock;
    clock.start();
    for (auto& c : clients)
        statuses << c->read(int(qMax<qint64>(1, timeoutMs - clock.elapsed()))).status;
    return statuses;
}

QByteArray authorized(const QByteArray& requestLine, const QString& token,
                      const QByteArray& body = {}) {
    QByteArray r =
        requestLine + " HTTP/1.1\r\nHost: t\r\nAuthorization: Bearer " + token.toUtf8() + "\r\n";
    if (!body.isNull())
        r += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return r + "\r\n" + body;
}

// Tries until attempt succeeds, for at most timeoutMs; whether it did. For
// attempts that do something each time, which QTRY_VERIFY would repeat.
template <typename Attempt> bool retryFor(int timeoutMs, Attempt attempt) {
    QElapsedTimer clock;
    clock.start();
    while (!attempt()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(50);
    }
    return true;
}

// A new presentation with a title and content of about padding bytes; its id.
QString createDocument(int port, const QString& token, const QString& title, int padding = 0) {
    const QByteArray body =
        compactJson({{QStringLiteral("app"), QStringLiteral("zarovu")},
                     {QStringLiteral("title"), title},
                     {QStringLiteral("content"),
                      QJsonObject{{QStringLiteral("pad"), QString(padding, QLatin1Char('p'))}}}});
    const RawClient::Answer a =
        RawClient::request(port, authorized("POST /api/documents", token, body), 30000);
    return QJsonDocument::fromJson(a.body).object().value(QStringLiteral("id")).toString();
}

QByteArray streamRequest(const QString& doc, const QString& token) {
    return authorized("GET /api/documents/" + doc.toUtf8() + "/events", token);
}

// Opens a stream on a connection of its own; the status of its answer.
int openStream(RawClient* client, int port, const QString& doc, const QString& token,
               const char* from, int receiveBuffer = 0) {
    if (!client->connectTo(port, from, receiveBuffer) || !client->send(streamRequest(doc, token)))
        return 0;
    return client->readStatus(10000);
}

// Another account going about its work while an attack runs: its list, open
// and save of a presentation all succeed.
void checkBystander(int port, const QString& token, const QString& doc,
                    const char* from = "127.0.0.9") {
    const QByteArray save = compactJson({{QStringLiteral("title"), QStringLiteral("Bystander")},
                                         {QStringLiteral("content"), QJsonObject()}});
    const struct {
        QByteArray request;
        int status;
    } steps[] = {
        {authorized("GET /api/documents?app=slides", token), 200},
        {authorized("GET /api/documents/" + doc.toUtf8(), token), 200},
        {authorized("PUT /api/documents/" + doc.toUtf8(), token, save), 200},
    };
    for (const auto& step : steps) {
        const RawClient::Answer a = RawClient::request(port, step.request, 30000, from);
        QCOMPARE(a.status, step.status);
    }
}

} // namespace

class TestServerHostile : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServerProcess> server;
    QString downloadsDir;
    QString token;
    QString doc;
    QByteArray docState;
    // A server of its own with a small memory budget and two requests in
    // progress per account, its accounts' tokens and a presentation of
    // about 1 MB.
    std::unique_ptr<ServerProcess> budgeted;
    QStringList budgetedTokens;
    QString largeDoc;
    QString budgetedBystanderDoc;
    // Another account's, saved over and over by checkBystander.
    QString bystanderToken;
    QString bystanderDoc;
    // An account of its own for the streams, and a stream left open for the stop.
    QString doraToken;
    RawClient openAtStop;

    int port() const { return server->port(); }

    QByteArray get(const QString& path, const QByteArray& extra = {}) const {
        return "GET " + path.toUtf8() + " HTTP/1.1\r\nHost: t\r\nAuthorization: Bearer " +
               token.toUtf8() + "\r\n" + extra + "\r\n";
    }

    // A normal authenticated request is answered while the attack goes on.
    void checkPrompt() {
        const RawClient::Answer a = RawClient::request(
            port(), get(QStringLiteral("/api/documents?app=slides")), kAnsweredWithinMs);
        QCOMPARE(a.status, 200);
    }

    QByteArray storedDoc() const {
        return RawClient::request(port(), get(QStringLiteral("/api/documents/") + doc)).body;
    }

    qint64 rss() const { return residentKiB(server->pid()); }

    void checkBystander() { ::checkBystander(port(), bystanderToken, bystanderDoc); }

    void startBudgeted() {
        if (budgeted)
            return;
        budgeted = std::make_unique<ServerProcess>(QStringLiteral("sqlite:") + TestEnv::root() +
                                                   QStringLiteral("/budgeted.db"));
        const QStringList names = {QStringLiteral("erin"), QStringLiteral("frank"),
                                   QStringLiteral("gina"), QStringLiteral("hank")};
        for (const QString& name : names)
            QCOMPARE(budgeted->addUser(name + QStringLiteral("@example.com"), name,
                                       name.toUtf8() + "-pass-3f\n"),
                     0);
        QVERIFY(budgeted->start({QStringLiteral("--max-body"), QString::number(kMiB),
                                 QStringLiteral("--memory-budget"), QString::number(3 * kMiB),
                                 QStringLiteral("--memory-per-address"), QString::number(2 * kMiB),
                                 QStringLiteral("--memory-per-account"), QString::number(2 * kMiB),
                                 QStringLiteral("--requests-per-account"), QStringLiteral("2"),
                                 QStringLiteral("--threads"), QStringLiteral("4")}));
        for (const QString& name : names) {
            const RawClient::Answer a = RawClient::request(
                budgeted->port(),
                signInRequest(name + QStringLiteral("@example.com"), name.toUtf8() + "-pass-3f"));
            QCOMPARE(a.status, 200);
            budgetedTokens << QJsonDocument::fromJson(a.body)
                                  .object()
                                  .value(QStringLiteral("token"))
                                  .toString();
        }
        largeDoc = createDocument(budgeted->port(), budgetedTokens.at(0), QStringLiteral("Large"),
                                  kMiB - 1000);
        QVERIFY(!largeDoc.isEmpty());
        budgetedBystanderDoc =
            createDocument(budgeted->port(), budgetedTokens.at(1), QStringLiteral("Bystander"));
        QVERIFY(!budgetedBystanderDoc.isEmpty());
    }

    // The second account of the budgeted server, from an address of its own.
    void checkBudgetedBystander() {
        ::checkBystander(budgeted->port(), budgetedTokens.at(1), budgetedBystanderDoc, "127.0.0.6");
    }

    // A request of kind ("post": a presentation of 1 MiB, "chunked": the
    // same sent in chunks, "read": GET of the large one, "list") by
    // "<account>@<address>" to the budgeted server.
    RawClient::Answer probe(const QByteArray& who, const QByteArray& kind) {
        const QString& t = budgetedTokens.at(who.left(1).toInt());
        const char* from = who.constData() + 2;
        if (kind == "read")
            return RawClient::request(budgeted->port(),
                                      authorized("GET /api/documents/" + largeDoc.toUtf8(), t),
                                      30000, from);
        if (kind == "list")
            return RawClient::request(budgeted->port(),
                                      authorized("GET /api/documents?app=slides", t), 30000, from);
        QByteArray body = "{\"app\": \"zarovu\", \"title\": \"Probe\", \"content\": {\"pad\": \"";
        body += QByteArray(kMiB - body.size() - 3, 'p') + "\"}}";
        if (kind == "post")
            return RawClient::request(budgeted->port(), authorized("POST /api/documents", t, body),
                                      30000, from);
        RawClient client;
        if (!client.connectTo(budgeted->port(), from))
            return {};
        client.send("POST /api/documents HTTP/1.1\r\nHost: t\r\nAuthorization: Bearer " +
                    t.toUtf8() + "\r\nTransfer-Encoding: chunked\r\n\r\n");
        for (qsizetype at = 0; at < body.size(); at += 65536) {
            const QByteArray chunk = body.mid(at, 65536);
            if (!client.send(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n"))
                break;
        }
        client.send("0\r\n\r\n");
        return client.read(30000);
    }

private slots:
    void initTestCase() {
        downloadsDir = TestEnv::root() + QStringLiteral("/downloads");
        QVERIFY(QDir().mkpath(downloadsDir));
        server = std::make_unique<ServerProcess>(QStringLiteral("sqlite:") + TestEnv::root() +
                                                 QStringLiteral("/hostile.db"));
        QCOMPARE(server->addUser(kAliceEmail, QStringLiteral("Alice"), kAlicePassword + '\n'), 0);
        QCOMPARE(server->addUser(QStringLiteral("bob@example.com"), QStringLiteral("Bob"),
                                 kBobPassword + '\n'),
                 0);
        QCOMPARE(server->addUser(QStringLiteral("carol@example.com"), QStringLiteral("Carol"),
                                 kCarolPassword + '\n'),
                 0);
        QCOMPARE(server->addUser(QStringLiteral("dora@example.com"), QStringLiteral("Dora"),
                                 kDoraPassword + '\n'),
                 0);
        QVERIFY(server->start({QStringLiteral("--max-body"),
                               QString::number(kMaxBody),
                               QStringLiteral("--head-timeout"),
                               QString::number(kHeadTimeoutMs / 1000),
                               QStringLiteral("--body-timeout"),
                               QString::number(kBodyTimeoutMs / 1000),
                               QStringLiteral("--idle-timeout"),
                               QStringLiteral("2"),
                               QStringLiteral("--io-threads"),
                               QStringLiteral("2"),
                               QStringLiteral("--threads"),
                               QStringLiteral("4"),
                               QStringLiteral("--sign-in-threads"),
                               QStringLiteral("2"),
                               QStringLiteral("--max-connections"),
                               QString::number(kIdleStreams + 400),
                               QStringLiteral("--max-connections-per-address"),
                               QString::number(kIdleStreams + 100),
                               QStringLiteral("--streams-per-account"),
                               QString::number(kStreamsPerAccount),
                               QStringLiteral("--streams-per-address"),
                               QString::number(kStreamsPerAddress),
                               QStringLiteral("--stream-keep-alive"),
                               QString::number(kKeepAliveMs / 1000.0),
                               QStringLiteral("--trusted-proxy"),
                               QStringLiteral("127.0.0.3"),
                               QStringLiteral("--downloads"),
                               downloadsDir}));
        const RawClient::Answer signedIn =
            RawClient::request(port(), signInRequest(kAliceEmail, kAlicePassword));
        QCOMPARE(signedIn.status, 200);
        token = QJsonDocument::fromJson(signedIn.body)
                    .object()
                    .value(QStringLiteral("token"))
                    .toString();
        const QByteArray body = compactJson({{QStringLiteral("app"), QStringLiteral("zarovu")},
                                             {QStringLiteral("title"), QStringLiteral("Guarded")},
                                             {QStringLiteral("content"), QJsonObject()}});
        const RawClient::Answer created = RawClient::request(
            port(), "POST /api/documents HTTP/1.1\r\nHost: t\r\nAuthorization: Bearer " +
                        token.toUtf8() + "\r\nContent-Length: " + QByteArray::number(body.size()) +
                        "\r\n\r\n" + body);
        QCOMPARE(created.status, 201);
        doc = QJsonDocument::fromJson(created.body).object().value(QStringLiteral("id")).toString();
        docState = storedDoc();
        QVERIFY(docState.contains("Guarded"));

        bystanderToken =
            QJsonDocument::fromJson(
                RawClient::request(port(),
                                   signInRequest(QStringLiteral("bob@example.com"), kBobPassword))
                    .body)
                .object()
                .value(QStringLiteral("token"))
                .toString();
        bystanderDoc = createDocument(port(), bystanderToken, QStringLiteral("Bystander"));
        QVERIFY(!bystanderDoc.isEmpty());
        doraToken = QJsonDocument::fromJson(
                        RawClient::request(port(), signInRequest(QStringLiteral("dora@example.com"),
                                                                 kDoraPassword))
                            .body)
                        .object()
                        .value(QStringLiteral("token"))
                        .toString();
        QVERIFY(!doraToken.isEmpty());
    }

    void cleanupTestCase() {
        // The server stops cleanly with a stream open (once it has noticed
        // that the account's earlier streams are closed).
        QVERIFY(retryFor(kAnsweredWithinMs, [&] {
            return openStream(&openAtStop, port(), doc, token, "127.0.0.30") == 200;
        }));
        if (budgeted)
            QVERIFY(budgeted->stop(SIGTERM));
        QCOMPARE(storedDoc(), docState); // no attack changed anything
        QVERIFY2(server->stop(SIGTERM), "the server did not exit with code 0");
    }

    // Heads past the limits in size or number of lines: 431, memory given back.
    void oversizedHeads_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("lineBytes");
        QTest::newRow("2,000 short lines") << 2000 << 20;
        QTest::newRow("one line of 60 KB") << 1 << 60000;
        QTest::newRow("60,000 lines of 8 KB") << 60000 << 8192;
    }

    void oversizedHeads() {
        QFETCH(int, lines);
        QFETCH(int, lineBytes);
        const qint64 before = rss();
        RawClient client;
        QVERIFY(client.connectTo(port()));
        client.send(get(QStringLiteral("/api/me")).chopped(2));
        const QByteArray line = "X-Padding: " + QByteArray(lineBytes, 'p') + "\r\n";
        QElapsedTimer clock;
        clock.start();
        // The server stops reading long before the last line; the loop ends there.
        for (int i = 0; i < lines && clock.elapsed() < 10000; ++i) {
            if (!client.send(line))
                break;
        }
        client.send("\r\n");
        checkPrompt();
        const RawClient::Answer a = client.read(5000);
        QCOMPARE(a.status, 431);
        QVERIFY(client.closedByServer(3000));
        QVERIFY2(!kMemoryMeasurable || rss() - before < kMemoryBoundKiB,
                 qPrintable(QStringLiteral("%1 KiB before, %2 KiB after").arg(before).arg(rss())));
    }

    // Clients that trickle their head or body cost no worker and are cut off
    // at the deadline with 408; an idle keep-alive connection is closed.
    void slowClients() {
        std::vector<std::unique_ptr<RawClient>> heads;
        for (int i = 0; i < 64; ++i) {
            heads.push_back(std::make_unique<RawClient>());
            QVERIFY(heads.back()->connectTo(port()));
            heads.back()->send("GET /api/me HTTP/1.1\r\nHost: t\r\n");
        }
        RawClient body;
        QVERIFY(body.connectTo(port()));
        body.send("PUT /api/documents/" + doc.toUtf8() +
                  " HTTP/1.1\r\nHost: t\r\nContent-Length: 1000\r\nAuthorization: Bearer " +
                  token.toUtf8() + "\r\n\r\n{");
        RawClient idle;
        QVERIFY(idle.connectTo(port()));
        idle.send(get(QStringLiteral("/api/me")));
        QCOMPARE(idle.read(5000).status, 200);

        QElapsedTimer clock;
        clock.start();
        // Each line restarts no clock: the deadline counts from the start.
        while (clock.elapsed() < kHeadTimeoutMs - 300) {
            for (auto& c : heads)
                c->send("X-Slow: 1\r\n");
            body.send(" ");
            checkPrompt();
            QTest::qWait(300);
        }
        for (auto& c : heads) {
            const RawClient::Answer a =
                c->read(int(kHeadTimeoutMs + kDeadlineSlackMs - clock.elapsed()));
            QCOMPARE(a.status, 408);
        }
        QVERIFY(clock.elapsed() < kHeadTimeoutMs + kDeadlineSlackMs);
        QVERIFY(idle.closedByServer(int(2000 + kDeadlineSlackMs - clock.elapsed())));
        QCOMPARE(body.read(int(kBodyTimeoutMs + kDeadlineSlackMs - clock.elapsed())).status, 408);
        checkPrompt();
    }

    // Bodies past --max-body, whatever their framing: 413 and the connection
    // closed, nothing stored; a length announced without a body is refused at once.
    void bodiesOverTheLimit_data() {
        QTest::addColumn<bool>("chunked");
        QTest::newRow("chunked") << true;
        QTest::newRow("Content-Length, no body sent") << false;
    }

    void bodiesOverTheLimit() {
        QFETCH(bool, chunked);
        const qint64 before = rss();
        RawClient client;
        QVERIFY(client.connectTo(port()));
        const QByteArray head = "PUT /api/documents/" + doc.toUtf8() +
                                " HTTP/1.1\r\nHost: t\r\nContent-Type: application/json\r\n"
                                "Authorization: Bearer " +
                                token.toUtf8() + "\r\n";
        if (chunked) {
            client.send(head + "Transfer-Encoding: chunked\r\n\r\n");
            const QByteArray content = "{\"title\": \"overwritten\", \"content\": {\"pad\": \"";
            client.send(QByteArray::number(content.size(), 16) + "\r\n" + content + "\r\n");
            const QByteArray chunk = QByteArray(8192, 'x');
            // 200 MiB would be sent if the server kept reading; it stops long before.
            for (int i = 0; i < 25600; ++i) {
                if (!client.send("2000\r\n" + chunk + "\r\n"))
                    break;
            }
        } else {
            client.send(head + "Content-Length: 209715200\r\n\r\n");
        }
        const RawClient::Answer a = client.read(3000);
        QCOMPARE(a.status, 413);
        QVERIFY(!QJsonDocument::fromJson(a.body)
                     .object()
                     .value(QStringLiteral("detail"))
                     .toString()
                     .isEmpty());
        QVERIFY(client.closedByServer(3000 + kDeadlineSlackMs));
        checkPrompt();
        QCOMPARE(storedDoc(), docState);
        QVERIFY(!kMemoryMeasurable || rss() - before < kMemoryBoundKiB);
    }

    // Framing two parsers could read differently, and bodies that never
    // come, are answered at once rather than waited for; where a proxy in
    // front might have read the head otherwise, the connection is closed so
    // that nothing after it is taken for a request.
    void framing_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("closes");
        const QByteArray post =
            "POST /api/documents HTTP/1.1\r\nHost: t\r\nAuthorization: Bearer TOKEN\r\n";
        const QByteArray get = "GET /api/me HTTP/1.1\r\nHost: t\r\nAuthorization: Bearer TOKEN\r\n";
        // What a lenient reader would take for a second request.
        const QByteArray smuggled = "GET /api/me HTTP/1.1\r\nHost: t\r\n\r\n";
        QTest::newRow("POST without body or length") << post + "\r\n" << 400 << false;
        QTest::newRow("two Content-Length")
            << QByteArray("POST /api/documents HTTP/1.1\r\nHost: t\r\nContent-Length: 2\r\n"
                          "Content-Length: 40\r\n\r\n{}")
            << 400 << true;
        QTest::newRow("Content-Length and chunked")
            << QByteArray("POST /api/documents HTTP/1.1\r\nHost: t\r\nContent-Length: 2\r\n"
                          "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n")
            << 400 << true;
        QTest::newRow("unknown transfer coding")
            << QByteArray(
                   "POST /api/documents HTTP/1.1\r\nHost: t\r\nTransfer-Encoding: gzip\r\n\r\n")
            << 400 << true;
        QTest::newRow("space before the colon of Transfer-Encoding")
            << post + "Transfer-Encoding : chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n"
            << 400 << true;
        QTest::newRow("space before the colon of Content-Length")
            << post + "Content-Length : " + QByteArray::number(smuggled.size()) + "\r\n\r\n" +
                   smuggled
            << 400 << true;
        QTest::newRow("tab in a header name") << get + "X\tNote: 1\r\n\r\n" << 400 << true;
        QTest::newRow("folded Transfer-Encoding")
            << post + "Transfer-Encoding:\r\n chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n"
            << 400 << true;
        QTest::newRow("folded header line") << get + "X-Note: a\r\n\tb\r\n\r\n" << 400 << true;
        QTest::newRow("bare CR in a value") << get + "X-Note: a\rb\r\n\r\n" << 400 << true;
        QTest::newRow("NUL in a value")
            << get + QByteArray("X-Note: a\0b\r\n\r\n", 15) << 400 << true;
        QTest::newRow("no Host in HTTP/1.1")
            << QByteArray("GET /api/me HTTP/1.1\r\nAuthorization: Bearer TOKEN\r\n\r\n") << 400
            << true;
        QTest::newRow("two Host headers") << get + "Host: u\r\n\r\n" << 400 << true;
        // Accepted, as HTTP allows: line ends without CR, and no Host in HTTP/1.0.
        QTest::newRow("bare LF line ends")
            << QByteArray("GET /api/me HTTP/1.1\nHost: t\nAuthorization: Bearer TOKEN\n\n") << 200
            << false;
        QTest::newRow("no Host in HTTP/1.0")
            << QByteArray("GET /api/me HTTP/1.0\r\nAuthorization: Bearer TOKEN\r\n\r\n") << 200
            << true;
    }

    void framing() {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        QFETCH(bool, closes);
        RawClient client;
        QVERIFY(client.connectTo(port()));
        QVERIFY(client.send(QByteArray(request).replace("TOKEN", token.toUtf8())));
        const RawClient::Answer a = client.read(3000);
        QCOMPARE(a.status, status);
        QVERIFY(a.header("content-type").startsWith("application/json"));
        if (closes)
            QVERIFY(client.closedByServer(3000 + kDeadlineSlackMs));
        checkBystander();
    }

    // A request that needs a session and has none is refused on its head:
    // the body is never waited for (here it never comes), and nothing of it
    // is held, however many such requests there are.
    void unauthenticatedBodiesAreNotRead_data() {
        QTest::addColumn<QByteArray>("authorization");
        QTest::newRow("no token") << QByteArray();
        QTest::newRow("not a bearer token") << QByteArray("Authorization: Basic YTpi\r\n");
        QTest::newRow("unknown token")
            << QByteArray("Authorization: Bearer 0123456789abcdef0123456789abcdef\r\n");
    }

    void unauthenticatedBodiesAreNotRead() {
        QFETCH(QByteArray, authorization);
        startBudgeted();
        const qint64 before = residentKiB(budgeted->pid());
        std::vector<std::unique_ptr<RawClient>> clients;
        for (int i = 0; i < 100; ++i) {
            clients.push_back(std::make_unique<RawClient>());
            QVERIFY(clients.back()->connectTo(budgeted->port(), "127.0.0.5"));
            // All of the body but its last bytes, which never come: 100 MiB
            // in all if the server kept them.
            clients.back()->send("POST /api/documents HTTP/1.1\r\nHost: t\r\n" + authorization +
                                 "Content-Length: " + QByteArray::number(kMiB) + "\r\n\r\n" +
                                 QByteArray(kMiB - 200, ' '));
        }
        checkBudgetedBystander();
        for (auto& c : clients) {
            const RawClient::Answer a = c->read(10000);
            QCOMPARE(a.status, 401);
            QCOMPARE(a.header("www-authenticate"), QByteArray("Bearer"));
        }
        const qint64 during = residentKiB(budgeted->pid());
        QVERIFY2(
            !kMemoryMeasurable || during - before < kMemoryBoundKiB,
            qPrintable(QStringLiteral("%1 KiB before, %2 KiB during").arg(before).arg(during)));
        for (auto& c : clients)
            QVERIFY(c->closedByServer(3000 + kDeadlineSlackMs));
        checkBudgetedBystander();
    }

    // Without a body to drop, a refused request leaves its connection open
    // for the next one.
    void refusalWithoutBodyKeepsTheConnection() {
        RawClient client;
        QVERIFY(client.connectTo(port()));
        client.send(authorized("GET /api/me", QStringLiteral("0123456789abcdef")));
        QCOMPARE(client.read(5000).status, 401);
        client.send(authorized("GET /api/me", token));
        QCOMPARE(client.read(5000).status, 200);
    }

    // Each route has its own body limit, known before the body is read:
    // a few KiB for the sign-in and the small JSON routes, --max-body for
    // presentations.
    void bodyLimitsPerRoute_data() {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("status");
        QTest::newRow("sign-in over 4 KiB")
            << QByteArray("POST /api/auth/native-login HTTP/1.1\r\nHost: t\r\n") << 4097 << 413;
        QTest::newRow("Stowra save over 16 KiB")
            << QByteArray("POST /api/drive/save HTTP/1.1\r\nHost: t\r\nAuthorization: Bearer "
                          "TOKEN\r\n")
            << 16385 << 413;
        QTest::newRow("sign-out over 16 KiB")
            << QByteArray("POST /api/auth/logout HTTP/1.1\r\nHost: t\r\nAuthorization: Bearer "
                          "TOKEN\r\n")
            << 16385 << 413;
        QTest::newRow("share over 16 KiB")
            << QByteArray("PUT /api/documents/" + doc.toUtf8() +
                          "/shares/bob@example.com HTTP/1.1\r\nHost: t\r\nAuthorization: "
                          "Bearer TOKEN\r\n")
            << 16385 << 413;
        QTest::newRow("unknown path over 16 KiB")
            << QByteArray("POST /api/nothing HTTP/1.1\r\nHost: t\r\n") << 16385 << 413;
        QTest::newRow("presentation over --max-body")
            << QByteArray("POST /api/documents HTTP/1.1\r\nHost: t\r\nAuthorization: Bearer "
                          "TOKEN\r\n")
            << kMaxBody + 1 << 413;
        // Within the presentations' limit, far past the small ones.
        QTest::newRow("presentation within --max-body")
            << QByteArray("POST /api/documents HTTP/1.1\r\nHost: t\r\nAuthorization: Bearer "
                          "TOKEN\r\n")
            << kMaxBody - 100 << 201;
    }

    void bodyLimitsPerRoute() {
        QFETCH(QByteArray, head);
        QFETCH(int, length);
        QFETCH(int, status);
        RawClient client;
        QVERIFY(client.connectTo(port()));
        QVERIFY(client.send(QByteArray(head).replace("TOKEN", token.toUtf8()) +
                            "Content-Length: " + QByteArray::number(length) + "\r\n\r\n"));
        if (status == 413) {
            // Refused on the head: no byte of the body is sent.
            QCOMPARE(client.read(3000).status, status);
            QVERIFY(client.closedByServer(3000 + kDeadlineSlackMs));
            return;
        }
        QByteArray body = "{\"app\": \"zarovu\", \"title\": \"Limits\", \"content\": {\"pad\": \"";
        body += QByteArray(length - body.size() - 3, 'p') + "\"}}";
        QCOMPARE(body.size(), length);
        client.send(body);
        QCOMPARE(client.read(10000).status, status);
    }

    // Whoever is not the owner learns nothing through the share routes: the
    // same answer as for an unknown presentation, whether the e-mail has an
    // account or not; odd share paths get plain refusals; and naming
    // another account's picture in one's own presentation does not open it.
    void sharesAndPicturesStayIsolated() {
        const auto answer = [&](const QByteArray& line, const QString& as,
                                const QByteArray& body = {}) -> QByteArray {
            const RawClient::Answer a = RawClient::request(port(), authorized(line, as, body));
            return QByteArray::number(a.status) + ' ' + a.body;
        };
        const QByteArray unknown =
            answer("GET /api/documents/0123456789abcdef0123456789abcdef", bystanderToken);
        QVERIFY(unknown.startsWith("404 "));
        const QByteArray shares = "/api/documents/" + doc.toUtf8() + "/shares";
        const QByteArray view = R"({"role": "view"})";
        for (const QByteArray& line : QList<QByteArray>{
                 "GET " + shares, "PUT " + shares + "/carol@example.com",
                 "PUT " + shares + "/nobody@example.com", "DELETE " + shares + "/carol@example.com",
                 "DELETE " + shares + "/nobody@example.com"}) {
            QCOMPARE(answer(line, bystanderToken, line.startsWith("PUT") ? view : QByteArray()),
                     unknown);
        }
        // The owner's own odd requests.
        QVERIFY(answer("PUT " + shares + "/", token, view).startsWith("404 "));
        QVERIFY(answer("PUT " + shares + "x/carol@example.com", token, view).startsWith("404 "));
        QVERIFY(answer("PUT " + shares + "/%00carol@example.com", token, view).startsWith("400 "));
        QVERIFY(answer("PUT " + shares + '/' + QByteArray(300, 'e') + "@example.com", token, view)
                    .startsWith("400 "));
        QVERIFY(answer("PUT " + shares + "/carol@example.com", token, R"({"role": "owner"})")
                    .startsWith("400 "));
        QVERIFY(answer("PUT " + shares + "/carol@example.com/../bob@example.com", token, view)
                    .startsWith("404 "));
        QVERIFY(answer("GET " + shares, token).contains(R"("shares":[])"));

        const QByteArray png = pictureBytes("png", 77);
        const QByteArray hash = QCryptographicHash::hash(png, QCryptographicHash::Sha256).toHex();
        QVERIFY(answer("PUT /api/pictures/" + hash, token, png).startsWith("201 "));
        const QByteArray naming = compactJson(
            {{QStringLiteral("app"), QStringLiteral("zarovu")},
             {QStringLiteral("title"), QStringLiteral("Borrowed")},
             {QStringLiteral("content"),
              QJsonObject{{QStringLiteral("src"), QString::fromLatin1("sha256:" + hash)}}}});
        const RawClient::Answer mine =
            RawClient::request(port(), authorized("POST /api/documents", bystanderToken, naming));
        QCOMPARE(mine.status, 201);
        const QByteArray mineId = QJsonDocument::fromJson(mine.body)
                                      .object()
                                      .value(QStringLiteral("id"))
                                      .toString()
                                      .toUtf8();
        const QByteArray noPicture =
            answer("GET /api/pictures/" + QByteArray(64, 'a'), bystanderToken);
        QVERIFY(noPicture.startsWith("404 "));
        for (const QByteArray& query :
             QList<QByteArray>{QByteArray(), "?document=" + mineId, "?document=" + doc.toUtf8(),
                               QByteArray("?document=x")})
            QCOMPARE(answer("GET /api/pictures/" + hash + query, bystanderToken), noPicture);
        QVERIFY(answer("DELETE /api/documents/" + mineId, bystanderToken).startsWith("204 "));
    }

    // Sign-ins run on their own workers: a flood of them delays nothing else.
    void signInFlood() {
        QList<QByteArray> requests;
        for (int i = 0; i < 24; ++i)
            requests << signInRequest(QStringLiteral("nobody%1@example.com").arg(i), "guess");
        std::vector<std::unique_ptr<RawClient>> clients;
        for (const QByteArray& r : std::as_const(requests)) {
            clients.push_back(std::make_unique<RawClient>());
            QVERIFY(clients.back()->connectTo(port()));
            clients.back()->send(r);
        }
        QTest::qWait(100);
        checkPrompt();
        checkPrompt();
        for (auto& c : clients)
            QCOMPARE(c->read(60000).status, 401);
    }

    // The failure count is checked and recorded in one step: of 50
    // simultaneous wrong passwords, five are checked; the rest are refused
    // unchecked. The lock holds for that address only.
    void simultaneousWrongPasswords() {
        const QString bob = QStringLiteral("bob@example.com");
        QList<QByteArray> requests;
        for (int i = 0; i < 50; ++i)
            requests << signInRequest(bob, "wrong-" + QByteArray::number(i));
        const QList<int> statuses = simultaneous(port(), requests, "127.0.0.2", 60000);
        QCOMPARE(statuses.count(401), 5);
        QCOMPARE(statuses.count(429), 45);
        QCOMPARE(
            RawClient::request(port(), signInRequest(bob, kBobPassword), 10000, "127.0.0.2").status,
            429);
        // From another address the user signs in as ever.
        QCOMPARE(RawClient::request(port(), signInRequest(bob, kBobPassword)).status, 200);
    }

    // X-Forwarded-For names the client only when a trusted proxy sends it.
    void forwardedForFromTrustedProxiesOnly() {
        const QString carol = QStringLiteral("carol@example.com");
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(RawClient::request(port(), signInRequest(carol, "guess", "10.1.1.1"), 10000,
                                        "127.0.0.3")
                         .status,
                     401);
        }
        QCOMPARE(RawClient::request(port(), signInRequest(carol, kCarolPassword, "10.1.1.1"), 10000,
                                    "127.0.0.3")
                     .status,
                 429);
        QCOMPARE(RawClient::request(port(), signInRequest(carol, kCarolPassword, "10.1.1.2"), 10000,
                                    "127.0.0.3")
                     .status,
                 200);
        // From a peer that is no proxy the header is ignored: its failures
        // count for its own address, whatever it claims.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(RawClient::request(
                         port(), signInRequest(carol, "guess", "10.2.2." + QByteArray::number(i)),
                         10000, "127.0.0.4")
                         .status,
                     401);
        }
        QCOMPARE(RawClient::request(port(), signInRequest(carol, kCarolPassword, "10.3.3.3"), 10000,
                                    "127.0.0.4")
                     .status,
                 429);
    }

    // Guesses spread over many addresses are spaced out per e-mail: past ten
    // failures each check waits for a delay that doubles, and an attempt
    // that would wait more than ten seconds is refused.
    void distributedGuessingIsSlowedDown() {
        QList<QByteArray> requests;
        for (int i = 0; i < 20; ++i)
            requests << signInRequest(QStringLiteral("dave@example.com"), "guess",
                                      "10.4.4." + QByteArray::number(i));
        QElapsedTimer clock;
        clock.start();
        const QList<int> statuses = simultaneous(port(), requests, "127.0.0.3", 60000);
        QCOMPARE(statuses.count(401), 16);
        QCOMPARE(statuses.count(429), 4);
        // The sixteenth check waited for 250 + 500 + ... + 4000 ms.
        QVERIFY(clock.elapsed() >= 7750);
    }

    // Downloads are regular files inside the folder; links are not followed.
    void downloadsStayInTheFolder() {
        const QString outside = TestEnv::root() + QStringLiteral("/secret.txt");
        QFile secret(outside);
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("outside the downloads");
        secret.close();
        QFile inside(downloadsDir + QStringLiteral("/zarovu-1.0.AppImage"));
        QVERIFY(inside.open(QIODevice::WriteOnly));
        inside.write("the download");
        inside.close();
        QVERIFY(QFile::link(outside, downloadsDir + QStringLiteral("/zarovu-link-out")));
        QVERIFY(QFile::link(inside.fileName(), downloadsDir + QStringLiteral("/zarovu-link-in")));

        const auto fetch = [this](const char* name) {
            return RawClient::request(port(), "GET /downloads/" + QByteArray(name) +
                                                  " HTTP/1.1\r\nHost: t\r\n\r\n");
        };
        RawClient::Answer a = fetch("zarovu-1.0.AppImage");
        QCOMPARE(a.status, 200);
        QCOMPARE(a.body, QByteArray("the download"));
        QCOMPARE(fetch("zarovu-link-out").status, 404);
        QCOMPARE(fetch("zarovu-link-in").status, 404);
        QVERIFY(!fetch("zarovu-link-out").body.contains("outside"));

        // The offer never names a link, however new.
        a = RawClient::request(port(), "POST /api/download/qt/zarovu HTTP/1.1\r\nHost: t\r\n"
                                       "Authorization: Bearer " +
                                           token.toUtf8() + "\r\nContent-Length: 0\r\n\r\n");
        QCOMPARE(a.status, 200);
        QCOMPARE(QJsonDocument::fromJson(a.body).object().value(QStringLiteral("url")).toString(),
                 QStringLiteral("/downloads/zarovu-1.0.AppImage"));
    }

    // A large save takes a few times its size while in flight, and the
    // memory is given back afterwards.
    void largeBodiesStayWithinAFewTimesTheirSize() {
        ServerProcess large(QStringLiteral("sqlite:") + TestEnv::root() +
                            QStringLiteral("/large.db"));
        QCOMPARE(large.addUser(QStringLiteral("erin@example.com"), QStringLiteral("Erin"),
                               "Erin-pass-77\n"),
                 0);
        QVERIFY(large.start({QStringLiteral("--max-body"), QStringLiteral("33554432")}));
        const RawClient::Answer signedIn = RawClient::request(
            large.port(), signInRequest(QStringLiteral("erin@example.com"), "Erin-pass-77"));
        const QByteArray bearer = "Authorization: Bearer " + QJsonDocument::fromJson(signedIn.body)
                                                                 .object()
                                                                 .value(QStringLiteral("token"))
                                                                 .toString()
                                                                 .toUtf8();
        // Many small elements: the shape whose parsed tree is largest.
        QByteArray content = "{\"zarovu\": [";
        for (int i = 0; content.size() < 8 * 1024 * 1024; ++i) {
            content += (i ? "," : "") +
                       QByteArray("{\"elements\": [{\"type\": \"text\", \"x\": 1, \"y\": 2, "
                                  "\"text\": \"Slide ") +
                       QByteArray::number(i) + " \u00e9\\u00e9\"}, {\"type\": \"rect\"}]}";
        }
        content += "]}";
        const QByteArray body =
            "{\"app\": \"zarovu\", \"title\": \"Large\", \"content\": " + content + "}";
        const qint64 before = residentKiB(large.pid());
        QFile peakReset(QStringLiteral("/proc/%1/clear_refs").arg(large.pid()));
        const bool canResetPeak = peakReset.open(QIODevice::WriteOnly) && peakReset.write("5") == 1;
        peakReset.close();
        const RawClient::Answer created = RawClient::request(
            large.port(),
            "POST /api/documents HTTP/1.1\r\nHost: t\r\n" + bearer +
                "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body,
            60000);
        QCOMPARE(created.status, 201);
        const qint64 bodyKiB = body.size() / 1024;
        if (canResetPeak && kMemoryMeasurable) {
            const qint64 peak = peakResidentKiB(large.pid());
            qInfo("8 MiB body: %lld KiB before, peak %lld KiB (%.1f times the body)", before, peak,
                  double(peak - before) / double(bodyKiB));
            QVERIFY(peak - before < 4 * bodyKiB);
        }
        const QString id =
            QJsonDocument::fromJson(created.body).object().value(QStringLiteral("id")).toString();
        const RawClient::Answer got = RawClient::request(
            large.port(),
            "GET /api/documents/" + id.toUtf8() + " HTTP/1.1\r\nHost: t\r\n" + bearer + "\r\n\r\n",
            60000);
        QCOMPARE(got.status, 200);
        QCOMPARE(QJsonDocument::fromJson(got.body).object().value(QStringLiteral("content")),
                 QJsonDocument::fromJson(content).object());
        if (kMemoryMeasurable)
            QTRY_VERIFY_WITH_TIMEOUT(residentKiB(large.pid()) - before < 2 * bodyKiB, 5000);
        QVERIFY(large.stop(SIGTERM));
    }

    // Bodies count against the memory budget by their declared length before
    // any of them is read, chunked ones as they grow, and large replies until
    // they are sent: in all, per client address and per account. What does
    // not fit is answered 503 with Retry-After at once; others go on.
    void memoryBudget_data() {
        QTest::addColumn<QByteArrayList>("holds"); // bodies of 1 MiB that never come
        QTest::addColumn<QByteArray>("refused");
        QTest::addColumn<QByteArray>("refusedKind");
        QTest::addColumn<QByteArray>("accepted");
        QTest::addColumn<QByteArray>("acceptedKind");
        QTest::addColumn<int>("acceptedStatus");
        const QByteArrayList sameAddress = {"0@127.0.0.5", "1@127.0.0.5"};
        const QByteArrayList sameAccount = {"0@127.0.0.5", "0@127.0.0.6"};
        QTest::newRow("address's share")
            << sameAddress << QByteArray("2@127.0.0.5") << QByteArray("post")
            << QByteArray("2@127.0.0.6") << QByteArray("post") << 201;
        QTest::newRow("address's share, chunked")
            << sameAddress << QByteArray("2@127.0.0.5") << QByteArray("chunked")
            << QByteArray("2@127.0.0.6") << QByteArray("chunked") << 201;
        QTest::newRow("account's share")
            << sameAccount << QByteArray("0@127.0.0.7") << QByteArray("post")
            << QByteArray("1@127.0.0.7") << QByteArray("post") << 201;
        QTest::newRow("account's share, large reply")
            << sameAccount << QByteArray("0@127.0.0.7") << QByteArray("read")
            << QByteArray("0@127.0.0.7") << QByteArray("list") << 200;
        QTest::newRow("whole budget") << QByteArrayList{"0@127.0.0.5", "1@127.0.0.6", "2@127.0.0.7"}
                                      << QByteArray("3@127.0.0.8") << QByteArray("post")
                                      << QByteArray("3@127.0.0.8") << QByteArray("list") << 200;
    }

    void memoryBudget() {
        QFETCH(QByteArrayList, holds);
        QFETCH(QByteArray, refused);
        QFETCH(QByteArray, refusedKind);
        QFETCH(QByteArray, accepted);
        QFETCH(QByteArray, acceptedKind);
        QFETCH(int, acceptedStatus);
        startBudgeted();
        // Each held body is admitted (the server asks for it with "100
        // Continue") before the next; memory of the previous case's requests
        // is given back as soon as the server sees them end.
        const auto hold = [this](const QByteArray& who) {
            auto client = std::make_unique<RawClient>();
            if (!client->connectTo(budgeted->port(), who.constData() + 2) ||
                !client->send("POST /api/documents HTTP/1.1\r\nHost: t\r\nAuthorization: Bearer " +
                              budgetedTokens.at(who.left(1).toInt()).toUtf8() +
                              "\r\nExpect: 100-continue\r\nContent-Length: " +
                              QByteArray::number(kMiB) + "\r\n\r\n") ||
                !client->waitFor("HTTP/1.1 100 Continue\r\n\r\n", 5000))
                client.reset();
            return client;
        };
        std::vector<std::unique_ptr<RawClient>> held;
        for (const QByteArray& who : std::as_const(holds)) {
            QVERIFY(retryFor(10000, [&] {
                held.push_back(hold(who));
                if (held.back())
                    return true;
                held.pop_back();
                return false;
            }));
        }
        RawClient::Answer a = probe(refused, refusedKind);
        QCOMPARE(a.status, 503);
        QCOMPARE(a.header("retry-after"), QByteArray("2"));
        QVERIFY(!QJsonDocument::fromJson(a.body)
                     .object()
                     .value(QStringLiteral("detail"))
                     .toString()
                     .isEmpty());
        QCOMPARE(probe(accepted, acceptedKind).status, acceptedStatus);
        held.clear();
        // Once the held bodies are gone, what was refused goes through.
        const int status = refusedKind == "read" ? 200 : 201;
        QVERIFY(retryFor(10000, [&] { return probe(refused, refusedKind).status == status; }));
    }

    // One account's many parallel reads of a large presentation do not stop
    // another account's work, and take no memory past the budget: the
    // account has two requests in progress at a time, the rest wait in its
    // own queue, or are told to come back when its share of the memory is
    // taken by replies its clients do not read.
    void oneAccountCannotStarveAnother() {
        startBudgeted();
        const qint64 before = residentKiB(budgeted->pid());
        std::vector<std::unique_ptr<RawClient>> readers;
        for (int i = 0; i < 48; ++i) {
            readers.push_back(std::make_unique<RawClient>());
            QVERIFY(readers.back()->connectTo(budgeted->port(), "127.0.0.5"));
            readers.back()->send(
                authorized("GET /api/documents/" + largeDoc.toUtf8(), budgetedTokens.at(0)));
        }
        for (int round = 0; round < 3; ++round)
            checkBudgetedBystander();
        const qint64 during = residentKiB(budgeted->pid());
        int served = 0;
        for (auto& r : readers) {
            const int status = r->read(60000).status;
            QVERIFY2(status == 200 || status == 503, qPrintable(QString::number(status)));
            served += status == 200 ? 1 : 0;
        }
        qInfo("%d of %zu reads served, %lld KiB more memory during the attack", served,
              readers.size(), during - before);
        QVERIFY(served > 0);
        QVERIFY2(
            !kMemoryMeasurable || during - before < kBudgetedBoundKiB,
            qPrintable(QStringLiteral("%1 KiB before, %2 KiB during").arg(before).arg(during)));
    }

    // An account and a client address hold a few streams each; more are
    // refused with 429 and Retry-After, and a stream closed makes room once
    // the server notices, at its next comment line.
    void streamLimits() {
        const QString doraDoc = createDocument(port(), doraToken, QStringLiteral("Streams"));
        std::vector<std::unique_ptr<RawClient>> streams;
        const auto open = [&](const QString& d, const QString& t, const char* from) {
            streams.push_back(std::make_unique<RawClient>());
            return openStream(streams.back().get(), port(), d, t, from);
        };
        // One address: three of one account and two of another fill its number.
        for (int i = 0; i < kStreamsPerAccount; ++i)
            QCOMPARE(open(doc, token, "127.0.0.21"), 200);
        for (int i = kStreamsPerAccount; i < kStreamsPerAddress; ++i)
            QCOMPARE(open(bystanderDoc, bystanderToken, "127.0.0.21"), 200);
        RawClient refused;
        QVERIFY(refused.connectTo(port(), "127.0.0.21"));
        refused.send(streamRequest(doraDoc, doraToken));
        RawClient::Answer a = refused.read(10000);
        QCOMPARE(a.status, 429);
        QVERIFY(a.body.contains("client address"));
        QVERIFY(a.header("retry-after").toInt() > 0);
        // Another address: the account has its number already.
        RawClient again;
        QVERIFY(again.connectTo(port(), "127.0.0.22"));
        again.send(streamRequest(doc, token));
        a = again.read(10000);
        QCOMPARE(a.status, 429);
        QVERIFY(a.body.contains("account"));
        checkPrompt();
        // One of the account's streams closes: another opens, once noticed.
        streams.front()->close();
        QVERIFY(retryFor(kAnsweredWithinMs, [&] {
            RawClient next;
            return openStream(&next, port(), doc, token, "127.0.0.22") == 200;
        }));
    }

    // A client that reads nothing of its stream loses it: what the server
    // holds for it is bounded, however much happens to the presentation.
    void unreadStreamIsClosed() {
        const QString doraDoc = createDocument(port(), doraToken, QStringLiteral("Unread"));
        RawClient reader;
        QCOMPARE(openStream(&reader, port(), doraDoc, doraToken, "127.0.0.23", 4096), 200);
        // Renames with long titles: about 300 KB of events, past what the
        // stream and the sockets hold.
        const QByteArray rename =
            compactJson({{QStringLiteral("title"), QString(1000, QChar(0x4e00))}});
        for (int i = 0; i < 100; ++i) {
            const RawClient::Answer a = RawClient::request(
                port(), authorized("PATCH /api/documents/" + doraDoc.toUtf8(), doraToken, rename));
            QCOMPARE(a.status, 200);
        }
        QVERIFY(reader.closedByServer(kAnsweredWithinMs));
        checkBystander();
    }

    // A thousand streams from one address at once: a few are opened, the
    // rest refused at once, and other clients are served all the while.
    void manyIdleStreamsFromOneAddress() {
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        if (files.rlim_cur < rlim_t(kIdleStreams + 256)) {
            files.rlim_cur = std::min<rlim_t>(kIdleStreams + 256, files.rlim_max);
            setrlimit(RLIMIT_NOFILE, &files);
        }
        const QString doraDoc = createDocument(port(), doraToken, QStringLiteral("Idle"));
        std::vector<std::unique_ptr<RawClient>> clients;
        for (int i = 0; i < kIdleStreams; ++i) {
            clients.push_back(std::make_unique<RawClient>());
            if (clients.back()->connectTo(port(), "127.0.0.24"))
                clients.back()->send(streamRequest(doraDoc, doraToken));
        }
        checkPrompt();
        checkBystander();
        int opened = 0;
        QElapsedTimer clock;
        clock.start();
        for (auto& c : clients) {
            const int status = c->readStatus(int(qMax<qint64>(1, 30000 - clock.elapsed())));
            QVERIFY2(status == 200 || status == 429 || status == 503,
                     qPrintable(QString::number(status)));
            opened += status == 200 ? 1 : 0;
        }
        QVERIFY2(opened >= 1 && opened <= kStreamsPerAccount, qPrintable(QString::number(opened)));
        checkPrompt();
        checkBystander();
    }

    // Large JSON replies are gzip-compressed for clients that accept it,
    // the editor's header included; never in another coding.
    void compression_data() {
        QTest::addColumn<QByteArray>("acceptEncoding");
        QTest::addColumn<QByteArray>("contentEncoding");
        QTest::newRow("the editor's header")
            << QByteArray("zstd, br, gzip, deflate") << QByteArray("gzip");
        QTest::newRow("gzip") << QByteArray("gzip") << QByteArray("gzip");
        QTest::newRow("brotli only") << QByteArray("br") << QByteArray();
        QTest::newRow("gzip refused") << QByteArray("br, gzip;q=0") << QByteArray();
        QTest::newRow("none") << QByteArray() << QByteArray();
    }

    void compression() {
        QFETCH(QByteArray, acceptEncoding);
        QFETCH(QByteArray, contentEncoding);
        static QString bigDoc;
        if (bigDoc.isEmpty()) {
            const QByteArray body = compactJson(
                {{QStringLiteral("app"), QStringLiteral("zarovu")},
                 {QStringLiteral("title"), QStringLiteral("Big")},
                 {QStringLiteral("content"),
                  QJsonObject{{QStringLiteral("text"), QString(40000, QLatin1Char('a'))}}}});
            const RawClient::Answer created = RawClient::request(
                port(), "POST /api/documents HTTP/1.1\r\nHost: t\r\nAuthorization: Bearer " +
                            token.toUtf8() + "\r\nContent-Length: " +
                            QByteArray::number(body.size()) + "\r\n\r\n" + body);
            QCOMPARE(created.status, 201);
            bigDoc = QJsonDocument::fromJson(created.body)
                         .object()
                         .value(QStringLiteral("id"))
                         .toString();
        }
        const QByteArray extra =
            acceptEncoding.isEmpty() ? QByteArray() : "Accept-Encoding: " + acceptEncoding + "\r\n";
        const RawClient::Answer a =
            RawClient::request(port(), get(QStringLiteral("/api/documents/") + bigDoc, extra));
        QCOMPARE(a.status, 200);
        QCOMPARE(a.header("content-encoding"), contentEncoding);
        if (contentEncoding.isEmpty()) {
            QVERIFY(QJsonDocument::fromJson(a.body).isObject());
        } else {
            QVERIFY(a.body.startsWith("\x1f\x8b")); // the gzip magic
            QVERIFY(a.body.size() < 2000);
        }
    }
};

QTEST_GUILESS_MAIN(TestServerHostile)
#include "tst_server_hostile.moc"
