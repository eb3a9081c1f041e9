// The window with unsaved edits against a scripted service: every way of
// dropping the Deck asks first and does what the answer says; with nothing
// unsaved nothing is asked. Undo and redo walk the edits back and forth.
#include "document/account.h"
#include "document/deck.h"
#include "document/serviceconnection.h"
#include "questionanswerer.h"
#include "support/elements.h"
#include "support/httpstub.h"
#include "support/windowwaits.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"
#include "window/textboxeditor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

using Reply = HttpStub::Reply;
using Request = HttpStub::Request;

QByteArray docBody(const QString& marker) {
    return QJsonDocument(QJsonObject{{"content", TestElements::markedDeck(marker)}}).toJson();
}

// A scripted service and the account that talks to it. The stub is declared first because the
// account's initializer asks it for its address. A test changes put, openB or create to script the
// next reply of that kind.
struct Service {
    HttpStub stub;
    Account account{stub.baseUrl()};
    Reply put = HttpStub::json(200, "{}");
    Reply openB = HttpStub::json(200, docBody("beta"));
    Reply create = HttpStub::json(201, R"({"id": "new-1"})");

    Service() {
        // The handler reads the reply fields through this when a request arrives and returns a
        // copy. A later change to a field therefore affects later requests and not one already
        // held.
        stub.setHandler([this](const Request& r) {
            const QByteArray key = r.method + ' ' + r.rawPath;
            if (key == "GET /api/documents")
                return HttpStub::json(200, R"({"documents": [{"id": "a", "title": "Alpha"},
                                                              {"id": "b", "title": "Beta"}]})");
            if (key == "GET /api/documents/a")
                return HttpStub::json(200, docBody("alpha"));
            if (key == "GET /api/documents/b")
                return openB;
            if (key == "POST /api/documents")
                return create;
            // Matches a PUT to any path, so a test that cares which document was written has to
            // look at the recorded request.
            if (r.method == "PUT")
                return put;
            return HttpStub::json(404, R"({"detail": "Not found."})");
        });
        account.setToken(QStringLiteral("tok"));
    }

    // Counts requests as they arrived, answered or not: a create that never gets its reply still
    // counts as one POST.
    int count(const QByteArray& method) const {
        int n = 0;
        for (const Request& r : stub.requests())
            n += r.method == method;
        return n;
    }
};

// Its content hardly matters: adding it makes the deck differ from what the service holds.
const QJsonObject kEdit{{"type", "shape"}, {"x", 7}};

enum class Flow { Close, Quit, PickAnother, NewDeck };

void start(MainWindow& w, Flow flow) {
    switch (flow) {
    case Flow::Close:
        w.close();
        break;
    case Flow::Quit:
        QTest::keySequence(&w, QKeySequence(Qt::CTRL | Qt::Key_Q));
        break;
    case Flow::PickAnother:
        w.docPicker->setCurrentIndex(1);
        break;
    case Flow::NewDeck:
        QTest::keySequence(&w, QKeySequence::New);
        break;
    }
}

// Whether the flow went through: the window closed, "b" open, or a new
// presentation created.
bool wentOn(MainWindow& w, Flow flow) {
    switch (flow) {
    case Flow::Close:
    case Flow::Quit:
        return !w.isVisible();
    case Flow::PickAnother:
        return w.presentation().id() == "b";
    case Flow::NewDeck:
        return w.presentation().id() == "new-1";
    }
    return false;
}

} // namespace

// Lets QTest store a Flow in a data column and fetch it again. It has to stand at global scope,
// after the enum and before the first use.
Q_DECLARE_METATYPE(Flow)

class TestUnsavedChanges : public QObject {
    Q_OBJECT

private slots:
    void flows_data() {
        QTest::addColumn<Flow>("flow");
        QTest::addColumn<int>("answer"); // 0: nothing unsaved, nothing asked
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<int>("puts");
        const QList<QPair<const char*, Flow>> flows{{"close", Flow::Close},
                                                    {"quit", Flow::Quit},
                                                    {"pick", Flow::PickAnother},
                                                    {"new", Flow::NewDeck}};
        for (const auto& [name, flow] : flows) {
            QTest::addRow("%s, clean", name) << flow << 0 << true << 0;
            QTest::addRow("%s, save", name) << flow << int(QMessageBox::Save) << true << 1;
            QTest::addRow("%s, discard", name) << flow << int(QMessageBox::Discard) << true << 0;
            QTest::addRow("%s, cancel", name) << flow << int(QMessageBox::Cancel) << false << 0;
        }
    }

