#include "document/deck.h"
#include "document/findreplace.h"
#include "document/presentation.h"

#include <QJsonArray>
#include <QTest>

Q_DECLARE_METATYPE(TextMatch)

namespace {

QJsonObject textBox(const QString& text) {
    return {{"type", "text"}, {"x", 10}, {"text", text}, {"style", QJsonObject{{"bold", true}}}};
}

// Three slides: text boxes among other elements, notes that are text, notes
// of another type and no notes at all.
QJsonObject fixture() {
    const QJsonObject first{
        {"bg", "#ffffff"},
        {"elements",
         QJsonArray{textBox("Velmora plans"), QJsonObject{{"type", "shape"}, {"text", "Velmora"}},
                    textBox("velmora's VELMORA")}},
        {"notes", "Say Velmora twice: velmora."}};
    const QJsonObject second{
        {"elements", QJsonArray{QJsonObject{{"type", "image"}, {"src", "file:///velmora.png"}}}},
        {"notes", 123}};
    const QJsonObject third{{"elements", QJsonArray{textBox("Velmorazarovu and Velmora_x"),
                                                    textBox("Über über ÜBER")}}};
    return {{"theme", "office"}, {"zarovu", QJsonArray{first, second, third}}, {"own", "kept"}};
}

QString elementText(const QJsonObject& deck, int slide, int element) {
    return slidesOf(deck)
        .at(slide)
        .toObject()
        .value("elements")
        .toArray()
        .at(element)
        .toObject()
        .value("text")
        .toString();
}

QString notes(const QJsonObject& deck, int slide) {
    return notesOf(slidesOf(deck).at(slide).toObject());
}

QJsonObject run(const QString& text, const QJsonObject& format = {}) {
    QJsonObject r = format;
    r.insert("text", text);
    return r;
}

// A text box whose paragraphs, given as their runs, hold its text.
QJsonObject richBox(const QList<QJsonArray>& paragraphs) {
    QJsonArray array;
    QStringList lines;
    for (const QJsonArray& runs : paragraphs) {
        QString line;
        for (const QJsonValue& r : runs)
            line += r["text"].toString();
        lines << line;
        array.append(QJsonObject{{"runs", runs}, {"align", "center"}});
    }
    return {{"type", "text"}, {"text", lines.join('\n')}, {"paragraphs", array}};
}

QJsonObject deckOf(const QJsonObject& element) {
    return {{"zarovu", QJsonArray{QJsonObject{{"elements", QJsonArray{element}}}}}};
}

} // namespace

