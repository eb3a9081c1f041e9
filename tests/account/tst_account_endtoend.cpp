// The account menu against our real service on 127.0.0.1: the header shows
// the account as the server knows it, the update check compares with the
// server's version and opens a download the browser can fetch, and sign-out
// leaves the old token worthless.
#include "account/profilemenu.h"
#include "account/signout.h"
#include "document/serviceconnection.h"
#include "document/session.h"
#include "messageboxes.h"
#include "openedurls.h"
#include "support/serverprocess.h"
#include "support/signin.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

const QString kClientVersion = QStringLiteral(ZAROVU_VERSION);

struct Answer {
    int status = 0;
    QByteArray body;
};

// One request outside the client, as a browser or another program would send it.
Answer fetch(const QByteArray& verb, const QUrl& url, const QString& token = {}) {
    QNetworkAccessManager net;
    QNetworkRequest request(url);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setTransferTimeout(10000);
    QNetworkReply* reply = net.sendCustomRequest(request, verb, QByteArray());
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!done.wait(15000))
        return {};
    const Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                        reply->readAll()};
    reply->deleteLater();
    return answer;
}

bool idle() {
    return ServiceConnection::shared().callsInFlight() == 0;
}

// Signs in to service through the client's connection and makes it the
// client's service.
QString signIn(const ServerProcess& service, const QString& email) {
    qputenv("VELMORA_API", service.baseUrl().toUtf8());
    return signInForTest(email, "correct horse");
}

QAction* entry(QToolButton* button, const QString& text) {
    for (QAction* action : button->menu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

class TestAccountEndToEnd : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QByteArray download;
    std::unique_ptr<ServerProcess> newer; // offers 0.3.7 and a download
    std::unique_ptr<ServerProcess> same;  // offers its own version, the client's

    QToolButton* accountButton(QWidget* window) {
        return qobject_cast<QToolButton*>(
            ProfileMenu::makeButton(window, "Zarovu", "zarovu", kClientVersion));
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("downloads"));
        for (int i = 0; i < 70000; ++i)
            download.append(char(i * 7 % 256));
        QFile file(dir.filePath("downloads/zarovu-0.3.7.tar.gz"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(download), download.size());
        file.close();

        newer = std::make_unique<ServerProcess>("sqlite:" + dir.filePath("newer.db"));
        QCOMPARE(newer->addUser("ana@firm.example", "Ana Example & Co", "correct horse\n",
                                {"--plan", "Business Standard", "--velmora-included"}),
                 0);
        QVERIFY(
            newer->start({"--latest-version", "0.3.7", "--downloads", dir.filePath("downloads")}));

        same = std::make_unique<ServerProcess>("sqlite:" + dir.filePath("same.db"));
        QCOMPARE(same->addUser("bo@firm.example", "Bo", "correct horse\n"), 0);
        QVERIFY(same->start());
    }

    void headerShowsTheAccount() {
        Session::token = signIn(*newer, "ana@firm.example");
        QVERIFY(!Session::token.isEmpty());
        QWidget window;
        QToolButton* button = accountButton(&window);
        QTRY_COMPARE_WITH_TIMEOUT(button->text(), QStringLiteral("AE"), 10000);
        QMenu* menu = button->menu();
        QCOMPARE(menu->findChild<QLabel*>("accountName")->text(),
                 QStringLiteral("<b>Ana Example &amp; Co</b>"));
        QCOMPARE(menu->findChild<QLabel*>("accountEmail")->text(),
                 QStringLiteral("ana@firm.example"));
        QCOMPARE(menu->findChild<QLabel*>("accountPlan")->text(),
                 QStringLiteral("Business Standard  ·  Velmora included"));
    }

    void updateOpensADownloadOnTheService() {
        Session::token = signIn(*newer, "ana@firm.example");
        QWidget window;
        QToolButton* button = accountButton(&window);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 10000);
        MessageBoxes boxes;
        boxes.answerWith(QMessageBox::Yes);
        const OpenedUrls browser;
        entry(button, "Check for updates")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(browser.urls.size(), 1, 10000);

        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.first().text,
                 QStringLiteral("Update available: v0.3.7 (you have v%1).\n\nDownload now?")
                     .arg(kClientVersion));
        const QUrl opened = browser.urls.first();
        QVERIFY2(opened.toString().startsWith(newer->baseUrl() + "/"),
                 qPrintable(opened.toString()));
        QVERIFY(!opened.toString().contains(Session::token));
        // The browser has no token: the address alone must give the file.
        const Answer file = fetch("GET", opened);
        QCOMPARE(file.status, 200);
        QVERIFY(file.body == download);
    }

    void latestWhenTheVersionsMatch() {
        Session::token = signIn(*same, "bo@firm.example");
        QVERIFY(!Session::token.isEmpty());
        QWidget window;
        QToolButton* button = accountButton(&window);
        QTRY_COMPARE_WITH_TIMEOUT(button->text(), QStringLiteral("B"), 10000);
        MessageBoxes boxes;
        entry(button, "Check for updates")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.seen.size(), 1, 10000);
        QCOMPARE(int(boxes.seen.first().icon), int(QMessageBox::Information));
        QCOMPARE(boxes.seen.first().text,
                 QStringLiteral("You're on the latest version (v%1).").arg(kClientVersion));
    }

    void signOutRevokesTheToken() {
        const QString token = signIn(*newer, "ana@firm.example");
        Session::token = token;
        const QUrl me(newer->baseUrl() + "/api/me");
        QCOMPARE(fetch("GET", me, token).status, 200);

        int restarts = 0;
        SignOut::restart = [&restarts] { ++restarts; };
        QWidget window;
        QToolButton* button = accountButton(&window);
        entry(button, "Sign out")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(restarts, 1, 10000);
        QVERIFY(Session::token.isEmpty());

        QCOMPARE(fetch("GET", me, token).status, 401);
    }
};

QTEST_MAIN(TestAccountEndToEnd)
#include "tst_account_endtoend.moc"
