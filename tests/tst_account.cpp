#include "document/account.h"
#include "document/serviceconnection.h"
#include "document/serviceurl.h"
#include "support/httpstub.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

class TestAccount : public QObject {
    Q_OBJECT

private slots:
    void base_data() {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("expected");
        QTest::newRow("unset") << QString() << QStringLiteral(ZAROVU_DEFAULT_API);
        // QString("") is empty but not null, unlike the QString() of the row before; both must
        // fall back to the default.
        QTest::newRow("empty") << QString("") << QStringLiteral(ZAROVU_DEFAULT_API);
        QTest::newRow("plain") << "http://127.0.0.1:9"
                               << "http://127.0.0.1:9";
        QTest::newRow("one slash") << "http://127.0.0.1:9/"
                                   << "http://127.0.0.1:9";
        // One trailing slash is cut, not a whole run of them: two at the end leave one.
        QTest::newRow("two slashes") << "http://127.0.0.1:9//"
                                     << "http://127.0.0.1:9/";
        QTest::newRow("prefix path") << "https://h.example/suite/"
                                     << "https://h.example/suite";
    }

    void base() {
        QFETCH(QString, configured);
        QFETCH(QString, expected);
        QCOMPARE(Account::serviceBase(configured), expected);
        // The account keeps the base it was built with.
        const Account account(configured);
        QCOMPARE(account.base(), expected);
    }

    void defaultOriginIsHttpsWithoutTrailingSlash() {
        const QString origin = QStringLiteral(ZAROVU_DEFAULT_API);
        QVERIFY(origin.startsWith(QLatin1String("https://")));
        QVERIFY(!origin.endsWith(QLatin1Char('/')));
    }

    void twoSlashesGiveTwoSlashesBeforeThePath() {
        // The base keeps one of its two slashes, and the path brings its own, so the join gives
        // "9/" + "/api/me" = "9//api/me". Joining does not tidy the address.
        const Account account(QStringLiteral("http://127.0.0.1:9//"));
        const QUrl url = serviceUrl(account.base(), QStringLiteral("/api/me"));
        QCOMPARE(url.toString(), QStringLiteral("http://127.0.0.1:9//api/me"));
    }

