// "Check for updates" against a scripted service: which message each version
// answer brings, and which download addresses are opened.
#include "account/profilemenu.h"
#include "document/account.h"
#include "document/serviceconnection.h"
#include "messageboxes.h"
#include "openedurls.h"
#include "support/httpstub.h"

#include <QMenu>
#include <QTest>
#include <QToolButton>

// Lets a reply travel inside a QVariant, which is how QTest::addColumn and QFETCH hand the rows of
// a data table to a test.
Q_DECLARE_METATYPE(HttpStub::Reply)

namespace {

// Holds the same version text that makeButton is given in this file, so the two have to change
// together.
const QString kLatest = QStringLiteral("You're on the latest version (v0.3.6).");
const QString kCouldNotCheck = QStringLiteral("Couldn't check for updates right now.");
const QString kCouldNotDownload = QStringLiteral("Couldn't start the download right now.");

// Picks "Check for updates" in the account menu of a window and waits until
// every request it led to has ended and every box it showed was answered.
// Every box is modal to the user, and none is waited for in a loop of its own.
void checkForUpdates(QWidget* window, Account& account, const MessageBoxes& boxes) {
    auto* button = qobject_cast<QToolButton*>(
        ProfileMenu::makeButton(window, account, "Zarovu", "zarovu", "0.3.6"));
    const auto idle = [&account, &boxes] {
        return account.connection().callsInFlight() == 0 && boxes.unanswered() == 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(idle(), 5000); // the account request
    for (QAction* action : button->menu()->actions())
        if (action->text() == "Check for updates")
            action->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(idle(), 5000);
    for (const MessageBoxes::Seen& box : boxes.seen) {
        QCOMPARE(box.modality, Qt::ApplicationModal);
        QCOMPARE(box.loopLevel, 0);
    }
}

} // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT

    HttpStub service;
    // Needs the stub's address, so it has to stay declared after service: members are built in the
    // order of their declaration.
    Account client{service.baseUrl()};
    HttpStub::Reply versionReply;
    HttpStub::Reply downloadReply;

private slots:
    void initTestCase() {
        client.setToken("tok-ana");
        // Shorter than the 5000 ms the waits allow, so a call that gets no answer can end before a
        // wait gives up.
        client.connection().setTimeoutMs(2000);
        service.setHandler([this](const HttpStub::Request& r) {
            if (r.rawPath == "/api/updates")
                return versionReply;
            if (r.rawPath.startsWith("/api/download/"))
                return downloadReply;
            // Whatever else the menu asks for, such as the account, gets an empty object.
            return HttpStub::json(200, "{}");
        });
    }

    // Runs before each data row as well, so the request counts of 2 and 3 below belong to one row
    // alone.
    void init() { service.clearRequests(); }

    // The version is compared as text and not by order: whatever differs from "0.3.6" is offered,
    // even the lower "0.3.5".
    void versionAnswers_data() {
        QTest::addColumn<HttpStub::Reply>("reply");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text");
        const int question = QMessageBox::Question;
        QTest::newRow("same text") << HttpStub::json(200, R"({"version": "0.3.6"})") << true
                                   << int(QMessageBox::Information) << kLatest;
        QTest::newRow("a lower version")
            << HttpStub::json(200, R"({"version": "0.3.5"})") << true << question
            << "Update available: v0.3.5 (you have v0.3.6).\n\nDownload now?";
        // The space is neither trimmed for the comparison nor for the message, hence the two
        // spaces before the bracket.
        QTest::newRow("trailing space")
            << HttpStub::json(200, R"({"version": "0.3.6 "})") << true << question
            << "Update available: v0.3.6  (you have v0.3.6).\n\nDownload now?";
        // Filling the message with one arg() call after another would replace this "%2" with the
        // running version; it has to come through unchanged.
        QTest::newRow("placeholders in the version")
            << HttpStub::json(200, R"({"version": "%2"})") << true << question
            << "Update available: v%2 (you have v0.3.6).\n\nDownload now?";
        // Valid JSON, but the version is not a string, so it counts as no answer and not as
        // version 37.
        QTest::newRow("a number") << HttpStub::json(200, R"({"version": 37})") << true
                                  << int(QMessageBox::Warning) << kCouldNotCheck;
        QTest::newRow("error status") << HttpStub::json(404, R"({"detail": "No updates."})") << true
                                      << int(QMessageBox::Warning) << kCouldNotCheck;
        QTest::newRow("not JSON") << HttpStub::json(200, "0.3.7") << true
                                  << int(QMessageBox::Warning) << kCouldNotCheck;
        // The reply is only a filler here: this row uses the account whose address refuses
        // connections, so the stub never sends it.
        QTest::newRow("unreachable")
            << HttpStub::Reply() << false << int(QMessageBox::Warning) << kCouldNotCheck;
    }

