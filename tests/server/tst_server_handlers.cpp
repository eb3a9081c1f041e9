// The service's pieces without HTTP: the request handlers on a temporary
// SQLite database, and the parsing and formatting helpers.

#include "jsonbodies.h"
#include "server/api.h"
#include "server/credentials.h"
#include "server/database.h"
#include "server/jsonscan.h"
#include "server/requestlog.h"
#include "server/router.h"
#include "server/servesettings.h"
#include "server/store.h"
#include "support/testenv.h"
#include "testjson.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <memory>

class TestServerHandlers : public QObject {
    Q_OBJECT

private:
    int dbCount = 0;

    std::unique_ptr<Database> freshDatabase() {
        DatabaseConfig config;
        config.kind = DatabaseConfig::Kind::Sqlite;
        config.path = TestEnv::root() + QStringLiteral("/handlers-%1.db").arg(++dbCount);
        auto db = std::make_unique<Database>(config);
        QString error;
        if (db->migrate(&error) != Database::schemaVersion())
            qWarning("migrate: %s", qPrintable(error));
        return db;
    }

    // A store with quotas and two accounts in it.
    struct QuotaCase {
        QuotaCase(std::unique_ptr<Database> database, const Quotas& quotas)
            : db(std::move(database)), store(*db), api(store, {}) {
            store.setQuotas(quotas);
            owner = addAccount(store, QStringLiteral("o@example.com"), QStringLiteral("p"));
            other = addAccount(store, QStringLiteral("x@example.com"), QStringLiteral("p"));
        }
        std::unique_ptr<Database> db;
        Store store;
        Api api;
        Account owner;
        Account other;

        static Call createCall(const QJsonObject& content) {
            Call create;
            create.body = {{QStringLiteral("app"), QStringLiteral("zarovu")},
                           {QStringLiteral("title"), QStringLiteral("t")},
                           {QStringLiteral("content"), content}};
            return create;
        }
        static Call copyCall(const QString& documentId) {
            Call drive;
            drive.body = {{QStringLiteral("doc_id"), documentId},
                          {QStringLiteral("title"), QStringLiteral("c")}};
            return drive;
        }
    };

    // A request as the HTTP front runs it: through its route, whose rules
    // (the form check, the write rate) come before the handler.
    static Reply throughRoute(Api& api, const QByteArray& method, const QString& path,
                              const Account& caller, const QJsonObject& body = {}) {
        const QByteArray target = path.toUtf8();
        const RouteMatch match =
            findRoute(method, std::string_view(target.constData(), target.size()));
        if (!match.route)
            return Reply::error(404, QStringLiteral("no route"));
        Call call;
        call.id = QString::fromUtf8(match.id.data(), qsizetype(match.id.size()));
        QByteArray bytes = match.route->takesBody() ? compactJson(body) : QByteArray();
        return runHandler(api, *match.route, caller, &bytes, &call);
    }

    static Account addAccount(Store& store, const QString& email, const QString& password) {
        Account account;
        account.email = email;
        account.name = QStringLiteral("Someone");
        account.plan = QStringLiteral("Personal");
        const Outcome added =
            store.accounts.addAccount(account, Credentials::hashPassword(password), &account.id);
        if (added != Outcome::Ok)
            qWarning("addAccount failed");
        return account;
    }

    static int signInStatus(Api& api, const QString& email, const QString& password) {
        return api
            .signIn({{QStringLiteral("email"), email}, {QStringLiteral("password"), password}})
            .status;
    }

private slots:
    void initTestCase() { QVERIFY(Credentials::init()); }

