// Start-up: the trace of the real editor binary, which with
// ZAROVU_TRACE_STARTUP set prints each milestone once, in the order start-up
// reaches them, and without it (or set to "0") prints nothing; and the
// requests made while the token is still being read.
#include "document/account.h"
#include "document/deck.h"
#include "document/serviceconnection.h"
#include "support/signedinservice.h"
#include "support/storeanswers.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

// In the order start-up reaches them. The credential store is read on a
// thread of its own while the window is built: it answers at some point
// after the application is made and before the window is shown.
const QStringList kMilestones{
    QStringLiteral("main entered"),       QStringLiteral("application made"),
    QStringLiteral("window built"),       QStringLiteral("window shown"),
    QStringLiteral("list answered"),      QStringLiteral("open answered"),
    QStringLiteral("first slide painted")};
const QString kCredentials = QStringLiteral("credential store answered");

QProcessEnvironment editorEnvironment(const QString& trace) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (trace.isNull())
        env.remove(QStringLiteral("ZAROVU_TRACE_STARTUP"));
    else
        env.insert(QStringLiteral("ZAROVU_TRACE_STARTUP"), trace);
    return env;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The editor started below finds the service in VELMORA_API, which
        // the fixture sets, and the token where a sign-in leaves it.
        QVERIFY(service.start());
        QVERIFY(StoreAnswers::write(service.account().credentials(), service.account().token()));
    }

    void printsEachMilestoneOnceInOrder() {
        QList<double> times;
        const QStringList names = traceStart(&times);

        // The account's first start creates its first presentation.
        QStringList inOrder = names;
        QCOMPARE(inOrder.removeAll(kCredentials), 1);
        QCOMPARE(inOrder, kMilestones);
        const qsizetype credentials = names.indexOf(kCredentials);
        QVERIFY(credentials > names.indexOf("application made"));
        QVERIFY(credentials < names.indexOf("window shown"));
        QVERIFY(times.first() > 0);
        QVERIFY(std::is_sorted(times.begin(), times.end()));
    }

    void asksForTheLastOpenedWithTheList() {
        // The start before opened (or created) a presentation: this one asks
        // for it with the list, and opening it takes that reply.
        QCOMPARE(traceStart().last(), kMilestones.last());
        const QString first = lastOpened();
        QVERIFY(!first.isEmpty());
        qsizetype before = loggedReads();
        QCOMPARE(traceStart().last(), kMilestones.last());
        QCOMPARE(loggedReads() - before, 1);
        QCOMPARE(lastOpened(), first);

        // Saved since, another one is listed first: the early reply is
        // dropped and the first listed opened, as without it.
        ServiceConnection::Request create;
        create.verb = "POST";
        create.pathAndQuery = QStringLiteral("/api/documents");
        create.body = QJsonObject{{"app", "zarovu"},
                                  {"title", "Saved since"},
                                  {"content", QJsonObject{{"zarovu", QJsonArray{newSlide()}}}}};
        const QString second = service.send(create).body.value("id").toString();
        QVERIFY(!second.isEmpty());
        before = loggedReads();
        QCOMPARE(traceStart().last(), kMilestones.last());
        QCOMPARE(loggedReads() - before, 2);
        QCOMPARE(lastOpened(), second);
    }

    void printsNothingWithoutTheVariable_data() {
        QTest::addColumn<QString>("trace");
        QTest::newRow("unset") << QString();
        QTest::newRow("empty") << QStringLiteral("");
        QTest::newRow("zero") << QStringLiteral("0");
    }

    void printsNothingWithoutTheVariable() {
        QFETCH(QString, trace);
        // "main entered" comes before anything else: --version reaches it and
        // ends at once.
        QProcess editor;
        editor.setProcessEnvironment(editorEnvironment(trace));
        editor.start(QStringLiteral(ZAROVU_BINARY), {QStringLiteral("--version")});
        QVERIFY(editor.waitForFinished(30000));
        QCOMPARE(editor.exitCode(), 0);
        QVERIFY(editor.readAllStandardOutput().startsWith("zarovu "));
        QCOMPARE(editor.readAllStandardError(), QByteArray());
    }

    void signedRequestsWaitForTheToken() {
        // Reads of one presentation, as the service logged them (it logs
        // route patterns, not ids).
        const qsizetype readsBefore = loggedReads();
        Account account(service.baseUrl());
        ServiceConnection& connection = account.connection();
        connection.holdSignedRequests();
        ServiceCall* me = connection.get(QStringLiteral("/api/me"));
        QSignalSpy meDone(me, &ServiceCall::finished);
        ServiceCall* dropped = connection.get(QStringLiteral("/api/documents/dropped-id"));
        QSignalSpy droppedDone(dropped, &ServiceCall::finished);

        // A request without the token goes out at once.
        ServiceConnection::Request health;
        health.pathAndQuery = QStringLiteral("/api/health");
        health.signedIn = false;
        QSignalSpy healthDone(connection.send(health), &ServiceCall::finished);
        QVERIFY(healthDone.wait(10000));
        QVERIFY(healthDone.at(0).at(0).value<ServiceReply>().ok);
        QVERIFY(meDone.isEmpty());

        // One ended while it waits never goes out.
        dropped->cancel();
        QCOMPARE(droppedDone.size(), 1);
        QCOMPARE(droppedDone.at(0).at(0).value<ServiceReply>().failure,
                 ServiceReply::Failure::Cancelled);

        // The others go out with the token of the moment they are released.
        account.setToken(service.account().token());
        connection.releaseSignedRequests();
        QVERIFY(meDone.wait(10000));
        QVERIFY(meDone.at(0).at(0).value<ServiceReply>().ok);
        QCOMPARE(droppedDone.size(), 1);
        QCOMPARE(loggedReads(), readsBefore);
    }

