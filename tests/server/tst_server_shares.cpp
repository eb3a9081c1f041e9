// The server's shares of memory and of its workers, on their own: who gets
// room, who waits and who is turned away; which replies to reads of
// presentations stay kept; and what the event hub keeps of other servers and
// of past events.

#include "server/documentcache.h"
#include "server/fairshare.h"
#include "server/liveevents.h"
#include "server/memorybudget.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

struct Entry {
    QString address;
    QString account;
    qint64 bytes;
};

QString deckId(int i) {
    return QStringLiteral("deck%1").arg(i);
}

// A stream's end as the hub sees it: the frames it was given.
struct FrameSink : EventSink {
    QList<QByteArray> frames;
    bool closed = false;
    void push(const QByteArray& frame) override { frames << frame; }
    void close() override { closed = true; }
    // The last presence it was given.
    QByteArray lastPresence() const {
        for (qsizetype i = frames.size() - 1; i >= 0; --i) {
            if (frames.at(i).contains("event: presence"))
                return frames.at(i);
        }
        return {};
    }
};

const QString kDeck = QStringLiteral("0123456789abcdef0123456789abcdef");

} // namespace

Q_DECLARE_METATYPE(QList<Entry>)
Q_DECLARE_METATYPE(Entry)

class TestServerShares : public QObject {
    Q_OBJECT

private slots:
    // Total 100, 60 per address and per account.
    void budget_data() {
        QTest::addColumn<QList<Entry>>("held");
        QTest::addColumn<Entry>("asked");
        QTest::addColumn<bool>("fits");
        const QString a = QStringLiteral("10.0.0.1");
        const QString b = QStringLiteral("10.0.0.2");
        const QString c = QStringLiteral("10.0.0.3");
        QTest::newRow("empty") << QList<Entry>{} << Entry{a, QStringLiteral("u1"), 60} << true;
        QTest::newRow("past the address's share") << QList<Entry>{{a, QStringLiteral("u1"), 40}}
                                                  << Entry{a, QStringLiteral("u2"), 21} << false;
        QTest::newRow("another address") << QList<Entry>{{a, QStringLiteral("u1"), 40}}
                                         << Entry{b, QStringLiteral("u2"), 60} << true;
        QTest::newRow("past the account's share") << QList<Entry>{{a, QStringLiteral("u1"), 40}}
                                                  << Entry{b, QStringLiteral("u1"), 21} << false;
        QTest::newRow("past the total")
            << QList<Entry>{{a, QStringLiteral("u1"), 50}, {b, QStringLiteral("u2"), 45}}
            << Entry{c, QStringLiteral("u3"), 6} << false;
        QTest::newRow("no account yet")
            << QList<Entry>{{a, QStringLiteral("u1"), 40}} << Entry{b, QString(), 60} << true;
    }

    void budget() {
        QFETCH(QList<Entry>, held);
        QFETCH(Entry, asked);
        QFETCH(bool, fits);
        MemoryBudget budget({100, 60, 60});
        for (const Entry& e : std::as_const(held))
            QVERIFY(budget.take(e.address, e.account, e.bytes));
        QCOMPARE(budget.take(asked.address, asked.account, asked.bytes), fits);
        if (fits)
            budget.give(asked.address, asked.account, asked.bytes);
        // Once what was held is given back, anything within the shares fits.
        for (const Entry& e : std::as_const(held))
            budget.give(e.address, e.account, e.bytes);
        QCOMPARE(budget.inUse(), 0);
        QVERIFY(budget.take(asked.address, asked.account, qMin<qint64>(asked.bytes, 60)));
    }

