// Runs inside its own D-Bus session with a real, unlocked Secret Service.
#include "account/credentialstore.h"
#include "app/startup.h"
#include "document/session.h"
#include "support/testenv.h"

#include <QSettings>
#include <QTest>

using Status = CredentialStore::Status;

class TestCredentialStore : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(CredentialStore::deleteToken());
        QSettings(QStringLiteral("Velmora"), QStringLiteral("Zarovu")).clear();
        Session::token.clear();
    }

    void writeReadDelete() {
        QCOMPARE(CredentialStore::readToken().status, Status::NotFound);
        QVERIFY(CredentialStore::writeToken(QStringLiteral("tök€n-1")));
        const CredentialStore::ReadResult read = CredentialStore::readToken();
        QCOMPARE(read.status, Status::Ok);
        QCOMPARE(read.token, QStringLiteral("tök€n-1"));
        QVERIFY(CredentialStore::writeToken(QStringLiteral("token-2")));
        QCOMPARE(CredentialStore::readToken().token, QStringLiteral("token-2"));
        QVERIFY(CredentialStore::deleteToken());
        QCOMPARE(CredentialStore::readToken().status, Status::NotFound);
        // Deleting what is not there is not a failure.
        QVERIFY(CredentialStore::deleteToken());
        QVERIFY(!CredentialStore::knownUnavailable());
    }

    void startUpReadsTheStoredToken() {
        QVERIFY(CredentialStore::writeToken(QStringLiteral("stored")));
        {
            // A leftover in the settings does not win over the credential store.
            QSettings s(QStringLiteral("Velmora"), QStringLiteral("Zarovu"));
            s.setValue("token", "old-clear-text");
        }
        restoreToken();
        QCOMPARE(Session::token, QStringLiteral("stored"));
    }

    void startUpMovesAClearTextTokenIntoTheStore() {
        const QByteArray legacy = "legacy-clear-text-token-5f2a";
        QString settingsFile;
        {
            QSettings s(QStringLiteral("Velmora"), QStringLiteral("Zarovu"));
            s.setValue("token", QString::fromLatin1(legacy));
            s.setValue("accent", "#2F6FED");
            settingsFile = s.fileName();
        }
        QVERIFY(TestEnv::anyFileContains(TestEnv::root(), legacy));

        restoreToken();

        QCOMPARE(Session::token, QString::fromLatin1(legacy));
        QCOMPARE(CredentialStore::readToken().token, QString::fromLatin1(legacy));
        QSettings s(QStringLiteral("Velmora"), QStringLiteral("Zarovu"));
        QVERIFY(!s.contains("token"));
        QCOMPARE(s.value("accent").toString(), QStringLiteral("#2F6FED"));
        QVERIFY(!TestEnv::anyFileContains(TestEnv::root() + "/config", legacy));
        QVERIFY(!TestEnv::anyFileContains(TestEnv::root() + "/home", legacy));
    }

    void startUpWithNothingStoredLeavesTheTokenEmpty() {
        restoreToken();
        QVERIFY(Session::token.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCredentialStore)
#include "tst_credentialstore.moc"
