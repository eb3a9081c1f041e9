// The route table: where each request goes, and what it must pass before its
// handler runs there.

#include "server/router.h"

#include <QSet>
#include <QTest>

class TestServerRoutes : public QObject {
    Q_OBJECT

private slots:
    // The limit for presentations is given as 1000, to tell it apart.
    void rules_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("pool");
        QTest::addColumn<bool>("needsToken");
        QTest::addColumn<qint64>("bodyLimit");
        QTest::addColumn<bool>("keepsBody");
        QTest::addColumn<int>("admission");
        QTest::addColumn<QByteArray>("id");
        const auto row = [](const char* name, const char* method, const char* path, int pool,
                            bool token, qint64 limit, bool keeps, int admission,
                            const char* id = "") {
            QTest::newRow(name) << QByteArray(method) << QByteArray(path) << pool << token << limit
                                << keeps << admission << QByteArray(id);
        };
        constexpr qint64 small = kSmallBodyLimit;
        row("health", "GET", "/api/health", Route::IoThread, false, small, false, Route::AtOnce);
        row("health, HEAD", "HEAD", "/api/health", Route::IoThread, false, small, false,
            Route::AtOnce);
        row("download file", "GET", "/downloads/zarovu-1.0.AppImage", Route::IoThread, false, small,
            false, Route::AtOnce, "zarovu-1.0.AppImage");
        row("sign-in", "POST", "/api/auth/native-login", Route::SignInWorkers, false,
            kSignInBodyLimit, true, Route::Budgeted);
        row("sign-out", "POST", "/api/auth/logout", Route::DatabaseWorkers, true, small, false,
            Route::Shared);
        row("list", "GET", "/api/documents", Route::DatabaseWorkers, true, small, false,
            Route::Shared);
        row("create", "POST", "/api/documents", Route::DatabaseWorkers, true, 1000, true,
            Route::Shared);
        row("open", "GET", "/api/documents/abc", Route::DatabaseWorkers, true, small, false,
            Route::Shared, "abc");
        row("save", "PUT", "/api/documents/abc", Route::DatabaseWorkers, true, 1000, true,
            Route::Shared, "abc");
        row("rename", "PATCH", "/api/documents/abc", Route::DatabaseWorkers, true, small, true,
            Route::Shared, "abc");
        row("delete", "DELETE", "/api/documents/abc", Route::DatabaseWorkers, true, small, false,
            Route::Shared, "abc");
        row("shares", "GET", "/api/documents/abc/shares", Route::DatabaseWorkers, true, small,
            false, Route::Shared, "abc/shares");
        row("share", "PUT", "/api/documents/abc/shares/ada@example.com", Route::DatabaseWorkers,
            true, small, true, Route::Shared, "abc/shares/ada@example.com");
        row("share of an e-mail with a slash", "PUT", "/api/documents/abc/shares/a/b@example.com",
            Route::DatabaseWorkers, true, small, true, Route::Shared, "abc/shares/a/b@example.com");
        row("unshare", "DELETE", "/api/documents/abc/shares/ada@example.com",
            Route::DatabaseWorkers, true, small, false, Route::Shared,
            "abc/shares/ada@example.com");
        row("events", "GET", "/api/documents/abc/events", Route::DatabaseWorkers, true, small,
            false, Route::Shared, "abc/events");
        row("me", "GET", "/api/me", Route::DatabaseWorkers, true, small, false, Route::Shared);
        row("updates", "GET", "/api/updates", Route::DatabaseWorkers, true, small, false,
            Route::Shared);
        row("download address", "POST", "/api/download/qt/zarovu", Route::DatabaseWorkers, true,
            small, false, Route::Shared, "zarovu");
        row("Stowra files", "GET", "/api/drive/files", Route::DatabaseWorkers, true, small, false,
            Route::Shared);
        row("Stowra save", "POST", "/api/drive/save", Route::DatabaseWorkers, true, small, true,
            Route::Shared);
        row("Stowra import", "POST", "/api/drive/import", Route::DatabaseWorkers, true, small, true,
            Route::Shared);
    }

    void rules() {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(int, pool);
        QFETCH(bool, needsToken);
        QFETCH(qint64, bodyLimit);
        QFETCH(bool, keepsBody);
        QFETCH(int, admission);
        QFETCH(QByteArray, id);
        // A named string, so that the path outlives match, whose id is read at the end.
        const std::string p = path.toStdString();
        const RouteMatch match = findRoute(method, p);
        // QVERIFY leaves the slot when it fails, so the lines below never follow a null route.
        QVERIFY(match.route);
        QCOMPARE(int(match.route->pool), pool);
        QCOMPARE(match.route->needsToken, needsToken);
        QCOMPARE(match.route->bodyLimit(1000), bodyLimit);
        QCOMPARE(match.route->takesBody(), keepsBody);
        QCOMPARE(int(match.route->admission), admission);
        // Built from pointer and length, so the id need not end in a zero byte.
        QCOMPARE(QByteArray(match.id.data(), qsizetype(match.id.size())), id);
    }

    // What the front relies on for every route: the sign-in's handler runs
    // in two steps on its own workers, a route answered at once holds
    // nothing, and a share of the workers is an account's, so needs one.
    void everyRouteFitsItsPool() {
        for (const Route& route : allRoutes()) {
            // Names the failing route, since this loop has no data rows to do so.
            const QByteArray name = QByteArray(route.method) + ' ' + route.path;
            // Comparing the two conditions checks both directions: a SignInStart handler on
            // another pool fails, and so does another handler on the sign-in workers.
            QVERIFY2(std::holds_alternative<Api::SignInStart>(route.handler) ==
                         (route.pool == Route::SignInWorkers),
                     name);
            QVERIFY2((route.pool == Route::IoThread) == (route.admission == Route::AtOnce), name);
            QVERIFY2(route.admission != Route::AtOnce || (!route.takesBody() && !route.needsToken),
                     name);
            QVERIFY2((route.admission == Route::Shared) == route.needsToken, name);
        }
    }

    // Exactly the routes that change what an account stores count as its
    // writes, each after a check of its request's form.
    void writesAreMetered() {
        const QSet<QByteArray> writes{"POST /api/documents",
                                      "PUT /api/documents/",
                                      "PATCH /api/documents/",
                                      "DELETE /api/documents/",
                                      "POST /api/drive/save",
                                      "POST /api/drive/import",
                                      "PUT /api/pictures/",
                                      "PUT /api/documents/{}/shares/",
                                      "DELETE /api/documents/{}/shares/"};
        for (const Route& route : allRoutes()) {
            const QByteArray name = QByteArray(route.method) + ' ' + route.path;
            QVERIFY2((route.rate != Route::Unmetered) == writes.contains(name), name);
            QVERIFY2((route.rate != Route::Unmetered) == (route.check != nullptr), name);
            QVERIFY2((route.rate == Route::KeyedWrite) == (name == "POST /api/documents"), name);
        }
    }

    void withoutRoute_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("allowed");
        QTest::newRow("unknown path")
            << QByteArray("GET") << QByteArray("/api/nothing") << QByteArray();
        QTest::newRow("documents without an id")
            << QByteArray("GET") << QByteArray("/api/documents/") << QByteArray();
        QTest::newRow("download without a name")
            << QByteArray("GET") << QByteArray("/downloads/") << QByteArray();
        QTest::newRow("post to a presentation")
            << QByteArray("POST") << QByteArray("/api/documents/abc")
            << QByteArray("GET, PUT, PATCH, DELETE");
        QTest::newRow("a presentation's path further down")
            << QByteArray("GET") << QByteArray("/api/documents/abc/def") << QByteArray();
        QTest::newRow("shares without an e-mail")
            << QByteArray("PUT") << QByteArray("/api/documents/abc/shares/") << QByteArray();
        QTest::newRow("shares of no presentation")
            << QByteArray("GET") << QByteArray("/api/documents//shares") << QByteArray();
        QTest::newRow("shares written as a whole")
            << QByteArray("PUT") << QByteArray("/api/documents/abc/shares") << QByteArray("GET");
        QTest::newRow("a share read")
            << QByteArray("GET") << QByteArray("/api/documents/abc/shares/ada@example.com")
            << QByteArray("PUT, DELETE");
        QTest::newRow("events written")
            << QByteArray("PUT") << QByteArray("/api/documents/abc/events") << QByteArray("GET");
        QTest::newRow("events without an id")
            << QByteArray("GET") << QByteArray("/api/documents//events") << QByteArray();
        QTest::newRow("sign-in read")
            << QByteArray("GET") << QByteArray("/api/auth/native-login") << QByteArray("POST");
        QTest::newRow("health written")
            << QByteArray("POST") << QByteArray("/api/health") << QByteArray("GET");
    }

    void withoutRoute() {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, allowed);
        const std::string p = path.toStdString();
        const RouteMatch match = findRoute(method, p);
        QVERIFY(!match.route);
        QCOMPARE(QByteArray::fromStdString(match.allowed), allowed);
    }
};

QTEST_GUILESS_MAIN(TestServerRoutes)
#include "tst_server_routes.moc"
