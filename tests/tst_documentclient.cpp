// The window's document client against a scripted service: the wire format
// of every request, and that no failed or late reply can destroy work.
#include "document/account.h"
#include "document/deck.h"
#include "document/documentclient.h"
#include "document/serviceconnection.h"
#include "support/elements.h"
#include "support/httpstub.h"
#include "support/windowwaits.h"
#include "window/mainwindow.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {

using Reply = HttpStub::Reply;
using Request = HttpStub::Request;

QJsonObject deckWithTitle(const QString& marker) {
    QJsonObject deck = TestElements::markedDeck(marker);
    QJsonArray slides = deck["zarovu"].toArray();
    slides.append(newSlide());
    deck.insert("zarovu", slides);
    deck.insert("extra", marker);
    return deck;
}

// The title in the reply is the id, unlike the titles in the list, so a test can tell which of the
// two was used.
QByteArray docBody(const QString& id, const QJsonObject& content) {
    return QJsonDocument(QJsonObject{{"id", id}, {"title", id}, {"content", content}}).toJson();
}

// The ids contain "/" and "?" on purpose: a request reaches its route only when the id was encoded
// as one path segment.
const QByteArray kTwoDocs = R"({"documents": [{"id": "a/1", "title": "Alpha"},
                                               {"id": "b?2", "title": "Beta"}]})";

// A scripted service holding documents "a/1" and "b?2"; tests override single
// routes through the maps.
struct Service {
    // Declared before the account, whose initialiser asks it for its address. Members are
    // destroyed in reverse order, so the stub also outlives the account.
    HttpStub stub;
    Account account{stub.baseUrl()};
    QByteArray list = kTwoDocs;
    QMap<QByteArray, Reply> overrides; // "METHOD rawPath" -> reply
    QMap<QByteArray, Reply> once;      // the same, for the next such request only

    Service() {
        // The maps are looked up when a request arrives, so a test can change a route while the
        // window is running. The order is fixed: a one-time reply wins over an override, and an
        // override over the built-in routes. The handler holds this, so a Service must stay where
        // it was built.
        stub.setHandler([this](const Request& r) {
            // The key leaves the query out, so the list request matches "GET /api/documents"
            // whatever follows the "?".
            const QByteArray key = r.method + ' ' + r.rawPath;
            // take() removes the entry, so the next such request falls through to the override or
            // the built-in route.
            if (once.contains(key))
                return once.take(key);
            if (overrides.contains(key))
                return overrides.value(key);
            if (key == "GET /api/documents")
                return HttpStub::json(200, list);
            if (key == "GET /api/documents/a%2F1")
                return HttpStub::json(200, docBody("a/1", deckWithTitle("alpha")));
            if (key == "GET /api/documents/b%3F2")
                return HttpStub::json(200, docBody("b?2", deckWithTitle("beta")));
            if (key == "POST /api/documents")
                return HttpStub::json(201, R"({"id": "new-1"})");
            // A PUT to whatever id is accepted, so a save to the wrong presentation is not refused
            // here. Tests have to look at rawPath.
            if (r.method == "PUT")
                return HttpStub::json(200, "{}");
            return HttpStub::json(404, R"({"detail": "Not found."})");
        });
        // With a token set, the requests carry "Bearer tok-123".
        account.setToken(QStringLiteral("tok-123"));
    }

    // The create request is answered only after a while.
    void answerCreateLate() {
        // 300 ms leaves a test time to act between the create request and its answer.
        Reply late = HttpStub::json(201, R"({"id": "new-1"})");
        late.delayMs = 300;
        overrides.insert("POST /api/documents", late);
    }

    // The requests of the presentations, without the account button's own
    // "/api/me" and the event stream the window asks for each one opened.
    QList<Request> documentRequests() const {
        QList<Request> out;
        for (const Request& r : stub.requests())
            if (r.rawPath != "/api/me" && !r.rawPath.endsWith("/events"))
                out.append(r);
        return out;
    }
    // Those of one method.
    QList<Request> requests(const QByteArray& method) const {
        QList<Request> out;
        for (const Request& r : documentRequests())
            if (r.method == method)
                out.append(r);
        return out;
    }
};

// A missing slide, element or text gives an empty string, because indexing an undefined QJsonValue
// gives another undefined one.
QString firstText(const MainWindow& w) {
    return w.presentation().slides().at(0)["elements"][0]["text"].toString();
}

} // namespace

