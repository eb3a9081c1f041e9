// The Stowra dialog against our real service on 127.0.0.1: an edit that was
// never saved reaches Stowra, and importing that file opens it as a new
// presentation with the edit.
#include "account/drivedialog.h"
#include "document/account.h"
#include "document/serviceconnection.h"
#include "stowra/dialogdriver.h"
#include "support/signedinservice.h"
#include "window/mainwindow.h"

#include <QComboBox>
#include <QDialog>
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

} // namespace

class TestDriveEndToEnd : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the test functions and skips them if it fails, so they can rely on
    // a running service.
    void initTestCase() { QVERIFY(service.start()); }

    void unsavedEditReachesStowraAndOpensFromIt() {
        MainWindow w(service.account());
        // Startup is asynchronous: wait until a presentation is open and listed, or the edit below
        // would have nothing settled to go into.
        QTRY_VERIFY_WITH_TIMEOUT(!w.presentation().id().isEmpty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(w.docPicker->count(), 1, 10000);
        const QString first = w.presentation().id();
        w.addElement(QJsonObject{{"type", "text"}, {"text", "Only in the copy"}, {"x", 40}});
        // A snapshot taken before any save, compared at the end with the deck that came back
        // through Stowra.
        const QJsonObject edited = w.presentation().deck();

        QString before;
        whenDialogShows([&](QDialog* dialog) {
            // The label exists only when no files are listed, so reading it also shows that the
            // store starts out empty.
            before = dialog->findChild<QLabel*>("empty")->text();
            QTest::mouseClick(dialogButton(dialog, "Save current to Drive"), Qt::LeftButton);
        });
        QVERIFY(runDrive(driveButton(w)));
        QCOMPARE(before, DriveDialog::kEmpty);
        QCOMPARE(w.status->text(), DriveDialog::kSaved);

        QStringList listed;
        whenDialogShows([&](QDialog* dialog) {
            auto* list = dialog->findChild<QListWidget*>("files");
            for (int row = 0; row < list->count(); ++row)
                listed.append(list->item(row)->text());
            // Row 0 is the file saved above, the one entry the list is expected to hold.
            selectAndOpen(dialog, 0);
        });
        QVERIFY(runDrive(driveButton(w)));
        QCOMPARE(listed, QStringList{"Untitled presentation"});
        // Polled, because the window may still be loading the imported presentation when the
        // dialog's work ends.
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Opened"), 10000);
        // A different id shows that the import opened a new presentation and did not reload the
        // first.
        QVERIFY(!w.presentation().id().isEmpty() && w.presentation().id() != first);
        QCOMPARE(w.presentation().deck(), edited);
        // The picker goes from one entry to two: the first presentation stays and the imported one
        // joins it.
        QTRY_COMPARE_WITH_TIMEOUT(w.docPicker->count(), 2, 10000);
        QVERIFY(w.docPicker->findData(w.presentation().id()) >= 0);
    }

private:
    SignedInService service;
};

QTEST_MAIN(TestDriveEndToEnd)
#include "tst_driveendtoend.moc"
