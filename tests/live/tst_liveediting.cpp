// Two editors on one presentation against our real service, each following
// its event stream: a save reaches the other editor's canvas at once, edits
// of different slides merge without a question, a member both changed is
// offered in a bar, renames and a deletion elsewhere are followed.
#include "document/account.h"
#include "document/deck.h"
#include "document/documentcontroller.h"
#include "document/documentevents.h"
#include "document/eventstream.h"
#include "document/serviceconnection.h"
#include "document/serviceurl.h"
#include "support/signedinservice.h"
#include "support/testenv.h"
#include "unsaved/questionanswerer.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"
#include "window/noticebar.h"
#include "window/presencebadge.h"

#include <QAbstractButton>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kWaitMs = 10000;

QJsonObject shape(const QString& id, int x) {
    return QJsonObject{{"id", id}, {"type", "shape"}, {"x", x}, {"y", 10}, {"w", 50}, {"h", 50}};
}

// A Deck of slides, each holding the elements given for it.
QJsonObject deckOf(const QList<QJsonArray>& elements) {
    QJsonArray slides;
    for (const QJsonArray& on : elements) {
        QJsonObject slide = newSlide();
        slide.insert("elements", on);
        slides.append(slide);
    }
    return QJsonObject{{"theme", "office"}, {"zarovu", slides}};
}

QJsonObject elementAt(const MainWindow& w, int slide, int element) {
    return w.presentation().slides().at(slide)["elements"][element].toObject();
}

ServiceConnection::Request request(const QByteArray& verb, const QString& path,
                                   const std::optional<QJsonObject>& body = std::nullopt) {
    ServiceConnection::Request r;
    r.verb = verb;
    r.pathAndQuery = path;
    r.body = body;
    return r;
}

QString documentPath(const QString& id) {
    return QStringLiteral("/api/documents/") + pathSegment(id);
}

// Clicks the bar's button captioned label.
bool clickOnBar(MainWindow& w, const QString& label) {
    for (QPushButton* button : w.noticeBar->findChildren<QPushButton*>()) {
        if (button->text() == label) {
            button->click();
            return true;
        }
    }
    return false;
}

} // namespace

class TestLiveEditing : public QObject {
    Q_OBJECT

    SignedInService service;

    QString store(const QJsonObject& content) {
        const QJsonObject body{{"app", "zarovu"}, {"title", "Together"}, {"content", content}};
        return service.send(request("POST", QStringLiteral("/api/documents"), body))
            .body.value("id")
            .toString();
    }

    QJsonObject stored(const QString& id) {
        return service.send(request("GET", documentPath(id))).body.value("content").toObject();
    }

    // Opens id in w, once the first listed one is open, and waits until its
    // stream listens.
    bool openListening(MainWindow& w, const QString& id) {
        if (!QTest::qWaitFor([&] { return !w.presentation().id().isEmpty(); }, kWaitMs))
            return false;
        w.openDoc(id);
        return QTest::qWaitFor(
            [&] {
                return w.presentation().id() == id &&
                       w.status->text() == QStringLiteral("  Opened") &&
                       w.events->watched() == id && w.events->isListening();
            },
            kWaitMs);
    }

private slots:
    // With the service's own stream limits: the editors of every test
    // together open more streams of the one account than it may hold at
    // once, so each stream an editor closes must be let go.
    void initTestCase() { QVERIFY(service.start()); }