class TestDocumentClient : public QObject {
    Q_OBJECT

private slots:
    void startUpListsAndOpensTheFirst() {
        Service svc;
        MainWindow w(svc.account);
        waitOpened(w, "a/1");

        // The list has to be answered before an id is known, so it is request 0 and the open is
        // request 1.
        const Request list = svc.requests("GET").at(0);
        QCOMPARE(list.method, QByteArray("GET"));
        QCOMPARE(list.rawPath, QByteArray("/api/documents"));
        QCOMPARE(list.rawQuery, QByteArray("app=slides"));
        QCOMPARE(list.header("authorization"), QByteArray("Bearer tok-123"));
        // A GET has no body and so must not claim a content type.
        QVERIFY(!list.hasHeader("content-type"));
        const Request open = svc.requests("GET").at(1);
        QCOMPARE(open.method, QByteArray("GET"));
        QCOMPARE(open.rawPath, QByteArray("/api/documents/a%2F1"));
        QCOMPARE(open.header("authorization"), QByteArray("Bearer tok-123"));

        QCOMPARE(w.docPicker->count(), 2);
        QCOMPARE(w.docPicker->itemText(1), QStringLiteral("Beta"));
        // The item data holds the id as the service gave it; encoding happens when a path is
        // built.
        QCOMPARE(w.docPicker->itemData(1).toString(), QStringLiteral("b?2"));
        QCOMPARE(w.presentation().deck(), deckWithTitle("alpha"));
        QCOMPARE(w.slideList->count(), 2);
        QCOMPARE(w.presentation().currentSlide(), 0);
        QCOMPARE(w.presentation().selectedElement(), -1);
    }

    void pickerOpensAnotherAndNotTheOpenOne() {
        Service svc;
        MainWindow w(svc.account);
        waitOpened(w, "a/1");
        svc.stub.clearRequests();

        w.docPicker->setCurrentIndex(0); // already open: nothing is sent
        w.presentation().setCurrentSlide(1);
        w.presentation().select(0);
        w.docPicker->setCurrentIndex(1);
        QCOMPARE(w.status->text(), QStringLiteral("  Opening…"));
        waitOpened(w, "b?2");
        QCOMPARE(svc.documentRequests().size(), 1);
        QCOMPARE(svc.documentRequests().at(0).rawPath, QByteArray("/api/documents/b%3F2"));
        QCOMPARE(firstText(w), QStringLiteral("beta"));
        QCOMPARE(w.presentation().currentSlide(), 0);
        QCOMPARE(w.presentation().selectedElement(), -1);
    }

    void openWithoutSlidesGetsOneBlankSlide_data() {
        QTest::addColumn<QByteArray>("body");
        // A JSON object without content still counts as opened, whereas a body that is no JSON
        // object is a failed open.
        QTest::newRow("no content") << QByteArray(R"({"id": "a/1"})");
        QTest::newRow("empty content") << QByteArray(R"({"content": {}})");
        QTest::newRow("empty slides") << QByteArray(R"({"content": {"zarovu": [], "keep": 1}})");
        QTest::newRow("slides not an array")
            << QByteArray(R"({"content": {"zarovu": "x", "keep": 1}})");
    }

    void openWithoutSlidesGetsOneBlankSlide() {
        QFETCH(QByteArray, body);
        Service svc;
        svc.overrides.insert("GET /api/documents/a%2F1", HttpStub::json(200, body));
        MainWindow w(svc.account);
        waitOpened(w, "a/1");
        // A missing, empty or mistyped slide list is replaced by one blank slide, so the window
        // has a slide to show.
        QCOMPARE(w.presentation().slides(), QJsonArray{newSlide()});
        // Filling in the slide must not throw away the other members of the content.
        if (body.contains("keep"))
            QCOMPARE(w.presentation().deck().value("keep").toInt(), 1);
        QCOMPARE(w.slideList->count(), 1);
    }

    void failedOpenKeepsThePresentation_data() {
        QTest::addColumn<Reply>("reply");
        QTest::newRow("server error") << HttpStub::json(500, R"({"detail": "Boom."})");
        QTest::newRow("not found") << HttpStub::json(404, R"({"detail": "Not found."})");
        QTest::newRow("unauthorized") << HttpStub::json(401, R"({"detail": "Sign in again."})");
        // A 200 status alone is not enough. In this row and the two after it the body is no JSON
        // object: HTML, an array, and text cut off in the middle.
        QTest::newRow("body not json") << HttpStub::json(200, "<html>oops</html>");
        QTest::newRow("body a json array") << HttpStub::json(200, "[1, 2]");
        Reply truncated = HttpStub::json(200, R"({"content": {"zarovu": [)");
        QTest::newRow("truncated json") << truncated;
    }

