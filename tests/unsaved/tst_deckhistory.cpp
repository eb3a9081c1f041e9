// The undo history on its own: exact Decks back and forth, redo cleared by a
// new edit, and the bounds.
#include "document/deck.h"
#include "document/deckhistory.h"

#include <QTest>

namespace {

QJsonObject deckWith(int slides) {
    QJsonArray all;
    for (int i = 0; i < slides; ++i) {
        QJsonObject s = newSlide();
        s.insert("n", i);
        all.append(s);
    }
    return QJsonObject{{"theme", "office"}, {"zarovu", all}};
}

} // namespace

class TestDeckHistory : public QObject {
    Q_OBJECT

private slots:
    void undoAndRedoWalkTheExactStates() {
        DeckHistory h;
        QList<DeckHistory::State> states;
        for (int i = 1; i <= 4; ++i)
            states.append({deckWith(i), i - 1, i % 2 ? 0 : -1});
        for (int i = 0; i < 3; ++i)
            h.record(states.at(i));
        DeckHistory::State now = states.at(3);

        for (int i = 2; i >= 0; --i) {
            now = h.undo(now).value();
            QCOMPARE(now.deck, states.at(i).deck);
            QCOMPARE(now.cur, states.at(i).cur);
            QCOMPARE(now.selEl, states.at(i).selEl);
        }
        QVERIFY(!h.undo(now));
        for (int i = 1; i <= 3; ++i) {
            now = h.redo(now).value();
            QCOMPARE(now.deck, states.at(i).deck);
        }
        QVERIFY(!h.redo(now));

        // A new edit after an undo drops what could be redone.
        now = h.undo(now).value();
        h.record(now);
        QVERIFY(!h.canRedo());
        h.clear();
        QVERIFY(!h.canUndo());
    }

    void boundedBySteps() {
        DeckHistory h;
        for (int i = 0; i < DeckHistory::kMaxSteps + 50; ++i)
            h.record({deckWith(1), 0, -1});
        QCOMPARE(h.undoSteps(), DeckHistory::kMaxSteps);
    }

    // Steps of a very large Deck are dropped by memory before the count
    // bound, but the newest step always stays.
    void boundedByMemoryForLargeDecks() {
        DeckHistory h;
        const QJsonObject big = deckWith(60000);
        for (int i = 0; i < 120; ++i)
            h.record({big, 0, -1});
        QVERIFY(h.undoSteps() < 120);
        QVERIFY(h.undoSteps() >= DeckHistory::kMinSteps);
    }
};

QTEST_GUILESS_MAIN(TestDeckHistory)
#include "tst_deckhistory.moc"
