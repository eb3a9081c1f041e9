// The service's pieces without HTTP: the request handlers on a temporary
// SQLite database, and the parsing and formatting helpers.

#include "server/api.h"
#include "server/cli.h"
#include "server/credentials.h"
#include "server/database.h"
#include "server/jsonscan.h"
#include "server/requestlog.h"
#include "server/store.h"
#include "support/testenv.h"

#include <QJsonArray>
#include <QJsonDocument>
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

    static Account addAccount(Store& store, const QString& email, const QString& password) {
        Account account;
        account.email = email;
        account.name = QStringLiteral("Someone");
        account.plan = QStringLiteral("Personal");
        const Outcome added =
            store.addAccount(account, Credentials::hashPassword(password), &account.id);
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

    void requestLog_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("plain") << QByteArray("GET") << QByteArray("/api/me")
                               << QByteArray("GET /api/me 200 1.5 ms");
        QTest::newRow("query values dropped")
            << QByteArray("GET") << QByteArray("/api/updates?client=qt&app=zarovu&flag")
            << QByteArray("GET /api/updates?client=&app=&flag= 200 1.5 ms");
        QTest::newRow("encoded id kept as sent")
            << QByteArray("PUT") << QByteArray("/api/documents/a%2Fb")
            << QByteArray("PUT /api/documents/a%2Fb 200 1.5 ms");
        QTest::newRow("no forged lines")
            << QByteArray("GET") << QByteArray("/x\n2024 GET /fake 200\x01")
            << QByteArray("GET /x%0A2024%20GET%20/fake%20200%01 200 1.5 ms");
        QTest::newRow("unparsed request")
            << QByteArray() << QByteArray() << QByteArray("- - 200 1.5 ms");
    }

    void requestLog() {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, line);
        QCOMPARE(requestLogLine(method, target, 200, 1.5), line);
    }

    void replySplicesStoredContent() {
        const QByteArray stored = R"({"zarovu":[{"t":"ü"}],"x":1})";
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

    // The tree-less reader of large bodies accepts strict JSON objects only
    // (what it refuses goes to the usual, more lenient parser), and finds the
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
        QCOMPARE(api.getDocument(other, get).json(),
                 api.getDocument(other, Call{QString(32, QLatin1Char('0')), {}, {}, false, {}, {}})
                     .json());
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
            QCOMPARE(store.createDocument(owner.id, QStringLiteral("zarovu"), QString::number(i),
                                          "{}", &id),
                     Outcome::Ok);
            created.prepend(id);
        }
        QCOMPARE(store.saveDocument(owner.id, created.last(), QStringLiteral("saved"), "{}"),
                 Outcome::Ok);
        created.prepend(created.takeLast());
        QList<ListEntry> docs;
        QCOMPARE(store.documents(owner.id, QStringLiteral("zarovu"), &docs), Outcome::Ok);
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
};

QTEST_GUILESS_MAIN(TestServerHandlers)
#include "tst_server_handlers.moc"
