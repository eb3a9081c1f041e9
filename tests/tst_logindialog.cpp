// The sign-in dialog against a scripted service: what it sends, and what it
// shows for every kind of failure.
#include "app/logindialog.h"
#include "document/account.h"
#include "document/serviceconnection.h"
#include "support/httpstub.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The text expected when a failed reply has no usable "detail", and by unreachableService, which
// has no reply to read. It is compared exactly, so a change of wording in the dialog has to be
// made here too.
const QString kUnreachable = QStringLiteral("Can't reach the server. Check your connection.");

struct Dialog {
    Account account;
    LoginDialog dialog{account, nullptr};
    QLineEdit* email;
    QLineEdit* password;
    QLabel* error;
    QPushButton* button;
    QSignalSpy finished{&dialog, &QDialog::finished};

    // A dialog signing in to the service at base.
    explicit Dialog(const QString& base = HttpStub::refusingBaseUrl()) : account(base) {
        // The children are looked up by type and object name. findChild gives null when either
        // differs, and the tests use the pointers unchecked, so renaming a widget in the dialog
        // crashes them instead of failing a comparison.
        email = dialog.findChild<QLineEdit*>("email");
        password = dialog.findChild<QLineEdit*>("password");
        error = dialog.findChild<QLabel*>("error");
        button = dialog.findChild<QPushButton*>("signIn");
    }

    // Shows the dialog modal, as start-up does, without a loop of its own.
    void open() {
        dialog.setModal(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }

    // The result the dialog was closed with, once it is; -1 while it stays
    // open.
    int closedWith() {
        if (finished.isEmpty() && !finished.wait(10000))
            return -1;
        return finished.first().first().toInt();
    }

    // Starts an attempt, which returns at once, and waits for its outcome:
    // the dialog ready for another try, or accepted.
    void attempt() {
        dialog.doLogin();
        QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled() || dialog.result() == QDialog::Accepted,
                                 10000);
    }
};

} // namespace

class TestLoginDialog : public QObject {
    Q_OBJECT

private slots:
    void layout() {
        Dialog d;
        QCOMPARE(d.dialog.windowTitle(), QStringLiteral("Sign in - Velmora Zarovu"));
        QCOMPARE(d.dialog.minimumWidth(), 380);
        QCOMPARE(d.email->placeholderText(), QStringLiteral("Work email"));
        QCOMPARE(d.password->placeholderText(), QStringLiteral("Password"));
        QCOMPARE(d.password->echoMode(), QLineEdit::Password);
        QCOMPARE(d.button->text(), QStringLiteral("Sign in"));
        QVERIFY(d.error->text().isEmpty());
        QCOMPARE(d.error->styleSheet(), QStringLiteral("color:#c62828"));
    }

