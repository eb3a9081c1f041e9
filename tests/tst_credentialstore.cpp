// Runs inside its own D-Bus session with a real, unlocked Secret Service.
#include "app/startup.h"
#include "document/credentialstore.h"
#include "support/storeanswers.h"
#include "support/testenv.h"

#include <QSettings>
#include <QTest>
#include <optional>

using Status = CredentialStore::Status;

class TestCredentialStore : public QObject {
    Q_OBJECT

    CredentialStore store;

private slots:
    // As in the editor, start-up's read is the first request of the process
    // to the store; it answers through the event loop, and the requests after
    // it (a sign-in's write, a sign-out's delete) are still served.
    void initTestCase() {
        {
            const TokenReader reader(store);
            QVERIFY(!reader.answered());
            QTRY_VERIFY_WITH_TIMEOUT(reader.answered(), CredentialStore::kWaitBoundMs);
            QVERIFY(reader.token().isEmpty());
        }
        QVERIFY(StoreAnswers::write(store, QStringLiteral("signed-in")));
        QCOMPARE(StoreAnswers::read(store).token, QStringLiteral("signed-in"));
        QVERIFY(StoreAnswers::remove(store));
        QCOMPARE(StoreAnswers::read(store).status, Status::NotFound);
        QVERIFY(!store.knownUnavailable());
    }

    void init() {
        QVERIFY(StoreAnswers::remove(store));
        QSettings(QStringLiteral("Velmora"), QStringLiteral("Zarovu")).clear();
    }

    void writeReadDelete() {
        QCOMPARE(StoreAnswers::read(store).status, Status::NotFound);
        QVERIFY(StoreAnswers::write(store, QStringLiteral("tök€n-1")));
        const CredentialStore::ReadResult read = StoreAnswers::read(store);
        QCOMPARE(read.status, Status::Ok);
        QCOMPARE(read.token, QStringLiteral("tök€n-1"));
        QVERIFY(StoreAnswers::write(store, QStringLiteral("token-2")));
        QCOMPARE(StoreAnswers::read(store).token, QStringLiteral("token-2"));
        QVERIFY(StoreAnswers::remove(store));
        QCOMPARE(StoreAnswers::read(store).status, Status::NotFound);
        // Deleting what is not there is not a failure.
        QVERIFY(StoreAnswers::remove(store));
        QVERIFY(!store.knownUnavailable());
    }

    // Sign-out's delete, which waits on no event loop of its own.
    void deleteWithoutWaiting() {
        QVERIFY(StoreAnswers::write(store, QStringLiteral("to-forget")));
        QObject context;
        std::optional<bool> outcome;
        store.deleteToken(&context, [&](bool deleted) { outcome = deleted; });
        QVERIFY(!outcome); // the store answers later, through the event loop
        QTRY_VERIFY_WITH_TIMEOUT(outcome, CredentialStore::kWaitBoundMs);
        QVERIFY(*outcome);
        QCOMPARE(StoreAnswers::read(store).status, Status::NotFound);
    }

    void startUpReadsTheStoredToken() {
        QVERIFY(StoreAnswers::write(store, QStringLiteral("stored")));
        {
            // A leftover in the settings does not win over the credential store.
            QSettings s(QStringLiteral("Velmora"), QStringLiteral("Zarovu"));
            s.setValue("token", "old-clear-text");
        }
        QCOMPARE(StoreAnswers::storedToken(store), QStringLiteral("stored"));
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

        QCOMPARE(StoreAnswers::storedToken(store), QString::fromLatin1(legacy));
        QCOMPARE(StoreAnswers::read(store).token, QString::fromLatin1(legacy));
        QSettings s(QStringLiteral("Velmora"), QStringLiteral("Zarovu"));
        QVERIFY(!s.contains("token"));
        QCOMPARE(s.value("accent").toString(), QStringLiteral("#2F6FED"));
        QVERIFY(!TestEnv::anyFileContains(TestEnv::root() + "/config", legacy));
        QVERIFY(!TestEnv::anyFileContains(TestEnv::root() + "/home", legacy));
    }

    void startUpWithNothingStoredLeavesTheTokenEmpty() {
        QVERIFY(StoreAnswers::storedToken(store).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCredentialStore)
#include "tst_credentialstore.moc"
