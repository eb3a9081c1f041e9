// What the operator of velmora-server sees, from outside: the real binary on
// 127.0.0.1 with --metrics-listen and a trusted proxy, requests on raw
// sockets, then a scrape of /metrics and a look at the request log. Counters
// move by what was done, the text parses as the Prometheus exposition
// format, and no label carries what a client sent; every answer has an
// X-Request-Id, a client's own only through the proxy, and the log line of
// the request names it without the token, body or query values.

#include "rawclient.h"
#include "support/serverprocess.h"
#include "support/testenv.h"
#include "testjson.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <csignal>
#include <memory>
#include <vector>

namespace {

const QString kAliceEmail = QStringLiteral("alice@example.com");
const QByteArray kAlicePassword = "Alice-pass-7d2e";
// The trusted proxy's address, apart from the clients'.
const char* const kProxy = "127.0.0.2";
// Connections from one address; the refusal case opens more than this.
constexpr int kPerAddress = 12;

QByteArray request(const QByteArray& requestLine, const QByteArray& extraHeaders = {},
                   const QByteArray& body = {}) {
    QByteArray r = requestLine + " HTTP/1.1\r\nHost: t\r\n" + extraHeaders;
    if (!body.isNull())
        r += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return r + "\r\n" + body;
}

QByteArray signIn(const QString& email, const QByteArray& password) {
    return request("POST /api/auth/native-login", "Content-Type: application/json\r\n",
                   compactJson({{QStringLiteral("email"), email},
                                {QStringLiteral("password"), QString::fromUtf8(password)}}));
}

// A scrape, read into "name{labels}" -> value after checking every line
// against the text format: a # HELP or # TYPE comment, or a sample of a
// declared family with well-formed labels and a number. Histograms must
// have cumulative buckets ending in +Inf equal to their _count.
struct Scrape {
    QHash<QString, double> samples;
    QString problem;

    double operator[](const QString& key) const { return samples.value(key, 0); }

    static Scrape parse(const QByteArray& text) {
        static const QRegularExpression comment(
            QStringLiteral("^# (HELP|TYPE) ([a-zA-Z_:][a-zA-Z0-9_:]*) (.+)$"));
        static const QRegularExpression sample(QStringLiteral(
            "^([a-zA-Z_:][a-zA-Z0-9_:]*)(\\{([a-zA-Z_][a-zA-Z0-9_]*=\"[^\"\\\\\\n]*\""
            "(,[a-zA-Z_][a-zA-Z0-9_]*=\"[^\"\\\\\\n]*\")*)\\})? (-?[0-9.eE+-]+|\\+Inf)$"));
        Scrape s;
        QHash<QString, QString> types;
        QHash<QString, double> lastBucket; // per histogram series, without le
        if (!text.endsWith('\n'))
            s.problem = QStringLiteral("the text does not end with a line feed");
        for (const QByteArray& raw : text.split('\n')) {
            const QString line = QString::fromUtf8(raw);
            if (line.isEmpty() || !s.problem.isEmpty())
                continue;
            const QRegularExpressionMatch c = comment.match(line);
            if (c.hasMatch()) {
                if (c.captured(1) == QLatin1String("TYPE"))
                    types.insert(c.captured(2), c.captured(3));
                continue;
            }
            const QRegularExpressionMatch m = sample.match(line);
            if (!m.hasMatch()) {
                s.problem = QStringLiteral("not a sample: ") + line;
                continue;
            }
            QString family = m.captured(1);
            static const QRegularExpression suffix(QStringLiteral("_(bucket|sum|count)$"));
            if (!types.contains(family))
                family.remove(suffix);
            if (!types.contains(family)) {
                s.problem = QStringLiteral("no # TYPE before ") + line;
                continue;
            }
            const QString key =
                m.captured(2).isEmpty() ? m.captured(1) : m.captured(1) + m.captured(2);
            const double value = m.captured(5).toDouble();
            s.samples.insert(key, value);
            if (m.captured(1).endsWith(QLatin1String("_bucket"))) {
                QString series = m.captured(3);
                series.remove(QRegularExpression(QStringLiteral(",?le=\"[^\"]*\"")));
                if (value < lastBucket.value(series, 0))
                    s.problem = QStringLiteral("buckets not cumulative: ") + line;
                lastBucket.insert(series, value);
                if (line.contains(QLatin1String("le=\"+Inf\"")) &&
                    s.samples.value(family + QStringLiteral("_count{") + series + '}', -1) >= 0)
                    s.problem = QStringLiteral("+Inf after _count: ") + line;
            } else if (m.captured(1).endsWith(QLatin1String("_count")) &&
                       types.value(family) == QLatin1String("histogram")) {
                const QString inf = family + QStringLiteral("_bucket{") + m.captured(3) +
                                    QStringLiteral(",le=\"+Inf\"}");
                if (s.samples.value(inf, -1) != value)
                    s.problem = QStringLiteral("_count is not the +Inf bucket: ") + line;
            }
        }
        return s;
    }
};

QString requests(const char* method, const char* route, const char* codeClass) {
    return QStringLiteral(
               "velmora_http_requests_total{method=\"%1\",route=\"%2\",code_class=\"%3\"}")
        .arg(QLatin1String(method), QLatin1String(route), QLatin1String(codeClass));
}

} // namespace

