// The editor against our real service when lists come in pages (a service
// started with two entries a page): the presentation picker and the Stowra
// dialog show every presentation and file, newest first.
#include "account/drivedialog.h"
#include "document/account.h"
#include "document/serviceconnection.h"
#include "stowra/dialogdriver.h"
#include "support/signedinservice.h"
#include "window/mainwindow.h"

#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// With two entries a page, five entries make three pages of 2, 2 and 1. A client that read just
// the first page would show two, and one that followed a single continuation would stop at four.
constexpr int kEntries = 5;

} // namespace

class TestPagedLists : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(service.start({QStringLiteral("--page-size"), QStringLiteral("2")}));

        // Each round prepends, so both lists end up in the order the test expects: Deck 4 first
        // and Deck 0 last. The ids go into one list and the titles of the saved copies into the
        // other.
        for (int i = 0; i < kEntries; ++i) {
            const QString title = QStringLiteral("Deck %1").arg(i);
            const ServiceReply created =
                call("POST", QStringLiteral("/api/documents"),
                     {{"app", "zarovu"}, {"title", title}, {"content", QJsonObject()}});
            QCOMPARE(created.status, 201);
            newestFirst.prepend(created.body["id"].toString());
            // The id was prepended just above, so first() is this round's document and the copy
            // pairs with the right title.
            const QJsonObject copy{{"doc_id", newestFirst.first()},
                                   {"title", QString(title + " copy")}};
            QCOMPARE(call("POST", QStringLiteral("/api/drive/save"), copy).status, 201);
            filesNewestFirst.prepend(title + " copy");
        }
        // The service does answer in pages.
        const ServiceReply page = call("GET", QStringLiteral("/api/documents?app=slides"), {});
        QCOMPARE(page.body["documents"].toArray().size(), 2);
        QVERIFY(page.body.contains("next"));
    }

    void everyPageReachesThePickerAndTheDialog() {
        MainWindow w(service.account());
        // The picker fills while the event loop runs, so the count has to reach five before the
        // items are read; an earlier read could see just part of the list.
        QTRY_COMPARE_WITH_TIMEOUT(w.docPicker->count(), kEntries, 10000);
        QStringList picked;
        for (int i = 0; i < w.docPicker->count(); ++i)
            picked << w.docPicker->itemData(i).toString();
        QCOMPARE(picked, newestFirst);
        QTRY_COMPARE_WITH_TIMEOUT(w.presentation().id(), newestFirst.first(), 10000);

        QStringList listed;
        // The callback is set before the button is pressed and fills listed from the open dialog.
        // If it never ran, or no button had the caption, listed would stay empty and the last
        // comparison would fail.
        whenDialogShows([&](QDialog* dialog) {
            auto* list = dialog->findChild<QListWidget*>("files");
            for (int row = 0; row < list->count(); ++row)
                listed.append(list->item(row)->text());
        });
        for (QPushButton* button : w.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Drive"))
                QVERIFY(runDrive(button));
        }
        QCOMPARE(listed, filesNewestFirst);
    }

private:
    ServiceReply call(const QByteArray& verb, const QString& path, const QJsonObject& body) {
        ServiceConnection::Request request;
        request.verb = verb;
        request.pathAndQuery = path;
        request.body = body;
        return service.send(request);
    }

    // The service and both lists are filled in initTestCase() and only read by the test after it.
    SignedInService service;
    QStringList newestFirst;
    QStringList filesNewestFirst;
};

QTEST_MAIN(TestPagedLists)
#include "tst_pagedlists.moc"