    void flows() {
        QFETCH(Flow, flow);
        QFETCH(int, answer);
        QFETCH(bool, goesOn);
        QFETCH(int, puts);
        // Declared before the window so that it is destroyed after it: the window works through
        // this account until its own end.
        Service svc;
        MainWindow w(svc.account);
        w.show();
        waitOpened(w, "a");
        QCOMPARE(w.windowTitle(), QStringLiteral("Velmora Zarovu"));
        if (answer != 0) {
            w.addElement(kEdit);
            QVERIFY(w.isModified());
            QCOMPARE(w.windowTitle(), QStringLiteral("*Velmora Zarovu"));
        }
        // Taken before the flow starts, because a flow that goes on may replace the deck on
        // screen.
        const QJsonObject edited = w.presentation().deck();

        // Created before start(), since the question can come up inside that call and the
        // answerer's timer must already be running. For a clean row it would press Cancel, so an
        // unexpected question both shows in asked and stops the flow.
        QuestionAnswerer answerer(
            QMessageBox::StandardButton(answer ? answer : QMessageBox::Cancel));
        start(w, flow);
        // A flow that goes on is waited for until it is through. One that should stop has no event
        // to wait for, so it gets 200 ms in which a wrong continuation could show.
        if (goesOn)
            QTRY_VERIFY_WITH_TIMEOUT(wentOn(w, flow), 5000);
        else
            QTest::qWait(200);
        QCOMPARE(answerer.asked, answer ? QStringList{"Save changes to “Alpha”?"} : QStringList{});
        QCOMPARE(svc.count("PUT"), puts);
        if (puts) {
            const Request put =
                *std::find_if(svc.stub.requests().begin(), svc.stub.requests().end(),
                              [](const Request& r) { return r.method == "PUT"; });
            // What was stored is the deck as edited, not the one the flow brought in afterwards.
            QCOMPARE(QJsonDocument::fromJson(put.body)["content"].toObject(), edited);
        }
        if (!goesOn) {
            // Cancel leaves everything as it was, the picker included.
            QVERIFY(w.isVisible());
            QCOMPARE(w.presentation().id(), QStringLiteral("a"));
            QCOMPARE(w.presentation().deck(), edited);
            QCOMPARE(w.docPicker->currentIndex(), 0);
            QVERIFY(w.isModified());
        }
    }

