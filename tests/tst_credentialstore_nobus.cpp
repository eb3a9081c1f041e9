// Runs with no session bus and no display: there is no credential store.
#include "app/startup.h"
#include "document/account.h"
#include "document/credentialstore.h"
#include "support/storeanswers.h"
#include "support/testenv.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTest>
#include <optional>

class TestCredentialStoreNoBus : public QObject {
    Q_OBJECT

    CredentialStore store;

private slots:
    void startUpFallsBackWithinTheBound() {
        QElapsedTimer clock;
        clock.start();
        QVERIFY(StoreAnswers::storedToken(store).isEmpty());
        QVERIFY(clock.elapsed() < CredentialStore::kWaitBoundMs);
        QVERIFY(store.knownUnavailable());
    }

    // Start-up's read of a store known to be absent answers at once.
    void startUpReadOfAnAbsentStoreAnswersAtOnce() {
        const TokenReader reader(store);
        QVERIFY(reader.answered());
        QVERIFY(reader.token().isEmpty());
    }

    void aSignedInTokenLivesInTheProcessOnly() {
        const QByteArray token = "process-only-token-8c1d";
        Account account(QStringLiteral("http://127.0.0.1:9"));
        account.credentials() = store;
        QElapsedTimer clock;
        clock.start();
        std::optional<bool> kept;
        account.signIn(QString::fromLatin1(token), &account, [&kept](bool k) { kept = k; });
        QCOMPARE(kept, std::optional<bool>(false)); // a known-absent store answers at once
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(account.token(), QString::fromLatin1(token));
        QSettings(QStringLiteral("Velmora"), QStringLiteral("Zarovu")).sync();
        QVERIFY(!TestEnv::anyFileContains(TestEnv::root(), token));
        QCOMPARE(StoreAnswers::read(store).status, CredentialStore::Status::Unavailable);
    }

    void aClearTextTokenIsUsedButNotLost() {
        {
            QSettings s(QStringLiteral("Velmora"), QStringLiteral("Zarovu"));
            s.setValue("token", "left-by-an-earlier-install");
        }
        QCOMPARE(StoreAnswers::storedToken(store), QStringLiteral("left-by-an-earlier-install"));
        // With nowhere safe to move it, it stays where it was.
        QSettings s(QStringLiteral("Velmora"), QStringLiteral("Zarovu"));
        QCOMPARE(s.value("token").toString(), QStringLiteral("left-by-an-earlier-install"));
    }
};

QTEST_GUILESS_MAIN(TestCredentialStoreNoBus)
#include "tst_credentialstore_nobus.moc"
