// Runs inside its own D-Bus session with a real, unlocked Secret Service.
#include "app/startup.h"
#include "document/credentialstore.h"
#include "support/testenv.h"

#include <QSettings>
#include <QTest>
#include <optional>

using Status = CredentialStore::Status;

// Tests the credential store directly and then the start-up code that reads the token through it.
// One store object serves every test function, and what it writes outlasts each of them, so init()
// has to empty both places a token can be in.
class TestCredentialStore : public QObject {
    Q_OBJECT

    CredentialStore store;

private slots:
    void init() {
        // Works on an empty store too, since deleting a missing token counts as success.
        QVERIFY(store.deleteToken());
        QSettings(QStringLiteral("Velmora"), QStringLiteral("Zarovu")).clear();
    }

    void writeReadDelete() {
        QCOMPARE(store.readToken().status, Status::NotFound);
        QVERIFY(store.writeToken(QStringLiteral("tök€n-1")));
        const CredentialStore::ReadResult read = store.readToken();
        QCOMPARE(read.status, Status::Ok);
        QCOMPARE(read.token, QStringLiteral("tök€n-1"));
        // A second write replaces the first token, so one delete afterwards is enough.
        QVERIFY(store.writeToken(QStringLiteral("token-2")));
        QCOMPARE(store.readToken().token, QStringLiteral("token-2"));
        QVERIFY(store.deleteToken());
        QCOMPARE(store.readToken().status, Status::NotFound);
        // Deleting what is not there is not a failure.
        QVERIFY(store.deleteToken());
        QVERIFY(!store.knownUnavailable());
    }

    // Sign-out's delete, which waits on no event loop of its own.
    void deleteWithoutWaiting() {
        QVERIFY(store.writeToken(QStringLiteral("to-forget")));
        QObject context;
        std::optional<bool> outcome;
        // The context object and the captured outcome both live until the end of this function,
        // past the bounded wait below.
        store.deleteToken(&context, [&](bool deleted) { outcome = deleted; });
        QVERIFY(!outcome); // the store answers later, through the event loop
        QTRY_VERIFY_WITH_TIMEOUT(outcome, CredentialStore::kWaitBoundMs);
        QVERIFY(*outcome);
        QCOMPARE(store.readToken().status, Status::NotFound);
    }

    void startUpReadsTheStoredToken() {
        QVERIFY(store.writeToken(QStringLiteral("stored")));
        {
            // A leftover in the settings does not win over the credential store.
            QSettings s(QStringLiteral("Velmora"), QStringLiteral("Zarovu"));
            // The two tokens differ, so the result shows which place was read.
            s.setValue("token", "old-clear-text");
        }
        QCOMPARE(storedToken(store), QStringLiteral("stored"));
    }

    void startUpMovesAClearTextTokenIntoTheStore() {
        const QByteArray legacy = "legacy-clear-text-token-5f2a";
        QString settingsFile;
        {
            // The inner scope destroys the QSettings object, which writes its values to disk
            // before the file search.
            QSettings s(QStringLiteral("Velmora"), QStringLiteral("Zarovu"));
            s.setValue("token", QString::fromLatin1(legacy));
            s.setValue("accent", "#2F6FED");
            settingsFile = s.fileName();
        }
        // Shows that the search does find the token while it is in clear text; without this, the
        // negative searches below would prove nothing.
        QVERIFY(TestEnv::anyFileContains(TestEnv::root(), legacy));

        QCOMPARE(storedToken(store), QString::fromLatin1(legacy));
        QCOMPARE(store.readToken().token, QString::fromLatin1(legacy));
        QSettings s(QStringLiteral("Velmora"), QStringLiteral("Zarovu"));
        QVERIFY(!s.contains("token"));
        // Moving the token removes that one key and leaves the other settings alone.
        QCOMPARE(s.value("accent").toString(), QStringLiteral("#2F6FED"));
        QVERIFY(!TestEnv::anyFileContains(TestEnv::root() + "/config", legacy));
        QVERIFY(!TestEnv::anyFileContains(TestEnv::root() + "/home", legacy));
    }

    void startUpWithNothingStoredLeavesTheTokenEmpty() { QVERIFY(storedToken(store).isEmpty()); }
};

QTEST_GUILESS_MAIN(TestCredentialStore)
#include "tst_credentialstore.moc"
