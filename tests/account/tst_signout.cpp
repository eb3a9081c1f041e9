// "Sign out" with a real Secret Service and a scripted service: the token is
// revoked on the service, forgotten on this machine, and the program restarts,
// however the service answers the revoke.
#include "account/profilemenu.h"
#include "document/account.h"
#include "document/serviceconnection.h"
#include "support/httpstub.h"
#include "support/storeanswers.h"
#include "support/testenv.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QToolButton>

Q_DECLARE_METATYPE(HttpStub::Reply)

class TestSignOut : public QObject {
    Q_OBJECT

    HttpStub service;
    Account account{service.baseUrl()};
    HttpStub::Reply revokeReply;
    int restarts = 0;

private slots:
    void initTestCase() {
        service.setHandler([this](const HttpStub::Request& r) {
            return r.rawPath == "/api/auth/logout" ? revokeReply
                                                   : HttpStub::json(200, R"({"user": {}})");
        });
        // The program restarts on this signal.
        connect(&account, &Account::signedOut, this, [this] { ++restarts; });
    }

    void signOut_data() {
        QTest::addColumn<HttpStub::Reply>("reply");
        HttpStub::Reply revoked = HttpStub::json(204, "");
        revoked.headers.clear();
        QTest::newRow("revoked") << revoked;
        QTest::newRow("unknown request")
            << HttpStub::json(404, R"({"detail": "There is no such request."})");
        QTest::newRow("already revoked") << HttpStub::json(401, R"({"detail": "Sign in."})");
        HttpStub::Reply never;
        never.never = true;
        QTest::newRow("no answer") << never;
    }

    void signOut() {
        QFETCH(HttpStub::Reply, reply);
        revokeReply = reply;
        restarts = 0;
        service.clearRequests();
        QVERIFY(StoreAnswers::signIn(account, "tok-ana"));
        QCOMPARE(StoreAnswers::read(account.credentials()).token, QStringLiteral("tok-ana"));
        // A clear-text token an earlier installation left behind.
        QSettings("Velmora", "Zarovu").setValue("token", "tok-old");
        QSettings("Velmora", "Zarovu").sync();

        QWidget window;
        auto* button = qobject_cast<QToolButton*>(
            ProfileMenu::makeButton(&window, account, "Zarovu", "zarovu", "0.3.6"));
        QElapsedTimer clock;
        clock.start();
        button->menu()->actions().last()->trigger(); // "Sign out"

        // Forgotten on this machine at once (the store takes the delete
        // before the read).
        QVERIFY(account.token().isEmpty());
        QCOMPARE(StoreAnswers::read(account.credentials()).status,
                 CredentialStore::Status::NotFound);
        QVERIFY(!QSettings("Velmora", "Zarovu").contains("token"));
        QVERIFY(!TestEnv::anyFileContains(TestEnv::root() + "/config", "tok-"));

        QTRY_COMPARE_WITH_TIMEOUT(restarts, 1, 5000);
        QVERIFY2(clock.elapsed() < Account::kRevokeBoundMs + 1000,
                 qPrintable(QString::number(clock.elapsed())));

        const HttpStub::Request* revoke = nullptr;
        for (const HttpStub::Request& r : service.requests())
            if (r.rawPath == "/api/auth/logout")
                revoke = &r;
        QVERIFY(revoke);
        QCOMPARE(revoke->method, QByteArray("POST"));
        QCOMPARE(revoke->header("Authorization"), QByteArray("Bearer tok-ana"));
        QVERIFY(revoke->body.isEmpty());

        // A second sign-out afterwards restarts again, without a revoke.
        const qsizetype sent = service.requests().size();
        account.signOut();
        QTRY_COMPARE_WITH_TIMEOUT(restarts, 2, 5000);
        QCOMPARE(service.requests().size(), sent);
    }

    // Clicks while a sign-out waits for the revoke start no second copy.
    void repeatedClickWhileWaiting() {
        HttpStub::Reply slow = HttpStub::json(204, "");
        slow.delayMs = 300;
        revokeReply = slow;
        restarts = 0;
        account.setToken("tok-ana");
        account.signOut();
        account.signOut();
        QTRY_VERIFY_WITH_TIMEOUT(account.connection().callsInFlight() == 0 && restarts > 0, 5000);
        QCoreApplication::processEvents();
        QCOMPARE(restarts, 1);
    }
};

QTEST_MAIN(TestSignOut)
#include "tst_signout.moc"