    // Two people on a presentation the first shares with the second: each
    // sees the other beside the status line. Each edits a slide of their own
    // and saves in turn: neither is asked anything, the first save reaches
    // the second editor's canvas while it still has its own edit unsaved,
    // and both end with both edits.
    void differentSlidesMergeUnasked() {
        const QString id = store(deckOf({{shape("a", 10)}, {shape("b", 10)}}));
        const QString adaEmail = QStringLiteral("ada@firm.example");
        QVERIFY(service.addUser(adaEmail, QStringLiteral("Ada Lovelace"), "pw-ada-12345"));
        const QString share = documentPath(id) + QStringLiteral("/shares/") + pathSegment(adaEmail);
        QVERIFY(service.send(request("PUT", share, QJsonObject{{"role", "edit"}})).ok);
        Account ada(service.baseUrl());
        ada.setToken(service.signIn(adaEmail, "pw-ada-12345"));
        QVERIFY(!ada.token().isEmpty());

        MainWindow first(service.account());
        MainWindow second(ada);
        QVERIFY(openListening(first, id));
        QVERIFY(openListening(second, id));
        QTRY_COMPARE_WITH_TIMEOUT(first.presence->others(), QStringList{"Ada Lovelace"}, kWaitMs);
        QCOMPARE(first.presence->text().trimmed(), QStringLiteral("AL"));
        QCOMPARE(first.presence->toolTip(), QStringLiteral("Ada Lovelace"));
        QVERIFY(first.presence->isVisibleTo(&first));
        QTRY_COMPARE_WITH_TIMEOUT(second.presence->others(), QStringList{SignedInService::kName},
                                  kWaitMs);
        QuestionAnswerer answerer(QMessageBox::Cancel);

        first.presentation().editCurrentSlide([](QJsonObject& slide) {
            appendElement(slide, QJsonObject{{"type", "text"}, {"text", "from first"}});
        });
        second.presentation().setCurrentSlide(1);
        second.presentation().select(0);
        second.presentation().editSelectedElement([](QJsonObject& el) { el.insert("x", 300); });
        const int secondItems = int(second.scene->items().size());

        first.save();
        QTRY_COMPARE_WITH_TIMEOUT(first.status->text(), QStringLiteral("  Saved"), kWaitMs);
        // Taken in on the other side at once, merged with its own edit.
        QTRY_COMPARE_WITH_TIMEOUT(elementAt(second, 0, 1).value("text").toString(),
                                  QStringLiteral("from first"), kWaitMs);
        QCOMPARE(elementAt(second, 1, 0).value("x").toInt(), 300);
        QVERIFY(second.isModified());
        QCOMPARE(second.presentation().currentSlide(), 1);
        QCOMPARE(second.presentation().selectedElement(), 0);
        QCOMPARE(int(second.scene->items().size()), secondItems);

        second.save();
        QTRY_COMPARE_WITH_TIMEOUT(second.status->text(), QStringLiteral("  Saved"), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(elementAt(first, 1, 0).value("x").toInt(), 300, kWaitMs);
        QCOMPARE(first.presentation().deck(), second.presentation().deck());
        QCOMPARE(stored(id), first.presentation().deck());
        QVERIFY(!first.isModified());
        QVERIFY(!second.isModified());
        QCOMPARE(answerer.asked, QStringList{});
        QVERIFY(first.noticeBar->isHidden());
        QVERIFY(second.noticeBar->isHidden());
    }

    // Taken in without edits here: on the canvas, the slide and the
    // selection followed, the zoom kept, and undo still undoes this user's
    // own edit, leaving the other's.
    void saveElsewhereReachesTheCanvasInPlace() {
        const QString id = store(deckOf({{shape("a", 10)}, {shape("b", 10), shape("c", 90)}}));
        MainWindow first(service.account());
        MainWindow second(service.account());
        QVERIFY(openListening(first, id));
        QVERIFY(openListening(second, id));

        second.presentation().setCurrentSlide(1);
        second.presentation().select(1);
        second.presentation().editSelectedElement([](QJsonObject& el) { el.insert("y", 200); });
        second.save();
        QTRY_COMPARE_WITH_TIMEOUT(second.status->text(), QStringLiteral("  Saved"), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(elementAt(first, 1, 1).value("y").toInt(), 200, kWaitMs);
        second.canvas->zoomIn();
        const QTransform zoomed = second.view->transform();

        // A slide in front, and the element before the selected one gone.
        QJsonArray slides = first.presentation().slides();
        QJsonObject onTwo = slides.at(1).toObject();
        onTwo.insert("elements", QJsonArray{onTwo["elements"][1]});
        slides.replace(1, onTwo);
        slides.prepend(newSlide());
        first.presentation().changeSlides(slides, 0);
        first.save();
        QTRY_COMPARE_WITH_TIMEOUT(second.presentation().slides().size(), 3, kWaitMs);
        QCOMPARE(second.presentation().currentSlide(), 2);
        QCOMPARE(second.presentation().selectedElement(), 0);
        QCOMPARE(elementAt(second, 2, 0).value("id").toString(), QStringLiteral("c"));
        QCOMPARE(second.view->transform(), zoomed);
        QVERIFY(!second.isModified());
        QTRY_COMPARE_WITH_TIMEOUT(int(second.scene->items().size()) > 0, true, kWaitMs);

        QVERIFY(second.presentation().canUndo());
        second.undo();
        QCOMPARE(second.presentation().slides().size(), 3);
        QCOMPARE(elementAt(second, 2, 0).value("y").toInt(), 10);
    }

    // Both changed one member of one element: the merge keeps this user's
    // value and a bar says so; "Show theirs" takes the other value as one
    // undo step.
    void bothChangedOneElementShowsTheBar() {
        const QString id = store(deckOf({{shape("a", 10), shape("b", 10)}}));
        MainWindow first(service.account());
        MainWindow second(service.account());
        QVERIFY(openListening(first, id));
        QVERIFY(openListening(second, id));

        second.presentation().select(0);
        second.presentation().editSelectedElement([](QJsonObject& el) { el.insert("x", 222); });
        first.presentation().select(0);
        first.presentation().editSelectedElement([](QJsonObject& el) {
            el.insert("x", 111);
            el.insert("h", 70);
        });
        first.save();
        QTRY_VERIFY_WITH_TIMEOUT(!second.noticeBar->isHidden(), kWaitMs);
        QCOMPARE(second.noticeBar->text(),
                 SignedInService::kName + QStringLiteral(" also changed 1 element you changed"));
        QCOMPARE(elementAt(second, 0, 0).value("x").toInt(), 222);
        QCOMPARE(elementAt(second, 0, 0).value("h").toInt(), 70);

        const int steps = second.presentation().undoSteps();
        QVERIFY(clickOnBar(second, QStringLiteral("Show theirs")));
        QVERIFY(second.noticeBar->isHidden());
        QCOMPARE(elementAt(second, 0, 0).value("x").toInt(), 111);
        QCOMPARE(second.presentation().undoSteps(), steps + 1);
        second.undo();
        QCOMPARE(elementAt(second, 0, 0).value("x").toInt(), 222);
        QCOMPARE(elementAt(second, 0, 0).value("h").toInt(), 70);
    }

    // Renamed elsewhere, the title follows; deleted elsewhere, the editor
    // says so, keeps the edits and saves them as a new presentation.
    void renameAndDeleteElsewhereAreFollowed() {
        const QString id = store(deckOf({{shape("a", 10)}}));
        MainWindow first(service.account());
        MainWindow second(service.account());
        QVERIFY(openListening(first, id));
        QVERIFY(openListening(second, id));

        const auto renaming = first.controller->beginRename();
        QVERIFY(renaming);
        first.controller->finishRename(*renaming, QStringLiteral("Renamed in the first"));
        QTRY_COMPARE_WITH_TIMEOUT(second.controller->title(),
                                  QStringLiteral("Renamed in the first"), kWaitMs);

        second.presentation().editCurrentSlide(
            [](QJsonObject& slide) { slide.insert("bg", "#123456"); });
        const QJsonObject edited = second.presentation().deck();
        QVERIFY(service.send(request("DELETE", documentPath(id))).accepted());
        QTRY_VERIFY_WITH_TIMEOUT(!second.noticeBar->isHidden(), kWaitMs);
        QCOMPARE(second.noticeBar->text(),
                 QStringLiteral("“Renamed in the first” was deleted elsewhere. Your edits are "
                                "kept here."));
        QCOMPARE(second.presentation().deck(), edited);
        QVERIFY(second.isModified());
        // Still under its own title, not another listed presentation's.
        QCOMPARE(second.controller->title(), QStringLiteral("Renamed in the first"));
        QCOMPARE(second.docPicker->currentIndex(), -1);
        QCOMPARE(second.docPicker->placeholderText(), QStringLiteral("Renamed in the first"));
        // Kept on disk too, and gone once stored anew.
        const QString kept = second.recovery.store().directory();
        QTRY_VERIFY_WITH_TIMEOUT(
            (second.recovery.store().flush(), TestEnv::anyFileContains(kept, "#123456")), kWaitMs);

        QVERIFY(clickOnBar(second, QStringLiteral("Save as new")));
        QTRY_VERIFY_WITH_TIMEOUT(!second.presentation().id().isEmpty(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!second.isModified(), kWaitMs);
        QVERIFY(second.presentation().id() != id);
        QCOMPARE(stored(second.presentation().id()), edited);
        QTRY_COMPARE_WITH_TIMEOUT(second.controller->title(),
                                  QStringLiteral("Renamed in the first"), kWaitMs);
        second.recovery.store().flush();
        QVERIFY(!TestEnv::anyFileContains(kept, "#123456"));
    }

    // A service without the route, or a presentation it does not know,
    // answers 404 once: nothing is asked again and nothing is said.
    void noRouteIsLeftAlone() {
        DocumentEvents events(service.account(), *service.account().connection().manager());
        events.setRetryMs(20, 20);
        int asked = 0;
        connect(service.account().connection().manager(), &QNetworkAccessManager::finished, this,
                [&asked](QNetworkReply* reply) {
                    asked += reply->url().path().endsWith("/events") ? 1 : 0;
                });
        events.watch(QStringLiteral("no-such-presentation"));
        QTRY_COMPARE_WITH_TIMEOUT(asked, 1, kWaitMs);
        QTest::qWait(300); // pauses of 20 ms: a second request would have gone by now
        QCOMPARE(asked, 1);
        QVERIFY(!events.isListening());
    }

    // A stream the service ends is opened again and resumes after its last
    // event: saves made between the two streams all arrive, in order.
    void brokenStreamResumesAfterItsLastEvent() {
        SignedInService shortStreams;
        QVERIFY(shortStreams.start({"--stream-lifetime", "1", "--stream-keep-alive", "0.2"}));
        const auto create =
            request("POST", QStringLiteral("/api/documents"),
                    QJsonObject{{"app", "zarovu"}, {"title", "T"}, {"content", deckOf({{}})}});
        const QString id = shortStreams.send(create).body.value("id").toString();
        QVERIFY(!id.isEmpty());

        DocumentEvents events(shortStreams.account(),
                              *shortStreams.account().connection().manager());
        events.setRetryMs(1500, 1500);
        QSignalSpy listening(&events, &DocumentEvents::listening);
        QSignalSpy saved(&events, &DocumentEvents::saved);
        events.watch(id);
        QVERIFY(listening.wait(kWaitMs));
        const auto saveOnce = [&] {
            const QJsonObject body{{"title", "T"},
                                   {"content", deckOf({{shape("s", int(saved.size()))}})}};
            return shortStreams.send(request("PUT", documentPath(id), body)).accepted();
        };
        QVERIFY(saveOnce());
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, kWaitMs);
        // Ended by the service after a second; two saves while it is closed.
        QTRY_VERIFY_WITH_TIMEOUT(!events.isListening(), kWaitMs);
        QVERIFY(saveOnce());
        QVERIFY(saveOnce());
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 3, kWaitMs);
        QVERIFY(listening.size() >= 2);
        QVERIFY(saved.at(0).at(1).toString().toInt() < saved.at(1).at(1).toString().toInt());
        QVERIFY(saved.at(1).at(1).toString().toInt() < saved.at(2).at(1).toString().toInt());
    }

    // The stream as it arrives, cut anywhere: the same events.
    void eventStreamParsing_data() {
        QTest::addColumn<int>("cut");
        for (int cut : {1, 2, 3, 7, 1000})
            QTest::addRow("in pieces of %d", cut) << cut;
    }

    void eventStreamParsing() {
        QFETCH(int, cut);
        const QByteArray stream = ": keep-alive\r\n\r\nid: 7\nevent: saved\ndata: {\"version\":"
                                  "\"3\"}\n\ndata: one\rdata: two\r\n\r\nevent: none\n\nid: 8\r\n"
                                  "retry: 500\nevent: presence\ndata:{}\n\n";
        EventStreamParser parser;
        QList<EventStreamParser::Event> events;
        for (qsizetype at = 0; at < stream.size(); at += cut)
            events += parser.feed(stream.mid(at, cut));
        const QList<EventStreamParser::Event> expected{{"saved", "{\"version\":\"3\"}", "7"},
                                                       {"message", "one\ntwo", "7"},
                                                       {"presence", "{}", "8"}};
        QCOMPARE(events, expected);
        QCOMPARE(parser.lastId(), QStringLiteral("8"));
        QCOMPARE(parser.retryMs(), std::optional<int>(500));
        QVERIFY(!parser.overrun());
    }

    void endlessLineIsRefused() {
        EventStreamParser parser;
        const QByteArray chunk(64 * 1024, 'x');
        for (qsizetype fed = 0; fed <= EventStreamParser::kMaxLineBytes; fed += chunk.size())
            QVERIFY(parser.feed(chunk).isEmpty());
        QVERIFY(parser.overrun());
        QVERIFY(parser.feed("\n\ndata: late\n\n").isEmpty());
    }
};

QTEST_MAIN(TestLiveEditing)
#include "tst_liveediting.moc"
