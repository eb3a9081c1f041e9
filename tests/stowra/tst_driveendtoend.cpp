// The Stowra dialog against our real service on 127.0.0.1: an edit that was
// never saved reaches Stowra, and importing that file opens it as a new
// presentation with the edit. A presentation shared with someone, to edit
// or to view, goes to their own Stowra.
#include "account/drivedialog.h"
#include "document/account.h"
#include "document/serviceconnection.h"
#include "document/serviceurl.h"
#include "stowra/dialogdriver.h"
#include "support/signedinservice.h"
#include "window/mainwindow.h"

#include <QComboBox>
#include <QDialog>
#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Finds the button by its visible text; null when the window has none with that label.
QPushButton* driveButton(MainWindow& w) {
    for (QPushButton* button : w.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Drive"))
            return button;
    return nullptr;
}

// The texts of the dialog's file rows, in order.
QStringList rowsOf(QDialog* dialog) {
    QStringList rows;
    auto* list = dialog->findChild<QListWidget*>("files");
    for (int row = 0; row < list->count(); ++row)
        rows.append(list->item(row)->text());
    return rows;
}

} // namespace

class TestDriveEndToEnd : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the test functions and skips them if it fails, so they can rely on
    // a running service.
    void initTestCase() { QVERIFY(service.start()); }

    void unsavedEditReachesStowraAndOpensFromIt() {
        MainWindow w(service.account());
        QTRY_VERIFY_WITH_TIMEOUT(!w.presentation().id().isEmpty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(w.docPicker->count(), 1, 10000);
        const QString first = w.presentation().id();
        w.addElement(QJsonObject{{"type", "text"}, {"text", "Only in the copy"}, {"x", 40}});
        const QJsonObject edited = w.presentation().deck();

        QString before;
        whenDialogShows([&](QDialog* dialog) {
            before = dialog->findChild<QLabel*>("empty")->text();
            QTest::mouseClick(dialogButton(dialog, "Save current to Drive"), Qt::LeftButton);
        });
        QVERIFY(runDrive(driveButton(w)));
        QCOMPARE(before, DriveDialog::kEmpty);
        QCOMPARE(w.status->text(), DriveDialog::kSaved);

        QStringList listed;
        whenDialogShows([&](QDialog* dialog) {
            listed = rowsOf(dialog);
            selectAndOpen(dialog, 0);
        });
        QVERIFY(runDrive(driveButton(w)));
        QCOMPARE(listed, QStringList{"Untitled presentation"});
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Opened"), 10000);
        QVERIFY(!w.presentation().id().isEmpty() && w.presentation().id() != first);
        QCOMPARE(w.presentation().deck(), edited);
        QTRY_COMPARE_WITH_TIMEOUT(w.docPicker->count(), 2, 10000);
        QVERIFY(w.docPicker->findData(w.presentation().id()) >= 0);
    }

    void sharedPresentationGoesToOwnStowra_data() {
        QTest::addColumn<QString>("role");
        QTest::newRow("editor") << QStringLiteral("edit");
        QTest::newRow("viewer") << QStringLiteral("view");
    }
    void sharedPresentationGoesToOwnStowra() {
        QFETCH(QString, role);
        const QString email = role + QStringLiteral("@firm.example");
        const QString password = QStringLiteral("pw-%1-12345").arg(role);
        QVERIFY(service.addUser(email, QStringLiteral("Sam Shared"), password));
        ServiceConnection::Request made;
        made.verb = "POST";
        made.pathAndQuery = QStringLiteral("/api/documents");
        made.body = QJsonObject{{"app", "zarovu"},
                                {"title", QString(QStringLiteral("Shared to ") + role)},
                                {"content", QJsonObject{{"zarovu", QJsonArray{QJsonObject{}}}}}};
        const QString id = service.send(made).body.value("id").toString();
        QVERIFY(!id.isEmpty());
        ServiceConnection::Request share;
        share.verb = "PUT";
        share.pathAndQuery =
            QStringLiteral("/api/documents/%1/shares/%2").arg(id, pathSegment(email));
        share.body = QJsonObject{{"role", role}};
        QVERIFY(service.send(share).ok);

        Account sam(service.baseUrl());
        sam.setToken(service.signIn(email, password));
        MainWindow w(sam);
        QTRY_COMPARE_WITH_TIMEOUT(w.presentation().id(), id, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(w.status->text().startsWith(QLatin1String("  Opened")), 10000);
        const QString title = w.docPicker->currentText();
        whenDialogShows([&](QDialog* dialog) {
            QTest::mouseClick(dialogButton(dialog, "Save current to Drive"), Qt::LeftButton);
        });
        QVERIFY(runDrive(driveButton(w)));
        QCOMPARE(w.status->text(), DriveDialog::kSaved);

        QStringList listed;
        whenDialogShows([&](QDialog* dialog) { listed = rowsOf(dialog); });
        QVERIFY(runDrive(driveButton(w)));
        QCOMPARE(listed, QStringList{title});
    }

private:
    SignedInService service;
};

QTEST_MAIN(TestDriveEndToEnd)
#include "tst_driveendtoend.moc"
