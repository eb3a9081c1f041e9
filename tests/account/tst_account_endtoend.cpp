// The account menu against our real service on 127.0.0.1: the header shows
// the account as the server knows it, the update check compares with the
// server's version and opens a download the browser can fetch, and sign-out
// leaves the old token worthless.
#include "account/profilemenu.h"
#include "document/account.h"
#include "document/serviceconnection.h"
#include "messageboxes.h"
#include "openedurls.h"
#include "support/signedinservice.h"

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

// Status 0 with an empty body stands for no HTTP answer at all.
struct Answer {
    int status = 0;
    QByteArray body;
};

// One request outside the client, as a browser or another program would send it.
Answer fetch(const QByteArray& verb, const QUrl& url, const QString& token = {}) {
    // The manager is the parent of its replies, so the early return below leaves nothing behind:
    // the unfinished reply goes with it.
    QNetworkAccessManager net;
    QNetworkRequest request(url);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    // A transfer that stalls for 10 s is aborted, which also emits finished, so a dead connection
    // normally ends the 15 s wait early.
    request.setTransferTimeout(10000);
    QNetworkReply* reply = net.sendCustomRequest(request, verb, QByteArray());
    // The request cannot finish before the event loop runs in wait(), so a spy set up here misses
    // nothing.
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!done.wait(15000))
        return {};
    // Without a response the attribute is an invalid QVariant, and toInt() makes it 0.
    const Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                        reply->readAll()};
    reply->deleteLater();
    return answer;
}

bool idle(Account& account) {
    return account.connection().callsInFlight() == 0;
}

// Compares the whole text, so callers must pass a label exactly as the menu shows it.
QAction* entry(QToolButton* button, const QString& text) {
    for (QAction* action : button->menu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

// Both services start once in initTestCase and serve every test. Tests share newer's account and
// its token, so a test that ends a session must sign in separately.
class TestAccountEndToEnd : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // The bytes put on disk for the service, kept to compare with what comes back over HTTP.
    QByteArray download;
    // Offers 0.3.7 and a download.
    SignedInService newer{"Ana Example & Co",
                          {"--plan", "Business Standard", "--velmora-included"}};
    SignedInService same; // offers its own version, the client's

    static QToolButton* accountButton(QWidget* window, Account& account) {
        return qobject_cast<QToolButton*>(
            ProfileMenu::makeButton(window, account, "Zarovu", "zarovu", kClientVersion));
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("downloads"));
        // 7 and 256 share no factor, so the pattern runs through all 256 byte values before it
        // repeats: 0, 7, 14 and so on, with i = 37 giving 259 % 256 = 3. Zero bytes, line ends and
        // invalid UTF-8 are all in it, so a transfer that treats the file as text changes it.
        for (int i = 0; i < 70000; ++i)
            download.append(char(i * 7 % 256));
        QFile file(dir.filePath("downloads/zarovu-0.3.7.tar.gz"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(download), download.size());
        file.close();

        // Started only after the file is written and closed, so the download is complete when the
        // service first sees the folder.
        QVERIFY(
            newer.start({"--latest-version", "0.3.7", "--downloads", dir.filePath("downloads")}));
        QVERIFY(same.start());
    }

    void headerShowsTheAccount() {
        QWidget window;
        QToolButton* button = accountButton(&window, newer.account());
        // The initials come from the server's name, "Ana Example & Co", so their arrival marks the
        // reply. The labels are read with no further wait and must be filled by then.
        QTRY_COMPARE_WITH_TIMEOUT(button->text(), QStringLiteral("AE"), 10000);
        QMenu* menu = button->menu();
        // The name label holds rich text, so the ampersand in the name appears as an entity.
        QCOMPARE(menu->findChild<QLabel*>("accountName")->text(),
                 QStringLiteral("<b>Ana Example &amp; Co</b>"));
        QCOMPARE(menu->findChild<QLabel*>("accountEmail")->text(),
                 QStringLiteral("ana@firm.example"));
        QCOMPARE(menu->findChild<QLabel*>("accountPlan")->text(),
                 QStringLiteral("Business Standard  ·  Velmora included"));
    }

    void updateOpensADownloadOnTheService() {
        QWidget window;
        QToolButton* button = accountButton(&window, newer.account());
        // Lets the header's own request end first, so the update check starts with no other call
        // in flight.
        QTRY_VERIFY_WITH_TIMEOUT(idle(newer.account()), 10000);
        // Must exist before the entry is triggered, because the question waits for an answer
        // before any address is opened.
        MessageBoxes boxes;
        boxes.answerWith(QMessageBox::Yes);
        // Being const does not stop the recording: QDesktopServices calls open() through the
        // pointer registered in the constructor.
        const OpenedUrls browser;
        entry(button, "Check for updates")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(browser.urls.size(), 1, 10000);

        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.first().text,
                 QStringLiteral("Update available: v0.3.7 (you have v%1).\n\nDownload now?")
                     .arg(kClientVersion));
        const QUrl opened = browser.urls.first();
        QVERIFY2(opened.toString().startsWith(newer.baseUrl() + "/"),
                 qPrintable(opened.toString()));
        // The address leaves the program for the browser, so the token must not travel in it.
        QVERIFY(!opened.toString().contains(newer.account().token()));
        // The browser has no token: the address alone must give the file.
        const Answer file = fetch("GET", opened);
        QCOMPARE(file.status, 200);
        QVERIFY(file.body == download);
    }

    void latestWhenTheVersionsMatch() {
        QWidget window;
        QToolButton* button = accountButton(&window, same.account());
        QTRY_COMPARE_WITH_TIMEOUT(button->text(), QStringLiteral("AE"), 10000);
        MessageBoxes boxes;
        entry(button, "Check for updates")->trigger();
        // This service offers the client's own version, so the box only informs; no answer is set,
        // and "Ok" is the fallback.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.seen.size(), 1, 10000);
        QCOMPARE(int(boxes.seen.first().icon), int(QMessageBox::Information));
        QCOMPARE(boxes.seen.first().text,
                 QStringLiteral("You're on the latest version (v%1).").arg(kClientVersion));
    }

    void signOutRevokesTheToken() {
        // A sign-in of its own, so the revoke leaves the fixture's token alone.
        const QString token = newer.signIn(SignedInService::kEmail, SignedInService::kPassword);
        // Declared before the window, so the window and its menu are destroyed first and never
        // outlive the account they use.
        Account account(newer.baseUrl());
        account.setToken(token);
        const QUrl me(newer.baseUrl() + "/api/me");
        // Shows that the token works before sign-out; otherwise the 401 at the end would prove
        // nothing.
        QCOMPARE(fetch("GET", me, token).status, 200);

        QSignalSpy restarts(&account, &Account::signedOut);
        QWidget window;
        QToolButton* button = accountButton(&window, account);
        entry(button, "Sign out")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(restarts.size(), 1, 10000);
        QVERIFY(account.token().isEmpty());

        // Clearing the token locally is not enough: the copy kept here must be refused by the
        // server too.
        QCOMPARE(fetch("GET", me, token).status, 401);
    }
};

QTEST_MAIN(TestAccountEndToEnd)
#include "tst_account_endtoend.moc"
