// The editor against our real service on 127.0.0.1, with a real Secret
// Service: sign in, first start, edit, save, reopen, and the second start.
#include "app/logindialog.h"
#include "app/startup.h"
#include "document/account.h"
#include "document/deck.h"
#include "document/serviceconnection.h"
#include "support/signedinservice.h"
#include "support/storeanswers.h"
#include "window/mainwindow.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <memory>

namespace {

// Members this client does not know, at every level of the Deck.
const char* kForeign = R"({"owner": {"team": "sales"}, "slideNotes": "speak slowly",
                           "elementExtra": [1, "two", null]})";

// Sign-ins as the service logged them. Its log lines are written by a
// thread of their own, a moment after the reply: callers wait for a count.
int signIns(SignedInService& service) {
    return int(service.server().log().count(R"("method":"POST","route":"/api/auth/native-login")"));
}

// Creations of presentations the service answered, as it logged them.
int creations(SignedInService& service) {
    return int(service.server().log().count(R"("method":"POST","route":"/api/documents")"));
}

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(service.start());
        // The editor's own account, signed in through the dialog below.
        account = std::make_unique<Account>(service.baseUrl());
        // The fixture signed in once.
        QTRY_COMPARE_WITH_TIMEOUT(signIns(service), fixtureSignIns, 10000);
    }

    void signInThroughTheDialog() {
        LoginDialog dialog(*account, nullptr);
        auto* email = dialog.findChild<QLineEdit*>("email");
        auto* password = dialog.findChild<QLineEdit*>("password");
        auto* button = dialog.findChild<QPushButton*>("signIn");

        // A wrong password first: the service's message is shown.
        email->setText(" ana@firm.example ");
        password->setText("wrong");
        dialog.doLogin();
        QTRY_COMPARE_WITH_TIMEOUT(dialog.findChild<QLabel*>("error")->text(),
                                  QStringLiteral("Incorrect email or password."), 10000);
        QVERIFY(button->isEnabled());

        password->setText("correct horse");
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.setModal(true);
        dialog.show();
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(finished.wait(CredentialStore::kWaitBoundMs + 10000));
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
        QVERIFY(!account->token().isEmpty());
        QCOMPARE(StoreAnswers::read(account->credentials()).token, account->token());
    }

    void firstStartCreatesEditSaveAndReopen() {
        QString id;
        QJsonObject saved;
        {
            MainWindow w(*account);
            QTRY_VERIFY_WITH_TIMEOUT(!w.presentation().id().isEmpty(), 10000);
            QCOMPARE(w.presentation().slides(), QJsonArray{newSlide()});
            QCOMPARE(w.slideList->count(), 1);
            QTRY_COMPARE_WITH_TIMEOUT(w.docPicker->count(), 1, 10000);
            QCOMPARE(w.docPicker->currentText(), QStringLiteral("Untitled presentation"));
            id = w.presentation().id();

            const QJsonObject foreign = QJsonDocument::fromJson(kForeign).object();
            QJsonObject owned = w.presentation().deck();
            owned.insert("owner", foreign["owner"]);
            w.presentation().change(owned);
            w.withCur([&](QJsonObject& slide) {
                slide.insert("notes", foreign["slideNotes"]);
                slide.insert("bg", "#204060");
            });
            w.addElement(QJsonObject{{"type", "text"},
                                     {"text", "Grüße, 世界"},
                                     {"x", 40},
                                     {"y", 30},
                                     {"w", 400},
                                     {"extra", foreign["elementExtra"]}});
            w.addElement(QJsonObject{{"type", "sticker"}, {"mood", "happy"}});
            w.presentation().select(0);
            w.withSelEl([](QJsonObject& el) { el.insert("style", QJsonObject{{"size", 40}}); });

            w.save();
            QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Saved"), 10000);
            saved = w.presentation().deck();
        }

        MainWindow again(*account);
        QTRY_COMPARE_WITH_TIMEOUT(again.presentation().id(), id, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(again.status->text(), QStringLiteral("  Opened"), 10000);
        QCOMPARE(again.presentation().deck(), saved);
        QCOMPARE(again.presentation().slides().at(0)["elements"][1]["mood"].toString(),
                 QStringLiteral("happy"));
    }

    // About 15 MB of JSON that compresses well, as real decks do: it is
    // stored whole and comes back whole.
    void largePresentationSavesAndOpens() {
        QJsonArray slides;
        for (int s = 0; s < 2800; ++s) {
            QJsonArray elements;
            for (int e = 0; e < 40; ++e)
                elements.append(QJsonObject{
                    {"type", "text"},
                    {"text", QString("Slide %1, point %2: quarterly figures").arg(s).arg(e)},
                    {"x", 40 + e},
                    {"y", 30 + e},
                    {"w", 400},
                    {"h", 60},
                    {"style", QJsonObject{{"size", 24}, {"color", "#204060"}}}});
            slides.append(
                QJsonObject{{"bg", "#ffffff"}, {"elements", elements}, {"transition", "Fade"}});
        }
        const QJsonObject big{{"theme", "office"}, {"zarovu", slides}};
        const qsizetype bytes = QJsonDocument(big).toJson(QJsonDocument::Compact).size();
        QVERIFY2(bytes > 14'000'000, QByteArray::number(bytes));

        QString id;
        {
            MainWindow w(*account);
            QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Opened"), 10000);
            id = w.presentation().id();
            w.presentation().change(big);
            w.save();
            QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Saved"), 60000);
        }
        MainWindow again(*account);
        QTRY_COMPARE_WITH_TIMEOUT(again.status->text(), QStringLiteral("  Opened"), 60000);
        QCOMPARE(again.presentation().id(), id);
        QCOMPARE(again.presentation().deck(), big);
    }

    void secondStartUsesTheStoredToken() {
        // the two attempts in the dialog, as the service logged them
        QTRY_COMPARE_WITH_TIMEOUT(signIns(service), fixtureSignIns + 2, 10000);
        const int before = signIns(service);
        // A new start: a new account, its token read from the credential store.
        Account restarted(service.baseUrl());
        restarted.setToken(StoreAnswers::storedToken(restarted.credentials()));
        QCOMPARE(restarted.token(), account->token());

        MainWindow w(restarted);
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Opened"), 10000);
        QCOMPARE(signIns(service), before);
    }

    // A New Deck sent while the service is stopped times out, unanswered,
    // and is sent again under the same key once it runs again: the service
    // took both, and made one presentation, which the editor opens.
    void newDeckWithoutAnAnswerIsMadeOnce() {
        MainWindow w(*account);
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Opened"), 10000);
        const QStringList before = listedIds();
        QVERIFY(!before.isEmpty());
        const int createdBefore = creations(service);

        constexpr int kTimeoutMs = 1500;
        account->connection().setTimeoutMs(kTimeoutMs);
        const auto restore = qScopeGuard(
            [this] { account->connection().setTimeoutMs(ServiceConnection::kDefaultTimeoutMs); });
        const pid_t server = pid_t(service.server().pid());
        QVERIFY(::kill(server, SIGSTOP) == 0);
        const auto resume = qScopeGuard([server] { ::kill(server, SIGCONT); });
        // After the first try's time-out, which this timer follows on the
        // same event loop, and before the second try's.
        QTimer::singleShot(kTimeoutMs * 3 / 2, this, [server] { ::kill(server, SIGCONT); });
        w.newDeck();
        const auto madeNew = [&] {
            const QString id = w.presentation().id();
            return !id.isEmpty() && !before.contains(id);
        };
        QTRY_VERIFY_WITH_TIMEOUT(madeNew(), 4 * kTimeoutMs + 10000);
        // The answer the editor got is in the service's log; the first try,
        // when the service took it at all, went in with it.
        QTRY_VERIFY_WITH_TIMEOUT(creations(service) > createdBefore, 10000);
        const QStringList after = listedIds();
        QCOMPARE(after.size(), before.size() + 1);
        QVERIFY(after.contains(w.presentation().id()));
    }

private:
    QStringList listedIds() {
        ServiceConnection::Request list;
        list.pathAndQuery = QStringLiteral("/api/documents?app=zarovu");
        const ServiceReply reply = service.send(list);
        QStringList ids;
        for (const QJsonValue& entry : reply.body.value(QStringLiteral("documents")).toArray())
            ids << entry.toObject().value(QStringLiteral("id")).toString();
        return ids;
    }

    SignedInService service;
    std::unique_ptr<Account> account;
    static constexpr int fixtureSignIns = 1;
};

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