    void databaseConfig_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("describe");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("options");
        const auto accepted = [](const char* name, const char* text, const char* describe,
                                 const char* password = "", const char* options = "") {
            QTest::newRow(name) << QString::fromUtf8(text) << true << QString::fromUtf8(describe)
                                << QString::fromUtf8(password) << QString::fromUtf8(options);
        };
        const auto refused = [](const char* name, const char* text) {
            QTest::newRow(name) << QString::fromUtf8(text) << false << QString() << QString()
                                << QString();
        };
        accepted("sqlite", "sqlite:/var/lib/v.db", "sqlite:/var/lib/v.db");
        accepted("sqlite, two slashes", "sqlite:///var/lib/v.db", "sqlite:/var/lib/v.db");
        refused("sqlite without path", "sqlite:");
        accepted("postgresql",
                 "postgresql://velmora:p%40ss%3Aw@db.example:5433/"
                 "office?sslmode=require&connect_timeout=5",
                 "postgresql://velmora@db.example:5433/office", "p@ss:w",
                 "sslmode=require;connect_timeout=5");
        accepted("postgres, socket directory", "postgres:///office?host=/run/postgresql",
                 "postgresql:///office?host=/run/postgresql");
        refused("option that would add another", "postgresql://h/db?sslmode=disable;x");
        refused("other scheme", "mysql://h/db");
        refused("bare path", "/var/lib/v.db");
    }

    void databaseConfig() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, describe);
        QFETCH(QString, password);
        QFETCH(QString, options);
        DatabaseConfig config;
        QString error;
        QCOMPARE(DatabaseConfig::parse(text, &config, &error), valid);
        if (!valid) {
            QVERIFY(!error.isEmpty());
            return;
        }
        QCOMPARE(config.describe(), describe);
        QCOMPARE(config.password, password);
        QCOMPARE(config.options, options);
        QVERIFY(!config.describe().contains(QLatin1String("p@ss")));
    }

    void relativeSqlitePathIsMadeAbsolute() {
        DatabaseConfig config;
        QString error;
        QVERIFY(DatabaseConfig::parse(QStringLiteral("sqlite:data/v.db"), &config, &error));
        QVERIFY(config.path.startsWith(QLatin1Char('/')));
        QVERIFY(config.path.endsWith(QLatin1String("/data/v.db")));
    }

    void listenAddress_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("v4") << "127.0.0.1:8750" << true << "127.0.0.1" << 8750;
        QTest::newRow("any port") << "127.0.0.1:0" << true << "127.0.0.1" << 0;
        QTest::newRow("v6") << "[::1]:9000" << true << "::1" << 9000;
        QTest::newRow("v6 without brackets") << "::1:9000" << false << "" << 0;
        QTest::newRow("no port") << "127.0.0.1" << false << "" << 0;
        QTest::newRow("port too large") << "127.0.0.1:70000" << false << "" << 0;
        QTest::newRow("no host") << ":8750" << false << "" << 0;
    }

    void listenAddress() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, host);
        QFETCH(int, port);
        QString h;
        int p = -1;
        QCOMPARE(parseListenAddress(text, &h, &p), valid);
        if (valid) {
            QCOMPARE(h, host);
            QCOMPARE(p, port);
        }
    }

    // One JSON line per request, whatever bytes a client sent as its method.
    void requestLog_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("route");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("plain") << QByteArray("GET") << QByteArray("/api/documents/{id}")
                               << QByteArray(
                                      "\"method\":\"GET\",\"route\":\"/api/documents/{id}\"");
        QTest::newRow("no forged lines or members")
            << QByteArray("G\n{\"x\":\"\\\xff") << QByteArray("unmatched")
            << QByteArray(
                   "\"method\":\"G\\u000a{\\\"x\\\":\\\"\\\\\\u00ff\",\"route\":\"unmatched\"");
        QTest::newRow("long method cut")
            << QByteArray(40, 'M') << QByteArray("unmatched")
            << QByteArray("\"method\":\"" + QByteArray(16, 'M') + "\",\"route\":\"unmatched\"");
    }

    void requestLog() {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, route);
        QFETCH(QByteArray, shown);
        RequestLogEntry e;
        e.time = QDateTime(QDate(2026, 12, 14), QTime(11, 39, 28, 963), Qt::UTC);
        e.requestId = "req-1";
        e.method = method;
        e.route = route;
        e.status = 404;
        e.bytesIn = 12;
        e.bytesOut = 34;
        e.milliseconds = 1.26;
        e.client = QStringLiteral("::1");
        const QByteArray line = requestLogLine(e);
        QVERIFY(!line.contains('\n'));
        QCOMPARE(line, "{\"time\":\"2026-12-14T11:39:28.963Z\",\"request_id\":\"req-1\"," + shown +
                           ",\"status\":404,\"bytes_in\":12,\"bytes_out\":34,\"ms\":1.3,"
                           "\"client\":\"::1\"}");
        QJsonParseError error;
        const QJsonObject parsed = QJsonDocument::fromJson(line, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(parsed.value(QStringLiteral("method")).toString().toLatin1(), method.left(16));
    }

    void requestIds_data() {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<bool>("usable");
        QTest::newRow("plain") << QByteArray("a1.B2_c3-d4") << true;
        QTest::newRow("64 bytes") << QByteArray(64, 'x') << true;
        QTest::newRow("65 bytes") << QByteArray(65, 'x') << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("space") << QByteArray("a b") << false;
        QTest::newRow("two headers joined") << QByteArray("a,b") << false;
        QTest::newRow("line break") << QByteArray("a\r\nX: y") << false;
        QTest::newRow("not ASCII") << QByteArray("caf\xc3\xa9") << false;
    }

    void requestIds() {
        QFETCH(QByteArray, id);
        QFETCH(bool, usable);
        QCOMPARE(usableRequestId(id), usable);
        const QByteArray made = newRequestId();
        QVERIFY(usableRequestId(made));
        QCOMPARE(made.size(), 32);
        QVERIFY(made != newRequestId());
    }

    void replySplicesStoredContent() {
        const QByteArray stored = "{\"zarovu\":[{\"t\":\"ü\"}],\"x\":1}";
        Reply reply = Reply::ok({{QStringLiteral("id"), QStringLiteral("abc")}});
        reply.content = stored;
        const QJsonObject parsed =
            QJsonDocument::fromJson(QByteArray::fromStdString(reply.serialized())).object();
        QCOMPARE(parsed, reply.json());
        QCOMPARE(parsed.value(QStringLiteral("content")).toObject(),
                 QJsonDocument::fromJson(stored).object());
        QCOMPARE(parsed.value(QStringLiteral("id")).toString(), QStringLiteral("abc"));

        Reply bare;
        bare.content = stored;
        QCOMPARE(
            QJsonDocument::fromJson(QByteArray::fromStdString(bare.serialized())).object(),
            (QJsonObject{{QStringLiteral("content"), QJsonDocument::fromJson(stored).object()}}));
    }

    // The tree-less reader of bodies accepts strict JSON objects only (what it
    // refuses goes to the usual parser for the message), and finds the
    // members the usual parser finds.
    void jsonScan_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("members of every kind")
            << QByteArray(" {\"a\": 1, \"b\" : [true, false, null, -0.5e+3], \"c\": {\"d\": "
                          "\"x\\\"y\\\\\"},"
                          "\n\t\"\u00e9\\u00e9\": \"\xc3\xa9 \xf0\x9f\x91\x8b\", \"e\": {}} ")
            << true;
        QTest::newRow("empty object") << QByteArray("{}") << true;
        QTest::newRow("array") << QByteArray("[1]") << false;
        QTest::newRow("string") << QByteArray("\"x\"") << false;
        QTest::newRow("trailing comma") << QByteArray("{\"a\": 1,}") << false;
        QTest::newRow("trailing garbage") << QByteArray("{\"a\": 1} x") << false;
        QTest::newRow("two objects") << QByteArray("{\"a\": 1}{\"b\": 2}") << false;
        QTest::newRow("single quotes") << QByteArray("{'a': 1}") << false;
        QTest::newRow("bare word") << QByteArray("{\"a\": yes}") << false;
        QTest::newRow("leading zero") << QByteArray("{\"a\": 01}") << false;
        QTest::newRow("dot without digits") << QByteArray("{\"a\": 1.}") << false;
        QTest::newRow("control character in string") << QByteArray("{\"a\": \"x\ty\"}") << false;
        QTest::newRow("bad escape") << QByteArray("{\"a\": \"\\x\"}") << false;
        QTest::newRow("short unicode escape") << QByteArray("{\"a\": \"\\u12\"}") << false;
        QTest::newRow("unterminated string") << QByteArray("{\"a\": \"x") << false;
        QTest::newRow("unclosed object") << QByteArray("{\"a\": {\"b\": 1}") << false;
        QTest::newRow("missing colon") << QByteArray("{\"a\" 1}") << false;
        QTest::newRow("key not a string") << QByteArray("{a: 1}") << false;
        QTest::newRow("invalid UTF-8") << QByteArray("{\"a\": \"\xff\"}") << false;
        QTest::newRow("overlong UTF-8") << QByteArray("{\"a\": \"\xc0\xaf\"}") << false;
        QTest::newRow("escaped surrogate pair")
            << QByteArray("{\"a\": \"x\\uD83D\\udc4by\", \"\\ud83d\\uDC4B\": 1}") << true;
        QTest::newRow("lone low surrogate") << QByteArray("{\"a\": \"\\udc00z\"}") << false;
        QTest::newRow("lone high surrogate at the end")
            << QByteArray("{\"a\": \"\\ud800\"}") << false;
        QTest::newRow("high surrogate, then a letter")
            << QByteArray("{\"a\": \"\\ud800\\u0041\"}") << false;
        QTest::newRow("two high surrogates") << QByteArray("{\"a\": \"\\ud800\\ud800\"}") << false;
        QTest::newRow("lone surrogate in a key") << QByteArray("{\"\\udfff\": 1}") << false;
        QTest::newRow("high surrogate, then a short escape")
            << QByteArray("{\"a\": \"\\ud800\\udc\"}") << false;
        QTest::newRow("deep nesting")
            << QByteArray("{\"a\": ") + QByteArray(3000, '[') + QByteArray(3000, ']') + "}"
            << false;
    }

    void jsonScan() {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QList<JsonScan::Member> members;
        QCOMPARE(JsonScan::objectMembers(text, &members), valid);
        if (!valid)
            return;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QJsonObject rebuilt;
        for (const JsonScan::Member& m : std::as_const(members)) {
            const QByteArray value =
                JsonScan::compact(text.constData() + m.begin, text.constData() + m.end);
            QVERIFY(!value.contains(' ') || value.contains('"'));
            rebuilt.insert(m.key, QJsonDocument::fromJson("[" + value + "]").array().at(0));
            QCOMPARE(m.isObject, rebuilt.value(m.key).isObject());
        }
        QCOMPARE(rebuilt, doc.object());
    }

    void applicationNames() {
        QCOMPARE(Api::application(QStringLiteral("zarovu")), QStringLiteral("zarovu"));
        QCOMPARE(Api::application(QStringLiteral("slides")), QStringLiteral("zarovu"));
        QCOMPARE(Api::application(QStringLiteral("Slides")), QString());
        QCOMPARE(Api::application(QStringLiteral("calc")), QString());
    }

    void migrationIsIdempotentAndRefusesNewerSchema() {
        auto db = freshDatabase();
        QString error;
        QCOMPARE(db->migrate(&error), Database::schemaVersion());
        {
            QSqlDatabase conn = db->connection();
            QSqlQuery q(conn);
            QVERIFY(q.exec(QStringLiteral("UPDATE schema_version SET version = 99")));
        }
        QCOMPARE(db->migrate(&error), -1);
        QVERIFY2(error.contains(QLatin1String("newer")), qPrintable(error));
    }

    void handlersWorkWithoutHttp() {
        auto db = freshDatabase();
        Store store(*db);
        Api api(store, {});
        const Account owner =
            addAccount(store, QStringLiteral("o@example.com"), QStringLiteral("pw"));
        const Account other =
            addAccount(store, QStringLiteral("x@example.com"), QStringLiteral("pw"));
        const QJsonObject content{
            {QStringLiteral("zarovu"), QJsonArray{QJsonObject{{QStringLiteral("k"), 1}}}},
            {QStringLiteral("extra"), QStringLiteral("é")}};
        Call create;
        create.body = {{QStringLiteral("app"), QStringLiteral("slides")},
                       {QStringLiteral("title"), QStringLiteral("T")},
                       {QStringLiteral("content"), content}};
        const Reply created = api.createDocument(owner, create);
        QCOMPARE(created.status, 201);

        Call get;
        get.id = created.body.value(QStringLiteral("id")).toString();
        const Reply got = api.getDocument(owner, get);
        QCOMPARE(got.status, 200);
        QCOMPARE(got.json().value(QStringLiteral("content")).toObject(), content);
        Call nothing;
        nothing.id = QString(32, QLatin1Char('0'));
        QCOMPARE(api.getDocument(other, get).json(), api.getDocument(other, nothing).json());
        QCOMPARE(api.getDocument(other, get).status, 404);
    }

    void listOrderHoldsWithinOneMillisecond() {
        auto db = freshDatabase();
        Store store(*db);
        const Account owner =
            addAccount(store, QStringLiteral("o@example.com"), QStringLiteral("pw"));
        QStringList created;
        for (int i = 0; i < 6; ++i) {
            QString id;
            QCOMPARE(store.documents.createDocument(owner.id, QStringLiteral("zarovu"),
                                                    QString::number(i), "{}", &id),
                     Outcome::Ok);
            created.prepend(id);
        }
        QCOMPARE(
            store.documents.saveDocument(owner.id, created.last(), QStringLiteral("saved"), "{}"),
            Outcome::Ok);
        created.prepend(created.takeLast());
        QList<ListEntry> docs;
        bool more = true;
        QCOMPARE(store.documents.documents(owner.id, QStringLiteral("zarovu"), {}, &docs, &more),
                 Outcome::Ok);
        QVERIFY(!more);
        QStringList listed;
        for (const ListEntry& d : std::as_const(docs))
            listed << d.id;
        QCOMPARE(listed, created);
    }

    void signInFailures() {
        auto db = freshDatabase();
        Store store(*db);
        addAccount(store, QStringLiteral("s@example.com"), QStringLiteral("right"));
        const QString email = QStringLiteral("s@example.com");

        ApiSettings settings;
        settings.signIn.maxPerAddress = 2;
        Api api(store, settings);
        // A success clears the failures before it.
        QCOMPARE(signInStatus(api, email, QStringLiteral("wrong")), 401);
        QCOMPARE(signInStatus(api, email, QStringLiteral("right")), 200);
        QCOMPARE(signInStatus(api, email, QStringLiteral("wrong")), 401);
        QCOMPARE(signInStatus(api, email, QStringLiteral("wrong")), 401);
        QCOMPARE(signInStatus(api, email, QStringLiteral("right")), 429);

        // Failures older than the window no longer count.
        settings.signIn.windowMs = 1;
        Api forgetful(store, settings);
        QCOMPARE(signInStatus(forgetful, email, QStringLiteral("right")), 200);
    }
    // The sign-in e-mail is bounded before anything is looked up or
    // written, and the failure counts never hold the e-mail itself.
    void signInEmailBound_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("failureRows");
        const QString domain = QStringLiteral("@example.com");
        QTest::newRow("254 bytes")
            << QString(254 - domain.size(), QLatin1Char('a')) + domain << 401 << 1;
        QTest::newRow("255 bytes")
            << QString(255 - domain.size(), QLatin1Char('a')) + domain << 400 << 0;
        QTest::newRow("254 bytes, padded with spaces")
            << QStringLiteral("  ") + QString(254 - domain.size(), QLatin1Char('a')) + domain +
                   QStringLiteral(" ")
            << 401 << 1;
        QTest::newRow("under 254 characters, over 254 bytes")
            << QString(130, QChar(0x00e9)) + domain << 400 << 0;
        QTest::newRow("a megabyte") << QString(1 << 20, QLatin1Char('x')) << 400 << 0;
    }

    void signInEmailBound() {
        QFETCH(QString, email);
        QFETCH(int, status);
        QFETCH(int, failureRows);
        auto db = freshDatabase();
        Store store(*db);
        Api api(store, {});
        const Reply reply = api.signIn(
            {{QStringLiteral("email"), email}, {QStringLiteral("password"), QStringLiteral("pw")}});
        QCOMPARE(reply.status, status);
        QVERIFY(!reply.body.value(QStringLiteral("detail")).toString().isEmpty());
        QSqlDatabase conn = db->connection();
        for (const char* table : {"signin_failures", "signin_address_failures"}) {
            QSqlQuery q(conn);
            QVERIFY(q.exec(QStringLiteral("SELECT email_digest FROM ") + QLatin1String(table)));
            int rows = 0;
            while (q.next()) {
                ++rows;
                QCOMPARE(q.value(0).toString(), AccountStore::emailDigest(email));
                QCOMPARE(q.value(0).toString().size(), 64);
            }
            QCOMPARE(rows, failureRows);
        }
    }

    // Titles of presentations and files are bounded in characters, not
    // UTF-16 units or bytes.
    void titleBound_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("status");
        const QString wave = QString::fromUtf8("\xf0\x9f\x91\x8b");
        QTest::newRow("1000 letters") << QString(1000, QLatin1Char('t')) << 201;
        QTest::newRow("1001 letters") << QString(1001, QLatin1Char('t')) << 400;
        QTest::newRow("1000 characters outside the BMP") << wave.repeated(1000) << 201;
        QTest::newRow("1001 characters outside the BMP") << wave.repeated(1001) << 400;
        QTest::newRow("30 MB") << QString(30 << 20, QLatin1Char('t')) << 400;
    }

    void titleBound() {
        QFETCH(QString, title);
        QFETCH(int, status);
        auto db = freshDatabase();
        Store store(*db);
        Api api(store, {});
        const Account owner =
            addAccount(store, QStringLiteral("o@example.com"), QStringLiteral("pw"));
        Call create;
        create.body = {{QStringLiteral("app"), QStringLiteral("zarovu")},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("content"), QJsonObject()}};
        const Reply created = api.createDocument(owner, create);
        QCOMPARE(created.status, status);
        if (status != 201) {
            QVERIFY(created.body.value(QStringLiteral("detail"))
                        .toString()
                        .contains(QLatin1String("1000 characters")));
            create.body.insert(QStringLiteral("title"), QStringLiteral("short"));
        }
        const QString id = api.createDocument(owner, create).body.value("id").toString();
        Call save;
        save.id = id;
        save.body = {{QStringLiteral("title"), title}, {QStringLiteral("content"), QJsonObject()}};
        QCOMPARE(api.saveDocument(owner, save).status, status == 201 ? 200 : 400);
        Call drive;
        drive.body = {{QStringLiteral("doc_id"), id}, {QStringLiteral("title"), title}};
        QCOMPARE(api.driveSave(owner, drive).status, status);
        Call list;
        list.query.insert(QStringLiteral("app"), QStringLiteral("zarovu"));
        const QJsonArray docs = api.listDocuments(owner, list).body.value("documents").toArray();
        QCOMPARE(docs.first().toObject().value("title").toString(),
                 status == 201 ? title : QStringLiteral("short"));
    }

    // Lists come in pages: the pages together are the whole list in order,
    // and a list within one page is answered as it always was.
    void paging() {
        auto db = freshDatabase();
        Store store(*db);
        Api api(store, {});
        const Account owner =
            addAccount(store, QStringLiteral("o@example.com"), QStringLiteral("pw"));
        QStringList created;
        for (int i = 0; i < 7; ++i) {
            QString id;
            QCOMPARE(store.documents.createDocument(owner.id, QStringLiteral("zarovu"),
                                                    QString::number(i), "{}", &id),
                     Outcome::Ok);
            created.prepend(id);
            Call drive;
            drive.body = {{QStringLiteral("doc_id"), id},
                          {QStringLiteral("title"), QString::number(i)}};
            QCOMPARE(api.driveSave(owner, drive).status, 201);
        }
        const auto listed = [&](Api::Handler handler, const QHash<QString, QString>& query) {
            Call call;
            call.query = query;
            call.query.insert(QStringLiteral("app"), QStringLiteral("zarovu"));
            return (api.*handler)(owner, call);
        };
        for (const auto& [handler, key] :
             {std::pair{&Api::listDocuments, "documents"}, std::pair{&Api::driveFiles, "files"}}) {
            const QString member = QLatin1String(key);
            const Reply whole = listed(handler, {});
            QCOMPARE(whole.status, 200);
            QCOMPARE(whole.body.keys(), QStringList{member});
            const QJsonArray all = whole.body.value(member).toArray();
            QCOMPARE(all.size(), 7);

            QJsonArray paged;
            QHash<QString, QString> query{{QStringLiteral("limit"), QStringLiteral("3")}};
            int pages = 0;
            for (;;) {
                const Reply page = listed(handler, query);
                QCOMPARE(page.status, 200);
                const QJsonArray entries = page.body.value(member).toArray();
                QVERIFY(entries.size() <= 3);
                for (const QJsonValue& e : entries)
                    paged.append(e);
                ++pages;
                if (!page.body.contains(QStringLiteral("next")))
                    break;
                query.insert(QStringLiteral("after"),
                             page.body.value(QStringLiteral("next")).toString());
            }
            QCOMPARE(pages, 3);
            QCOMPARE(paged, all);
            // A list that fills its page exactly says there is no more.
            QVERIFY(!listed(handler, {{QStringLiteral("limit"), QStringLiteral("7")}})
                         .body.contains(QStringLiteral("next")));
        }
        QJsonArray ids;
        for (const QString& id : std::as_const(created))
            ids.append(id);
        QJsonArray listedIds;
        for (const QJsonValue& e :
             listed(&Api::listDocuments, {}).body.value("documents").toArray())
            listedIds.append(e.toObject().value("id"));
        QCOMPARE(listedIds, ids);
    }

    void pagingRefusesBadParameters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("limit 0") << "limit"
                                 << "0";
        QTest::newRow("limit over the most") << "limit"
                                             << "1001";
        QTest::newRow("limit not a number") << "limit"
                                            << "ten";
        QTest::newRow("limit with a sign") << "limit"
                                           << "+5";
        QTest::newRow("limit empty") << "limit"
                                     << "";
        QTest::newRow("after without a time") << "after"
                                              << "0123456789abcdef0123456789abcdef";
        QTest::newRow("after with a bad id") << "after"
                                             << "17.xyz";
        QTest::newRow("after with SQL") << "after"
                                        << "1.' OR 1=1 --";
        QTest::newRow("after empty") << "after"
                                     << "";
    }

    void pagingRefusesBadParameters() {
        QFETCH(QString, name);
        QFETCH(QString, value);
        auto db = freshDatabase();
        Store store(*db);
        Api api(store, {});
        const Account owner =
            addAccount(store, QStringLiteral("o@example.com"), QStringLiteral("pw"));
        Call call;
        call.query = {{QStringLiteral("app"), QStringLiteral("slides")}, {name, value}};
        const Reply reply = api.listDocuments(owner, call);
        QCOMPARE(reply.status, 400);
        QVERIFY(reply.body.value(QStringLiteral("detail")).toString().contains(name));
    }

    // Writes count against a per-account rate, a rule of their routes;
    // other accounts write on. A write refused for its form counts nothing
    // and is refused for its form still once the rate is used up.
    void writeRate() {
        auto db = freshDatabase();
        Store store(*db);
        ApiSettings settings;
        settings.writes.limit = 3;
        settings.writes.windowMs = 3600 * 1000;
        Api api(store, settings);
        const Account busy =
            addAccount(store, QStringLiteral("b@example.com"), QStringLiteral("p"));
        const Account other =
            addAccount(store, QStringLiteral("o@example.com"), QStringLiteral("p"));
        const QString documents = QStringLiteral("/api/documents");
        const QJsonObject malformed{{QStringLiteral("app"), QStringLiteral("zarovu")}};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(throughRoute(api, "POST", documents, busy, malformed).status, 400);
        const QJsonObject create{{QStringLiteral("app"), QStringLiteral("zarovu")},
                                 {QStringLiteral("title"), QStringLiteral("t")},
                                 {QStringLiteral("content"), QJsonObject()}};
        const QString id =
            throughRoute(api, "POST", documents, busy, create).body.value("id").toString();
        const QString document = documents + QLatin1Char('/') + id;
        const QString driveSave = QStringLiteral("/api/drive/save");
        const QJsonObject drive{{QStringLiteral("doc_id"), id},
                                {QStringLiteral("title"), QStringLiteral("c")}};
        QCOMPARE(throughRoute(api, "POST", driveSave, busy, drive).status, 201);
        QCOMPARE(throughRoute(api, "POST", driveSave, busy, drive).status, 201);
        const Reply refused = throughRoute(api, "POST", driveSave, busy, drive);
        QCOMPARE(refused.status, 429);
        QVERIFY(refused.retryAfter > 0 && refused.retryAfter <= 1200);
        QCOMPARE(throughRoute(api, "POST", documents, busy, create).status, 429);
        QCOMPARE(throughRoute(api, "POST", documents, busy, malformed).status, 400);
        QCOMPARE(throughRoute(api, "PUT", document, busy, create).status, 429);
        const QJsonObject import{{QStringLiteral("file_id"), QString(32, QLatin1Char('0'))}};
        QCOMPARE(
            throughRoute(api, "POST", QStringLiteral("/api/drive/import"), busy, import).status,
            429);
        QCOMPARE(throughRoute(api, "PATCH", document, busy,
                              {{QStringLiteral("title"), QStringLiteral("n")}})
                     .status,
                 429);
        QCOMPARE(throughRoute(api, "DELETE", document, busy).status, 429);
        QCOMPARE(throughRoute(api, "PUT",
                              QStringLiteral("/api/pictures/") + QString(64, QLatin1Char('a')),
                              busy)
                     .status,
                 429);
        // Reads are not writes; the refused writes changed nothing.
        const Reply kept = throughRoute(api, "GET", document, busy);
        QCOMPARE(kept.status, 200);
        QCOMPARE(kept.body.value(QStringLiteral("title")).toString(), QStringLiteral("t"));
        QCOMPARE(throughRoute(api, "POST", documents, other, create).status, 201);
        QList<ListEntry> files;
        bool more = false;
        QCOMPARE(store.documents.files(busy.id, QStringLiteral("zarovu"), {}, &files, &more),
                 Outcome::Ok);
        QCOMPARE(files.size(), 2);
    }

    // What an account stores is bounded: copies, imports, creates and saves
    // that would pass the bound store nothing; a smaller save still goes in.
    void storedBytesBound() {
        QuotaCase q(freshDatabase(), {0, 1000, 0});
        Api& api = q.api;
        const Account& owner = q.owner;
        const Account& other = q.other;
        const auto content = [](int bytes) {
            // {"p":"xxx"} is 8 bytes and the string.
            return QJsonObject{{QStringLiteral("p"), QString(bytes - 8, QLatin1Char('x'))}};
        };
        Call create = QuotaCase::createCall(content(400));
        const QString id = api.createDocument(owner, create).body.value("id").toString();
        QVERIFY(!id.isEmpty());
        const Call drive = QuotaCase::copyCall(id);
        const Reply copied = api.driveSave(owner, drive);
        QCOMPARE(copied.status, 201);
        const Reply full = api.driveSave(owner, drive);
        QCOMPARE(full.status, 507);
        QCOMPARE(full.body.value(QStringLiteral("quota")).toString(), QStringLiteral("bytes"));
        QVERIFY(
            full.body.value(QStringLiteral("detail")).toString().contains(QLatin1String("1000")));
        Call import;
        import.body = {{ QStringLiteral("file_id"), copied.body.value("id").toString() }};
        QCOMPARE(api.driveImport(owner, import).status, 507);
        create.body.insert(QStringLiteral("content"), content(201));
        QCOMPARE(api.createDocument(owner, create).status, 507);
        Call save;
        save.id = id;
        save.body = {{QStringLiteral("title"), QStringLiteral("t")},
                     {QStringLiteral("content"), content(601)}};
        QCOMPARE(api.saveDocument(owner, save).status, 507);
        save.body.insert(QStringLiteral("content"), content(600));
        QCOMPARE(api.saveDocument(owner, save).status, 200);
        save.body.insert(QStringLiteral("content"), content(100));
        QCOMPARE(api.saveDocument(owner, save).status, 200);
        QCOMPARE(api.createDocument(owner, create).status, 201);
        // Another account has its own room.
        create.body.insert(QStringLiteral("content"), content(900));
        QCOMPARE(api.createDocument(other, create).status, 201);
    }

    // The counts of presentations and Stowra files are bounded: creates and
    // imports count presentations, copies count files, saves count neither;
    // a refusal names its quota and stores nothing.
    void countQuotas() {
        QuotaCase q(freshDatabase(), {2, 0, 1});
        Store& store = q.store;
        Api& api = q.api;
        const Account& owner = q.owner;
        const Account& other = q.other;
        const auto refusedFor = [](const Reply& reply) {
            return reply.status == 507 ? reply.body.value(QStringLiteral("quota")).toString()
                                       : QString::number(reply.status);
        };
        Call create = QuotaCase::createCall(QJsonObject{{QStringLiteral("n"), 1}});
        const QString id = api.createDocument(owner, create).body.value("id").toString();
        QVERIFY(!id.isEmpty());
        const Call drive = QuotaCase::copyCall(id);
        const Reply copied = api.driveSave(owner, drive);
        QCOMPARE(copied.status, 201);
        QCOMPARE(refusedFor(api.driveSave(owner, drive)), QStringLiteral("stowra_files"));
        Call import;
        import.body = {{ QStringLiteral("file_id"), copied.body.value("id").toString() }};
        QCOMPARE(api.driveImport(owner, import).status, 201);
        QCOMPARE(refusedFor(api.driveImport(owner, import)), QStringLiteral("documents"));
        const Reply third = api.createDocument(owner, create);
        QCOMPARE(refusedFor(third), QStringLiteral("documents"));
        QVERIFY(
            third.body.value(QStringLiteral("detail")).toString().contains(QLatin1String("2 ")));
        Call save;
        save.id = id;
        save.body = {{QStringLiteral("title"), QStringLiteral("t")},
                     {QStringLiteral("content"), QJsonObject{{QStringLiteral("n"), 2}}}};
        QCOMPARE(api.saveDocument(owner, save).status, 200);

        Account found;
        Usage usage;
        QCOMPARE(store.accounts.accountUsage(QStringLiteral("O@example.com"), &found, &usage),
                 Outcome::Ok);
        QCOMPARE(found.id, owner.id);
        QCOMPARE(usage.documents, 2);
        QCOMPARE(usage.stowraFiles, 1);
        QCOMPARE(usage.bytes, qint64(3 * QByteArray("{\"n\":1}").size()));
        QCOMPARE(store.accounts.accountUsage(QStringLiteral("nobody@example.com"), &found, &usage),
                 Outcome::NotFound);
        // Another account has its own counts.
        QCOMPARE(api.createDocument(other, create).status, 201);
    }

    // The download offered is the newest file named after the application
    // or after its package; other files are never offered.
    void downloadOffer() {
        const QString dir = TestEnv::root() + QStringLiteral("/downloads");
        QVERIFY(QDir().mkpath(dir));
        ApiSettings settings;
        settings.downloadsDir = dir;
        auto db = freshDatabase();
        Store store(*db);
        Api api(store, settings);
        Call call;
        call.id = QStringLiteral("zarovu");
        const QDateTime start = QDateTime::currentDateTimeUtc();
        int age = 10;
        for (const char* name :
             {"zarovu-0.3.6.tar.gz", "velmora-zarovu_0.3.7_amd64.deb", "unrelated-0.9.deb"}) {
            QFile file(dir + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(name);
            QVERIFY(file.setFileTime(start.addSecs(-age), QFileDevice::FileModificationTime));
            --age;
        }
        QCOMPARE(api.download({}, call).body.value(QStringLiteral("url")).toString(),
                 QStringLiteral("/downloads/velmora-zarovu_0.3.7_amd64.deb"));
    }

    // A token ends after its idle time or its lifetime, whichever comes
    // first; using it moves the idle time on.
    void tokenExpiry() {
        auto db = freshDatabase();
        Store store(*db);
        const Account owner =
            addAccount(store, QStringLiteral("o@example.com"), QStringLiteral("p"));
        TokenRules rules;
        rules.idleMs = 10 * 1000;
        rules.lifetimeMs = 25 * 1000;
        const QByteArray hash = Credentials::tokenHash(Credentials::newToken());
        const qint64 start = QDateTime::currentMSecsSinceEpoch();
        QCOMPARE(store.accounts.addToken(owner.id, hash, rules), Outcome::Ok);
        Account found;
        // Used every 8 s, it lives until its lifetime is over.
        for (qint64 at = start + 8000; at <= start + 24000; at += 8000) {
            QCOMPARE(store.accounts.accountByToken(hash, at, rules, &found), Outcome::Ok);
            QCOMPARE(found.id, owner.id);
        }
        QCOMPARE(store.accounts.accountByToken(hash, start + 26000, rules, &found),
                 Outcome::NotFound);
        // Expired, it is gone for good.
        QCOMPARE(store.accounts.accountByToken(hash, start, rules, &found), Outcome::NotFound);

        const QByteArray idle = Credentials::tokenHash(Credentials::newToken());
        QCOMPARE(store.accounts.addToken(owner.id, idle, rules), Outcome::Ok);
        QCOMPARE(store.accounts.accountByToken(idle, start + 11000, rules, &found),
                 Outcome::NotFound);
    }

    // The account commands: a new password revokes every token; removing
    // an account takes its presentations, files and tokens with it and
    // leaves the others alone.
    void accountManagement() {
        auto db = freshDatabase();
        Store store(*db);
        Api api(store, {});
        const Account gone =
            addAccount(store, QStringLiteral("g@example.com"), QStringLiteral("p"));
        const Account kept =
            addAccount(store, QStringLiteral("k@example.com"), QStringLiteral("p"));
        const auto signIn = [&](const QString& email, const QString& password) {
            return api
                .signIn({{QStringLiteral("email"), email}, {QStringLiteral("password"), password}})
                .body.value(QStringLiteral("token"))
                .toString();
        };
        const auto valid = [&](const QString& token) {
            Account a;
            Reply refusal;
            return api.authenticate(token, &a, &refusal);
        };
        const QString first = signIn(QStringLiteral("g@example.com"), QStringLiteral("p"));
        const QString second = signIn(QStringLiteral("G@example.com "), QStringLiteral("p"));
        const QString keptToken = signIn(QStringLiteral("k@example.com"), QStringLiteral("p"));
        QVERIFY(valid(first) && valid(second) && valid(keptToken));

        QCOMPARE(store.accounts.setPassword(QStringLiteral(" G@EXAMPLE.com"),
                                            Credentials::hashPassword(QStringLiteral("new"))),
                 Outcome::Ok);
        QVERIFY(!valid(first) && !valid(second) && valid(keptToken));
        QCOMPARE(signInStatus(api, QStringLiteral("g@example.com"), QStringLiteral("p")), 401);
        const QString third = signIn(QStringLiteral("g@example.com"), QStringLiteral("new"));
        QVERIFY(valid(third));
        int revoked = 0;
        QCOMPARE(store.accounts.revokeTokens(QStringLiteral("g@example.com"), &revoked),
                 Outcome::Ok);
        QCOMPARE(revoked, 1);
        QVERIFY(!valid(third) && valid(keptToken));

        QString doc;
        QString file;
        QString keptDoc;
        QCOMPARE(store.documents.createDocument(gone.id, QStringLiteral("zarovu"), "d", "{}", &doc),
                 Outcome::Ok);
        QCOMPARE(store.documents.saveToDrive(gone.id, doc, QStringLiteral("f"), &file),
                 Outcome::Ok);
        QCOMPARE(
            store.documents.createDocument(kept.id, QStringLiteral("zarovu"), "k", "{}", &keptDoc),
            Outcome::Ok);
        const QString last = signIn(QStringLiteral("g@example.com"), QStringLiteral("new"));
        QCOMPARE(store.accounts.removeAccount(QStringLiteral("g@example.com")), Outcome::Ok);
        QVERIFY(!valid(last) && valid(keptToken));
        QSqlDatabase conn = db->connection();
        for (const char* table : {"accounts", "tokens", "documents", "files"}) {
            QSqlQuery q(conn);
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table) +
                           QStringLiteral(" WHERE ") +
                           QLatin1String(qstrcmp(table, "accounts") == 0 ? "id" : "account_id") +
                           QStringLiteral(" = '") + gone.id + QLatin1Char('\'')));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 0);
        }
        Document keptContent;
        QCOMPARE(store.documents.document(kept.id, keptDoc, &keptContent), Outcome::Ok);
        for (const auto outcome :
             {store.accounts.removeAccount(QStringLiteral("g@example.com")),
              store.accounts.revokeTokens(QStringLiteral("nobody@example.com")),
              store.accounts.setPassword(QStringLiteral("nobody@example.com"), "x")})
            QCOMPARE(outcome, Outcome::NotFound);
    }

    // One way from body to storage: whatever the size of the body, the
    // content reads back as sent (less the white space between tokens),
    // numbers with all their digits, and what the usual parser would change
    // is refused on both sizes alike.
    void bodyReadsBackAsSent_data() { JsonBodies::addRows(); }

    void bodyReadsBackAsSent() {
        QFETCH(QByteArray, title);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, stored);
        QFETCH(int, padding);
        auto db = freshDatabase();
        Store store(*db);
        Api api(store, {});
        const Account owner =
            addAccount(store, QStringLiteral("o@example.com"), QStringLiteral("p"));
        QByteArray body = JsonBodies::requestBody(title, content, padding);
        Call call;
        Reply refusal;
        if (!parseBody(&body, &call, &call.body, &refusal)) {
            QVERIFY2(stored.isEmpty(), qPrintable(refusal.body.value("detail").toString()));
            QCOMPARE(refusal.status, 400);
            QVERIFY(refusal.body.value(QStringLiteral("detail")).toString().endsWith('.'));
            return;
        }
        QVERIFY(!stored.isEmpty());
        const Reply created = api.createDocument(owner, call);
        QCOMPARE(created.status, 201);
        Call get;
        get.id = created.body.value(QStringLiteral("id")).toString();
        const Reply got = api.getDocument(owner, get);
        QCOMPARE(got.content, stored);
        QCOMPARE(got.body.value(QStringLiteral("title")).toString(),
                 QJsonDocument::fromJson("[" + title + "]").array().at(0).toString());
    }

    // A database of the schema before e-mail digests, content sizes and
    // token times is upgraded with its data.
    void upgradeFromSchemaTwo() {
        DatabaseConfig config;
        config.kind = DatabaseConfig::Kind::Sqlite;
        config.path = TestEnv::root() + QStringLiteral("/schema-two.db");
        {
            Database old(config);
            QSqlDatabase conn = old.connection();
            for (const char* sql : {
                     "CREATE TABLE schema_version (version INTEGER NOT NULL)",
                     "INSERT INTO schema_version (version) VALUES (2)",
                     "CREATE TABLE accounts (id TEXT PRIMARY KEY, email TEXT NOT NULL,"
                     " email_key TEXT NOT NULL UNIQUE, name TEXT NOT NULL, plan TEXT NOT NULL,"
                     " velmora_included INTEGER NOT NULL, password_hash TEXT NOT NULL,"
                     " created_at BIGINT NOT NULL)",
                     "CREATE TABLE tokens (hash TEXT PRIMARY KEY, account_id TEXT NOT NULL,"
                     " created_at BIGINT NOT NULL)",
                     "CREATE TABLE documents (id TEXT PRIMARY KEY, account_id TEXT NOT NULL,"
                     " app TEXT NOT NULL, title TEXT NOT NULL, content TEXT NOT NULL,"
                     " created_at BIGINT NOT NULL, saved_at BIGINT NOT NULL,"
                     " revision BIGINT NOT NULL DEFAULT 1)",
                     "CREATE TABLE files (id TEXT PRIMARY KEY, account_id TEXT NOT NULL,"
                     " app TEXT NOT NULL, title TEXT NOT NULL, content TEXT NOT NULL,"
                     " created_at BIGINT NOT NULL)",
                     "CREATE TABLE signin_failures (email_key TEXT PRIMARY KEY,"
                     " failures INTEGER NOT NULL, window_start BIGINT NOT NULL,"
                     " next_check BIGINT NOT NULL DEFAULT 0)",
                     "CREATE TABLE signin_address_failures (email_key TEXT NOT NULL,"
                     " address TEXT NOT NULL, failures INTEGER NOT NULL,"
                     " window_start BIGINT NOT NULL, PRIMARY KEY (email_key, address))",
                     "INSERT INTO accounts VALUES ('a', 'a@x', 'a@x', 'A', 'P', 0, 'h', 1)",
                     "INSERT INTO tokens VALUES ('t', 'a', 5)",
                     "INSERT INTO documents VALUES ('d', 'a', 'zarovu', 'T',"
                     " '{\"s\":\"\xc3\xa9\"}', 1, 2, 3)",
                     "INSERT INTO files VALUES ('f', 'a', 'zarovu', 'F', '{\"n\":1}', 4)",
                     "INSERT INTO signin_failures VALUES ('someone@x', 3, 1, 0)",
                 }) {
                QSqlQuery q(conn);
                QVERIFY2(q.exec(QString::fromUtf8(sql)), qPrintable(q.lastError().text()));
            }
        }
        Database db(config);
        QString error;
        QCOMPARE(db.migrate(&error), Database::schemaVersion());
        QSqlDatabase conn = db.connection();
        const auto value = [&](const char* sql) {
            QSqlQuery q(conn);
            return q.exec(QString::fromLatin1(sql)) && q.next() ? q.value(0) : QVariant();
        };
        QCOMPARE(value("SELECT size FROM documents WHERE id = 'd'").toLongLong(), 10);
        QCOMPARE(value("SELECT size FROM files WHERE id = 'f'").toLongLong(), 7);
        QCOMPARE(value("SELECT last_used FROM tokens WHERE hash = 't'").toLongLong(), 5);
        QCOMPARE(value("SELECT revision FROM documents WHERE id = 'd'").toLongLong(), 3);
        QCOMPARE(value("SELECT COUNT(*) FROM signin_failures").toInt(), 0);
        // The usage counts are filled from the rows.
        QCOMPARE(value("SELECT documents || ',' || stowra_files || ',' || content_bytes || ','"
                       " || pictures || ',' || picture_bytes FROM account_usage"
                       " WHERE account_id = 'a'")
                     .toString(),
                 QStringLiteral("1,1,17,0,0"));
    }
};

QTEST_GUILESS_MAIN(TestServerHandlers)
#include "tst_server_handlers.moc"