    // A save chosen in the question that fails keeps the edits and the
    // presentation, and says so.
    void failedSaveCancelsTheSwitch() {
        // The switch depends on the outcome of the save: after the 500 reply "Alpha" stays open
        // with its edits, and the picker, already moved to index 1, goes back to 0.
        Service svc;
        svc.put = HttpStub::json(500, R"({"detail": "Disk full."})");
        MainWindow w(svc.account);
        waitOpened(w, "a");
        w.addElement(kEdit);
        const QJsonObject edited = w.presentation().deck();
        QuestionAnswerer answerer(QMessageBox::Save);
        w.docPicker->setCurrentIndex(1);
        // An exact match, so the label shows the window's own message without the service's "Disk
        // full." detail.
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(),
                                  QStringLiteral("  Couldn't save the presentation"), 5000);
        QCOMPARE(w.presentation().id(), QStringLiteral("a"));
        QCOMPARE(w.presentation().deck(), edited);
        QCOMPARE(w.docPicker->currentIndex(), 0);
        QVERIFY(w.isModified());
    }

    // An edit made to the presentation on screen while another one opens is
    // not replaced by it unasked; typing in progress is such an edit.
    void editWhileOpening_data() {
        // The last two columns give the id on screen at the end and the number of saves. For
        // example, "element, save" ends on "b" after one PUT, while both cancel rows stay on "a"
        // with none.
        QTest::addColumn<QString>("edit"); // "", "element" or "typing"
        QTest::addColumn<int>("answer");   // 0: nothing asked
        QTest::addColumn<QString>("opened");
        QTest::addColumn<int>("puts");
        QTest::newRow("no edit") << "" << 0 << "b" << 0;
        QTest::newRow("element, save") << "element" << int(QMessageBox::Save) << "b" << 1;
        QTest::newRow("element, discard") << "element" << int(QMessageBox::Discard) << "b" << 0;
        QTest::newRow("element, cancel") << "element" << int(QMessageBox::Cancel) << "a" << 0;
        QTest::newRow("typing, cancel") << "typing" << int(QMessageBox::Cancel) << "a" << 0;
    }

    void editWhileOpening() {
        QFETCH(QString, edit);
        QFETCH(int, answer);
        QFETCH(QString, opened);
        QFETCH(int, puts);
        Service svc;
        // Holding the reply for "b" opens a gap between the request and its answer, and the edit
        // is made in that gap.
        svc.openB.held = true;
        MainWindow w(svc.account);
        w.show();
        waitOpened(w, "a");
        w.docPicker->setCurrentIndex(1);
        // Waits until the request has reached the service, so the edit below surely comes after
        // the opening began.
        QTRY_COMPARE_WITH_TIMEOUT(svc.stub.heldCount(), 1, 5000);
        QCOMPARE(w.status->text(), QStringLiteral("  Opening…"));
        if (edit == "element") {
            w.addElement(kEdit);
        } else if (edit == "typing") {
            // Selects the text element that docBody() put on the slide, since editText() is
            // expected to open an editor for it.
            w.presentation().select(0);
            w.renderSlide();
            QVERIFY(w.canvas->editText());
            // The text checked later is "typed" alone, so typing has to replace the old "alpha"
            // and not add to it.
            QTest::keyClicks(w.findChild<TextBoxEditor*>(), "typed");
        }
        // For typing, the text may still sit in the open editor at this point, so that row is
        // checked by the element's text further down and not against this copy.
        const QJsonObject edited = w.presentation().deck();

        QuestionAnswerer answerer(
            QMessageBox::StandardButton(answer ? answer : QMessageBox::Cancel));
        // The answer for "b" now meets the edited deck. The answerer is already polling, so a
        // question raised by it gets its click.
        svc.stub.releaseHeld();
        if (answer == int(QMessageBox::Cancel)) {
            QTRY_COMPARE_WITH_TIMEOUT(answerer.asked.size(), 1, 5000);
            QCOMPARE(w.status->text(), QStringLiteral("  Not opened: “Alpha” kept"));
        } else {
            waitOpened(w, opened);
        }
        QCOMPARE(answerer.asked, answer ? QStringList{"Save changes to “Alpha”?"} : QStringList{});
        QCOMPARE(w.presentation().id(), opened);
        // The picker has to name what is on screen, so it returns to index 0 when "Alpha" is kept.
        QCOMPARE(w.docPicker->currentIndex(), opened == "a" ? 0 : 1);
        QCOMPARE(svc.count("PUT"), puts);
        if (opened == "a") {
            // Kept as edited, the typing committed.
            if (edit == "element")
                QCOMPARE(w.presentation().deck(), edited);
            else
                QCOMPARE(w.presentation().deck()["zarovu"][0]["elements"][0]["text"].toString(),
                         QStringLiteral("typed"));
            QVERIFY(w.isModified());
        } else {
            QCOMPARE(w.presentation().deck()["zarovu"][0]["elements"][0]["text"].toString(),
                     QStringLiteral("beta"));
        }
        if (puts) {
            const auto put = std::find_if(svc.stub.requests().begin(), svc.stub.requests().end(),
                                          [](const Request& r) { return r.method == "PUT"; });
            // The edits belong to "a", so that is where they must be stored even though "b" is the
            // one being opened.
            QCOMPARE(put->rawPath, QByteArray("/api/documents/a"));
            QCOMPARE(QJsonDocument::fromJson(put->body)["content"].toObject(), edited);
        }
    }

    // A new presentation whose create never answered, kept on screen when
    // another one opens: its Save creates it and never writes over the
    // presentation open before it.
    void keptNewDeckIsNeverSavedOverThePrevious() {
        // The first create never gets its reply, so the new deck is on screen without an id when
        // "b" is picked. Cancel then keeps that deck, and the save has to make a new document from
        // it.
        Service svc;
        svc.create.never = true;
        svc.openB.held = true;
        MainWindow w(svc.account);
        waitOpened(w, "a");
        w.newDeck();
        QTRY_COMPARE_WITH_TIMEOUT(svc.count("POST"), 1, 5000);
        // Set after the first POST has arrived, so that one stays unanswered and the next create
        // gets "new-2".
        svc.create = HttpStub::json(201, R"({"id": "new-2"})");
        w.docPicker->setCurrentIndex(1);
        QTRY_COMPARE_WITH_TIMEOUT(svc.stub.heldCount(), 1, 5000);
        w.addElement(kEdit);
        const QJsonObject edited = w.presentation().deck();
        QuestionAnswerer answerer(QMessageBox::Cancel);
        svc.stub.releaseHeld();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.asked.size(), 1, 5000);

        w.save();
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Saved"), 5000);
        // No PUT at all means that "a", open before the new deck, was not written over.
        QCOMPARE(svc.count("PUT"), 0);
        // Searches from the end, because the first POST came from newDeck() and the last one from
        // the save being checked.
        const auto created = std::find_if(svc.stub.requests().rbegin(), svc.stub.requests().rend(),
                                          [](const Request& r) { return r.method == "POST"; });
        QCOMPARE(QJsonDocument::fromJson(created->body)["content"].toObject(), edited);
        QCOMPARE(w.presentation().id(), QStringLiteral("new-2"));
    }

    // A save still on its way when the window is closed may complete while
    // the question is shown: the answer still means what it says.
    void saveCompletesDuringTheQuestion_data() {
        // The count includes the save already on its way, hence 1 for cancel and discard. Choosing
        // Save sends a second PUT even though the first has completed by then.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("puts");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << 1;
        QTest::newRow("discard") << int(QMessageBox::Discard) << true << 1;
        QTest::newRow("save") << int(QMessageBox::Save) << true << 2;
    }

    void saveCompletesDuringTheQuestion() {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(int, puts);
        Service svc;
        svc.put.held = true;
        MainWindow w(svc.account);
        w.show();
        waitOpened(w, "a");
        w.addElement(kEdit);
        const QJsonObject edited = w.presentation().deck();
        w.save();
        QTRY_COMPARE_WITH_TIMEOUT(svc.stub.heldCount(), 1, 5000);
        svc.put.held = false;

        w.close();
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Save changes to “Alpha”?"));
        svc.stub.releaseHeld();
        QTRY_VERIFY_WITH_TIMEOUT(!w.isModified(), 5000);
        box->button(QMessageBox::StandardButton(answer))->click();
        QCOMPARE(w.windowTitle(), QStringLiteral("Velmora Zarovu"));
        if (closes)
            QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 5000);
        else
            QVERIFY(w.isVisible());
        QCOMPARE(svc.count("PUT"), puts);
        QCOMPARE(w.presentation().deck(), edited);
    }

    void undoRedoAndTheSavedState() {
        Service svc;
        MainWindow w(svc.account);
        w.show();
        // Shortcuts reach the actions of an active window, and the key presses below rely on that.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        waitOpened(w, "a");
        const QJsonObject opened = w.presentation().deck();
        // Nothing to undo or redo: both are disabled.
        QVERIFY(!w.editorActions.undo->isEnabled());
        QVERIFY(!w.editorActions.redo->isEnabled());

        // decks[i] is the deck after i edits: the opened one at 0, then a slide, an element, a
        // theme and a font size, five states in all.
        QList<QJsonObject> decks{w.presentation().deck()};
        w.addSlide();
        QVERIFY(w.editorActions.undo->isEnabled());
        QVERIFY(!w.editorActions.redo->isEnabled());
        decks.append(w.presentation().deck());
        w.addElement(kEdit);
        decks.append(w.presentation().deck());
        w.applyTheme("#204060");
        decks.append(w.presentation().deck());
        // Gives growFont() an element to work on. Selecting must not add an undo step, or the walk
        // back below would be one step off.
        w.presentation().select(0);
        w.growFont();
        decks.append(w.presentation().deck());

        // Starts at index 3, the state before the last edit, and ends at 0 after four undos. Each
        // step must restore the exact deck.
        for (int i = decks.size() - 2; i >= 0; --i) {
            QTest::keySequence(&w, QKeySequence::Undo);
            QCOMPARE(w.presentation().deck(), decks.at(i));
        }
        // Back at what the service holds: nothing unsaved.
        QVERIFY(!w.isModified());
        QCOMPARE(w.windowTitle(), QStringLiteral("Velmora Zarovu"));
        QVERIFY(!w.editorActions.undo->isEnabled());
        QVERIFY(w.editorActions.redo->isEnabled());
        // Walks forward from 1 to 4. Ctrl+Y is pressed explicitly because the standard redo
        // sequence differs between platforms.
        for (int i = 1; i < decks.size(); ++i) {
            QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(w.presentation().deck(), decks.at(i));
        }
        QVERIFY(!w.editorActions.redo->isEnabled());
        QTest::keySequence(&w, QKeySequence::Save);
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Saved"), 5000);
        QVERIFY(!w.isModified());

        // Opening another presentation clears the history.
        w.docPicker->setCurrentIndex(1);
        waitOpened(w, "b");
        const QJsonObject beta = w.presentation().deck();
        QVERIFY(!w.editorActions.undo->isEnabled());
        // Called directly because the disabled action would not react to its shortcut. With the
        // history empty the call must leave the deck alone, and not bring back one from "Alpha".
        w.undo();
        QCOMPARE(w.presentation().deck(), beta);
        // Makes the comparison above meaningful: if both documents held the same deck, a wrong
        // undo across them could go unnoticed.
        QVERIFY(opened != beta);
    }
};

QTEST_MAIN(TestUnsavedChanges)
#include "tst_unsavedchanges.moc"
