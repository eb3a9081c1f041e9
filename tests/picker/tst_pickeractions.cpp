// Naming, finding and tidying presentations in the window, against our real
// service: a rename stores the title alone and lasts, New Deck is named as it
// is made, Delete asks and opens the next one, Ctrl+O opens what the filter
// finds, and the list comes back fresh when the window is activated without
// changing what is open. A scripted service stands in for one that takes no
// title-only update, which ours never is.
#include "document/account.h"
#include "document/documentclient.h"
#include "document/serviceconnection.h"
#include "document/serviceurl.h"
#include "questionanswerer.h"
#include "support/elements.h"
#include "support/httpstub.h"
#include "support/signedinservice.h"
#include "support/windowwaits.h"
#include "window/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

namespace {

// Finds an action of the picker by its exact text, the "…" character included, and gives nullptr
// when none matches. The callers trigger the result directly, so a changed label has to be changed
// here in the tests too.
QAction* pickerAction(MainWindow& w, const QString& text) {
    for (QAction* action : w.docPicker->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Gives nullptr while no title is being edited, which the Escape test uses to see that the editor
// has gone.
QLineEdit* titleEditor(MainWindow& w) {
    return w.docPicker->findChild<QLineEdit*>(QStringLiteral("titleEditor"));
}

} // namespace

class TestPickerActions : public QObject {
    Q_OBJECT

    SignedInService service;

    QString create(const QString& title, const QString& marker, Account* as = nullptr) {
        ServiceConnection::Request request;
        request.verb = "POST";
        request.pathAndQuery = QStringLiteral("/api/documents");
        request.body = QJsonObject{
            {"app", "zarovu"}, {"title", title}, {"content", TestElements::markedDeck(marker)}};
        if (as) {
            QSignalSpy done(as->connection().send(request), &ServiceCall::finished);
            done.wait(10000);
            return done.isEmpty()
                       ? QString()
                       : done.at(0).at(0).value<ServiceReply>().body.value("id").toString();
        }
        return service.send(request).body.value("id").toString();
    }

    // The service's list as (id, title) pairs, in its order.
    QList<QPair<QString, QString>> listed() {
        QList<QPair<QString, QString>> out;
        ServiceConnection::Request request;
        request.pathAndQuery = QStringLiteral("/api/documents?app=slides");
        for (const QJsonValue& v : service.send(request).body.value("documents").toArray())
            out.append({v["id"].toString(), v["title"].toString()});
        return out;
    }

    // Fetches the list anew on each call, so it can be polled. An id that is not listed gives an
    // empty string, which is how the delete test sees that a presentation is gone.
    QString listedTitle(const QString& id) {
        for (const auto& [listedId, title] : listed()) {
            if (listedId == id)
                return title;
        }
        return QString();
    }

    // Reads the content the service holds, which can differ from the deck in a window with unsaved
    // edits.
    QJsonObject stored(const QString& id) {
        ServiceConnection::Request request;
        request.pathAndQuery = QStringLiteral("/api/documents/") + pathSegment(id);
        return service.send(request).body.value("content").toObject();
    }

private slots:
    void initTestCase() { QVERIFY(service.start()); }

    void renameStoresTheTitleAlone_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("F2 on the picker") << "F2";
        QTest::newRow("double-click") << "double-click";
        QTest::newRow("context menu") << "menu";
    }

    // The title is stored at once and listed, the edits stay unsaved, and
    // the next start shows the new title.
    void renameStoresTheTitleAlone() {
        QFETCH(QString, how);
        const QString id = create(QStringLiteral("Draft"), QStringLiteral("as stored"));
        const QString title = QStringLiteral("Budget 2027, ") + how;
        {
            MainWindow w(service.account());
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            waitOpened(w, id);
            w.addElement(QJsonObject{{"type", "shape"}, {"x", 7}});
            const QJsonObject edited = w.presentation().deck();

            if (how == "F2") {
                w.docPicker->setFocus();
                QTest::keyClick(w.docPicker, Qt::Key_F2);
            } else if (how == "double-click") {
                QTest::mouseDClick(w.docPicker, Qt::LeftButton);
            } else {
                pickerAction(w, QStringLiteral("Rename…"))->trigger();
            }
            QLineEdit* editor = titleEditor(w);
            QVERIFY(editor);
            QCOMPARE(editor->text(), QStringLiteral("Draft"));
            QCOMPARE(editor->selectedText(), QStringLiteral("Draft"));
            QTest::keyClicks(editor, title);
            QTest::keyClick(editor, Qt::Key_Return);

            QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Renamed"), 10000);
            QCOMPARE(listedTitle(id), title);
            QCOMPARE(w.docPicker->currentText(), title);
            QCOMPARE(w.docPicker->toolTip(), title);
            QCOMPARE(w.presentation().id(), id);
            QCOMPARE(w.presentation().deck(), edited);
            QVERIFY(w.isModified());
            QCOMPARE(stored(id), TestElements::markedDeck(QStringLiteral("as stored")));
            // Left unsaved, so that the next window is not asked about them.
            w.undo();
            QVERIFY(!w.isModified());
        }
        MainWindow next(service.account());
        waitOpened(next, id);
        QCOMPARE(next.docPicker->currentText(), title);
    }

    // An empty title is the default one; Escape keeps the title as it was.
    void emptyAndEscapedTitles() {
        const QString id = create(QStringLiteral("Kept"), QStringLiteral("k"));
        MainWindow w(service.account());
        w.show();
        waitOpened(w, id);
        w.renamePresentation();
        QTest::keyClicks(titleEditor(w), QStringLiteral("Dropped"));
        QTest::keyClick(titleEditor(w), Qt::Key_Escape);
        // Polled, because the editor may outlive the key press until the event loop runs.
        QTRY_VERIFY(!titleEditor(w));
        QCOMPARE(w.docPicker->currentText(), QStringLiteral("Kept"));

        w.renamePresentation();
        titleEditor(w)->clear();
        // Spaces alone count as an empty title, so Return stores the default one.
        QTest::keyClicks(titleEditor(w), QStringLiteral("   "));
        QTest::keyClick(titleEditor(w), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Renamed"), 10000);
        QCOMPARE(listedTitle(id), DocumentClient::kUntitled);
    }

    void newDeckIsNamedAtOnce_data() {
        QTest::addColumn<QString>("typed"); // empty: Escape
        // Says whether the name is typed while the create request may still be under way, or only
        // after it has finished. The title must arrive in both cases.
        QTest::addColumn<bool>("afterCreated");
        QTest::addColumn<QString>("title");
        QTest::newRow("typed at once") << "Kick-off" << false << "Kick-off";
        QTest::newRow("typed once created") << "Retro" << true << "Retro";
        QTest::newRow("escape") << "" << false << "Untitled presentation";
    }

    void newDeckIsNamedAtOnce() {
        QFETCH(QString, typed);
        QFETCH(bool, afterCreated);
        QFETCH(QString, title);
        MainWindow w(service.account());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        waitOpened(w);
        // Kept to tell the new presentation from the one opened at start-up.
        const QString before = w.presentation().id();
        QTest::keySequence(&w, QKeySequence::New);
        // The editor has to be there as soon as the shortcut returns, without waiting for the
        // service to create anything.
        QLineEdit* editor = titleEditor(w);
        QVERIFY(editor);
        QCOMPARE(editor->text(), DocumentClient::kUntitled);
        if (afterCreated)
            QTRY_VERIFY_WITH_TIMEOUT(!w.documents->createPending(), 10000);
        if (typed.isEmpty()) {
            QTest::keyClick(editor, Qt::Key_Escape);
        } else {
            QTest::keyClicks(editor, typed);
            QTest::keyClick(editor, Qt::Key_Return);
        }
        // The id may be empty or still the old one while the new presentation is being made, so
        // both are ruled out before it is used.
        QTRY_VERIFY_WITH_TIMEOUT(
            !w.presentation().id().isEmpty() && w.presentation().id() != before, 10000);
        const QString id = w.presentation().id();
        // The title may reach the service after the presentation itself, so the list is fetched
        // again until it matches.
        QTRY_COMPARE_WITH_TIMEOUT(listedTitle(id), title, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(w.docPicker->currentText(), title, 10000);
    }

    // Delete asks; Cancel keeps it, Delete removes it from the service and
    // the picker and opens the next one, unsaved edits and all gone with it.
    void deleteAsksAndOpensTheNext() {
        const QString older = create(QStringLiteral("Older"), QStringLiteral("o"));
        const QString doomed = create(QStringLiteral("Doomed"), QStringLiteral("d"));
        MainWindow w(service.account());
        waitOpened(w, doomed);
        QCOMPARE(w.docPicker->itemData(1).toString(), older);
        w.addElement(QJsonObject{{"type", "shape"}});

        {
            QuestionAnswerer answerer(QMessageBox::Cancel);
            pickerAction(w, QStringLiteral("Delete presentation…"))->trigger();
            QTRY_COMPARE(answerer.asked, QStringList{"Delete “Doomed”? It can't be undone."});
        }
        QCOMPARE(listedTitle(doomed), QStringLiteral("Doomed"));
        QVERIFY(w.isModified());

        QuestionAnswerer answerer(QMessageBox::Yes);
        pickerAction(w, QStringLiteral("Delete presentation…"))->trigger();
        waitOpened(w, older);
        QCOMPARE(answerer.asked, QStringList{"Delete “Doomed”? It can't be undone."});
        QCOMPARE(listedTitle(doomed), QString());
        QCOMPARE(w.docPicker->findData(doomed), -1);
        QCOMPARE(w.docPicker->currentText(), QStringLiteral("Older"));
        QVERIFY(!w.isModified());
    }

    // An account whose only presentation is deleted gets a new one, as at
    // start-up; the first account's presentations are neither listed nor
    // touched.
    void deletingTheOnlyOneMakesANewOne() {
        // A second user is needed because the first account already holds what the other tests
        // made, and so never gets down to its last presentation.
        const QString email = QStringLiteral("solo@firm.example");
        QVERIFY(service.addUser(email, QStringLiteral("Solo"), QStringLiteral("solo pass")));
        Account solo(service.baseUrl());
        solo.setToken(service.signIn(email, QStringLiteral("solo pass")));
        // listed() asks as the service's own account, not as solo, so this count must be the same
        // at the end.
        const int firstAccounts = listed().size();

        MainWindow w(solo);
        // The new account starts with nothing, so the window first makes a presentation; that is
        // the one deleted below.
        QTRY_VERIFY_WITH_TIMEOUT(!w.presentation().id().isEmpty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(w.docPicker->count(), 1, 10000);
        const QString only = w.presentation().id();
        QuestionAnswerer answerer(QMessageBox::Yes);
        w.deletePresentation();
        // Checks for a different id as well as a filled one, since the deleted presentation's id
        // may still be set when the wait begins.
        QTRY_VERIFY_WITH_TIMEOUT(!w.presentation().id().isEmpty() && w.presentation().id() != only,
                                 10000);
        QTRY_COMPARE_WITH_TIMEOUT(w.docPicker->count(), 1, 10000);
        QCOMPARE(w.docPicker->currentData().toString(), w.presentation().id());
        QCOMPARE(listed().size(), firstAccounts);
    }

    // Ctrl+O lists the presentations; what the filter finds opens with Return.
    void openDialogOpensWhatTheFilterFinds() {
        const QString wanted = create(QStringLiteral("Needle in the list"), QStringLiteral("n"));
        create(QStringLiteral("Haystack"), QStringLiteral("h"));
        MainWindow w(service.account());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        waitOpened(w);
        QTest::keySequence(&w, QKeySequence::Open);
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        auto* filter = dialog->findChild<QLineEdit*>("filter");
        QTest::keyClicks(filter, QStringLiteral("needle"));
        QTest::keyClick(filter, Qt::Key_Return);
        waitOpened(w, wanted);
        QCOMPARE(w.docPicker->currentText(), QStringLiteral("Needle in the list"));
    }

    // Ctrl+O shows the list as last read at once and asks for a fresh one:
    // a presentation made elsewhere a moment ago shows up in the open dialog
    // and can be opened from it.
    void openDialogAsksForAFreshList() {
        MainWindow w(service.account());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        waitOpened(w);
        const QString elsewhere = create(QStringLiteral("Made a moment ago"), QStringLiteral("m"));
        QTest::keySequence(&w, QKeySequence::Open);
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("presentations"));
        QVERIFY(list->topLevelItemCount() > 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            !list->findItems(QStringLiteral("Made a moment ago"), Qt::MatchExactly).isEmpty(),
            10000);
        auto* filter = dialog->findChild<QLineEdit*>(QStringLiteral("filter"));
        QTest::keyClicks(filter, QStringLiteral("moment"));
        QTest::keyClick(filter, Qt::Key_Return);
        waitOpened(w, elsewhere);
    }

    // A presentation made elsewhere shows up when the window is activated;
    // what is open stays open and the picker's handler hears nothing.
    void listRefreshesOnActivation() {
        MainWindow w(service.account());
        waitOpened(w);
        const QString open = w.presentation().id();
        // Made after the window has read its list, so the picker cannot know it until a refresh.
        const QString elsewhere = create(QStringLiteral("Made elsewhere"), QStringLiteral("e"));
        QCOMPARE(w.docPicker->findData(elsewhere), -1);

        // Set up after the opening, so that only changes caused by the refresh are counted.
        QSignalSpy pickerChanges(w.docPicker, &QComboBox::currentIndexChanged);
        // Zero lets the activation refresh at once, however recently the list was read.
        w.listRefreshAfterMs = 0;
        // The event is sent by hand, as the window is never shown and would not be activated by
        // the platform.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activate);
        QTRY_VERIFY_WITH_TIMEOUT(w.docPicker->findData(elsewhere) >= 0, 10000);
        QCOMPARE(w.docPicker->itemText(0), QStringLiteral("Made elsewhere"));
        QCOMPARE(w.presentation().id(), open);
        // The new entry took row 0, so the open presentation now sits further down. The selection
        // has to follow it there without the index signal going out.
        QCOMPARE(w.docPicker->currentData().toString(), open);
        QCOMPARE(pickerChanges.count(), 0);
        QCOMPARE(w.status->text(), QStringLiteral("  Opened"));
    }

    // A service that takes no title-only update: the title stays in the
    // picker, through a refresh, and goes with the next save.
    void titleGoesWithTheNextSaveWithoutPatch() {
        HttpStub stub;
        stub.setHandler([](const HttpStub::Request& r) {
            if (r.method == "GET" && r.rawPath == "/api/documents")
                return HttpStub::json(200, R"({"documents": [{"id": "a", "title": "Alpha"}]})");
            if (r.method == "GET")
                return HttpStub::json(
                    200, QJsonDocument(QJsonObject{{"content", TestElements::markedDeck("a")}})
                             .toJson());
            if (r.method == "PUT")
                return HttpStub::json(200, "{}");
            return HttpStub::json(405, R"({"detail": "Method not allowed."})");
        });
        Account account(stub.baseUrl());
        account.setToken(QStringLiteral("tok"));
        MainWindow w(account);
        waitOpened(w, QStringLiteral("a"));
        w.renamePresentation();
        QTest::keyClicks(titleEditor(w), QStringLiteral("Beta"));
        QTest::keyClick(titleEditor(w), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(
            w.status->text(), QStringLiteral("  Renamed; the title is stored with the next save"),
            10000);
        w.listRefreshAfterMs = 0;
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &activate);
        QTRY_COMPARE_WITH_TIMEOUT(
            std::count_if(stub.requests().begin(), stub.requests().end(),
                          [](const HttpStub::Request& r) { return r.rawPath == "/api/documents"; }),
            2, 10000);
        QCOMPARE(w.docPicker->currentText(), QStringLiteral("Beta"));

        w.save();
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Saved"), 10000);
        const HttpStub::Request put = stub.requests().last();
        QCOMPARE(put.method, QByteArray("PUT"));
        QCOMPARE(QJsonDocument::fromJson(put.body)["title"].toString(), QStringLiteral("Beta"));
    }
};

QTEST_MAIN(TestPickerActions)
#include "tst_pickeractions.moc"