    // A reservation grows with its body, moves to the account once known,
    // may hold a reply past the bounds and gives everything back at its end.
    void reservation() {
        MemoryBudget budget({100, 60, 60});
        {
            Reservation r;
            r.start(&budget, QStringLiteral("10.0.0.1"));
            QVERIFY(r.growTo(30));
            QVERIFY(r.setAccount(QStringLiteral("u1")));
            QVERIFY(!budget.take(QStringLiteral("10.0.0.2"), QStringLiteral("u1"), 31));
            QVERIFY(!r.grow(31));
            QCOMPARE(r.bytes(), 30);
            r.force(80);
            QCOMPARE(budget.inUse(), 80);
            QVERIFY(!budget.take(QStringLiteral("10.0.0.3"), QStringLiteral("u2"), 21));
            r.force(10);
            QCOMPARE(budget.inUse(), 10);
        }
        QCOMPARE(budget.inUse(), 0);
        QVERIFY(budget.take(QStringLiteral("10.0.0.1"), QStringLiteral("u1"), 60));
    }

    // Each key has two jobs in progress at most; its further jobs wait in
    // order while other keys' jobs start at once.
    void fairShareQueuesPerKey() {
        FairShare fair({2, 8, 60s});
        QStringList started;
        int turnedAway = 0;
        const auto post = [&](const QString& key, const QString& job) {
            fair.post(
                key, [&started, job] { started << job; }, [&turnedAway] { ++turnedAway; });
        };
        for (int i = 1; i <= 4; ++i)
            post(QStringLiteral("heavy"), QStringLiteral("h%1").arg(i));
        post(QStringLiteral("light"), QStringLiteral("l1"));
        QCOMPARE(started, (QStringList{"h1", "h2", "l1"}));
        fair.done(QStringLiteral("light"));
        fair.done(QStringLiteral("heavy"));
        QCOMPARE(started, (QStringList{"h1", "h2", "l1", "h3"}));
        fair.done(QStringLiteral("heavy"));
        fair.done(QStringLiteral("heavy"));
        fair.done(QStringLiteral("heavy"));
        QCOMPARE(started.size(), 5);
        QCOMPARE(turnedAway, 0);
        // All done: the key starts afresh.
        post(QStringLiteral("heavy"), QStringLiteral("h5"));
        post(QStringLiteral("heavy"), QStringLiteral("h6"));
        QCOMPARE(started.size(), 7);
    }

    // Past the queue's length a job is turned away at once; past the
    // longest wait, when the queues are next looked at.
    void fairShareTurnsAway() {
        FairShare fair({1, 2, 200ms});
        QStringList started;
        QStringList away;
        const auto post = [&](const QString& job) {
            fair.post(
                QStringLiteral("k"), [&started, job] { started << job; },
                [&away, job] { away << job; });
        };
        post(QStringLiteral("a"));
        post(QStringLiteral("b"));
        post(QStringLiteral("c"));
        post(QStringLiteral("d"));
        QCOMPARE(started, QStringList{"a"});
        QCOMPARE(away, QStringList{"d"});
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(clock.elapsed() > 300, 5000);
        // Also while the job in progress has not ended.
        fair.expire();
        QCOMPARE(away, (QStringList{"d", "b", "c"}));
        fair.done(QStringLiteral("k"));
        QCOMPARE(started, QStringList{"a"});
        post(QStringLiteral("e"));
        QCOMPARE(started, (QStringList{"a", "e"}));
    }

    // A stopping server lets every waiting job start, and later ones at
    // once; what ends afterwards frees its place as before.
    void fairShareStopsQueueing() {
        FairShare fair({1, 8, 60s});
        QStringList started;
        const auto post = [&](const QString& key, const QString& job) {
            fair.post(
                key, [&started, job] { started << job; }, [] { QFAIL("turned away"); });
        };
        post(QStringLiteral("k"), QStringLiteral("a"));
        post(QStringLiteral("k"), QStringLiteral("b"));
        post(QStringLiteral("j"), QStringLiteral("c"));
        post(QStringLiteral("j"), QStringLiteral("d"));
        QCOMPARE(started, (QStringList{"a", "c"}));
        fair.stopQueueing();
        QCOMPARE(started.size(), 4);
        QVERIFY(started.contains("b") && started.contains("d"));
        post(QStringLiteral("k"), QStringLiteral("e"));
        QCOMPARE(started.size(), 5);
        for (int i = 0; i < 3; ++i)
            fair.done(QStringLiteral("k"));
        fair.done(QStringLiteral("j"));
        fair.done(QStringLiteral("j"));
        fair.done(QStringLiteral("k")); // one too many: ignored
        post(QStringLiteral("k"), QStringLiteral("f"));
        QCOMPARE(started.size(), 6);
    }

