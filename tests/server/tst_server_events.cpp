// The event streams of presentations against the real binary, on SQLite
// and on PostgreSQL; there also a second server on the same database, whose
// streams hear the first one's saves.

#include "apiclient.h"
#include "eventreader.h"
#include "support/serverprocess.h"
#include "support/testenv.h"

#include <QJsonObject>
#include <QTest>
#include <csignal>
#include <memory>

namespace {

const QString kAdaEmail = QStringLiteral("ada@example.com");
const QString kAdaPassword = QStringLiteral("Ada-pass-6b1e0");
const QString kBobEmail = QStringLiteral("bob@example.com");
const QString kBobPassword = QStringLiteral("Bob-pass-2c7f4");

QJsonObject saveBody(const QString& title, int mark) {
    return {{QStringLiteral("title"), title},
            {QStringLiteral("content"), QJsonObject{{QStringLiteral("mark"), mark}}}};
}

// The tag of an ETag, as an event names the version.
QString tagOf(const QByteArray& etag) {
    return QString::fromLatin1(etag).remove(QLatin1Char('"'));
}

QStringList editorNames(const EventReader::Event& presence) {
    QStringList names;
    for (const QJsonValue& e : presence.data.value(QStringLiteral("editors")).toArray())
        names << e.toObject().value(QStringLiteral("name")).toString();
    return names;
}

} // namespace

class TestServerEvents : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ServerProcess> server;
    ApiClient api;
    QNetworkAccessManager net;
    QString adaToken;
    QString bobToken;

    QString newDocument(const QString& title) {
        const ApiClient::Answer a = api.post(QStringLiteral("/api/documents"), adaToken,
                                             {{QStringLiteral("app"), QStringLiteral("zarovu")},
                                              {QStringLiteral("title"), title},
                                              {QStringLiteral("content"), QJsonObject()}});
        return a.json.value(QStringLiteral("id")).toString();
    }

    QString eventsUrl(const QString& doc, const ServerProcess& on) const {
        return on.baseUrl() + QStringLiteral("/api/documents/") + doc + QStringLiteral("/events");
    }

    std::unique_ptr<EventReader> open(const QString& doc, const QByteArray& lastEventId = {},
                                      const QString& token = {}) {
        return std::make_unique<EventReader>(net, eventsUrl(doc, *server),
                                             token.isEmpty() ? adaToken : token, lastEventId);
    }

    ApiClient::Answer save(const QString& doc, int mark) {
        return api.put(QStringLiteral("/api/documents/") + doc, adaToken,
                       saveBody(QStringLiteral("Deck"), mark));
    }

