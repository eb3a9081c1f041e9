// The fetches of pictures the service keeps, against a scripted stub that
// holds its answers: only a few run at once, the picture somebody looks at
// goes ahead of those fetched in advance, and once the service is gone every
// waiting fetch fails at once.
#include "document/account.h"
#include "document/storedpictures.h"
#include "support/httpstub.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString hashOf(char digit) {
    return QString(64, QLatin1Char(digit));
}

QString fetched(const HttpStub::Request& request) {
    return QString::fromLatin1(request.rawPath).section(u'/', -1);
}

} // namespace

class TestStoredPictures : public QObject {
    Q_OBJECT

    HttpStub stub;
    Account account{stub.baseUrl()};
    QTemporaryDir cache;

private slots:
    void initTestCase() {
        QVERIFY(cache.isValid());
        account.setToken(QStringLiteral("tok"));
    }

    void aFewAtOnceTheOneLookedAtFirst() {
        HttpStub::Reply held = HttpStub::json(404, R"({"detail": "There is no picture."})");
        held.held = true;
        stub.replyWith(held);
        StoredPictures stored(account.connection(), cache.path());
        const QStringList all{hashOf('1'), hashOf('2'), hashOf('3'),
                              hashOf('4'), hashOf('5'), hashOf('6')};
        stored.prefetch(all);
        QTRY_COMPARE(stub.heldCount(), StoredPictures::kMaxFetches);
        QCOMPARE(stored.fetchesWaiting(), 2);
        // Shown on the canvas now: ahead of the one fetched in advance.
        stored.fetch(hashOf('6'));
        QCOMPARE(stored.fetchesWaiting(), 2);

        QSignalSpy unavailable(&stored, &StoredPictures::unavailable);
        stub.releaseHeld();
        QTRY_COMPARE(stub.requests().size(), qsizetype(6));
        QCOMPARE(fetched(stub.requests().at(4)), hashOf('6'));
        QCOMPARE(fetched(stub.requests().at(5)), hashOf('5'));
        stub.releaseHeld();
        QTRY_COMPARE(unavailable.count(), 6);
        QCOMPARE(stored.problem(hashOf('1')), QStringLiteral("the service does not have it"));
        stub.clearRequests();
    }

    void aServiceGoneFailsEveryFetchAtOnce() {
        Account gone{HttpStub::refusingBaseUrl()};
        gone.setToken(QStringLiteral("tok"));
        StoredPictures stored(gone.connection(), cache.path());
        QSignalSpy unavailable(&stored, &StoredPictures::unavailable);
        stored.prefetch(
            {hashOf('a'), hashOf('b'), hashOf('c'), hashOf('d'), hashOf('e'), hashOf('f')});
        QTRY_COMPARE(unavailable.count(), 6);
        // Until it is tried again, any other picture cannot be had either.
        QCOMPARE(stored.problem(hashOf('7')), QStringLiteral("the service could not be reached"));
        stored.fetch(hashOf('7'));
        QCOMPARE(stored.fetchesInFlight() + stored.fetchesWaiting(), 0);
    }
};

QTEST_GUILESS_MAIN(TestStoredPictures)
#include "tst_storedpictures.moc"
