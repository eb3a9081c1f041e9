// A session that ends while the editor runs, against our real service with
// tokens that last two seconds: the first request refused with 401 keeps the
// unsaved edits for recovery and signs out, which restarts the editor at its
// sign-in; a refused sign-in or a 401 without a token does not.
#include "app/startup.h"
#include "document/account.h"
#include "document/recoverystore.h"
#include "document/serviceconnection.h"
#include "support/signedinservice.h"
#include "window/mainwindow.h"

#include <QSignalSpy>
#include <QTest>

class TestSessionEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(service.start({QStringLiteral("--token-lifetime"), QStringLiteral("2")}));
        // The program restarts on this signal.
        connect(&service.account(), &Account::signedOut, this, [this] { ++restarts; });
    }

    void endedTokenLeadsBackToSignIn() {
        Account& account = service.account();
        MainWindow w(account);
        returnToSignInWhenSessionEnds(w, account);
        QTRY_VERIFY_WITH_TIMEOUT(!w.presentation().id().isEmpty(), 10000);
        w.addElement(QJsonObject{{"type", "text"}, {"text", "Kept for later"}, {"x", 40}});
        const QJsonObject edited = w.presentation().deck();

        // A refused sign-in is a 401 too, but not the session's.
        QVERIFY(service.signIn(SignedInService::kEmail, QStringLiteral("wrong")).isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(restarts, 0);

        // The editor keeps asking; once the token has ended, the next answer
        // is a 401.
        QTRY_VERIFY_WITH_TIMEOUT((w.refreshList(false), restarts > 0), 20000);
        QCOMPARE(restarts, 1);
        QVERIFY(account.token().isEmpty());
        const QList<RecoveryStore::Entry> kept =
            RecoveryStore(w.recovery.store().directory()).entries(w.base());
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().docId, w.presentation().id());
        QCOMPARE(kept.first().deck, edited);

        // Requests without a token that get 401 do not sign out again.
        ServiceCall* call = account.connection().get(QStringLiteral("/api/me"));
        QSignalSpy done(call, &ServiceCall::finished);
        QVERIFY(done.wait(10000));
        QCOMPARE(done.at(0).at(0).value<ServiceReply>().status, 401);
        QCoreApplication::processEvents();
        QCOMPARE(restarts, 1);
    }

private:
    SignedInService service;
    int restarts = 0;
};

QTEST_MAIN(TestSessionEnd)
#include "tst_sessionend.moc"
