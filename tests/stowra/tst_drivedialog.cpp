// The Stowra dialog on its own, against a scripted service: what the listing
// shows, what each button sends, and that failures and silences are reported
// rather than taken for success or an empty store.
#include "account/drivedialog.h"
#include "document/account.h"
#include "document/serviceconnection.h"
#include "stowra/dialogdriver.h"
#include "stowra/stowrastub.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

using Reply = HttpStub::Reply;

// A reply that is held back, so that the request can end only through the connection's own
// timeout; tests using it shorten that timeout to 300 ms.
Reply never() {
    Reply reply;
    reply.never = true;
    return reply;
}

// What the dialog handed back to its window.
struct Window {
    QStringList imported;
    QStringList reports;
    QStringList savesAsked;
    QList<int> requestsWhenAsked; // requests the service had seen by then
    // What the window's save will answer. It is read when the dialog asks for the save, so a test
    // sets it before runDialog.
    bool saveSucceeds = true;
};

// One call of DriveDialog::show on a parent widget, with act driving the
// dialog once it is shown, until its work has ended.
void runDialog(StowraStub& svc, Window& window, const QString& docId, const QString& title,
               std::function<void(QDialog*)> act) {
    // Declared first because the hooks and the delayed save answer refer to it. It is also the
    // context of the single-shot timer, which is dropped if the parent is destroyed before it
    // fires.
    QWidget parent;
    DriveDialog::Window hooks;
    hooks.saveFirst = [&](const QString& id, std::function<void(bool)> done) {
        window.savesAsked.append(id);
        window.requestsWhenAsked.append(int(svc.stub.requests().size()));
        // The window's save answers later, from the event loop.
        QTimer::singleShot(20, &parent, [done, ok = window.saveSucceeds] { done(ok); });
    };
    hooks.report = [&](const QString& text) { window.reports.append(text); };
    // Armed before show, so the poll is already running when the dialog appears.
    whenDialogShows(std::move(act));
    // The spy is attached in the same statement that starts the work, before the event loop runs
    // again, so an end reported from the loop is counted.
    QSignalSpy ended(DriveDialog::show(
                         &parent, svc.account.connection(), QStringLiteral("zarovu"), docId, title,
                         [&](QString id) { window.imported.append(id); }, hooks),
                     &DriveDialog::finished);
    // On a timeout this returns from the helper alone; the calling test still runs its own checks.
    QVERIFY(ended.wait(20000));
}

} // namespace

// Lets a Reply be a test data column and be read back with QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(HttpStub::Reply)