private slots:
    void initTestCase() {
        server = std::make_unique<ServerProcess>(ServerProcess::testDatabase(TestEnv::root()));
        QCOMPARE(server->addUser(kAdaEmail, QStringLiteral("Ada Lovelace"),
                                 kAdaPassword.toUtf8() + '\n'),
                 0);
        QCOMPARE(server->addUser(kBobEmail, QStringLiteral("Bob"), kBobPassword.toUtf8() + '\n'),
                 0);
        // Comment lines often, so that a test sees one soon.
        QVERIFY(server->start({QStringLiteral("--stream-keep-alive"), QStringLiteral("0.2")}));
        api.setBase(server->baseUrl());
        adaToken = api.signIn(kAdaEmail, kAdaPassword);
        bobToken = api.signIn(kBobEmail, kBobPassword);
        QVERIFY(!adaToken.isEmpty() && !bobToken.isEmpty());
    }

    void cleanupTestCase() {
        api.dropConnections();
        QVERIFY(server->stop(SIGTERM));
    }

    // What happens to a presentation reaches its stream as it happens, and
    // the stream ends with the presentation.
    void savesRenamesAndDeletionsArrive() {
        const QString doc = newDocument(QStringLiteral("Live"));
        const auto stream = open(doc);
        QCOMPARE(stream->status(), 200);
        const auto presence = stream->next("presence");
        QVERIFY(presence);
        QCOMPARE(editorNames(*presence), QStringList{QStringLiteral("Ada Lovelace")});

        const ApiClient::Answer saved = save(doc, 1);
        QCOMPARE(saved.status, 200);
        const auto event = stream->next("saved");
        QVERIFY(event);
        QCOMPARE(event->data.value(QStringLiteral("version")).toString(), tagOf(saved.etag));
        QCOMPARE(event->data.value(QStringLiteral("by")).toObject().value(QStringLiteral("name")),
                 QStringLiteral("Ada Lovelace"));
        const QDateTime savedAt = QDateTime::fromString(
            event->data.value(QStringLiteral("saved_at")).toString(), Qt::ISODateWithMs);
        QVERIFY(qAbs(savedAt.msecsTo(QDateTime::currentDateTimeUtc())) < 60000);
        QVERIFY(!event->id.isEmpty());

        QCOMPARE(api.send("PATCH", QStringLiteral("/api/documents/") + doc, adaToken,
                          R"({"title":"Renamed"})")
                     .status,
                 200);
        const auto renamed = stream->next("renamed");
        QVERIFY(renamed);
        QCOMPARE(renamed->data.value(QStringLiteral("title")), QStringLiteral("Renamed"));

        QVERIFY(stream->comments() > 0 || QTest::qWaitFor([&] { return stream->comments() > 0; }));

        QCOMPARE(api.send("DELETE", QStringLiteral("/api/documents/") + doc, adaToken).status, 204);
        QVERIFY(stream->next("deleted"));
        QVERIFY(stream->ends());
    }

    // Every stream of the presentation hears who has it open; one person
    // with two editors is listed once.
    void presenceFollowsOpenStreams() {
        const QString doc = newDocument(QStringLiteral("Presence"));
        const auto first = open(doc);
        QVERIFY(first->next("presence"));
        {
            const auto second = open(doc);
            QCOMPARE(second->status(), 200);
            const auto both = first->next("presence");
            QVERIFY(both);
            QCOMPARE(editorNames(*both), QStringList{QStringLiteral("Ada Lovelace")});
        }
        // The second one's close is noticed at its next comment line.
        QVERIFY(first->next("presence"));
    }

    // A stream opened again with the id of the last event it had gets what
    // it missed; with an id the server cannot resume from, the stored state.
    void lastEventIdResumes() {
        const QString doc = newDocument(QStringLiteral("Resume"));
        QByteArray last;
        {
            const auto stream = open(doc);
            // Open once its first event is in: what is saved before is not told.
            QVERIFY(stream->next("presence"));
            QCOMPARE(save(doc, 1).status, 200);
            QVERIFY(stream->next("saved"));
            last = stream->lastId();
        }
        const QString missed = tagOf(save(doc, 2).etag);
        const QString latest = tagOf(save(doc, 3).etag);

        const auto resumed = open(doc, last);
        const auto first = resumed->next("saved");
        QVERIFY(first);
        QCOMPARE(first->data.value(QStringLiteral("version")).toString(), missed);
        const auto second = resumed->next("saved");
        QVERIFY(second);
        QCOMPARE(second->data.value(QStringLiteral("version")).toString(), latest);
        QVERIFY(resumed->next("presence"));
        QCOMPARE(resumed->events().first().type, QByteArray("saved"));

        const auto unknown = open(doc, "elsewhere.12");
        const auto state = unknown->next("saved");
        QVERIFY(state);
        QCOMPARE(state->data.value(QStringLiteral("version")).toString(), latest);
        const auto title = unknown->next("renamed");
        QVERIFY(title);
        QCOMPARE(title->data.value(QStringLiteral("title")), QStringLiteral("Deck"));
        // Resuming from there misses nothing either.
        const QByteArray stateId = unknown->lastId();
        const QString later = tagOf(save(doc, 4).etag);
        const auto after = open(doc, stateId);
        const auto fromState = after->next("saved");
        QVERIFY(fromState);
        QCOMPARE(fromState->data.value(QStringLiteral("version")).toString(), later);
    }

    // Everyone the presentation is shared with has its stream: both names
    // in the presence, saves by either reach the other, a change of the
    // shares is told, and the stream of the one who lost it ends.
    void sharedPresentations() {
        const QString doc = newDocument(QStringLiteral("Together"));
        const QString share =
            QStringLiteral("/api/documents/") + doc + QStringLiteral("/shares/") + kBobEmail;
        QCOMPARE(api.send("PUT", share, adaToken, R"({"role":"edit"})").status, 200);
        const auto ada = open(doc);
        QVERIFY(ada->next("presence"));
        const auto bob = open(doc, {}, bobToken);
        const auto both = ada->next("presence");
        QVERIFY(both);
        QCOMPARE(editorNames(*both),
                 (QStringList{QStringLiteral("Ada Lovelace"), QStringLiteral("Bob")}));

        const ApiClient::Answer saved = api.put(QStringLiteral("/api/documents/") + doc, bobToken,
                                                saveBody(QStringLiteral("Together"), 2));
        QCOMPARE(saved.status, 200);
        const auto event = ada->next("saved");
        QVERIFY(event);
        QCOMPARE(event->data.value(QStringLiteral("by")).toObject().value(QStringLiteral("name")),
                 QStringLiteral("Bob"));
        QCOMPARE(event->data.value(QStringLiteral("version")).toString(), tagOf(saved.etag));

        QCOMPARE(api.send("PUT", share, adaToken, R"({"role":"view"})").status, 200);
        QVERIFY(bob->next("shares-changed"));
        QVERIFY(ada->next("shares-changed"));
        QCOMPARE(api.send("DELETE", share, adaToken).status, 200);
        QVERIFY(bob->next("shares-changed"));
        QVERIFY(bob->ends());
        const auto alone = ada->next("presence");
        QVERIFY(alone);
        QCOMPARE(editorNames(*alone), QStringList{QStringLiteral("Ada Lovelace")});
        QCOMPARE(api.send("GET",
                          QStringLiteral("/api/documents/") + doc + QStringLiteral("/events"),
                          bobToken)
                     .status,
                 404);
    }

    // A client that missed more events than the server keeps is not handed
    // part of them as if that were all: it gets the stored state.
    void resumingPastWhatIsKept() {
        const QString doc = newDocument(QStringLiteral("Many"));
        QByteArray last;
        {
            const auto stream = open(doc);
            QVERIFY(stream->next("presence"));
            QCOMPARE(save(doc, 0).status, 200);
            QVERIFY(stream->next("saved"));
            last = stream->lastId();
        }
        QString latest;
        for (int i = 1; i <= 40; ++i)
            latest = tagOf(save(doc, i).etag);
        const auto resumed = open(doc, last);
        const auto first = resumed->next("saved");
        QVERIFY(first);
        QCOMPARE(first->data.value(QStringLiteral("version")).toString(), latest);
        QVERIFY(!first->data.contains(QStringLiteral("by")));
        QVERIFY(resumed->next("renamed"));
    }

    // A HEAD of the stream answers as the stream would, and opens none: no
    // presence comes of it.
    void headOpensNoStream() {
        const QString doc = newDocument(QStringLiteral("Head"));
        const auto stream = open(doc);
        QVERIFY(stream->next("presence"));
        const ApiClient::Answer a = api.send(
            "HEAD", QStringLiteral("/api/documents/") + doc + QStringLiteral("/events"), adaToken);
        QCOMPARE(a.status, 200);
        QCOMPARE(a.contentType, QByteArray("text/event-stream"));
        QCOMPARE(save(doc, 1).status, 200);
        QVERIFY(stream->next("saved"));
        for (const EventReader::Event& e : stream->events())
            QVERIFY(e.type != "presence" || &e == &stream->events().first());
    }

    void refused_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("bobAsks");
        QTest::addColumn<bool>("withToken");
        QTest::addColumn<int>("status");
        QTest::newRow("no token") << QStringLiteral("DOC") << false << false << 401;
        QTest::newRow("another account's") << QStringLiteral("DOC") << true << true << 404;
        QTest::newRow("no such presentation")
            << QStringLiteral("0123456789abcdef0123456789abcdef") << false << true << 404;
        QTest::newRow("not an id") << QStringLiteral("x'--") << false << true << 404;
    }

    void refused() {
        QFETCH(QString, path);
        QFETCH(bool, bobAsks);
        QFETCH(bool, withToken);
        QFETCH(int, status);
        const QString doc =
            path == QLatin1String("DOC") ? newDocument(QStringLiteral("Own")) : path;
        const QString token = !withToken ? QString() : bobAsks ? bobToken : adaToken;
        const ApiClient::Answer a = api.send(
            "GET", QStringLiteral("/api/documents/") + doc + QStringLiteral("/events"), token);
        QCOMPARE(a.status, status);
        QVERIFY(a.isObject);
    }

    // Two servers on one PostgreSQL database: a save through one reaches a
    // stream on the other, and each server's streams show who has the
    // presentation open on both.
    void savesReachStreamsOnAnotherServer() {
        if (server->database().startsWith(QLatin1String("sqlite:")))
            QSKIP("one server per SQLite database");
        ServerProcess other(server->database());
        QVERIFY(other.start());
        const QString doc = newDocument(QStringLiteral("Across"));
        QCOMPARE(api.send("PUT",
                          QStringLiteral("/api/documents/") + doc + QStringLiteral("/shares/") +
                              kBobEmail,
                          adaToken, R"({"role":"edit"})")
                     .status,
                 200);
        EventReader stream(net, eventsUrl(doc, other), adaToken);
        QCOMPARE(stream.status(), 200);
        QVERIFY(stream.next("presence"));
        {
            const auto bob = open(doc, {}, bobToken);
            QVERIFY(QTest::qWaitFor(
                [&] {
                    const auto p = stream.next("presence", 50);
                    return p && editorNames(*p).size() == 2;
                },
                10000));
            // Ada's presence reaches Bob's server by its own way, maybe
            // after Bob's first presence.
            const QStringList both{QStringLiteral("Ada Lovelace"), QStringLiteral("Bob")};
            QVERIFY(QTest::qWaitFor(
                [&] {
                    const auto p = bob->next("presence", 50);
                    return p && editorNames(*p) == both;
                },
                10000));
        }
        QVERIFY(QTest::qWaitFor(
            [&] {
                const auto p = stream.next("presence", 50);
                return p && editorNames(*p) == QStringList{QStringLiteral("Ada Lovelace")};
            },
            10000));
        // Unshared through one server, Bob's stream on the other ends.
        {
            EventReader bob(net, eventsUrl(doc, other), bobToken);
            QCOMPARE(bob.status(), 200);
            QVERIFY(bob.next("presence"));
            QCOMPARE(api.send("DELETE",
                              QStringLiteral("/api/documents/") + doc + QStringLiteral("/shares/") +
                                  kBobEmail,
                              adaToken)
                         .status,
                     200);
            QVERIFY(bob.next("shares-changed"));
            QVERIFY(bob.ends());
        }
        const ApiClient::Answer saved = save(doc, 7);
        QCOMPARE(saved.status, 200);
        const auto event = stream.next("saved");
        QVERIFY(event);
        QCOMPARE(event->data.value(QStringLiteral("version")).toString(), tagOf(saved.etag));
        QCOMPARE(event->data.value(QStringLiteral("by")).toObject().value(QStringLiteral("name")),
                 QStringLiteral("Ada Lovelace"));
        QCOMPARE(api.send("DELETE", QStringLiteral("/api/documents/") + doc, adaToken).status, 204);
        QVERIFY(stream.next("deleted"));
        QVERIFY(stream.ends());
        QVERIFY(other.stop(SIGTERM));
    }
};

QTEST_GUILESS_MAIN(TestServerEvents)
#include "tst_server_events.moc"