class TestServerOperator : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServerProcess> server;
    int metricsPort = 0;

    int port() const { return server->port(); }

    Scrape scrape() {
        const RawClient::Answer a = RawClient::request(metricsPort, request("GET /metrics"));
        Scrape s = Scrape::parse(a.body);
        if (a.status != 200)
            s.problem = QStringLiteral("the scrape answered %1").arg(a.status);
        else if (!a.header("Content-Type").startsWith("text/plain; version=0.0.4"))
            s.problem = QStringLiteral("the scrape's type is ") +
                        QString::fromLatin1(a.header("Content-Type"));
        return s;
    }

private slots:
    void initTestCase() {
        server = std::make_unique<ServerProcess>(QStringLiteral("sqlite:") + TestEnv::root() +
                                                 QStringLiteral("/operator.db"));
        QCOMPARE(server->addUser(kAliceEmail, QStringLiteral("Alice"), kAlicePassword + '\n'), 0);
        QVERIFY(server->start({QStringLiteral("--metrics-listen"), QStringLiteral("127.0.0.1:0"),
                               QStringLiteral("--quota-documents"), QStringLiteral("1"),
                               QStringLiteral("--max-connections-per-address"),
                               QString::number(kPerAddress), QStringLiteral("--trusted-proxy"),
                               QString::fromLatin1(kProxy), QStringLiteral("--streams-per-account"),
                               QStringLiteral("1"), QStringLiteral("--stream-keep-alive"),
                               QStringLiteral("0.2")}));
        static const QRegularExpression said(
            QStringLiteral("metrics on http://127\\.0\\.0\\.1:(\\d+)/metrics"));
        QTRY_VERIFY_WITH_TIMEOUT(said.match(QString::fromUtf8(server->log())).hasMatch(), 10000);
        metricsPort = said.match(QString::fromUtf8(server->log())).captured(1).toInt();
        QVERIFY(metricsPort > 0 && metricsPort != port());
    }

    // Every answer carries an id: the client's own only when it comes through
    // the trusted proxy and is short and plain, otherwise a new one each time.
    void requestIds_data() {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("kept");
        QTest::newRow("proxy, plain id") << QByteArray(kProxy) << QByteArray("edge-7.a_b") << true;
        QTest::newRow("proxy, 65 bytes") << QByteArray(kProxy) << QByteArray(65, 'a') << false;
        QTest::newRow("proxy, unsafe id") << QByteArray(kProxy) << QByteArray("a\"b") << false;
        QTest::newRow("client, plain id")
            << QByteArray("127.0.0.1") << QByteArray("edge-7") << false;
        QTest::newRow("client, none") << QByteArray("127.0.0.1") << QByteArray() << false;
    }

    void requestIds() {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, sent);
        QFETCH(bool, kept);
        const QByteArray header = sent.isEmpty() ? QByteArray() : "X-Request-Id: " + sent + "\r\n";
        static const QRegularExpression made(QStringLiteral("^[0-9a-f]{32}$"));
        // An answer from the handler, a 404 without a route, and a refusal
        // written before the body (413) all carry it.
        const QList<QByteArray> asked = {
            request("GET /api/health", header), request("GET /nothing/here", header),
            request("POST /api/auth/native-login", header + "Content-Length: 999999\r\n")};
        QSet<QByteArray> ids;
        for (const QByteArray& r : asked) {
            const RawClient::Answer a = RawClient::request(port(), r, 10000, from.constData());
            QVERIFY2(a.status == 200 || a.status == 404 || a.status == 413, a.head.constData());
            const QByteArray id = a.header("X-Request-Id");
            if (kept)
                QCOMPARE(id, sent);
            else
                QVERIFY2(made.match(QString::fromLatin1(id)).hasMatch(), id.constData());
            ids << id;
        }
        QCOMPARE(ids.size(), kept ? 1 : 3);
    }

    // The log line of a request: JSON with the route's pattern, the
    // resolved client address and the id sent back, and nothing of the
    // token, the query's values or the body.
    void requestLogLine() {
        const QByteArray token = "Zz9-not-a-real-token-4f1c";
        const QByteArray body = "{\"title\": \"Secret-title-77\"}";
        const RawClient::Answer a = RawClient::request(
            port(),
            request("PUT /api/documents/0123456789abcdef0123456789abcdef?draft=Qv5",
                    "Authorization: Bearer " + token +
                        "\r\nX-Forwarded-For: 192.0.2.7\r\n"
                        "X-Request-Id: trace-41\r\n",
                    body),
            10000, kProxy);
        QCOMPARE(a.status, 401);
        QCOMPARE(a.header("X-Request-Id"), QByteArray("trace-41"));
        // The server writes the line as it answers; it reaches us through a pipe.
        QTRY_VERIFY_WITH_TIMEOUT(server->log().contains("\"trace-41\""), 10000);
        const QByteArray log = server->log();
        QVERIFY(!log.contains(token));
        QVERIFY(!log.contains("Qv5"));
        QVERIFY(!log.contains("Secret-title"));
        QJsonObject entry;
        for (const QByteArray& line : log.split('\n')) {
            if (line.contains("\"trace-41\""))
                entry = QJsonDocument::fromJson(line).object();
        }
        QCOMPARE(entry.value(QStringLiteral("method")).toString(), QStringLiteral("PUT"));
        QCOMPARE(entry.value(QStringLiteral("route")).toString(),
                 QStringLiteral("/api/documents/{id}"));
        QCOMPARE(entry.value(QStringLiteral("status")).toInt(), 401);
        QCOMPARE(entry.value(QStringLiteral("client")).toString(), QStringLiteral("192.0.2.7"));
    }

    void cleanupTestCase() {
        QVERIFY2(server->stop(SIGTERM), "the server did not exit with code 0");
    }

    // Requests are counted under their route's pattern and status class,
    // timed in its histogram, their bytes added up; a path that has no
    // route is one label, and nothing of a path or query as sent shows.
    void requestsByRoute() {
        const Scrape before = scrape();
        QVERIFY2(before.problem.isEmpty(), qPrintable(before.problem));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(RawClient::request(port(), request("GET /api/health")).status, 200);
        const QByteArray id = "0123456789abcdef0123456789abcdef";
        QCOMPARE(
            RawClient::request(port(), request("GET /api/documents/" + id + "?sneaky=Qz7")).status,
            401);
        QCOMPARE(RawClient::request(port(), request("GET /no/such/place-Xy9")).status, 404);
        const QByteArray body(3000, 'x');
        QCOMPARE(RawClient::request(port(), request("POST /nowhere", {}, body)).status, 404);

        const Scrape after = scrape();
        QVERIFY2(after.problem.isEmpty(), qPrintable(after.problem));
        const QString health = requests("GET", "/api/health", "2xx");
        QCOMPARE(after[health] - before[health], 3.0);
        const QString document = requests("GET", "/api/documents/{id}", "4xx");
        QCOMPARE(after[document] - before[document], 1.0);
        const QString unmatched = requests("other", "unmatched", "4xx");
        QCOMPARE(after[unmatched] - before[unmatched], 2.0);
        const QString timed = QStringLiteral(
            "velmora_http_request_duration_seconds_count{method=\"GET\",route=\"/api/health\"}");
        QCOMPARE(after[timed] - before[timed], 3.0);
        QVERIFY(after["velmora_http_received_bytes_total"] -
                    before["velmora_http_received_bytes_total"] >=
                body.size());
        QVERIFY(after["velmora_http_sent_bytes_total"] > before["velmora_http_sent_bytes_total"]);
        for (const QString& gauge :
             {QStringLiteral("velmora_worker_queue_depth{pool=\"database\"}"),
              QStringLiteral("velmora_database_pool_waits_total{pool=\"database\"}"),
              QStringLiteral("velmora_worker_queue_depth{pool=\"token\"}"),
              QStringLiteral("velmora_http_connections_open")})
            QVERIFY2(after.samples.contains(gauge), qPrintable(gauge));
        for (const QString& key : after.samples.keys()) {
            QVERIFY2(!key.contains(QLatin1String(id)) && !key.contains(QLatin1String("Xy9")) &&
                         !key.contains(QLatin1String("Qz7")),
                     qPrintable(key));
        }
    }

    // Wrong passwords, the lockout after them and a write past a quota.
    void signInsAndQuotas() {
        const Scrape before = scrape();
        QList<int> statuses;
        for (int i = 0; i < 6; ++i)
            statuses << RawClient::request(port(), signIn(kAliceEmail, "wrong"), 30000, "127.0.0.3")
                            .status;
        QCOMPARE(statuses, (QList<int>{401, 401, 401, 401, 401, 429}));

        const QByteArray token =
            QJsonDocument::fromJson(
                RawClient::request(port(), signIn(kAliceEmail, kAlicePassword), 30000).body)
                .object()
                .value(QStringLiteral("token"))
                .toString()
                .toUtf8();
        QVERIFY(!token.isEmpty());
        const QByteArray create = compactJson({{QStringLiteral("app"), QStringLiteral("zarovu")},
                                               {QStringLiteral("title"), QStringLiteral("T")},
                                               {QStringLiteral("content"), QJsonObject()}});
        const QByteArray auth = "Authorization: Bearer " + token + "\r\n";
        QCOMPARE(RawClient::request(port(), request("POST /api/documents", auth, create)).status,
                 201);
        QCOMPARE(RawClient::request(port(), request("POST /api/documents", auth, create)).status,
                 507);

        const Scrape after = scrape();
        QVERIFY2(after.problem.isEmpty(), qPrintable(after.problem));
        QCOMPARE(after["velmora_sign_in_failures_total"] - before["velmora_sign_in_failures_total"],
                 5.0);
        QCOMPARE(after["velmora_sign_in_lockouts_total"] - before["velmora_sign_in_lockouts_total"],
                 1.0);
        const QString documents =
            QStringLiteral("velmora_quota_refusals_total{quota=\"documents\"}");
        QCOMPARE(after[documents] - before[documents], 1.0);
        const QString bytes = QStringLiteral("velmora_quota_refusals_total{quota=\"bytes\"}");
        QCOMPARE(after[bytes], before[bytes]);
    }

    // Connections past --max-connections-per-address are closed at once and
    // counted; those let in are open while their clients hold them.
    void connections() {
        const Scrape before = scrape();
        std::vector<std::unique_ptr<RawClient>> clients;
        for (int i = 0; i < kPerAddress + 4; ++i) {
            clients.push_back(std::make_unique<RawClient>());
            if (clients.back()->connectTo(port(), "127.0.0.5"))
                clients.back()->send(request("GET /api/health"));
        }
        int served = 0;
        int cut = 0;
        for (auto& c : clients)
            (c->read(10000).status == 200 ? served : cut) += 1;
        QCOMPARE(served, kPerAddress);
        const Scrape during = scrape();
        QVERIFY2(during.problem.isEmpty(), qPrintable(during.problem));
        QCOMPARE(during["velmora_http_connections_refused_total"] -
                     before["velmora_http_connections_refused_total"],
                 double(cut));
        QVERIFY(during["velmora_http_connections_open"] >= kPerAddress);
    }

    // Connections past --max-connections are closed at once, from any
    // address; a server at that limit stops cleanly.
    void connectionLimit() {
        constexpr int kLimit = 8;
        ServerProcess limited(QStringLiteral("sqlite:") + TestEnv::root() +
                              QStringLiteral("/limited.db"));
        QVERIFY(limited.start({QStringLiteral("--max-connections"), QString::number(kLimit),
                               QStringLiteral("--io-threads"), QStringLiteral("2")}));
        std::vector<std::unique_ptr<RawClient>> clients;
        for (int i = 0; i < kLimit + 4; ++i) {
            clients.push_back(std::make_unique<RawClient>());
            const QByteArray from = "127.0.1." + QByteArray::number(i + 1);
            if (clients.back()->connectTo(limited.port(), from.constData()))
                clients.back()->send(request("GET /api/health"));
        }
        int served = 0;
        for (auto& c : clients)
            served += c->read(10000).status == 200 ? 1 : 0;
        QCOMPARE(served, kLimit);
        QVERIFY2(limited.stop(SIGTERM), "the server at its connection limit did not stop cleanly");
    }

    // Open event streams are counted while they are open, and those
    // refused past the account's number.
    void eventStreams() {
        const QByteArray token =
            QJsonDocument::fromJson(
                RawClient::request(port(), signIn(kAliceEmail, kAlicePassword), 30000).body)
                .object()
                .value(QStringLiteral("token"))
                .toString()
                .toUtf8();
        const QByteArray auth = "Authorization: Bearer " + token + "\r\n";
        const QByteArray listed =
            RawClient::request(port(), request("GET /api/documents?app=zarovu", auth)).body;
        const QString doc = QJsonDocument::fromJson(listed)
                                .object()
                                .value(QStringLiteral("documents"))
                                .toArray()
                                .first()
                                .toObject()
                                .value(QStringLiteral("id"))
                                .toString();
        QVERIFY(!doc.isEmpty());
        const QByteArray open = request("GET /api/documents/" + doc.toUtf8() + "/events", auth);
        const Scrape before = scrape();
        {
            RawClient stream;
            QVERIFY(stream.connectTo(port()));
            stream.send(open);
            QCOMPARE(stream.readStatus(10000), 200);
            QCOMPARE(RawClient::request(port(), open).status, 429);
            const Scrape during = scrape();
            QVERIFY2(during.problem.isEmpty(), qPrintable(during.problem));
            QCOMPARE(during["velmora_event_streams_open"] - before["velmora_event_streams_open"],
                     1.0);
            QCOMPARE(during["velmora_event_streams_refused_total"] -
                         before["velmora_event_streams_refused_total"],
                     1.0);
            QCOMPARE(during[requests("GET", "/api/documents/{id}/events", "4xx")] -
                         before[requests("GET", "/api/documents/{id}/events", "4xx")],
                     1.0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(scrape()["velmora_event_streams_open"],
                                  before["velmora_event_streams_open"], 5000);
    }

    // Clients that trickle a head into the metrics listener, a byte a second
    // each and reconnecting when cut, as many as it has places: every scrape
    // meanwhile is answered, and the trickling ones are cut for taking too
    // long over their heads.
    void slowClientsCannotBlindTheMetrics() {
        constexpr int kSlow = 16;
        constexpr int kRounds = 10;
        std::vector<std::unique_ptr<RawClient>> slow(kSlow);
        const auto reconnect = [&](std::unique_ptr<RawClient>& c) {
            c = std::make_unique<RawClient>();
            if (c->connectTo(metricsPort))
                c->send("GET /metrics HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
        };
        for (auto& c : slow)
            reconnect(c);
        int answered = 0;
        int cut = 0;
        for (int round = 0; round < kRounds; ++round) {
            for (auto& c : slow) {
                if (!c->send("a")) {
                    ++cut;
                    reconnect(c);
                }
            }
            if (scrape().problem.isEmpty())
                ++answered;
            // The pace of the trickle: a second, or less when the server
            // cuts the first client meanwhile.
            if (slow.front()->closedByServer(1000)) {
                ++cut;
                reconnect(slow.front());
            }
        }
        QCOMPARE(answered, kRounds);
        QVERIFY2(cut > 0, "no trickling client was cut");
    }

    // A few clients trickling heads, a byte each per round of up to a
    // second, are all cut by the head's deadline, though each byte comes
    // well within the listener's idle time.
    void slowHeadsAreCut() {
        constexpr int kSlow = 4;
        constexpr int kMaxRounds = 40;
        std::vector<std::unique_ptr<RawClient>> slow;
        for (int i = 0; i < kSlow; ++i) {
            slow.push_back(std::make_unique<RawClient>());
            QVERIFY(slow.back()->connectTo(metricsPort));
            QVERIFY(slow.back()->send("GET /metrics HTTP/1.1\r\nX-Slow: "));
        }
        std::vector<bool> cut(kSlow, false);
        int left = kSlow;
        for (int round = 0; round < kMaxRounds && left > 0; ++round) {
            for (int i = 0; i < kSlow; ++i) {
                if (cut[i])
                    continue;
                if (!slow[i]->send("a") || slow[i]->closedByServer(250)) {
                    cut[i] = true;
                    --left;
                }
            }
        }
        QCOMPARE(left, 0);
        QVERIFY(scrape().problem.isEmpty());
    }

    // The metrics listener serves /metrics only, and the service's own
    // address does not serve it at all.
    void metricsOnItsOwnListener() {
        QCOMPARE(RawClient::request(metricsPort, request("GET /metrics/../api/health")).status,
                 404);
        QCOMPARE(RawClient::request(metricsPort, request("POST /metrics", {}, "{}")).status, 405);
        QCOMPARE(RawClient::request(port(), request("GET /metrics")).status, 404);
    }
};

QTEST_GUILESS_MAIN(TestServerOperator)
#include "tst_server_operator.moc"
