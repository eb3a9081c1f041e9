// Runs with no session bus and no display: there is no credential store.
#include "account/credentialstore.h"
#include "app/startup.h"
#include "document/session.h"
#include "support/testenv.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTest>

class TestCredentialStoreNoBus : public QObject {
    Q_OBJECT

private slots:
    void startUpFallsBackWithinTheBound() {
        QElapsedTimer clock;
        clock.start();
        restoreToken();
        QVERIFY(clock.elapsed() < CredentialStore::kWaitBoundMs);
        QVERIFY(Session::token.isEmpty());
        QVERIFY(CredentialStore::knownUnavailable());
    }

    void aSignedInTokenLivesInTheProcessOnly() {
        const QByteArray token = "process-only-token-8c1d";
        Session::token = QString::fromLatin1(token);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!CredentialStore::writeToken(Session::token));
        QVERIFY(clock.elapsed() < 1000); // a known-absent store is not asked again
        QCOMPARE(Session::token, QString::fromLatin1(token));
        QSettings(QStringLiteral("Velmora"), QStringLiteral("Zarovu")).sync();
        QVERIFY(!TestEnv::anyFileContains(TestEnv::root(), token));
        QCOMPARE(CredentialStore::readToken().status, CredentialStore::Status::Unavailable);
    }

    void aClearTextTokenIsUsedButNotLost() {
        {
            QSettings s(QStringLiteral("Velmora"), QStringLiteral("Zarovu"));
            s.setValue("token", "left-by-an-earlier-install");
        }
        Session::token.clear();
        restoreToken();
        QCOMPARE(Session::token, QStringLiteral("left-by-an-earlier-install"));
        // With nowhere safe to move it, it stays where it was.
        QSettings s(QStringLiteral("Velmora"), QStringLiteral("Zarovu"));
        QCOMPARE(s.value("token").toString(), QStringLiteral("left-by-an-earlier-install"));
    }
};

QTEST_GUILESS_MAIN(TestCredentialStoreNoBus)
#include "tst_credentialstore_nobus.moc"