private:
    // Reads of one presentation, as the service logged them (it logs route
    // patterns, not ids).
    qsizetype reads() {
        return service.server().log().count(R"("method":"GET","route":"/api/documents/{id}")");
    }

    // reads() once the service has logged every request made so far: the
    // log is written on a thread of the service's own, in the order the
    // requests were answered, so one more request of the test's own marks
    // where it is complete. -1 when that request was not logged in time.
    qsizetype loggedReads() {
        const QByteArray mark = R"("route":"/api/health")";
        const qsizetype marks = service.server().log().count(mark);
        ServiceConnection::Request health;
        health.pathAndQuery = QStringLiteral("/api/health");
        health.signedIn = false;
        if (!service.send(health).ok)
            return -1;
        QDeadlineTimer deadline(10000);
        while (service.server().log().count(mark) == marks && !deadline.hasExpired())
            QTest::qWait(10);
        return service.server().log().count(mark) > marks ? reads() : -1;
    }

    // The presentation the editor remembers having opened last.
    static QString lastOpened() {
        return QSettings(QStringLiteral("Velmora"), QStringLiteral("Zarovu"))
            .value(QStringLiteral("lastOpened/id"))
            .toString();
    }

    // Starts the real editor with the trace on and ends it once its first
    // slide is painted (or after a minute); the milestones it printed, with
    // their times in times when given.
    static QStringList traceStart(QList<double>* times = nullptr) {
        QProcess editor;
        editor.setProcessEnvironment(editorEnvironment(QStringLiteral("1")));
        editor.start(QStringLiteral(ZAROVU_BINARY), QStringList());
        if (!editor.waitForStarted(10000))
            return {};
        static const QRegularExpression line(QStringLiteral("^startup: (.+) (\\d+\\.\\d) ms$"));
        QStringList names;
        QByteArray pending;
        QDeadlineTimer deadline(60000);
        while (!names.contains(kMilestones.last()) && !deadline.hasExpired() &&
               editor.state() == QProcess::Running) {
            editor.waitForReadyRead(100);
            pending += editor.readAllStandardError();
            qsizetype end;
            while ((end = pending.indexOf('\n')) >= 0) {
                const QRegularExpressionMatch match =
                    line.match(QString::fromUtf8(pending.left(end)));
                pending.remove(0, end + 1);
                if (match.hasMatch()) {
                    names.append(match.captured(1));
                    if (times)
                        times->append(match.captured(2).toDouble());
                }
            }
        }
        editor.terminate();
        editor.waitForFinished(10000);
        return names;
    }

    SignedInService service;
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
