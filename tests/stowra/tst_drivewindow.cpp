// The Stowra dialog inside the editor window, against a scripted service:
// "Save current to Drive" stores the edits first and asks Stowra only once
// they are stored, and the window may go away during any wait.
#include "account/drivedialog.h"
#include "document/deck.h"
#include "document/serviceconnection.h"
#include "document/session.h"
#include "stowra/dialogdriver.h"
#include "stowra/stowrastub.h"
#include "window/mainwindow.h"

#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The window's service holds one presentation, "a" titled "Alpha".
HttpStub::Reply documentRoutes(const HttpStub::Request& r) {
    const QByteArray key = r.method + ' ' + r.rawPath;
    if (key == "GET /api/documents")
        return HttpStub::json(200, R"({"documents": [{"id": "a", "title": "Alpha"}]})");
    if (key == "GET /api/documents/a")
        return HttpStub::json(
            200, QJsonDocument(
                     QJsonObject{{"id", "a"}, {"title", "Alpha"}, {"content", newDeckObject()}})
                     .toJson());
    if (key == "PUT /api/documents/a")
        return HttpStub::json(200, R"({"id": "a"})");
    return HttpStub::json(404, R"({"detail": "Not found."})");
}

QPushButton* driveButton(MainWindow* w) {
    for (QPushButton* button : w->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Drive"))
            return button;
    return nullptr;
}

void waitOpened(MainWindow* w) {
    QTRY_COMPARE_WITH_TIMEOUT(w->docId, QStringLiteral("a"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(w->docPicker->count(), 1, 10000);
}

void pressSave(QDialog* dialog) {
    QTest::mouseClick(dialogButton(dialog, "Save current to Drive"), Qt::LeftButton);
}

} // namespace

class TestDriveWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Session::token = QStringLiteral("tok-1"); }

    void saveToDriveStoresTheEditsFirst_data() {
        QTest::addColumn<int>("putStatus");
        QTest::addColumn<QString>("status");
        QTest::newRow("the save succeeds") << 200 << DriveDialog::kSaved;
        QTest::newRow("the save fails: nothing goes to Stowra")
            << 500 << DriveDialog::kSaveFirstFailed;
    }

    void saveToDriveStoresTheEditsFirst() {
        QFETCH(int, putStatus);
        QFETCH(QString, status);
        StowraStub svc;
        svc.documents = documentRoutes;
        if (putStatus != 200)
            svc.overrides.insert("PUT /api/documents/a",
                                 HttpStub::json(putStatus, R"({"detail": "Disk full."})"));
        MainWindow w;
        waitOpened(&w);
        w.addElement(QJsonObject{{"type", "text"}, {"text", "unsaved edit"}});

        whenDialogShows(pressSave);
        driveButton(&w)->click();
        QCOMPARE(w.status->text(), status);

        const QList<QByteArray> routes = svc.routes();
        const qsizetype put = routes.indexOf("PUT /api/documents/a");
        const qsizetype driveSave = routes.indexOf("POST /api/drive/save");
        QVERIFY(put >= 0);
        const QJsonObject stored =
            QJsonDocument::fromJson(svc.requestsTo("PUT /api/documents/a")[0].body).object();
        QCOMPARE(stored["content"].toObject(), w.deck);
        if (putStatus != 200) {
            QCOMPARE(driveSave, -1);
            return;
        }
        QVERIFY(put < driveSave);
        QCOMPARE(svc.requestsTo("POST /api/drive/save")[0].body,
                 QByteArray(R"({"doc_id":"a","title":"Alpha"})"));
    }

    // The window is destroyed while the Drive button's call waits; nothing
    // touches it afterwards, the wait ends at once and nothing more is sent.
    void windowGoneDuringAWait_data() {
        QTest::addColumn<QByteArray>("route"); // the request it goes during; none: the dialog
        QTest::addColumn<int>("action");       // 0: none, 1: import, 2: save to Stowra
        QTest::newRow("listing") << QByteArray("GET /api/drive/files") << 0;
        QTest::newRow("dialog shown") << QByteArray() << 0;
        QTest::newRow("import") << QByteArray("POST /api/drive/import") << 1;
        QTest::newRow("the window's save") << QByteArray("PUT /api/documents/a") << 2;
        QTest::newRow("save to Stowra") << QByteArray("POST /api/drive/save") << 2;
    }

    void windowGoneDuringAWait() {
        QFETCH(QByteArray, route);
        QFETCH(int, action);
        StowraStub svc;
        svc.documents = documentRoutes;
        QPointer<MainWindow> w = new MainWindow;
        waitOpened(w);

        QElapsedTimer sinceGone;
        auto destroyWindow = [&] {
            sinceGone.start();
            delete w.data();
        };
        if (!route.isEmpty()) {
            svc.delays.insert(route, 5000);
            connect(&svc.stub, &HttpStub::requestReceived, w, [&] {
                if (svc.routes().constLast() == route)
                    QTimer::singleShot(0, qApp, destroyWindow);
            });
        }
        if (route.isEmpty())
            whenDialogShows([&](QDialog*) { destroyWindow(); });
        else if (action == 1)
            whenDialogShows([](QDialog* dialog) { doubleClickRow(dialog, 0); });
        else if (action == 2)
            whenDialogShows(pressSave);

        driveButton(w)->click();
        QVERIFY(w.isNull());
        QVERIFY2(sinceGone.elapsed() < 2000, "the wait ends when the window goes");
        const qsizetype sent = svc.routes().size();
        QTest::qWait(100);
        QCOMPARE(svc.routes().size(), sent);
        if (!route.isEmpty())
            QCOMPARE(svc.routes().constLast(), route);
    }
};

QTEST_MAIN(TestDriveWindow)
#include "tst_drivewindow.moc"