    void authReq_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("no token") << QString() << QByteArray();
        QTest::newRow("ascii") << "abc.DEF-123" << QByteArray("Bearer abc.DEF-123");
        // The bytes are UTF-8: ö becomes c3 b6 and € becomes e2 82 ac. Latin-1 has no €, so a
        // Latin-1 conversion would lose it.
        QTest::newRow("non-ascii")
            << QStringLiteral("tök€n") << QByteArray("Bearer t\xc3\xb6k\xe2\x82\xacn");
    }

    void authReq() {
        QFETCH(QString, token);
        QFETCH(QByteArray, header);
        Account account(QStringLiteral("http://127.0.0.1:9"));
        account.setToken(token);
        const QUrl url(QStringLiteral("http://127.0.0.1:9/api/me"));
        const QNetworkRequest req = account.authReq(url);
        QCOMPARE(req.url(), url);
        // An empty token must leave the header out altogether, not send "Bearer " with nothing
        // behind it.
        QCOMPARE(req.hasRawHeader("Authorization"), !header.isEmpty());
        QCOMPARE(req.rawHeader("Authorization"), header);
        // Nothing else is set here.
        QCOMPARE(req.rawHeaderList().size(), header.isEmpty() ? 0 : 1);
        QVERIFY(!req.header(QNetworkRequest::ContentTypeHeader).isValid());
    }

    void tokenReachesTheWireAsUtf8() {
        HttpStub stub;
        Account account(stub.baseUrl());
        account.setToken(QStringLiteral("tök€n"));
        // The spy is attached before the event loop runs again, so the finished signal is not
        // missed.
        QSignalSpy done(account.connection().get(QStringLiteral("/api/me")),
                        &ServiceCall::finished);
        QVERIFY(done.wait(5000));
        QCOMPARE(stub.requests().size(), 1);
        QCOMPARE(stub.requests().first().header("authorization"),
                 QByteArray("Bearer t\xc3\xb6k\xe2\x82\xacn"));
    }

    void idIsOnePathSegment_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("unreserved") << "aZ09-_.~" << QByteArray("aZ09-_.~");
        QTest::newRow("slash") << "a/b" << QByteArray("a%2Fb");
        // Dots are unreserved and stay as they are. Encoding the slash is what keeps "../me" from
        // climbing out of /api/documents/.
        QTest::newRow("dot segments") << "../me" << QByteArray("..%2Fme");
        QTest::newRow("question") << "a?app=x" << QByteArray("a%3Fapp%3Dx");
        QTest::newRow("hash") << "a#b" << QByteArray("a%23b");
        // An id that already looks encoded is encoded again: its % becomes %25, so "100%25" gives
        // "100%2525" and one decoding returns the id itself.
        QTest::newRow("percent") << "100%25" << QByteArray("100%2525");
        QTest::newRow("space") << "my deck" << QByteArray("my%20deck");
        QTest::newRow("non-ascii")
            << QStringLiteral("présentation✓") << QByteArray("pr%C3%A9sentation%E2%9C%93");
    }

    void idIsOnePathSegment() {
        QFETCH(QString, id);
        QFETCH(QByteArray, encoded);
        // Checks the encoder alone first; the rest shows that neither QUrl nor the network layer
        // changes its result.
        QCOMPARE(pathSegment(id).toLatin1(), encoded);

        HttpStub stub;
        QNetworkAccessManager net;
        const QUrl url =
            serviceUrl(stub.baseUrl(), QStringLiteral("/api/documents/") + pathSegment(id));
        QNetworkReply* reply = net.get(QNetworkRequest(url));
        QSignalSpy done(reply, &QNetworkReply::finished);
        QVERIFY(done.wait(5000));
        reply->deleteLater();

        QCOMPARE(stub.requests().size(), 1);
        const HttpStub::Request& req = stub.requests().first();
        // The raw path is compared because a decoded one would look the same for "a%2Fb" and
        // "a/b".
        QCOMPARE(req.rawPath, QByteArray("/api/documents/") + encoded);
        // A "?" left unencoded in the id would have moved its tail into the query.
        QVERIFY(req.rawQuery.isEmpty());
        const QByteArray segment = req.rawPath.mid(int(qstrlen("/api/documents/")));
        QVERIFY(!segment.contains('/'));
        // Decoding the segment once, as a service would, must give back the exact id.
        QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(segment)), id);
    }

    // The account's own requests as they go over the wire; an application id
    // that needs encoding stays one segment or one query value.
    void ownRequests_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<bool>("bearer");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("token") << "token" << QByteArray("POST")
                               << QByteArray("/api/auth/native-login") << QByteArray() << false
                               << QByteArray(R"({"email":"ana@firm.example","password":" pw "})");
        QTest::newRow("account info") << "info" << QByteArray("GET") << QByteArray("/api/me")
                                      << QByteArray() << true << QByteArray();
        QTest::newRow("offered version")
            << "version" << QByteArray("GET") << QByteArray("/api/updates")
            << QByteArray("client=qt&app=zar%2Fovu%3Fx") << true << QByteArray();
        QTest::newRow("download") << "download" << QByteArray("POST")
                                  << QByteArray("/api/download/qt/zar%2Fovu%3Fx") << QByteArray()
                                  << true << QByteArray();
    }

    void ownRequests() {
        QFETCH(QString, which);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, query);
        QFETCH(bool, bearer);
        QFETCH(QByteArray, body);
        HttpStub stub;
        Account account(stub.baseUrl());
        account.setToken(QStringLiteral("tok-ana"));
        const QString appId = QStringLiteral("zar/ovu?x");
        ServiceCall* call = which == "token"
                                ? account.requestToken("ana@firm.example", " pw ", this)
                            : which == "info"    ? account.requestAccountInfo(this)
                            : which == "version" ? account.requestOfferedVersion(appId, this)
                                                 : account.requestDownload(appId, this);
        QSignalSpy done(call, &ServiceCall::finished);
        QVERIFY(done.wait(5000));

        QCOMPARE(stub.requests().size(), 1);
        const HttpStub::Request& sent = stub.requests().first();
        QCOMPARE(sent.method, method);
        QCOMPARE(sent.rawPath, path);
        QCOMPARE(sent.rawQuery, query);
        QCOMPARE(sent.hasHeader("Authorization"), bearer);
        QCOMPARE(sent.body, body);
    }
};

QTEST_GUILESS_MAIN(TestAccount)
#include "tst_account.moc"
