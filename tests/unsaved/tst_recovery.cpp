// Recovery after a crash, against our real service: an editor killed with
// SIGKILL after edits offers them back at the next start, only to the
// account whose presentation they belong to, and nothing on disk holds the
// token.
#include "document/account.h"
#include "document/recoverystore.h"
#include "document/serviceconnection.h"
#include "questionanswerer.h"
#include "support/signedinservice.h"
#include "support/testenv.h"
#include "window/mainwindow.h"

#include <QDir>
#include <QJsonDocument>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

namespace {

const char* kChildMode = "ZAROVU_TEST_RECOVERY_CHILD";

// The editor that crashes: it opens the account's presentation, edits it,
// waits until the edits are on disk, prints its Deck and kills itself.
int runChild() {
    // The parent's service, as start-up would find it.
    Account account(qEnvironmentVariable("VELMORA_API"));
    account.setToken(qEnvironmentVariable("ZAROVU_TEST_TOKEN"));
    MainWindow w(account);
    // A new account: its first presentation is created.
    if (!QTest::qWaitFor([&] { return !w.presentation().id().isEmpty(); }, 10000))
        return 2;
    w.recovery.timer().setInterval(50);
    w.addElement(QJsonObject{{"type", "text"}, {"text", "Zwölf Boxkämpfer\njagen Viktor"}});
    w.applyTheme("#204060");
    QDir dir(w.recovery.store().directory());
    if (!QTest::qWaitFor([&] { return !dir.entryList(QDir::Files).isEmpty(); }, 10000))
        return 3;
    w.recovery.store().flush();
    QFile out;
    out.open(stdout, QIODevice::WriteOnly);
    out.write(QJsonDocument(w.presentation().deck()).toJson(QJsonDocument::Compact));
    out.flush();
    std::raise(SIGKILL);
    return 1;
}

} // namespace

class TestRecovery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(service.addUser("bo@firm.example", "Bo", "pw-bo-1234"));
        QVERIFY(service.start());
    }

    void killedEditorOffersItsEditsBack() {
        const QString token = service.account().token();

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kChildMode, "1");
        env.insert("ZAROVU_TEST_TOKEN", token);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QJsonObject edited = QJsonDocument::fromJson(child.readAllStandardOutput()).object();
        QVERIFY(!edited.isEmpty());

        // Edits of another account's presentation lie beside them.
        RecoveryStore store;
        store.write({service.baseUrl(), "0123456789abcdef0123456789abcdef", "Not yours",
                     QJsonObject{{"zarovu", QJsonArray{QJsonObject{}}}}});
        store.flush();

        QuestionAnswerer answerer(QMessageBox::Yes);
        MainWindow w(service.account());
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Opened"), 10000);
        // Named by title and the time the service last saved it.
        QCOMPARE(answerer.asked.size(), 1);
        QVERIFY2(
            QRegularExpression(
                QStringLiteral(
                    R"(^Restore unsaved changes to “Untitled presentation” \(last saved [^)]+\)\?$)"))
                .match(answerer.asked.first())
                .hasMatch(),
            qPrintable(answerer.asked.first()));
        // The window waited for the answer without an event loop of its own.
        QCOMPARE(answerer.loopLevel, 0);
        QCOMPARE(w.presentation().deck(), edited);
        QVERIFY(w.isModified());
        // Undo goes back to the version the service holds.
        w.undo();
        QVERIFY(!w.isModified());
        w.recovery.store().flush();

        QVERIFY(!TestEnv::anyFileContains(TestEnv::root(), token.toUtf8()));
    }

    void anotherAccountIsNotOffered() {
        Account bo(service.baseUrl());
        bo.setToken(service.signIn("bo@firm.example", "pw-bo-1234"));
        QVERIFY(!bo.token().isEmpty());
        QuestionAnswerer answerer(QMessageBox::Yes);
        MainWindow w(bo);
        QTRY_VERIFY_WITH_TIMEOUT(!w.presentation().id().isEmpty(), 10000);
        QTest::qWait(100);
        QVERIFY(answerer.asked.isEmpty());
        QVERIFY(!w.isModified());
    }

private:
    SignedInService service;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildMode))
        return runChild();
    TestRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