    void emptyFieldsSendNothing_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::newRow("both empty") << ""
                                    << "";
        QTest::newRow("no password") << "a@b.example"
                                     << "";
        QTest::newRow("no email") << ""
                                  << "pw";
    }

    // The stub has no reply scripted: the message has to come from the dialog itself, before
    // anything is sent.
    void emptyFieldsSendNothing() {
        QFETCH(QString, email);
        QFETCH(QString, password);
        HttpStub stub;
        Dialog d(stub.baseUrl());
        d.email->setText(email);
        d.password->setText(password);
        d.dialog.doLogin();
        QCOMPARE(d.error->text(), QStringLiteral("Enter your email and password."));
        QVERIFY(d.button->isEnabled());
        QVERIFY(stub.requests().isEmpty());
    }

    void successSendsTrimmedEmailAndExactPassword() {
        HttpStub stub;
        stub.replyWith(HttpStub::json(200, R"({"token": "fresh-token"})"));
        Dialog d(stub.baseUrl() + "/");
        d.email->setText("  ana@firm.example \t");
        d.password->setText(" p@ss wörd ");
        d.open();
        QTest::keyClick(d.password, Qt::Key_Return);
        QCOMPARE(d.closedWith(), int(QDialog::Accepted));

        QCOMPARE(d.account.token(), QStringLiteral("fresh-token"));
        QCOMPARE(stub.requests().size(), 1);
        const HttpStub::Request& r = stub.requests().first();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.rawPath, QByteArray("/api/auth/native-login"));
        QCOMPARE(r.header("content-type"), QByteArray("application/json"));
        QVERIFY(!r.hasHeader("authorization"));
        const QJsonObject expected{{"email", "ana@firm.example"}, {"password", " p@ss wörd "}};
        QCOMPARE(r.body, QJsonDocument(expected).toJson(QJsonDocument::Compact));
    }

    // A "detail" that is a non-empty string is shown as it stands, whatever the status. An array,
    // an object, an empty string or a body that is not JSON gives the general message instead.
    void failures_data() {
        QTest::addColumn<HttpStub::Reply>("reply");
        QTest::addColumn<QString>("shown");
        QTest::newRow("wrong password")
            << HttpStub::json(401, R"({"detail": "Incorrect email or password."})")
            << "Incorrect email or password.";
        QTest::newRow("throttled")
            << HttpStub::json(429, R"({"detail": "Too many attempts."})") << "Too many attempts.";
        QTest::newRow("detail an array")
            << HttpStub::json(422, R"({"detail": [{"msg": "x"}]})") << kUnreachable;
        QTest::newRow("detail an object")
            << HttpStub::json(400, R"({"detail": {"a": 1}})") << kUnreachable;
        QTest::newRow("detail empty") << HttpStub::json(401, R"({"detail": ""})") << kUnreachable;
        QTest::newRow("error without body") << HttpStub::json(502, "") << kUnreachable;
        QTest::newRow("error html") << HttpStub::json(500, "<h1>500</h1>") << kUnreachable;
        // Status 200 alone is not a sign-in: without a token the reply is treated like an error,
        // and its "detail" is shown.
        QTest::newRow("ok without token")
            << HttpStub::json(200, R"({"detail": "Account locked."})") << "Account locked.";
        QTest::newRow("ok with empty token")
            << HttpStub::json(200, R"({"token": ""})") << kUnreachable;
        QTest::newRow("ok token not a string")
            << HttpStub::json(200, R"({"token": 42})") << kUnreachable;
        QTest::newRow("ok not json") << HttpStub::json(200, "token=abc") << kUnreachable;
    }

    void failures() {
        QFETCH(HttpStub::Reply, reply);
        QFETCH(QString, shown);
        HttpStub stub;
        stub.replyWith(reply);
        Dialog d(stub.baseUrl());
        d.email->setText("ana@firm.example");
        d.password->setText("pw");
        d.attempt();
        QCOMPARE(d.error->text(), shown);
        QVERIFY(d.button->isEnabled());
        QVERIFY(d.account.token().isEmpty());
        QCOMPARE(d.email->text(), QStringLiteral("ana@firm.example"));
        QCOMPARE(d.password->text(), QStringLiteral("pw"));
    }

    void unreachableService() {
        Dialog d(HttpStub::refusingBaseUrl());
        d.email->setText("ana@firm.example");
        d.password->setText("pw");
        d.attempt();
        QCOMPARE(d.error->text(), kUnreachable);
        QVERIFY(d.button->isEnabled());
    }

    // The attempt returns at once, before the answer, and the dialog keeps
    // its fields editable while it waits.
    void waitsWithTheButtonDisabled() {
        HttpStub stub;
        HttpStub::Reply slow = HttpStub::json(401, R"({"detail": "Incorrect email or password."})");
        slow.delayMs = 200;
        stub.replyWith(slow);
        Dialog d(stub.baseUrl());
        d.email->setText("ana@firm.example");
        d.password->setText("pw");
        bool sawWaiting = false;
        connect(&stub, &HttpStub::requestReceived, this, [&] {
            sawWaiting = !d.button->isEnabled() &&
                         d.error->text() == QStringLiteral("Signing in...") && d.email->isEnabled();
        });
        d.dialog.doLogin();
        QVERIFY(!d.button->isEnabled());
        QCOMPARE(d.error->text(), QStringLiteral("Signing in..."));
        QTRY_COMPARE_WITH_TIMEOUT(d.error->text(), QStringLiteral("Incorrect email or password."),
                                  10000);
        QVERIFY(sawWaiting);
        QVERIFY(d.button->isEnabled());
    }

    // A service that never answers: the wait ends within the bound and the
    // dialog is idle again.
    void signInThatNeverAnswersTimesOut() {
        HttpStub stub;
        HttpStub::Reply never;
        never.never = true;
        stub.replyWith(never);
        Dialog d(stub.baseUrl());
        d.account.connection().setTimeoutMs(400);
        d.email->setText("ana@firm.example");
        d.password->setText("pw");
        d.attempt();
        QCOMPARE(d.error->text(), QStringLiteral("The server didn't answer in time. Try again."));
        QVERIFY(d.button->isEnabled());
        QVERIFY(d.account.token().isEmpty());
    }

    void escapeWhileWaitingCancelsAndRejects() {
        HttpStub stub;
        HttpStub::Reply never;
        never.never = true;
        stub.replyWith(never);
        QSignalSpy closed(&stub, &HttpStub::connectionClosed);
        Dialog d(stub.baseUrl());
        d.email->setText("ana@firm.example");
        d.password->setText("pw");
        connect(&stub, &HttpStub::requestReceived, &d.dialog,
                [&] { QTest::keyClick(&d.dialog, Qt::Key_Escape); });
        d.open();
        QTest::keyClick(d.password, Qt::Key_Return);
        QCOMPARE(d.closedWith(), int(QDialog::Rejected));
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 2000);
        QCOMPARE(stub.requests().size(), 1);
        QVERIFY(d.account.token().isEmpty());
    }

    void returnWhileWaitingSendsNothingMore() {
        HttpStub stub;
        HttpStub::Reply slow = HttpStub::json(401, R"({"detail": "Incorrect email or password."})");
        slow.delayMs = 300;
        stub.replyWith(slow);
        Dialog d(stub.baseUrl());
        d.email->setText("ana@firm.example");
        d.password->setText("pw");
        d.dialog.doLogin();
        for (int press = 0; press < 3; ++press) {
            QTest::keyClick(d.password, Qt::Key_Return);
            d.dialog.doLogin();
        }
        QTRY_COMPARE_WITH_TIMEOUT(d.error->text(), QStringLiteral("Incorrect email or password."),
                                  10000);
        QCOMPARE(stub.requests().size(), 1);
    }

    // Return in either field makes one attempt: a wrong password counts once
    // towards the service's lock, not twice.
    void returnSendsOneRequest_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("in the password") << "password";
        QTest::newRow("in the email") << "email";
    }

    void returnSendsOneRequest() {
        QFETCH(QString, field);
        HttpStub stub;
        stub.replyWith(HttpStub::json(401, R"({"detail": "Incorrect email or password."})"));
        Dialog d(stub.baseUrl());
        d.email->setText("ana@firm.example");
        d.password->setText("wrong");
        // QDialog passes Return on to its default button only while that button is visible. In a
        // dialog never shown, a second attempt made that way would go unnoticed.
        d.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
        QLineEdit* edit = field == "email" ? d.email : d.password;
        // The count must be 1 after the first press and 2 after the second. A field that signs in
        // twice per press would already give 2 in the first round.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            QTest::keyClick(edit, Qt::Key_Return);
            QTRY_COMPARE(d.error->text(), QStringLiteral("Incorrect email or password."));
            QCOMPARE(stub.requests().size(), attempt);
            // Both rounds end with the same message, so without clearing it the wait in the second
            // round could pass on the text of the first.
            d.error->clear();
        }
    }

    void escapeRejectsWithoutRequest() {
        HttpStub stub;
        Dialog d(stub.baseUrl());
        d.open();
        QTest::keyClick(&d.dialog, Qt::Key_Escape);
        QCOMPARE(d.closedWith(), int(QDialog::Rejected));
        QVERIFY(stub.requests().isEmpty());
    }
};

QTEST_MAIN(TestLoginDialog)
#include "tst_logindialog.moc"
