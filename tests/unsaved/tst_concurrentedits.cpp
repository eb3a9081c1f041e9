// Two editors on one presentation against our real service: the second save
// meets the first editor's newer version and merges with it; only a version
// that cannot be merged is asked about, and neither version is lost.
#include "document/account.h"
#include "document/deck.h"
#include "document/documentclient.h"
#include "document/documentevents.h"
#include "document/serviceconnection.h"
#include "document/serviceurl.h"
#include "questionanswerer.h"
#include "support/forwarding.h"
#include "support/httpstub.h"
#include "support/signedinservice.h"
#include "support/whenshown.h"
#include "window/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// The question names the presentation by its title and the time the
// service last saved it.
const QRegularExpression kChangedElsewhere(QStringLiteral(
    R"(^“Untitled presentation” \(last saved [^)]+\) was changed elsewhere since you opened it\.$)"));

// Clicks the button captioned answer in the next message box once it shows,
// and keeps its text.
QString answerNextBox(const QString& answer) {
    QString asked;
    const WhenShown<QMessageBox> answerer([&](QMessageBox* box) {
        asked = box->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == answer)
                b->click();
    });
    if (!QTest::qWaitFor([&] { return !asked.isEmpty(); }, 10000))
        return QString();
    return asked;
}

void edit(MainWindow& w, const QString& text) {
    w.addElement(QJsonObject{{"type", "text"}, {"text", text}});
}

} // namespace

