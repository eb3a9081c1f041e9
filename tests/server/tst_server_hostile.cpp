// velmora-server against hostile clients: the real binary on 127.0.0.1 with
// small limits, raw sockets sending what ordinary clients never send. Each
// attack must end in its status within its deadline while a normal request,
// sent meanwhile, is answered at once, and must leave no memory behind.

#include "rawclient.h"
#include "support/serverprocess.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <csignal>
#include <memory>
#include <vector>

namespace {

const QString kAliceEmail = QStringLiteral("alice@example.com");
const QByteArray kAlicePassword = "Alice-pass-3c1f";
const QByteArray kBobPassword = "Bob-pass-9a07e";
const QByteArray kCarolPassword = "Carol-pass-51d2";

constexpr int kMaxBody = 65536;
constexpr int kHeadTimeoutMs = 2000;
constexpr int kBodyTimeoutMs = 3000;
// What the watch adds to a deadline at most: its tick, and scheduling slack.
constexpr int kDeadlineSlackMs = 1500;
// A normal request sent during an attack.
constexpr int kPromptMs = 200;
// Resident memory an attack may leave behind.
constexpr qint64 kMemoryBoundKiB = 24 * 1024;
// AddressSanitizer keeps freed memory in quarantine: memory figures of the
// server mean nothing in that build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasurable = false;
#else
constexpr bool kMemoryMeasurable = true;
#endif

QByteArray jsonBody(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

QByteArray signInRequest(const QString& email, const QByteArray& password,
                         const QByteArray& forwardedFor = {}) {
    const QByteArray body = jsonBody({{QStringLiteral("email"), email},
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

} // namespace

class TestServerHostile : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServerProcess> server;
    QString downloadsDir;
    QString token;
    QString doc;
    QByteArray docState;

    int port() const { return server->port(); }

    QByteArray get(const QString& path, const QByteArray& extra = {}) const {
        return "GET " + path.toUtf8() + " HTTP/1.1\r\nHost: t\r\nAuthorization: Bearer " +
               token.toUtf8() + "\r\n" + extra + "\r\n";
    }

    // A normal authenticated request answers at once, whatever else goes on.
    void checkPrompt() {
        const RawClient::Answer a =
            RawClient::request(port(), get(QStringLiteral("/api/documents?app=slides")), 5000);
        QCOMPARE(a.status, 200);
        QVERIFY2(a.ms < kPromptMs, qPrintable(QStringLiteral("took %1 ms").arg(a.ms)));
    }

    QByteArray storedDoc() const {
        return RawClient::request(port(), get(QStringLiteral("/api/documents/") + doc)).body;
    }

    qint64 rss() const { return residentKiB(server->pid()); }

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
                               QStringLiteral("--max-connections-per-address"),
                               QStringLiteral("200"),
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
        const QByteArray body = jsonBody({{QStringLiteral("app"), QStringLiteral("zarovu")},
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
    }

    void cleanupTestCase() {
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
        QVERIFY(a.ms < 1000);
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
    // come, are answered at once rather than waited for.
    void framing_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        QTest::newRow("POST without body or length")
            << QByteArray(
                   "POST /api/documents HTTP/1.1\r\nHost: t\r\nAuthorization: Bearer TOKEN\r\n\r\n")
            << 400;
        QTest::newRow("two Content-Length")
            << QByteArray("POST /api/documents HTTP/1.1\r\nHost: t\r\nContent-Length: 2\r\n"
                          "Content-Length: 40\r\n\r\n{}")
            << 400;
        QTest::newRow("Content-Length and chunked")
            << QByteArray("POST /api/documents HTTP/1.1\r\nHost: t\r\nContent-Length: 2\r\n"
                          "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n")
            << 400;
        QTest::newRow("unknown transfer coding")
            << QByteArray(
                   "POST /api/documents HTTP/1.1\r\nHost: t\r\nTransfer-Encoding: gzip\r\n\r\n")
            << 400;
    }

    void framing() {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        const RawClient::Answer a =
            RawClient::request(port(), QByteArray(request).replace("TOKEN", token.toUtf8()), 3000);
        QCOMPARE(a.status, status);
        QVERIFY(a.ms < 1000);
        QVERIFY(a.header("content-type").startsWith("application/json"));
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
            const QByteArray body = jsonBody(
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