class TestDriveDialog : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs one listing reply with what the dialog must show: either titles and ids, row
    // by row, or a single text. A row that expects a list leaves text null, which compares equal
    // to the untouched shownText.
    void listing_data() {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("text"); // shown instead of the list

        const QStringList none;
        // Zeta before Alpha: sorting the rows by title would fail here.
        QTest::newRow("two files in reply order")
            << HttpStub::json(200, R"({"files": [{"id": "z", "title": "Zeta"},
                                                  {"id": "a", "title": "Alpha"}]})")
            << QStringList{"Zeta", "Alpha"} << QStringList{"z", "a"} << QString();
        QTest::newRow("empty store")
            << HttpStub::json(200, R"({"files": []})") << none << none << DriveDialog::kEmpty;
        QTest::newRow("no files member")
            << HttpStub::json(200, "{}") << none << none << DriveDialog::kEmpty;
        // A title that is missing, a number or null becomes "Untitled", while an empty string is a
        // valid title and stays empty. Hence three "Untitled" rows and one blank one.
        QTest::newRow("missing, odd and empty titles")
            << HttpStub::json(200, R"({"files": [{"id": "a"}, {"id": "b", "title": 7},
                                                  {"id": "c", "title": null},
                                                  {"id": "d", "title": ""}]})")
            << QStringList{"Untitled", "Untitled", "Untitled", ""}
            << QStringList{"a", "b", "c", "d"} << QString();
        // Odd entries keep their row instead of being skipped, so four entries give four rows. "x"
        // and 5 have neither title nor id; 12 and null are not strings, so those ids become empty
        // while their titles are kept.
        QTest::newRow("entries that are not objects, ids that are not strings")
            << HttpStub::json(200, R"({"files": ["x", 5, {"id": 12, "title": "Num"},
                                                  {"id": null, "title": "Nil"}]})")
            << QStringList{"Untitled", "Untitled", "Num", "Nil"} << QStringList{"", "", "", ""}
            << QString();
        // The body holds a well-formed file list, yet the status decides: file "a" must not be
        // shown.
        QTest::newRow("error status")
            << HttpStub::json(500, R"({"files": [{"id": "a", "title": "A"}]})") << none << none
            << DriveDialog::kUnreachable;
        QTest::newRow("signed out") << HttpStub::json(401, R"({"detail": "Sign in again."})")
                                    << none << none << DriveDialog::kUnreachable;
        QTest::newRow("body not JSON") << HttpStub::json(200, "<html>busy</html>") << none << none
                                       << DriveDialog::kUnreachable;
        // Valid JSON, but not an object, counts as a failed listing and not as an empty store.
        QTest::newRow("body an array")
            << HttpStub::json(200, "[]") << none << none << DriveDialog::kUnreachable;
        QTest::newRow("no answer") << never() << none << none << DriveDialog::kUnreachable;
    }

    void listing() {
        QFETCH(Reply, reply);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, ids);
        QFETCH(QString, text);
        StowraStub svc;
        svc.overrides.insert("GET /api/drive/files", reply);
        // Bounds the "no answer" row, which would otherwise last as long as the connection's
        // default timeout.
        svc.account.connection().setTimeoutMs(300);

        Window window;
        bool shown = false;
        QStringList shownTitles, shownIds;
        QString shownText;
        QElapsedTimer clock;
        clock.start();
        // The callback mostly collects, and the values are compared after runDialog: a failed
        // check in here leaves the lambda but not the test function.
        runDialog(svc, window, "d1", "Deck", [&](QDialog* dialog) {
            shown = true;
            QCOMPARE(dialog->size(), QSize(430, 460));
            auto* list = dialog->findChild<QListWidget*>("files");
            for (int row = 0; row < list->count(); ++row) {
                shownTitles.append(list->item(row)->text());
                shownIds.append(list->item(row)->data(Qt::UserRole).toString());
            }
            auto* label = dialog->findChild<QLabel*>("empty");
            // The list and the "empty" label exclude each other: the label exists exactly when the
            // list is hidden.
            QCOMPARE(list->isVisible(), label == nullptr);
            if (label)
                shownText = label->text();
            dialog->reject();
        });
        // Proves that the callback ran; otherwise the rows that expect no titles would compare
        // empty lists that were never filled.
        QVERIFY(shown);
        QVERIFY2(clock.elapsed() < 5000, "a silent listing ends within the bound");
        QCOMPARE(shownTitles, titles);
        QCOMPARE(shownIds, ids);
        QCOMPARE(shownText, text);

        // value(0) gives a default request when none arrived, so the test fails in the comparisons
        // below instead of indexing an empty list.
        const HttpStub::Request sent = svc.stub.requests().value(0);
        QCOMPARE(svc.routes(), QList<QByteArray>{"GET /api/drive/files"});
        // The query is recorded apart from the path, which is why the route above does not contain
        // it.
        QCOMPARE(sent.rawQuery, QByteArray("app=zarovu"));
        QCOMPARE(sent.header("Authorization"), QByteArray("Bearer tok-1"));
        QVERIFY(window.imported.isEmpty() && window.reports.isEmpty());
    }

    // None of these leaves the dialog with a request; "Open" without a
    // picked row leaves it open.
    void closingSendsNothing_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close button") << 2;
        QTest::newRow("Open with no row picked, then Cancel") << 3;
        QTest::newRow("disabled save without a presentation, then Cancel") << 4;
    }

    // Way 0 goes straight to Cancel. Ways 1 and 2 close the dialog themselves, and ways 3 and 4
    // first click a button that must have no effect. In each case the listing stays the sole
    // request.
    void closingSendsNothing() {
        QFETCH(int, how);
        StowraStub svc;
        Window window;
        // Starts true because ways 0 to 2 do not set it; just the ways that click a button without
        // effect record a result.
        bool stayedOpen = true;
        // An empty document id stands for a window without a presentation, which must disable the
        // save button.
        runDialog(svc, window, how == 4 ? QString() : QStringLiteral("d1"), "Deck",
                  [&](QDialog* dialog) {
                      QPushButton* save = dialogButton(dialog, "Save current to Drive");
                      QCOMPARE(save->isEnabled(), how != 4);
                      if (how == 1)
                          QTest::keyClick(dialog, Qt::Key_Escape);
                      else if (how == 2)
                          dialog->close();
                      else if (how >= 3) {
                          QTest::mouseClick(how == 3 ? dialogButton(dialog, "Open") : save,
                                            Qt::LeftButton);
                          stayedOpen = dialog->isVisible();
                      }
                      // Skipped after Escape and the close button, which have already hidden the
                      // dialog.
                      if (dialog->isVisible())
                          QTest::mouseClick(dialogButton(dialog, "Cancel"), Qt::LeftButton);
                  });
        QVERIFY(stayedOpen);
        // Gives a request sent by mistake time to reach the stub before the routes are compared.
        QTest::qWait(50);
        QCOMPARE(svc.routes(), QList<QByteArray>{"GET /api/drive/files"});
        QVERIFY(window.imported.isEmpty() && window.reports.isEmpty());
        QVERIFY(window.savesAsked.isEmpty());
    }

    void openImports_data() {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("double-click") << true;
        QTest::newRow("pick and Open") << false;
    }

    void openImports() {
        QFETCH(bool, doubleClick);
        StowraStub svc;
        Window window;
        // Both ways pick row 0, "Plan", and must lead to the same single import.
        runDialog(svc, window, "d1", "Deck", [&](QDialog* dialog) {
            if (doubleClick)
                doubleClickRow(dialog, 0);
            else
                selectAndOpen(dialog, 0);
        });
        const auto imports = svc.requestsTo("POST /api/drive/import");
        QCOMPARE(imports.size(), 1);
        // The id from the listing travels in the JSON body as it is, with the slash in "f/1"
        // unescaped.
        QCOMPARE(imports[0].body, QByteArray(R"({"file_id":"f/1"})"));
        QCOMPARE(imports[0].header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(imports[0].header("Authorization"), QByteArray("Bearer tok-1"));
        // The window is handed the id from the import's reply, not the id of the file that was
        // picked.
        QCOMPARE(window.imported, QStringList{"doc-9"});
        QVERIFY(window.reports.isEmpty());
    }

    // An import counts as done only with a success status and a non-empty string id. Each row
    // breaks one of these conditions, or gives no answer at all.
    void failedImportCallsNothing_data() {
        QTest::addColumn<Reply>("reply");
        QTest::newRow("no id") << HttpStub::json(201, "{}");
        QTest::newRow("id not a string") << HttpStub::json(201, R"({"id": 42})");
        QTest::newRow("empty id") << HttpStub::json(201, R"({"id": ""})");
        // The id is usable here, so this row fails if the status is ignored.
        QTest::newRow("error status with an id")
            << HttpStub::json(404, R"({"id": "x", "detail": "No such file."})");
        QTest::newRow("body not JSON") << HttpStub::json(201, "doc-9");
        QTest::newRow("no answer") << never();
    }

    void failedImportCallsNothing() {
        QFETCH(Reply, reply);
        StowraStub svc;
        svc.overrides.insert("POST /api/drive/import", reply);
        svc.account.connection().setTimeoutMs(300);
        Window window;
        QElapsedTimer clock;
        clock.start();
        runDialog(svc, window, "d1", "Deck", [](QDialog* dialog) { doubleClickRow(dialog, 1); });
        QVERIFY(clock.elapsed() < 5000);
        // One request even after a failure or a timeout: the import is not retried.
        QCOMPARE(svc.requestsTo("POST /api/drive/import").size(), 1);
        QVERIFY(window.imported.isEmpty());
        QCOMPARE(window.reports, QStringList{DriveDialog::kImportFailed});
    }

    // The window saves first; Stowra is asked only after that save succeeded.
    void saveAfterTheWindowSaved_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("titled") << "Q3 plan" << QByteArray(R"({"doc_id":"d/1","title":"Q3 plan"})");
        // An empty title is replaced by "Untitled" in the request, unlike in the listing, where an
        // empty title is shown as it is.
        QTest::newRow("empty title") << "" << QByteArray(R"({"doc_id":"d/1","title":"Untitled"})");
    }

    void saveAfterTheWindowSaved() {
        QFETCH(QString, title);
        QFETCH(QByteArray, body);
        StowraStub svc;
        Window window;
        runDialog(svc, window, "d/1", title, [](QDialog* dialog) {
            QTest::mouseClick(dialogButton(dialog, "Save current to Drive"), Qt::LeftButton);
        });
        QCOMPARE(window.savesAsked, QStringList{"d/1"});
        // The count was taken at the moment the dialog asked for the window's save. A value of 2
        // would mean that Stowra had been contacted before that save was answered.
        QCOMPARE(window.requestsWhenAsked, QList<int>{1}); // the listing only
        const auto saves = svc.requestsTo("POST /api/drive/save");
        QCOMPARE(saves.size(), 1);
        QCOMPARE(saves[0].body, body);
        QCOMPARE(saves[0].header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(window.reports, QStringList{DriveDialog::kSaved});
        QVERIFY(window.imported.isEmpty());
    }

    void failedSaveIsReported_data() {
        QTest::addColumn<bool>("saveSucceeds");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("report");
        // The reply in this row goes unused, since the run must end before the save request is
        // sent.
        QTest::newRow("the window's save failed: Stowra is not asked")
            << false << HttpStub::json(201, "{}") << DriveDialog::kSaveFirstFailed;
        QTest::newRow("error status")
            << true << HttpStub::json(404, R"({"detail": "No such presentation."})")
            << DriveDialog::kSaveFailed;
        QTest::newRow("no answer") << true << never() << DriveDialog::kSaveFailed;
    }

    void failedSaveIsReported() {
        QFETCH(bool, saveSucceeds);
        QFETCH(Reply, reply);
        QFETCH(QString, report);
        StowraStub svc;
        svc.overrides.insert("POST /api/drive/save", reply);
        svc.account.connection().setTimeoutMs(300);
        Window window;
        // Set before runDialog, because the saveFirst hook copies it when the dialog asks.
        window.saveSucceeds = saveSucceeds;
        runDialog(svc, window, "d1", "Deck", [](QDialog* dialog) {
            QTest::mouseClick(dialogButton(dialog, "Save current to Drive"), Qt::LeftButton);
        });
        // No request when the window's own save failed, exactly one when it succeeded and Stowra
        // then refused or stayed silent.
        QCOMPARE(svc.requestsTo("POST /api/drive/save").size(), saveSucceeds ? 1 : 0);
        // Comparing the whole list also rules out a second report, such as a success after the
        // failure.
        QCOMPARE(window.reports, QStringList{report});
    }
};

QTEST_MAIN(TestDriveDialog)
#include "tst_drivedialog.moc"