    // Declining the question ends the check without a download request.
    void versionAnswers() {
        QFETCH(HttpStub::Reply, reply);
        QFETCH(bool, reachable);
        QFETCH(int, icon);
        QFETCH(QString, text);
        versionReply = reply;
        Account unreachable(HttpStub::refusingBaseUrl());
        unreachable.setToken("tok-ana");

        QWidget window;
        MessageBoxes boxes;
        boxes.answerWith(QMessageBox::No);
        const OpenedUrls browser;
        checkForUpdates(&window, reachable ? client : unreachable, boxes);

        QCOMPARE(boxes.seen.size(), 1);
        const MessageBoxes::Seen& box = boxes.seen.first();
        QCOMPARE(int(box.icon), icon);
        QCOMPARE(box.title, QStringLiteral("Velmora"));
        QCOMPARE(box.text, text);
        QCOMPARE(box.parent, &window);
        if (icon == QMessageBox::Question)
            QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(browser.urls.isEmpty());

        if (reachable) {
            QCOMPARE(service.requests().size(), 2); // the account, the version
            const HttpStub::Request& sent = service.requests().last();
            QCOMPARE(sent.method, QByteArray("GET"));
            QCOMPARE(sent.rawPath + '?' + sent.rawQuery,
                     QByteArray("/api/updates?client=qt&app=zarovu"));
            QCOMPARE(sent.header("Authorization"), QByteArray("Bearer tok-ana"));
        }
    }

    void download_data() {
        QTest::addColumn<HttpStub::Reply>("reply");
        QTest::addColumn<QString>("opened"); // after the base; empty: refused
        QTest::newRow("a path") << HttpStub::json(200, R"({"url": "/downloads/zarovu-0.3.7.tgz"})")
                                << "/downloads/zarovu-0.3.7.tgz";
        // Joined to a base that ends with its host, "@host.example/x" would turn that host into
        // user information and lead to host.example.
        QTest::newRow("@host") << HttpStub::json(200, R"({"url": "@host.example/x"})") << "";
        // Joined the same way, this would lengthen the host name into one below host.example.
        QTest::newRow(".host") << HttpStub::json(200, R"({"url": ".host.example/x"})") << "";
        QTest::newRow("absolute URL elsewhere")
            // A raw string holding "//" would hide this class from moc.
            << HttpStub::json(200, "{\"url\": \"http://host.example/x\"}") << "";
        QTest::newRow("missing") << HttpStub::json(200, "{}") << "";
        // The path alone would be accepted; the status is what refuses it.
        QTest::newRow("failed") << HttpStub::json(500, R"({"url": "/downloads/zarovu.tgz"})") << "";
    }

    void download() {
        QFETCH(HttpStub::Reply, reply);
        QFETCH(QString, opened);
        versionReply = HttpStub::json(200, R"({"version": "0.3.7"})");
        downloadReply = reply;

        QWidget window;
        MessageBoxes boxes;
        boxes.answerWith(QMessageBox::Yes);
        const OpenedUrls browser;
        checkForUpdates(&window, client, boxes);

        QCOMPARE(service.requests().size(), 3);
        const HttpStub::Request& post = service.requests().last();
        QCOMPARE(post.method, QByteArray("POST"));
        QCOMPARE(post.rawPath, QByteArray("/api/download/qt/zarovu"));
        QVERIFY(post.body.isEmpty());
        QCOMPARE(post.header("Content-Length"), QByteArray("0"));
        QVERIFY(!post.hasHeader("Content-Type"));
        QCOMPARE(post.header("Authorization"), QByteArray("Bearer tok-ana"));

        if (opened.isEmpty()) {
            QVERIFY(browser.urls.isEmpty());
            QCOMPARE(boxes.seen.size(), 2);
            QCOMPARE(int(boxes.seen.last().icon), int(QMessageBox::Warning));
            QCOMPARE(boxes.seen.last().title, QStringLiteral("Velmora"));
            QCOMPARE(boxes.seen.last().text, kCouldNotDownload);
        } else {
            QCOMPARE(browser.urls, QList<QUrl>{QUrl(service.baseUrl() + opened)});
            QCOMPARE(boxes.seen.size(), 1);
        }
    }

    // A check started from a window that is closed before the answer comes
    // shows nothing.
    void windowGoneBeforeTheAnswer() {
        HttpStub::Reply late = HttpStub::json(200, R"({"version": "0.3.7"})");
        late.delayMs = 200;
        versionReply = late;
        // Declared outside the inner block, so it still records when the late answer arrives.
        MessageBoxes boxes;
        {
            QWidget window;
            auto* button = qobject_cast<QToolButton*>(
                ProfileMenu::makeButton(&window, client, "Zarovu", "zarovu", "0.3.6"));
            // Picked by its place in the menu, so this depends on the order of the entries. No
            // events run before the block ends and destroys the window, well within the 200 ms
            // delay.
            button->menu()->actions().at(3)->trigger();
        }
        QTRY_VERIFY_WITH_TIMEOUT(client.connection().callsInFlight() == 0, 5000);
        QVERIFY(boxes.seen.isEmpty());
    }
};

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
