// "Sign out" with a real Secret Service and a scripted service: the token is
// revoked on the service, forgotten on this machine, and the program restarts,
// however the service answers the revoke.
#include "account/credentialstore.h"
#include "account/profilemenu.h"
#include "account/signout.h"
#include "document/serviceconnection.h"
#include "document/session.h"
#include "support/httpstub.h"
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
    HttpStub::Reply revokeReply;
    int restarts = 0;

private slots:
    void initTestCase() {
        qputenv("VELMORA_API", service.baseUrl().toUtf8());
        service.setHandler([this](const HttpStub::Request& r) {
            return r.rawPath == "/api/auth/logout" ? revokeReply
                                                   : HttpStub::json(200, R"({"user": {}})");
        });
        SignOut::restart = [this] { ++restarts; };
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
        Session::token = "tok-ana";
        QVERIFY(CredentialStore::writeToken("tok-ana"));
        // A clear-text token an earlier installation left behind.
        QSettings("Velmora", "Zarovu").setValue("token", "tok-old");
        QSettings("Velmora", "Zarovu").sync();

        QWidget window;
        auto* button = qobject_cast<QToolButton*>(
            ProfileMenu::makeButton(&window, "Zarovu", "zarovu", "0.3.6"));
        QElapsedTimer clock;
        clock.start();
        button->menu()->actions().last()->trigger(); // "Sign out"

        // Forgotten on this machine at once.
        QVERIFY(Session::token.isEmpty());
        QCOMPARE(CredentialStore::readToken().status, CredentialStore::Status::NotFound);
        QVERIFY(!QSettings("Velmora", "Zarovu").contains("token"));
        QVERIFY(!TestEnv::anyFileContains(TestEnv::root() + "/config", "tok-"));

        QTRY_COMPARE_WITH_TIMEOUT(restarts, 1, 5000);
        QVERIFY2(clock.elapsed() < SignOut::kRevokeBoundMs + 1000,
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
        SignOut::run();
        QCOMPARE(restarts, 2);
        QCOMPARE(service.requests().size(), sent);
    }

    // Clicks while a sign-out waits for the revoke start no second copy.
    void repeatedClickWhileWaiting() {
        HttpStub::Reply slow = HttpStub::json(204, "");
        slow.delayMs = 300;
        revokeReply = slow;
        restarts = 0;
        Session::token = "tok-ana";
        SignOut::run();
        SignOut::run();
        QTRY_VERIFY_WITH_TIMEOUT(ServiceConnection::shared().callsInFlight() == 0,
                                 5000);
        QCOMPARE(restarts, 1);
    }
};

QTEST_MAIN(TestSignOut)
#include "tst_signout.moc"