class TestConcurrentEdits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(service.start());
        MainWindow first(service.account()); // creates the account's presentation
        QTRY_VERIFY_WITH_TIMEOUT(!first.presentation().id().isEmpty(), 10000);
    }

    // Each edits a slide of their own and saves in turn: the second save
    // meets the first one's version, merges with it and is stored, and
    // nobody is asked anything.
    void secondSaveMergesWithoutAsking() {
        MainWindow a(service.account());
        MainWindow b(service.account());
        QTRY_COMPARE_WITH_TIMEOUT(a.status->text(), QStringLiteral("  Opened"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(b.status->text(), QStringLiteral("  Opened"), 10000);
        const QString id = a.presentation().id();
        QCOMPARE(b.presentation().id(), id);
        QuestionAnswerer answerer(QMessageBox::Cancel);

        edit(a, "from a");
        a.save();
        QTRY_COMPARE_WITH_TIMEOUT(a.status->text(), QStringLiteral("  Saved"), 10000);
        b.presentation().changeSlides(
            QJsonArray(b.presentation().slides()) << QJsonObject{{"bg", "#0000ff"}}, 0);
        b.save();
        QTRY_COMPARE_WITH_TIMEOUT(b.status->text(), QStringLiteral("  Saved"), 10000);
        QCOMPARE(answerer.asked, QStringList{});
        QVERIFY(!b.isModified());

        // b holds both edits, and so does the service.
        const QJsonArray slides = b.presentation().slides();
        QCOMPARE(slides.last().toObject().value("bg").toString(), QStringLiteral("#0000ff"));
        const QJsonArray elements = slides.first().toObject().value("elements").toArray();
        QVERIFY(elements.contains(QJsonObject{{"type", "text"}, {"text", "from a"}}));
        QCOMPARE(storedContent(id), b.presentation().deck());
    }

    // Only when the other version is no presentation any more is the user
    // asked, and neither version is lost, also when the editor has read it
    // already.
    void secondSaveAsksWhenMergingIsImpossible_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("save as new") << "Save as New";
        QTest::newRow("overwrite") << "Overwrite";
    }

    void secondSaveAsksWhenMergingIsImpossible() {
        QFETCH(QString, answer);
        MainWindow b(service.account());
        QTRY_COMPARE_WITH_TIMEOUT(b.status->text(), QStringLiteral("  Opened"), 10000);
        const QString id = b.presentation().id();
        const QJsonObject other{{"notes", "no slides at all"}};
        // The editor hears of the other version and reads it before its
        // own save: reading it must not make the save overwrite it unasked.
        // A stream tells of what is saved after it is open.
        QTRY_VERIFY_WITH_TIMEOUT(b.events->watched() == id && b.events->isListening(), 10000);
        QSignalSpy read(b.documents, &DocumentClient::fetched);
        QVERIFY(storeElsewhere(id, other));
        // Read while the store was waited for, or after.
        QTRY_VERIFY_WITH_TIMEOUT(!read.isEmpty(), 10000);
        edit(b, "from b");
        const QJsonObject mine = b.presentation().deck();
        b.save();
        const QString asked = answerNextBox(answer);
        QVERIFY2(kChangedElsewhere.match(asked).hasMatch(), qPrintable(asked));
        QTRY_COMPARE_WITH_TIMEOUT(b.status->text(), QStringLiteral("  Saved"), 10000);
        QCOMPARE(b.presentation().deck(), mine);
        QVERIFY(!b.isModified());
        if (answer == "Overwrite") {
            QCOMPARE(b.presentation().id(), id);
            QCOMPARE(storedContent(id), mine);
        } else {
            QVERIFY(b.presentation().id() != id);
            QCOMPARE(storedContent(id), other);
            QCOMPARE(storedContent(b.presentation().id()), mine);
        }
    }

    // A save whose reply never came back although the service stored it is
    // settled before the next save: that one is stored without a question,
    // while a version someone else stored meanwhile is still a conflict.
    void lostReplyOfAStoredSave_data() {
        QTest::addColumn<bool>("changedElsewhere");
        QTest::newRow("only ours") << false;
        QTest::newRow("changed elsewhere after") << true;
    }

    void lostReplyOfAStoredSave() {
        QFETCH(bool, changedElsewhere);
        // Stands in front of the service: every request reaches it, and the
        // answers to saves are kept from the client while holding.
        bool holding = false;
        HttpStub front;
        front.setHandler([&](const HttpStub::Request& r) {
            // A front that hands on whole answers only: no event stream, as
            // from a service without one.
            if (r.rawPath.endsWith("/events"))
                return HttpStub::json(404, R"({"detail": "Not found."})");
            HttpStub::Reply reply = forwardTo(service.baseUrl(), r);
            reply.never = holding && r.method == "PUT";
            return reply;
        });
        Account viaFront(front.baseUrl());
        viaFront.setToken(service.account().token());
        MainWindow a(viaFront);
        QTRY_COMPARE_WITH_TIMEOUT(a.status->text(), QStringLiteral("  Opened"), 10000);

        edit(a, "lost reply");
        const QJsonObject lost = a.presentation().deck();
        QSignalSpy failures(a.documents, &DocumentClient::failed);
        holding = true;
        // Only the save is given up on soon; what follows waits as usual.
        viaFront.connection().setTimeoutMs(1500);
        a.save();
        viaFront.connection().setTimeoutMs(ServiceConnection::kDefaultTimeoutMs);
        QVERIFY(failures.wait(10000));
        holding = false;
        QCOMPARE(failures.at(0).at(2).value<ServiceReply>().failure,
                 ServiceReply::Failure::TimedOut);
        // The service stored it: the window learns so and says it.
        QTRY_COMPARE_WITH_TIMEOUT(a.status->text(), QStringLiteral("  Saved"), 10000);
        QVERIFY(!a.isModified());
        QCOMPARE(storedContent(a.presentation().id()), lost);

        const QJsonObject elsewhere{{"zarovu", QJsonArray{QJsonObject{{"bg", "#101010"}}}}};
        if (changedElsewhere)
            QVERIFY(storeElsewhere(a.presentation().id(), elsewhere));
        edit(a, "next save");
        const QJsonObject next = a.presentation().deck();
        QuestionAnswerer answerer(QMessageBox::Cancel);
        a.save();
        if (changedElsewhere) {
            // Taken for someone else's version, and merged with this one.
            QTRY_COMPARE_WITH_TIMEOUT(a.status->text(), QStringLiteral("  Saved"), 10000);
            QCOMPARE(answerer.asked, QStringList{});
            const QJsonObject stored = storedContent(a.presentation().id());
            QCOMPARE(stored, a.presentation().deck());
            QVERIFY(slidesOf(stored).contains(slidesOf(next).first()));
            QVERIFY(slidesOf(stored).contains(QJsonObject{{"bg", "#101010"}}));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(a.status->text(), QStringLiteral("  Saved"), 10000);
            QCOMPARE(answerer.asked, QStringList{});
            QCOMPARE(storedContent(a.presentation().id()), next);
            QVERIFY(!a.isModified());
        }
    }

private:
    // What the service holds for id, read through the client's connection.
    QJsonObject storedContent(const QString& id) {
        ServiceConnection::Request request;
        request.pathAndQuery = QStringLiteral("/api/documents/") + pathSegment(id);
        return service.send(request).body.value("content").toObject();
    }

    // Stores content as another version of id, as a second editor that
    // overwrites would.
    bool storeElsewhere(const QString& id, const QJsonObject& content) {
        ServiceConnection::Request request;
        request.verb = "PUT";
        request.pathAndQuery = QStringLiteral("/api/documents/") + pathSegment(id);
        request.body = QJsonObject{{"title", "Untitled presentation"}, {"content", content}};
        return service.send(request).ok;
    }

    SignedInService service;
};

QTEST_MAIN(TestConcurrentEdits)
#include "tst_concurrentedits.moc"
