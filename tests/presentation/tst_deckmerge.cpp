#include "document/deck.h"
#include "document/deckmerge.h"
#include "presentation/deckmergecases.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

// A Deck of slides written as JSON: "[{...}, {...}]".
QJsonObject deckOf(const char* slides, const char* more = "") {
    const QByteArray json =
        QByteArray("{\"theme\": \"office\"") + more + ", \"zarovu\": " + slides + "}";
    QJsonParseError error;
    const QJsonObject deck = QJsonDocument::fromJson(json, &error).object();
    if (error.error != QJsonParseError::NoError)
        qFatal("fixture does not parse: %s", json.constData());
    return deck;
}

// Conflicts written as [slide, element, "path/in/member", mine, theirs].
QList<DeckConflict> conflictsOf(const char* json) {
    QList<DeckConflict> conflicts;
    for (const QJsonValue& row : QJsonDocument::fromJson(json).array()) {
        const QJsonArray r = row.toArray();
        const QJsonValue mine = r.at(3).isNull() ? QJsonValue(QJsonValue::Undefined) : r.at(3);
        const QJsonValue theirs = r.at(4).isNull() ? QJsonValue(QJsonValue::Undefined) : r.at(4);
        conflicts.append(
            {r.at(0).toInt(), r.at(1).toInt(), r.at(2).toString().split('/'), mine, theirs});
    }
    return conflicts;
}

QByteArray show(const QJsonObject& deck) {
    return QJsonDocument(deck).toJson(QJsonDocument::Compact);
}

} // namespace

class TestDeckMerge : public QObject {
    Q_OBJECT

private slots:
    void merges_data() {
        QTest::addColumn<QJsonObject>("base");
        QTest::addColumn<QJsonObject>("theirs");
        QTest::addColumn<QJsonObject>("mine");
        QTest::addColumn<QJsonObject>("merged");
        QTest::addColumn<QList<DeckConflict>>("conflicts");
        for (const Case& c : kCases) {
            QTest::newRow(c.name) << deckOf(c.base) << deckOf(c.theirs) << deckOf(c.mine)
                                  << deckOf(c.merged) << conflictsOf(c.conflicts);
        }
    }

    void merges() {
        QFETCH(QJsonObject, base);
        QFETCH(QJsonObject, theirs);
        QFETCH(QJsonObject, mine);
        QFETCH(QJsonObject, merged);
        QFETCH(QList<DeckConflict>, conflicts);
        const DeckMerge result = mergeDecks(base, theirs, mine);
        QCOMPARE(show(result.deck), show(merged));
        QCOMPARE(result.conflicts.size(), conflicts.size());
        for (const DeckConflict& expected : conflicts)
            QVERIFY2(result.conflicts.contains(expected), qPrintable(expected.path.join('/')));
        // Nothing changed on one side: the merge is the other side.
        QCOMPARE(show(mergeDecks(base, base, mine).deck), show(mine));
        QCOMPARE(show(mergeDecks(base, theirs, base).deck), show(theirs));
    }

    void deckMembersMergeLikeSlideMembers() {
        const QJsonObject base = deckOf("[{}]", kOwnerBase);
        const QJsonObject theirs = deckOf("[{}]", kOwnerTheirs);
        QJsonObject mine = deckOf("[{}]", kOwnerMine);
        mine.insert("theme", "dark");
        const DeckMerge result = mergeDecks(base, theirs, mine);
        QJsonObject expected = deckOf("[{}]", kOwnerMerged);
        expected.insert("theme", "dark");
        QCOMPARE(show(result.deck), show(expected));
        QVERIFY(result.conflicts.isEmpty());
    }

    void takingTheirsChangesOnlyTheConflictedMembers() {
        const QJsonObject base = deckOf(kTakeBase);
        const QJsonObject theirs = deckOf(kTakeTheirs);
        const QJsonObject mine = deckOf(kTakeMine);
        const DeckMerge result = mergeDecks(base, theirs, mine);
        QCOMPARE(result.conflicts.size(), 4);
        QCOMPARE(conflictedItems(result.conflicts), 3);

        // A member edited again after the merge keeps that edit.
        QJsonObject edited = result.deck;
        editElement(edited, 0, 1, [](QJsonObject& el) { el.insert("x", 7); });
        const QJsonObject taken = takeTheirs(edited, result.conflicts);
        const QJsonObject expected = deckOf(kTakeExpected);
        QCOMPARE(show(taken), show(expected));
    }

    void mapsMergedItemsBackToMine() {
        const QJsonObject base = deckOf(kMapBase);
        const QJsonObject theirs = deckOf(kMapTheirs);
        const QJsonObject mine = deckOf(kMapMine);
        const DeckMerge result = mergeDecks(base, theirs, mine);
        QCOMPARE(show(result.deck), show(deckOf(kMapMerged)));
        QCOMPARE(result.mineSlides, (QList<int>{-1, 0, 1}));
        QCOMPARE(result.mineElements.at(2), (QList<int>{-1, 0}));
    }

    void onlyDecksMerge_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("mergeable");
        QTest::newRow("deck") << QByteArray(kOneSlide) << true;
        QTest::newRow("no slides yet") << QByteArray(kNoSlides) << true;
        QTest::newRow("empty") << QByteArray("{}") << false;
        QTest::newRow("slides not an array") << QByteArray(kSlidesObject) << false;
        QTest::newRow("a slide not an object") << QByteArray(kSlideNumber) << false;
    }

    void onlyDecksMerge() {
        QFETCH(QByteArray, content);
        QFETCH(bool, mergeable);
        QCOMPARE(isMergeable(QJsonDocument::fromJson(content).object()), mergeable);
    }
};

QTEST_GUILESS_MAIN(TestDeckMerge)
#include "tst_deckmerge.moc"
