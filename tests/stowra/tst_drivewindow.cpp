// The Stowra dialog inside the editor window, against a scripted service:
// "Save current to Drive" stores the edits first and asks Stowra only once
// they are stored, and the window may go away during any wait.
#include "account/drivedialog.h"
#include "document/account.h"
#include "document/deck.h"
#include "document/serviceconnection.h"
#include "stowra/dialogdriver.h"
#include "stowra/stowrastub.h"
#include "support/windowwaits.h"
#include "unsaved/questionanswerer.h"
#include "window/mainwindow.h"

#include <QApplication>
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

void pressSave(QDialog* dialog) {
    QTest::mouseClick(dialogButton(dialog, "Save current to Drive"), Qt::LeftButton);
}

} // namespace

class TestDriveWindow : public QObject {
    Q_OBJECT

private slots:
    void saveToDriveStoresTheEditsFirst_data() {
        QTest::addColumn<int>("putStatus");
        QTest::addColumn<QString>("status");
        QTest::newRow("the save succeeds") << 200 << DriveDialog::kSaved;
        QTest::newRow("the save fails: nothing goes to Stowra")
            << 500 << DriveDialog::kSaveFirstFailed;
        QTest::newRow("the save is never answered: nothing goes to Stowra")
            << 0 << DriveDialog::kSaveFirstFailed;
    }

    void saveToDriveStoresTheEditsFirst() {
        QFETCH(int, putStatus);
        QFETCH(QString, status);
        StowraStub svc;
        svc.documents = documentRoutes;
        HttpStub::Reply putReply = HttpStub::json(putStatus, R"({"detail": "Disk full."})");
        putReply.never = putStatus == 0;
        if (putStatus != 200)
            svc.overrides.insert("PUT /api/documents/a", putReply);
        MainWindow w(svc.account);
        waitOpened(w, QStringLiteral("a"));
        if (putStatus == 0)
            svc.account.connection().setTimeoutMs(300);
        w.addElement(QJsonObject{{"type", "text"}, {"text", "unsaved edit"}});

        whenDialogShows(pressSave);
        QVERIFY(runDrive(driveButton(&w)));
        QCOMPARE(w.status->text(), status);

        const QList<QByteArray> routes = svc.routes();
        const qsizetype put = routes.indexOf("PUT /api/documents/a");
        const qsizetype driveSave = routes.indexOf("POST /api/drive/save");
        QVERIFY(put >= 0);
        const QJsonObject stored =
            QJsonDocument::fromJson(svc.requestsTo("PUT /api/documents/a")[0].body).object();
        QCOMPARE(stored["content"].toObject(), w.presentation().deck());
        if (putStatus != 200) {
            QCOMPARE(driveSave, -1);
            return;
        }
        QVERIFY(put < driveSave);
        QCOMPARE(svc.requestsTo("POST /api/drive/save")[0].body,
                 QByteArray(R"({"doc_id":"a","title":"Alpha"})"));
    }

    // An import replaces the open presentation: with unsaved edits the window
    // asks first, and keeping them ends the Stowra work without an import.
    void importAsksAboutUnsavedEdits_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("imports");
        QTest::newRow("kept") << int(QMessageBox::Cancel) << 0;
        QTest::newRow("discarded") << int(QMessageBox::Discard) << 1;
    }

    void importAsksAboutUnsavedEdits() {
        QFETCH(int, answer);
        QFETCH(int, imports);
        StowraStub svc;
        svc.documents = documentRoutes;
        MainWindow w(svc.account);
        waitOpened(w, QStringLiteral("a"));
        w.addElement(QJsonObject{{"type", "text"}, {"text", "unsaved edit"}});

        QuestionAnswerer answerer{QMessageBox::StandardButton(answer)};
        whenDialogShows([](QDialog* dialog) { doubleClickRow(dialog, 0); });
        QVERIFY(runDrive(driveButton(&w)));
        QCOMPARE(answerer.asked, QStringList{"Save changes to “Alpha”?"});
        QCOMPARE(svc.requestsTo("POST /api/drive/import").size(), imports);
    }

    // The window goes while the Drive button's call waits: destroyed, or
    // closed by the user, which quits the application. Nothing touches it
    // afterwards, the wait ends at once and nothing more is sent.
    void windowGoneDuringAWait_data() {
        QTest::addColumn<QByteArray>("route"); // the request it goes during; none: the dialog
        QTest::addColumn<int>("action");       // 0: none, 1: import, 2: save to Stowra
        QTest::addColumn<bool>("closed");      // closed and quitting rather than destroyed
        const QList<std::pair<QByteArray, int>> waits = {{"GET /api/drive/files", 0},
                                                         {"POST /api/drive/import", 1},
                                                         {"PUT /api/documents/a", 2},
                                                         {"POST /api/drive/save", 2}};
        for (bool closed : {false, true})
            for (const auto& [route, action] : waits)
                QTest::addRow("%s during %s", closed ? "closed" : "destroyed", route.constData())
                    << route << action << closed;
        // The modal dialog keeps the user from closing the window meanwhile.
        QTest::newRow("destroyed while the dialog is shown") << QByteArray() << 0 << false;
    }

    void windowGoneDuringAWait() {
        QFETCH(QByteArray, route);
        QFETCH(int, action);
        QFETCH(bool, closed);
        StowraStub svc;
        svc.documents = documentRoutes;
        QPointer<MainWindow> w = new MainWindow(svc.account);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        if (closed)
            w->show();
        waitOpened(*w, QStringLiteral("a"));

        QElapsedTimer sinceGone;
        auto goAway = [&] {
            sinceGone.start();
            if (closed)
                w->close(); // the last window: the application quits
            else
                delete w.data();
        };
        if (!route.isEmpty()) {
            svc.delays.insert(route, 5000);
            connect(&svc.stub, &HttpStub::requestReceived, w, [&] {
                if (svc.routes().constLast() == route)
                    QTimer::singleShot(0, qApp, goAway);
            });
        }
        if (route.isEmpty())
            whenDialogShows([&](QDialog*) { goAway(); });
        else if (action == 1)
            whenDialogShows([](QDialog* dialog) { doubleClickRow(dialog, 0); });
        else if (action == 2)
            whenDialogShows(pressSave);

        if (closed) {
            // As in the program: the window lives in the application's loop.
            QTimer::singleShot(0, w, [&] { driveButton(w)->click(); });
            QCOMPARE(QApplication::exec(), 0);
            QVERIFY(!w.isNull());
            // The Drive call reports nothing once the window is closed.
            QVERIFY2(!w->status->text().contains("Stowra"), qPrintable(w->status->text()));
        } else {
            driveButton(w)->click();
            QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 10000);
        }
        QVERIFY2(sinceGone.isValid() && sinceGone.elapsed() < 2000,
                 "the wait ends when the window goes");
        const qsizetype sent = svc.routes().size();
        QTest::qWait(100);
        QCOMPARE(svc.routes().size(), sent);
        if (!route.isEmpty())
            QCOMPARE(svc.routes().constLast(), route);
        delete w.data();
    }
};

QTEST_MAIN(TestDriveWindow)
#include "tst_drivewindow.moc"