    // Five presentations read in turn where four fit: those kept stay kept
    // while they are read, and the fifth is answered without being kept,
    // instead of each one pushing out the next to be read.
    // Another server's streams are in the presence until that server stops
    // telling of them (it was killed), then no longer.
    void presenceForgetsServersThatStopTelling() {
        LiveLimits limits;
        limits.peerSlackMs = 0;
        LiveEvents live(limits);
        FrameSink here;
        QVERIFY(live.subscribe(kDeck, &here, {QStringLiteral("a"), QStringLiteral("Ada"), 1}, {}, 0,
                               {}));
        live.peerPresence("elsewhere", kDeck, {{QStringLiteral("b"), QStringLiteral("Bob"), 2}},
                          20);
        QVERIFY(here.lastPresence().contains("Bob"));
        QTRY_VERIFY_WITH_TIMEOUT((live.refreshPresence(20), !here.lastPresence().contains("Bob")),
                                 5000);
        QVERIFY(here.lastPresence().contains("Ada"));
        live.unsubscribe(kDeck, &here);
    }

    // After the relay was cut off no stream resumes from what it kept, which
    // may lack what was missed: streams end, and start again from the
    // stored state.
    void lostRelayEndsStreamsAndResumesFromTheStoredState() {
        LiveEvents live;
        FrameSink first;
        QVERIFY(live.subscribe(kDeck, &first, {QStringLiteral("a"), QStringLiteral("Ada"), 1}, {},
                               0, {}));
        live.publish(kDeck, "saved", {{QStringLiteral("version"), QStringLiteral("2")}});
        const QByteArray id = live.instance() + '.' + QByteArray::number(live.lastSequence());
        live.forgetAll();
        QVERIFY(first.closed);
        live.unsubscribe(kDeck, &first);
        FrameSink again;
        QVERIFY(live.subscribe(kDeck, &again, {QStringLiteral("a"), QStringLiteral("Ada"), 1}, id,
                               live.lastSequence(),
                               {{"saved", {{QStringLiteral("version"), QStringLiteral("3")}}}}));
        QVERIFY(!again.frames.isEmpty());
        QVERIFY(again.frames.first().contains("\"version\":\"3\""));
        live.unsubscribe(kDeck, &again);
    }

    void documentCacheKeepsHotReplies() {
        const std::string reply(3000, 'x'); // below the size that is compressed
        DocumentCache cache(4 * 3000, 1h);
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 5; ++i)
                if (!cache.find(deckId(i), 1, QStringLiteral("T")))
                    cache.keep(deckId(i), 1, QStringLiteral("T"), reply);
        }
        for (int i = 0; i < 4; ++i)
            QVERIFY2(cache.find(deckId(i), 1, QStringLiteral("T")), qPrintable(deckId(i)));
        QVERIFY(!cache.find(deckId(4), 1, QStringLiteral("T")));
        QCOMPARE(cache.bytes(), 4 * 3000);
    }

    // Once cold, the least recently read goes first, as a newer version of
    // one kept replaces it.
    void documentCacheLetsColdRepliesGo() {
        const std::string reply(3000, 'x');
        DocumentCache cache(4 * 3000, 0ms);
        for (int i = 0; i < 5; ++i)
            QVERIFY(cache.keep(deckId(i), 1, QStringLiteral("T"), reply));
        QVERIFY(!cache.find(deckId(0), 1, QStringLiteral("T")));
        QVERIFY(cache.find(deckId(4), 1, QStringLiteral("T")));
        QVERIFY(cache.keep(deckId(4), 2, QStringLiteral("T"), reply));
        QVERIFY(!cache.find(deckId(4), 1, QStringLiteral("T")));
        QVERIFY(cache.find(deckId(4), 2, QStringLiteral("T")));
        QCOMPARE(cache.bytes(), 4 * 3000);
    }
};

QTEST_GUILESS_MAIN(TestServerShares)
#include "tst_server_shares.moc"