class TestFindReplace : public QObject {
    Q_OBJECT

private slots:
    void find_data() {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<QList<TextMatch>>("matches");
        const int notes = TextMatch::kNotes;
        QTest::newRow("any case, in reading order")
            << "velmora" << false << false
            << QList<TextMatch>{{0, 0, 0, 7},      {0, 2, 0, 7}, {0, 2, 10, 7}, {0, notes, 4, 7},
                                {0, notes, 19, 7}, {2, 0, 0, 7}, {2, 0, 18, 7}};
        QTest::newRow("match case")
            << "Velmora" << true << false
            << QList<TextMatch>{{0, 0, 0, 7}, {0, notes, 4, 7}, {2, 0, 0, 7}, {2, 0, 18, 7}};
        QTest::newRow("whole words")
            << "velmora" << false << true
            << QList<TextMatch>{
                   {0, 0, 0, 7}, {0, 2, 0, 7}, {0, 2, 10, 7}, {0, notes, 4, 7}, {0, notes, 19, 7}};
        QTest::newRow("match case and whole words")
            << "velmora" << true << true << QList<TextMatch>{{0, 2, 0, 7}, {0, notes, 19, 7}};
        QTest::newRow("non-ASCII any case")
            << "über" << false << true
            << QList<TextMatch>{{2, 1, 0, 4}, {2, 1, 5, 4}, {2, 1, 10, 4}};
        QTest::newRow("across a word's end")
            << "a plans" << false << false << QList<TextMatch>{{0, 0, 6, 7}};
        QTest::newRow("no match") << "zarovux" << false << false << QList<TextMatch>{};
        QTest::newRow("empty needle") << "" << false << false << QList<TextMatch>{};
    }
    void find() {
        QFETCH(QString, needle);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWords);
        QFETCH(QList<TextMatch>, matches);
        QCOMPARE(findInDeck(fixture(), needle, {matchCase, wholeWords}), matches);
    }

    void findInTextDoesNotOverlap_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<bool>("wholeWords");
        QTest::addColumn<QList<int>>("offsets");
        QTest::newRow("repeats") << "aaaa"
                                 << "aa" << false << QList<int>{0, 2};
        QTest::newRow("whole word after a part") << "cats cat"
                                                 << "cat" << true << QList<int>{5};
        QTest::newRow("digits join words") << "v2 2v 2"
                                           << "2" << true << QList<int>{6};
        QTest::newRow("punctuation parts words") << "(cat)-cat."
                                                 << "cat" << true << QList<int>{1, 6};
    }
    void findInTextDoesNotOverlap() {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(bool, wholeWords);
        QFETCH(QList<int>, offsets);
        QCOMPARE(findInText(text, needle, {false, wholeWords}), offsets);
    }

    void replaceOneMatch() {
        const QJsonObject deck = fixture();
        const QList<TextMatch> found = findInDeck(deck, "velmora", {});
        const std::optional<QJsonObject> next =
            replaceMatch(deck, found.at(4), "velmora", "it", {});
        QVERIFY(next);
        QCOMPARE(notes(*next, 0), QStringLiteral("Say Velmora twice: it."));
        QCOMPARE(elementText(*next, 0, 0), QStringLiteral("Velmora plans"));
        const std::optional<QJsonObject> inBox =
            replaceMatch(deck, found.at(2), "velmora", "X", {});
        QVERIFY(inBox);
        QCOMPARE(elementText(*inBox, 0, 2), QStringLiteral("velmora's X"));
        // The element keeps its other members.
        QCOMPARE(slidesOf(*inBox).at(0)["elements"][2]["style"]["bold"].toBool(), true);
    }

    void replaceOneRefusesAStaleMatch_data() {
        QTest::addColumn<TextMatch>("match");
        QTest::addColumn<QString>("needle");
        QTest::newRow("text moved on") << TextMatch{0, 0, 1, 7} << "velmora";
        QTest::newRow("other needle") << TextMatch{0, 0, 0, 7} << "plans";
        QTest::newRow("not a text box") << TextMatch{0, 1, 0, 7} << "velmora";
        QTest::newRow("notes not text") << TextMatch{1, TextMatch::kNotes, 0, 3} << "123";
        QTest::newRow("no such element") << TextMatch{0, 9, 0, 7} << "velmora";
        QTest::newRow("no such slide") << TextMatch{7, 0, 0, 7} << "velmora";
        QTest::newRow("no longer a whole word") << TextMatch{2, 0, 0, 7} << "velmora";
    }
    void replaceOneRefusesAStaleMatch() {
        QFETCH(TextMatch, match);
        QFETCH(QString, needle);
        QVERIFY(!replaceMatch(fixture(), match, needle, "x", {false, true}));
    }

    void replaceAllEverywhere() {
        int count = 0;
        const QJsonObject next =
            replaceAllMatches(fixture(), "velmora", "Nova", {false, true}, &count);
        QCOMPARE(count, 5);
        QCOMPARE(elementText(next, 0, 0), QStringLiteral("Nova plans"));
        QCOMPARE(elementText(next, 0, 1), QStringLiteral("Velmora")); // a shape
        QCOMPARE(elementText(next, 0, 2), QStringLiteral("Nova's Nova"));
        QCOMPARE(notes(next, 0), QStringLiteral("Say Nova twice: Nova."));
        QCOMPARE(elementText(next, 2, 0), QStringLiteral("Velmorazarovu and Velmora_x"));
        QCOMPARE(slidesOf(next).at(1)["notes"].toInt(), 123);
        QCOMPARE(next["own"].toString(), QStringLiteral("kept"));
        // A replacement that holds the needle is not replaced again.
        const QJsonObject grown = replaceAllMatches(fixture(), "plans", "plans plans", {}, &count);
        QCOMPARE(count, 1);
        QCOMPARE(elementText(grown, 0, 0), QStringLiteral("Velmora plans plans"));
    }

    void replaceKeepsRuns_data() {
        const QJsonObject bold{{"bold", true}};
        const QJsonObject red{{"color", "#ff0000"}};
        QTest::addColumn<QJsonObject>("box");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QJsonObject>("replaced");
        QTest::addColumn<int>("count");
        QTest::newRow("inside one run")
            << richBox({{run("Velmora ", bold), run("plans")}}) << "plans"
            << "aims" << richBox({{run("Velmora ", bold), run("aims")}}) << 1;
        QTest::newRow("across runs takes the first run's format")
            << richBox({{run("Vel", bold), run("mora", red), run(" plans")}}) << "Velmora"
            << "Nova" << richBox({{run("Nova", bold), run(" plans")}}) << 1;
        QTest::newRow("starts at a run's start")
            << richBox({{run("the "), run("Velmora", bold)}}) << "velmora"
            << "Nova" << richBox({{run("the "), run("Nova", bold)}}) << 1;
        QTest::newRow("in every paragraph")
            << richBox({{run("a Velmora")}, {run("Velmora", red), run(" b")}}) << "velmora"
            << "X" << richBox({{run("a X")}, {run("X", red), run(" b")}}) << 2;
        QTest::newRow("emptied by an empty replacement")
            << richBox({{run("drop", bold)}, {run("keep "), run("drop", red)}}) << "drop"
            << "" << richBox({{run("", bold)}, {run("keep ")}}) << 2;
    }
    void replaceKeepsRuns() {
        QFETCH(QJsonObject, box);
        QFETCH(QString, needle);
        QFETCH(QString, replacement);
        QFETCH(QJsonObject, replaced);
        QFETCH(int, count);
        int found = 0;
        const QJsonObject all = replaceAllMatches(deckOf(box), needle, replacement, {}, &found);
        QCOMPARE(found, count);
        QCOMPARE(all, deckOf(replaced));
        // One match at a time comes to the same.
        QJsonObject one = deckOf(box);
        QList<TextMatch> matches;
        while (!(matches = findInDeck(one, needle, {})).isEmpty()) {
            const std::optional<QJsonObject> next =
                replaceMatch(one, matches.first(), needle, replacement, {});
            QVERIFY(next);
            one = *next;
        }
        QCOMPARE(one, deckOf(replaced));
    }

    void staleParagraphsLeaveTheTextToWin() {
        // Another client changed the text alone: its paragraphs no longer
        // hold it, so the text is replaced and they are left as they were.
        QJsonObject box = richBox({{run("old words")}});
        box.insert("text", "new words");
        const QJsonObject next = replaceAllMatches(deckOf(box), "words", "lines", {});
        const QJsonObject el = slidesOf(next).at(0)["elements"][0].toObject();
        QCOMPARE(el["text"].toString(), QStringLiteral("new lines"));
        QCOMPARE(el["paragraphs"], box["paragraphs"]);
    }

    void replaceAllOfRunsIsOneUndoStep() {
        const QJsonObject box = richBox({{run("Vel", {{"bold", true}}), run("mora rises")}});
        Presentation presentation;
        presentation.load("id", deckOf(box));
        QCOMPARE(replaceAll(presentation, "velmora", "Nova", {}), 1);
        QCOMPARE(presentation.undoSteps(), 1);
        QCOMPARE(elementText(presentation.deck(), 0, 0), QStringLiteral("Nova rises"));
        presentation.undo();
        QCOMPARE(presentation.deck(), deckOf(box));
    }

    void replaceIsOneUndoStep() {
        Presentation presentation;
        presentation.load("id", fixture());
        QCOMPARE(replaceAll(presentation, "velmora", "Nova", {}), 7);
        QCOMPARE(presentation.undoSteps(), 1);
        QVERIFY(presentation.isModified());
        QVERIFY(findInDeck(presentation.deck(), "velmora", {}).isEmpty());
        presentation.undo();
        QCOMPARE(presentation.deck(), fixture());

        const TextMatch match = findInDeck(presentation.deck(), "plans", {}).first();
        QVERIFY(replaceOne(presentation, match, "plans", "aims", {}));
        QCOMPARE(elementText(presentation.deck(), 0, 0), QStringLiteral("Velmora aims"));
        QCOMPARE(presentation.undoSteps(), 1);
        // The same match once more stands no longer: nothing is recorded.
        QVERIFY(!replaceOne(presentation, match, "plans", "aims", {}));
        QCOMPARE(replaceAll(presentation, "absent", "x", {}), 0);
        QCOMPARE(presentation.undoSteps(), 1);

        // Shared to view only: nothing is replaced, and nothing said to be.
        presentation.setReadOnly(true);
        const QJsonObject before = presentation.deck();
        QCOMPARE(replaceAll(presentation, "velmora", "Nova", {}), 0);
        QVERIFY(!replaceOne(presentation, findInDeck(before, "velmora", {}).first(), "velmora",
                            "Nova", {}));
        QCOMPARE(presentation.deck(), before);
    }
};

QTEST_GUILESS_MAIN(TestFindReplace)
#include "tst_findreplace.moc"