    void failedOpenKeepsThePresentation() {
        QFETCH(Reply, reply);
        Service svc;
        svc.overrides.insert("GET /api/documents/b%3F2", reply);
        MainWindow w(svc.account);
        waitOpened(w, "a/1");
        // On slide 1 a needless reload would show, since opening resets the current slide to 0.
        w.presentation().setCurrentSlide(1);

        w.docPicker->setCurrentIndex(1);
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(),
                                  QStringLiteral("  Couldn't open the presentation"), 5000);
        QCOMPARE(w.presentation().id(), QStringLiteral("a/1"));
        QCOMPARE(w.presentation().deck(), deckWithTitle("alpha"));
        QCOMPARE(w.presentation().currentSlide(), 1);
        // The picker had already moved to entry 1 and must go back, or it would name a
        // presentation that is not open.
        QCOMPARE(w.docPicker->currentIndex(), 0);

        // A save afterwards still goes to the presentation that is open.
        w.save();
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Saved"), 5000);
        QCOMPARE(svc.requests("PUT").size(), 1);
        // Had the client taken over the id "b?2" before its reply was known to be good, this save
        // would have written alpha's deck over beta.
        QCOMPARE(svc.requests("PUT").at(0).rawPath, QByteArray("/api/documents/a%2F1"));
    }

    void openRepliesOvertakingEachOther() {
        Service svc;
        Reply slowAlpha = HttpStub::json(200, docBody("a/1", deckWithTitle("alpha-late")));
        slowAlpha.delayMs = 400;
        MainWindow w(svc.account);
        waitOpened(w, "a/1");
        svc.overrides.insert("GET /api/documents/a%2F1", slowAlpha);

        int finished = 0;
        connect(w.net, &QNetworkAccessManager::finished, this, [&finished](QNetworkReply* reply) {
            finished += reply->url().path().endsWith("/events") ? 0 : 1;
        });
        w.openDoc("a/1");                // answered late
        w.docPicker->setCurrentIndex(1); // chosen last, answered at once
        waitOpened(w, "b?2");
        QTRY_COMPARE_WITH_TIMEOUT(finished, 2, 5000); // the late reply has arrived
        QCOMPARE(w.presentation().id(), QStringLiteral("b?2"));
        QCOMPARE(firstText(w), QStringLiteral("beta"));
        QCOMPARE(w.docPicker->currentIndex(), 1);
    }

    void anOpenTakesTheReplyAskedForAhead_data() {
        QTest::addColumn<QString>("ahead");
        QTest::addColumn<bool>("aheadFails");
        QTest::addColumn<bool>("openBeforeItCame");
        QTest::addColumn<int>("readsOfAlpha");
        // readsOfAlpha includes the read made ahead when that was for "a/1". A usable one is
        // enough, so 1; a failed one is followed by a second, so 2. Reading "b?2" ahead does not
        // help, and "a/1" is read once by the open itself.
        QTest::newRow("came before the open") << "a/1" << false << false << 1;
        QTest::newRow("still on its way") << "a/1" << false << true << 1;
        QTest::newRow("failed: asked again") << "a/1" << true << false << 2;
        QTest::newRow("failed on its way: asked again") << "a/1" << true << true << 2;
        QTest::newRow("another one: dropped") << "b?2" << false << false << 1;
    }

    void anOpenTakesTheReplyAskedForAhead() {
        QFETCH(QString, ahead);
        QFETCH(bool, aheadFails);
        QFETCH(bool, openBeforeItCame);
        QFETCH(int, readsOfAlpha);
        Service svc;
        Reply first = aheadFails ? HttpStub::json(500, R"({"detail": "Boom."})")
                                 : HttpStub::json(200, docBody(ahead, deckWithTitle("ahead")));
        // 300 ms keeps the reply away until open() has been called; with 0 the test waits for it
        // first.
        first.delayMs = openBeforeItCame ? 300 : 0;
        // For "a/1" the encoding gives "a%2F1", and the route becomes "GET /api/documents/a%2F1",
        // the form the handler uses as its key.
        const QByteArray route = "GET " + QUrl::toPercentEncoding(ahead).prepend("/api/documents/");
        // Used for one request, so a second read gets the built-in deck with the text "alpha". The
        // text therefore tells which reply the open took.
        svc.once.insert(route, first);
        DocumentClient client(svc.account.connection());
        QSignalSpy opened(&client, &DocumentClient::opened);
        QSignalSpy failed(&client, &DocumentClient::failed);

        // Watches the network manager, because prefetch() itself is not expected to emit opened or
        // failed.
        QSignalSpy replies(svc.account.connection().manager(), &QNetworkAccessManager::finished);
        client.prefetch(ahead);
        if (!openBeforeItCame)
            QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 1, 5000);
        client.open(QStringLiteral("a/1"));
        QVERIFY(opened.wait(5000));
        QTest::qWait(400); // a dropped reply would have come by now
        // The prefetch and the open together must report one opened presentation, not two.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).at(0).toString(), QStringLiteral("a/1"));
        const QString text = opened.at(0).at(1).toJsonObject()["zarovu"][0]["elements"][0]["text"]
                                 .toString();
        // "ahead" is expected just where the early reply was for this presentation and succeeded;
        // otherwise the open's own read gives "alpha".
        QCOMPARE(text, ahead == "a/1" && !aheadFails ? QStringLiteral("ahead")
                                                     : QStringLiteral("alpha"));
        // A failed prefetch stays silent, as the user has not asked for anything yet.
        QVERIFY(failed.isEmpty());
        // When "b?2" was read ahead, that one request is taken off: 2 - 1 = 1. For "a/1" nothing
        // is subtracted.
        QCOMPARE(svc.requests("GET").size() - (ahead == "a/1" ? 0 : 1), readsOfAlpha);
    }

    void saveWireFormatAndOutcome_data() {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("accepted") << HttpStub::json(200, "{}") << "  Saved";
        // Success follows from the status code; a 204 has no JSON to parse and must still count as
        // saved.
        Reply noBody = HttpStub::json(204, "");
        QTest::newRow("accepted without body") << noBody << "  Saved";
        QTest::newRow("server error") << HttpStub::json(500, R"({"detail": "Disk full."})")
                                      << "  Couldn't save the presentation";
        QTest::newRow("forbidden")
            << HttpStub::json(403, R"({"detail": ["x"]})") << "  Couldn't save the presentation";
    }

    void saveWireFormatAndOutcome() {
        QFETCH(Reply, reply);
        QFETCH(QString, outcome);
        Service svc;
        svc.overrides.insert("PUT /api/documents/a%2F1", reply);
        MainWindow w(svc.account);
        waitOpened(w, "a/1");
        // Makes the deck differ from the one that was loaded, so the body check proves that the
        // current state is sent.
        w.addElement(QJsonObject{{"type", "shape"}, {"x", 5}});

        w.save();
        QCOMPARE(w.status->text(), QStringLiteral("  Saving…"));
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), outcome, 5000);
        const QList<Request> puts = svc.requests("PUT");
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts.at(0).rawPath, QByteArray("/api/documents/a%2F1"));
        QCOMPARE(puts.at(0).header("authorization"), QByteArray("Bearer tok-123"));
        QCOMPARE(puts.at(0).header("content-type"), QByteArray("application/json"));
        // The title is "Alpha" from the list, not "a/1", which is what the opened document's own
        // reply calls itself.
        const QJsonObject expected{{"title", "Alpha"}, {"content", w.presentation().deck()}};
        // The bytes can be compared because QJsonObject writes its keys in sorted order, whatever
        // order they were inserted in.
        QCOMPARE(puts.at(0).body, QJsonDocument(expected).toJson(QJsonDocument::Compact));
    }

    void saveThatNeverAnswersNeverSaysSaved() {
        Service svc;
        Reply never;
        never.never = true;
        svc.overrides.insert("PUT /api/documents/a%2F1", never);
        MainWindow w(svc.account);
        waitOpened(w, "a/1");
        w.save();
        // A fixed wait, since there is no signal for something that must not happen.
        QTest::qWait(300);
        QCOMPARE(w.status->text(), QStringLiteral("  Saving…"));
    }

    void saveWithoutServiceIsReported() {
        Service svc;
        MainWindow w(svc.account);
        waitOpened(w, "a/1");
        // Closed after the open has finished, so the save is the request that finds nobody
        // listening.
        svc.stub.close();
        w.save();
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(),
                                  QStringLiteral("  Couldn't save the presentation"), 5000);
    }

    // Save, edit, Save, edit, Save while the first PUT is unanswered: one PUT
    // of the presentation on the wire at a time, the held Saves merged into
    // one carrying the newest Deck, and "Saved" only once that one is stored.
    void savesOfOnePresentationNeverOvertakeEachOther() {
        Service svc;
        Reply slow = HttpStub::json(200, "{}");
        // Long enough for all three saves and the check at 150 ms to fall before the first answer.
        slow.delayMs = 300;
        svc.overrides.insert("PUT /api/documents/a%2F1", slow);
        MainWindow w(svc.account);
        waitOpened(w, "a/1");

        QStringList statusWhenPutArrived;
        // Notes the status at the moment each PUT arrives. It counts on the stub having added the
        // request to its list before it emits the signal.
        connect(&svc.stub, &HttpStub::requestReceived, this, [&] {
            if (svc.stub.requests().last().method == "PUT")
                statusWhenPutArrived.append(w.status->text());
        });
        w.save();
        w.addElement(QJsonObject{{"type", "text"}, {"text", "second"}});
        w.save();
        w.addElement(QJsonObject{{"type", "text"}, {"text", "third"}});
        w.save();
        // Holds both additions, "second" and "third"; the first PUT was sent with neither.
        const QJsonObject newest = w.presentation().deck();
        // Half of the 300 ms delay: the first PUT is still unanswered, so a second one on the wire
        // would be an overlap.
        QTest::qWait(150);
        QCOMPARE(svc.requests("PUT").size(), 1);

        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Saved"), 5000);
        const QList<Request> puts = svc.requests("PUT");
        // Three saves make two PUTs: the first goes out at once, and the other two share the one
        // sent after its answer.
        QCOMPARE(puts.size(), 2);
        QCOMPARE(QJsonDocument::fromJson(puts.at(1).body)["content"].toObject(), newest);
        // The first answer came while the newest Deck was still on its way.
        QCOMPARE(statusWhenPutArrived, QStringList({"  Saving…", "  Saving…"}));
    }

    void saveAnsweredAfterAnotherOpenDoesNotMarkIt() {
        Service svc;
        Reply slow = HttpStub::json(200, "{}");
        slow.delayMs = 300;
        svc.overrides.insert("PUT /api/documents/a%2F1", slow);
        MainWindow w(svc.account);
        waitOpened(w, "a/1");
        // Tells when the late answer is in, which the status must not show.
        QSignalSpy saved(w.documents, &DocumentClient::saved);

        w.save();
        w.docPicker->setCurrentIndex(1);
        waitOpened(w, "b?2");
        // Without this wait the status check could pass simply because the answer had not come
        // yet.
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 5000);
        // The signal names the presentation that was saved, which lets the window leave the status
        // of the open one alone.
        QCOMPARE(saved.at(0).at(0).toString(), QStringLiteral("a/1"));
        QCOMPARE(w.status->text(), QStringLiteral("  Opened"));
    }

    // Against a service that takes every request and never answers, each
    // request ends within the connection's bound with its failure, and the
    // window still holds what it held.
    void requestsThatNeverAnswerTimeOut_data() {
        // The route both silences one request and, further down, decides which action sends it.
        QTest::addColumn<QByteArray>("route");
        QTest::addColumn<QString>("shown");
        QTest::newRow("list") << QByteArray("GET /api/documents") << "  Can't reach the service";
        QTest::newRow("open") << QByteArray("GET /api/documents/b%3F2")
                              << "  Couldn't open the presentation";
        QTest::newRow("create") << QByteArray("POST /api/documents")
                                << "  Couldn't create the presentation";
        QTest::newRow("save") << QByteArray("PUT /api/documents/a%2F1")
                              << "  Couldn't save the presentation";
    }

    void requestsThatNeverAnswerTimeOut() {
        QFETCH(QByteArray, route);
        QFETCH(QString, shown);
        Service svc;
        Reply never;
        never.never = true;
        svc.overrides.insert(route, never);
        // Set before the window is built, because its first list request has to run under the
        // short bound too.
        svc.account.connection().setTimeoutMs(400);
        MainWindow w(svc.account);
        // With a silent list there is no presentation to wait for; the start-up request itself is
        // the one under test.
        if (route != "GET /api/documents") {
            waitOpened(w, "a/1");
            // The list route was ruled out above, so a GET here means opening "b?2".
            if (route.startsWith("GET"))
                w.docPicker->setCurrentIndex(1);
            else if (route.startsWith("POST"))
                w.newDeck();
            else
                w.save();
        }
        // The 3000 ms limit leaves ample room beyond the bound of 400 ms, yet fails if the request
        // is never given up.
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), shown, 3000);
        // The short bound was for the silent request; the save below gets the normal time to be
        // answered.
        svc.account.connection().setTimeoutMs(ServiceConnection::kDefaultTimeoutMs);
        if (route == "GET /api/documents")
            return;
        // Still usable: the next save reaches the service.
        svc.overrides.clear();
        // The overrides are cleared, so the stub's built-in routes answer this one.
        w.save();
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Saved"), 5000);
    }

    // A save that was never answered may have been stored: the client reads
    // the stored version at once, and again before the next save until it
    // knows. Ours is reported as saved and gives the next save its version;
    // another keeps the version last seen, so the service can refuse it; a
    // read that fails sends nothing that could be taken for a conflict.
    void unansweredSaveIsSettled_data() {
        // Says what the service turns out to hold when the client reads it after the unanswered
        // save.
        QTest::addColumn<QString>("stored");  // "ours", "other" or "unreadable"
        QTest::addColumn<QString>("settled"); // the status once read at once
        QTest::addColumn<int>("reads");       // before the next save
        QTest::addColumn<QByteArray>("ifMatch");
        QTest::addColumn<QString>("shown");
        const QString failed = QStringLiteral("  Couldn't save the presentation");
        // The start version is "7". Finding our own deck under "8" settles the save, so the next
        // one needs no read and sends "8".
        QTest::newRow("ours") << "ours"
                              << "  Saved" << 0 << QByteArray("\"8\"") << "  Saved";
        // Here the service holds another deck under "9". The client reads once more before the
        // next save but still sends "7", the version its edits are based on; sending "9" would
        // overwrite the other deck unnoticed.
        QTest::newRow("another") << "other" << failed << 1 << QByteArray("\"7\"") << "  Saved";
        // With no readable version the next save tries one read, sends no PUT, and reports
        // failure; hence the empty ifMatch.
        QTest::newRow("unreadable") << "unreadable" << failed << 1 << QByteArray() << failed;
    }

    void unansweredSaveIsSettled() {
        QFETCH(QString, stored);
        QFETCH(QString, settled);
        QFETCH(int, reads);
        QFETCH(QByteArray, ifMatch);
        QFETCH(QString, shown);
        // The double quotes are part of an ETag's value, so they are passed in and later expected
        // back in If-Match.
        const auto withVersion = [](const QJsonObject& content, const QByteArray& etag) {
            Reply reply = HttpStub::json(200, docBody("a/1", content));
            reply.headers.append({"ETag", etag});
            return reply;
        };
        Service svc;
        const QByteArray open = "GET /api/documents/a%2F1";
        const QByteArray put = "PUT /api/documents/a%2F1";
        // The open gives the client version "7", the last one it has seen when the save goes
        // unanswered.
        svc.overrides.insert(open, withVersion(deckWithTitle("alpha"), "\"7\""));
        Reply never;
        never.never = true;
        svc.overrides.insert(put, never);
        MainWindow w(svc.account);
        waitOpened(w, "a/1");
        // Without this edit the saved deck would equal the one already stored, and "ours" could
        // not be told from a save that never arrived.
        w.addElement(QJsonObject{{"type", "shape"}});
        const QJsonObject sent = w.presentation().deck();
        // What the service holds once the save is on its way.
        if (stored == "unreadable")
            svc.overrides.insert(open, HttpStub::json(503, R"({"detail": "Down."})"));
        else
            svc.overrides.insert(open, stored == "ours"
                                           ? withVersion(sent, "\"8\"")
                                           : withVersion(deckWithTitle("other"), "\"9\""));
        // Created before the save, so the time-out cannot slip past it.
        QSignalSpy failed(w.documents, &DocumentClient::failed);
        // Only the save is given up on soon; what follows waits as usual.
        svc.account.connection().setTimeoutMs(400);
        w.save();
        svc.account.connection().setTimeoutMs(ServiceConnection::kDefaultTimeoutMs);
        QVERIFY(failed.wait(5000));
        // The third argument carries the reply; it must say that time ran out, since a refusal by
        // the service would leave nothing to find out.
        QCOMPARE(failed.at(0).at(2).value<ServiceReply>().failure, ServiceReply::Failure::TimedOut);
        // Read at once.
        QTRY_VERIFY_WITH_TIMEOUT(!w.documents->saving("a/1"), 5000);
        // saving() stays true until the settling read has ended, so by now that read is the last
        // GET.
        QCOMPARE(svc.requests("GET").last().rawPath, QByteArray("/api/documents/a%2F1"));
        QCOMPARE(w.status->text(), settled);
        // The edits count as saved only when the service was seen to hold exactly them.
        QCOMPARE(w.isModified(), stored != "ours");

        // The stub accepts the PUT whatever its If-Match says, so even the "another" row ends in
        // "Saved"; the header is what the test judges.
        svc.overrides.insert(put, HttpStub::json(200, "{}"));
        // Drops the requests of the first save, so the counts below belong to the second.
        svc.stub.clearRequests();
        // A further edit gives the second save something new to store.
        w.addElement(QJsonObject{{"type", "text"}});
        w.save();
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), shown, 5000);
        const QList<Request> gets = svc.requests("GET");
        // Counts reads of the document itself and leaves out requests for the list.
        QCOMPARE(
            std::count_if(gets.begin(), gets.end(),
                          [](const Request& r) { return r.rawPath == "/api/documents/a%2F1"; }),
            reads);
        const QList<Request> puts = svc.requests("PUT");
        // An empty ifMatch stands for no PUT at all, not for a PUT without the header.
        QCOMPARE(puts.size(), ifMatch.isEmpty() ? 0 : 1);
        if (!puts.isEmpty())
            QCOMPARE(puts.at(0).header("if-match"), ifMatch);
    }

    void emptyAccountCreatesOne() {
        Service svc;
        // A well-formed list with no entries is what makes the window create a presentation, in
        // contrast to the failed lists in the next test.
        svc.list = R"({"documents": []})";
        MainWindow w(svc.account);
        QTRY_COMPARE_WITH_TIMEOUT(w.presentation().id(), QStringLiteral("new-1"), 5000);
        const QList<Request> posts = svc.requests("POST");
        QCOMPARE(posts.size(), 1);
        QCOMPARE(posts.at(0).rawPath, QByteArray("/api/documents"));
        QCOMPARE(posts.at(0).header("content-type"), QByteArray("application/json"));
        QCOMPARE(posts.at(0).header("authorization"), QByteArray("Bearer tok-123"));
        const QJsonObject expected{
            {"app", "zarovu"}, {"title", "Untitled presentation"}, {"content", newDeckObject()}};
        // The new presentation is stored with its full starting deck, so it needs no save of its
        // own to have a slide.
        QCOMPARE(posts.at(0).body, QJsonDocument(expected).toJson(QJsonDocument::Compact));
        QCOMPARE(w.slideList->count(), 1);
        // The picker is refilled once the presentation exists.
        QTRY_COMPARE_WITH_TIMEOUT(svc.requests("GET").size(), 2, 5000);
    }

    void failedListIsNotAnEmptyAccount_data() {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("refused");
        QTest::newRow("server error") << HttpStub::json(503, R"({"detail": "Down."})") << false;
        QTest::newRow("body not json") << HttpStub::json(200, "Bad gateway") << false;
        // A 200 without a "documents" array is a failure too: reading it as an empty list would
        // create a presentation in an account that may have plenty.
        QTest::newRow("object without documents") << HttpStub::json(200, "{}") << false;
        QTest::newRow("documents not an array")
            << HttpStub::json(200, R"({"documents": {"id": "a/1"}})") << false;
        // The reply is a placeholder: the stub is closed in this row and sends nothing.
        QTest::newRow("connection refused") << Reply{} << true;
    }

    void failedListIsNotAnEmptyAccount() {
        QFETCH(Reply, reply);
        QFETCH(bool, refused);
        Service svc;
        svc.overrides.insert("GET /api/documents", reply);
        // Closed before the window exists, so its very first request is refused.
        if (refused)
            svc.stub.close();
        MainWindow w(svc.account);
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Can't reach the service"),
                                  5000);
        // Creating one here would add a stray presentation each time the service was down at
        // start-up.
        QVERIFY(svc.requests("POST").isEmpty());
        QVERIFY(w.presentation().id().isEmpty());
    }

    void saveDuringNewDeckWaitsForTheNewId() {
        Service svc;
        svc.answerCreateLate();
        MainWindow w(svc.account);
        waitOpened(w, "a/1");

        w.newDeck();
        // There is no id to save to yet. Both saves have to be held until the create is answered,
        // and they merge into one.
        w.save();
        w.save();
        QCOMPARE(w.status->text(), QStringLiteral("  Saving…"));
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Saved"), 5000);
        // The held saves must not send a second create, which would leave two presentations.
        QCOMPARE(svc.requests("POST").size(), 1);
        const QList<Request> puts = svc.requests("PUT");
        QCOMPARE(puts.size(), 1);
        // The PUT goes to the id from the create reply, not to "a/1", which was open before.
        QCOMPARE(puts.at(0).rawPath, QByteArray("/api/documents/new-1"));
        const QJsonObject sent = QJsonDocument::fromJson(puts.at(0).body).object();
        QCOMPARE(sent.value("content").toObject(), newDeckObject());
        // The title was never in a list reply; it is the one sent with the create request.
        QCOMPARE(sent.value("title").toString(), QStringLiteral("Untitled presentation"));
        QCOMPARE(w.presentation().id(), QStringLiteral("new-1"));
    }

    void failedCreateLeavesNothingToOverwrite() {
        Service svc;
        // Set before start-up but without effect there, since the list is not empty and nothing is
        // created.
        svc.overrides.insert("POST /api/documents", HttpStub::json(500, R"({"detail": "No."})"));
        MainWindow w(svc.account);
        waitOpened(w, "a/1");

        w.newDeck();
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(),
                                  QStringLiteral("  Couldn't create the presentation"), 5000);
        // The old id "a/1" must be gone, or the next save would write the new deck over that
        // presentation.
        QVERIFY(w.presentation().id().isEmpty());
        w.addElement(QJsonObject{{"type", "text"}, {"text", "keep me"}});

        // Save stores the Deck as it is, as a new presentation, never over "a/1".
        svc.overrides.remove("POST /api/documents");
        w.save();
        QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Saved"), 5000);
        // With no id the save goes out as a POST that carries the content, so no PUT has to
        // follow.
        QVERIFY(svc.requests("PUT").isEmpty());
        // The last POST is the save; the one before it is the create that failed.
        const QJsonObject created =
            QJsonDocument::fromJson(svc.requests("POST").last().body).object();
        QCOMPARE(created["content"]["zarovu"][0]["elements"][0]["text"].toString(),
                 QStringLiteral("keep me"));
        QCOMPARE(w.presentation().id(), QStringLiteral("new-1"));
        // The reply brings just an id; taking it over must leave the edited deck in the window.
        QCOMPARE(firstText(w), QStringLiteral("keep me"));
    }

    // A create whose answer never comes is sent again as it was, under one
    // Idempotency-Key, a bounded number of times; any answer the service
    // gives, an error too, is final.
    void createIsSentAgainOnlyWithoutAnswer_data() {
        QTest::addColumn<QString>("service"); // "silent once", "silent" or "refuses"
        QTest::addColumn<int>("tries");
        QTest::addColumn<bool>("created");
        QTest::newRow("silent once") << "silent once" << 2 << true;
        QTest::newRow("silent") << "silent" << ServiceConnection::kCreationTries << false;
        QTest::newRow("refuses") << "refuses" << 1 << false;
    }

    void createIsSentAgainOnlyWithoutAnswer() {
        QFETCH(QString, service);
        QFETCH(int, tries);
        QFETCH(bool, created);
        Service svc;
        Reply never;
        never.never = true;
        if (service == "silent once")
            svc.once.insert("POST /api/documents", never);
        else
            svc.overrides.insert(
                "POST /api/documents",
                service == "silent" ? never : HttpStub::json(503, R"({"detail": "Busy."})"));
        svc.account.connection().setTimeoutMs(300);
        MainWindow w(svc.account);
        waitOpened(w, "a/1");
        w.newDeck();
        if (created)
            QTRY_COMPARE_WITH_TIMEOUT(w.presentation().id(), QStringLiteral("new-1"), 5000);
        else
            QTRY_COMPARE_WITH_TIMEOUT(w.status->text(),
                                      QStringLiteral("  Couldn't create the presentation"), 5000);
        const QList<Request> posts = svc.requests("POST");
        QCOMPARE(posts.size(), tries);
        const QByteArray key = posts.at(0).header("Idempotency-Key");
        QCOMPARE(key.size(), 36);
        for (const Request& post : posts) {
            QCOMPARE(post.header("Idempotency-Key"), key);
            QCOMPARE(post.body, posts.at(0).body);
        }
        // The next New Deck is another presentation, under another key.
        svc.overrides.clear();
        w.newDeck();
        QTRY_COMPARE_WITH_TIMEOUT(svc.requests("POST").size(), tries + 1, 5000);
        QVERIFY(svc.requests("POST").last().header("Idempotency-Key") != key);
    }

    void openAfterNewDeckWins() {
        Service svc;
        svc.answerCreateLate();
        MainWindow w(svc.account);
        waitOpened(w, "a/1");

        w.newDeck();
        // Chosen while the create is still unanswered, so its reply arrives for a presentation the
        // user has left.
        w.docPicker->setCurrentIndex(1);
        waitOpened(w, "b?2");
        // The late create reply only makes the new presentation appear.
        QTRY_COMPARE_WITH_TIMEOUT(svc.requests("GET").size(), 4, 5000);
        // The four GETs are the list, "a/1", "b?2", and the list again after the create reply. By
        // then that reply has been handled, and it has not taken the window over.
        QCOMPARE(w.presentation().id(), QStringLiteral("b?2"));
        QCOMPARE(firstText(w), QStringLiteral("beta"));
    }

    void refillSelectsTheOpenPresentation() {
        Service svc;
        MainWindow w(svc.account);
        waitOpened(w, "a/1");
        w.docPicker->setCurrentIndex(1);
        waitOpened(w, "b?2");
        // The service now lists the other one first.
        svc.list = R"({"documents": [{"id": "a/1", "title": "Alpha"}, {"title": "No id"},
                                      {"id": "b?2", "title": "Beta renamed"}]})";
        svc.stub.clearRequests();
        w.refreshList(false);
        QTRY_COMPARE_WITH_TIMEOUT(w.docPicker->count(), 3, 5000);
        QCOMPARE(w.docPicker->currentText(), QStringLiteral("Beta renamed"));
        // An entry without an id opens nothing.
        w.docPicker->setCurrentIndex(1);
        QTest::qWait(200);
        QCOMPARE(svc.documentRequests().size(), 1);
        QCOMPARE(w.presentation().id(), QStringLiteral("b?2"));
    }
};

QTEST_MAIN(TestDocumentClient)
#include "tst_documentclient.moc"
