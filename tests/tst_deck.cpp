/*
 * Checks the functions that read and edit a deck held as plain JSON. Edits go through editSlide or
 * editElement, which look up the target by index, pass a copy to the callback and write it back; a
 * bad index must neither run the callback nor touch the deck. Readers take a slide or element
 * object and fill in a default for each missing or mistyped member. Members the code does not know
 * must survive an edit, so most edits start from a fixture that has them at several levels.
 */
#include "document/deck.h"
#include "document/deckreader.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// Text that is not a JSON object gives an empty object and no error, so a typing mistake in a
// fixture shows up as missing members.
QJsonObject parse(const char* json) {
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// A Deck with unknown members at every level.
const char* kRichDeck = R"({
  "theme": "office", "owner": {"team": "sales"},
  "zarovu": [
    {"bg": "#123456", "notes": "first", "transition": "Fade",
     "elements": [
       {"type": "text", "text": "Hello", "x": 10, "y": 20, "w": 300, "h": 50, "z": 7,
        "style": {"size": 30, "bold": true, "color": "#ff0000", "font": "Serif"}},
       {"type": "chart", "series": [1, 2, 3]}
     ]},
    {"bg": "#ffffff", "elements": []}
  ]
})";

// Multi-line fixtures stay outside the test class, where moc does not read them.
const char* kBlankDeck = R"({"theme": "office", "zarovu": [
    {"bg": "#ffffff", "elements": [], "transition": "None"}]})";

// Every member has a type the reader does not expect: numbers as strings, a string as a number,
// null, and an array.
const char* kWrongTypes = R"({"type": 1, "x": "5", "shape": null,
    "style": {"size": "40", "bold": "true", "color": 3, "fill": []}})";

} // namespace

// Fixtures are parsed afresh in each test function, so one test's edits cannot reach another.
class TestDeck : public QObject {
    Q_OBJECT

private slots:
    void newDeckHasExactlyThemeAndOneBlankSlide() {
        const QJsonObject expected = parse(kBlankDeck);
        QCOMPARE(newDeckObject(), expected);
        // QJsonObject returns its keys sorted, hence the alphabetical list. A member added to new
        // slides fails here.
        QCOMPARE(newSlide().keys(), (QStringList{"bg", "elements", "transition"}));
    }

    void editSlideOutsideRangeChangesNothing_data() {
        QTest::addColumn<int>("cur");
        QTest::newRow("negative") << -1;
        // The fixture has two slides, so 0 and 1 are valid and 2 is the first index past the end.
        QTest::newRow("past the end") << 2;
        QTest::newRow("far past the end") << 1000;
    }

    void editSlideOutsideRangeChangesNothing() {
        QFETCH(int, cur);
        QJsonObject deck = parse(kRichDeck);
        // The copy is independent: QJsonObject shares data until one side is changed.
        const QJsonObject before = deck;
        bool called = false;
        QVERIFY(!editSlide(deck, cur, [&](QJsonObject&) { called = true; }));
        QVERIFY(!called);
        QCOMPARE(deck, before);
    }

    void editSlideWritesBackAndKeepsUnknownMembers() {
        QJsonObject deck = parse(kRichDeck);
        QVERIFY(editSlide(deck, 0, [](QJsonObject& s) { s.insert("bg", "#000000"); }));
        QJsonObject expected = parse(kRichDeck);
        // toArray() and toObject() return copies, so the expected deck is rebuilt from the inside
        // out: the slide goes back into the array and the array into the deck.
        QJsonArray slides = expected.value("zarovu").toArray();
        QJsonObject first = slides.at(0).toObject();
        first.insert("bg", "#000000");
        slides.replace(0, first);
        expected.insert("zarovu", slides);
        // Comparing whole decks also proves that "owner", "notes", the chart element and the
        // second slide came through unchanged.
        QCOMPARE(deck, expected);
    }

    void editElementChangesOnlyTheSelectedElement() {
        QJsonObject deck = parse(kRichDeck);
        QVERIFY(editElement(deck, 0, 0, [](QJsonObject& el) {
            // The nested style is a copy as well; without the insert() two lines down the new size
            // would be lost.
            QJsonObject style = el.value("style").toObject();
            style.insert("size", 34);
            el.insert("style", style);
        }));
        const QJsonObject el = slidesOf(deck).at(0)["elements"][0].toObject();
        QCOMPARE(el["style"]["size"].toDouble(), 34.0);
        // "font" is a member of the style next to the edited one and has to survive the
        // write-back.
        QCOMPARE(el["style"]["font"].toString(), QStringLiteral("Serif"));
        QCOMPARE(el["z"].toInt(), 7);
        // The element of an unknown type stays as it was.
        QCOMPARE(slidesOf(deck).at(0)["elements"][1].toObject(),
                 parse(kRichDeck)["zarovu"][0]["elements"][1].toObject());
    }

    void editElementOutsideRangeChangesNothing_data() {
        QTest::addColumn<int>("cur");
        QTest::addColumn<int>("selEl");
        // -1 is how an empty selection is expressed, so it has to be harmless here.
        QTest::newRow("no selection") << 0 << -1;
        // Slide 0 holds two elements, so 2 is one past the last. In the next row slide 1 has none,
        // and even index 0 is out of range.
        QTest::newRow("past last element") << 0 << 2;
        QTest::newRow("slide without elements") << 1 << 0;
        QTest::newRow("slide out of range") << 5 << 0;
    }

    void editElementOutsideRangeChangesNothing() {
        QFETCH(int, cur);
        QFETCH(int, selEl);
        QJsonObject deck = parse(kRichDeck);
        bool called = false;
        QVERIFY(!editElement(deck, cur, selEl, [&](QJsonObject&) { called = true; }));
        QVERIFY(!called);
        QCOMPARE(deck, parse(kRichDeck));
    }

    void appendElementCreatesMissingElementsArray() {
        // This slide has no "elements" member at all, which is different from an empty array.
        QJsonObject slide{{"bg", "#ffffff"}};
        appendElement(slide, QJsonObject{{"type", "shape"}});
        QCOMPARE(slide.value("elements").toArray().size(), 1);

        QJsonObject deck = parse(kRichDeck);
        editSlide(deck, 0, [](QJsonObject& s) {
            appendElement(s, QJsonObject{{"type", "text"}, {"text", "new"}});
        });
        const QJsonArray els = slidesOf(deck).at(0)["elements"].toArray();
        // The two elements of the fixture plus the new one, which goes to the end.
        QCOMPARE(els.size(), 3);
        QCOMPARE(els.last()["text"].toString(), QStringLiteral("new"));
    }

    void slidesOfWrongTypeIsEmpty() {
        QVERIFY(slidesOf(QJsonObject{}).isEmpty());
        // An object with the key "0" resembles an array but must not be read as one.
        QVERIFY(slidesOf(parse(R"({"zarovu": {"0": {}}})")).isEmpty());
    }

    void readSlideDefaults_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("bg");
        QTest::addColumn<int>("elements");
        QTest::addColumn<QString>("transition");
        QTest::newRow("empty") << QByteArray("{}") << "#ffffff" << 0 << "None";
        QTest::newRow("wrong types")
            << QByteArray(R"({"bg": 5, "elements": {}, "transition": true})") << "#ffffff" << 0
            << "None";
        // Elements are counted as they are, without a look at their type: {} and 1 make 2.
        QTest::newRow("given") << QByteArray(
                                      R"({"bg": "red", "elements": [{}, 1], "transition": "Wipe"})")
                               << "red" << 2 << "Wipe";
    }

    void readSlideDefaults() {
        QFETCH(QByteArray, json);
        const SlideFields f = readSlide(QJsonDocument::fromJson(json).object());
        // QTEST compares with the data column of that name.
        QTEST(f.bg, "bg");
        QTEST(int(f.elements.size()), "elements");
        QTEST(f.transition, "transition");
    }

    void readElementDefaults() {
        const ElementFields empty = readElement(QJsonObject{});
        QVERIFY(empty.type.isEmpty());
        QCOMPARE(empty.x, 0.0);
        QCOMPARE(empty.w, 0.0);
        // A missing shape reads as "rect" even on an element without a type; the reader does not
        // look at the type first.
        QCOMPARE(empty.shape, QStringLiteral("rect"));
        QCOMPARE(empty.size, 24.0);
        QCOMPARE(empty.bold, false);
        QCOMPARE(empty.color, QStringLiteral("#000000"));
        QCOMPARE(empty.fill, QStringLiteral("#c43e1c"));

        // Wrong JSON types read as their defaults; only JSON true is bold.
        const ElementFields wrong = readElement(parse(kWrongTypes));
        QVERIFY(wrong.type.isEmpty());
        // The string "5" is not converted to a number, so x is 0 and not 5. The size "40" likewise
        // stays at 24.
        QCOMPARE(wrong.x, 0.0);
        QCOMPARE(wrong.shape, QStringLiteral("rect"));
        QCOMPARE(wrong.size, 24.0);
        QCOMPARE(wrong.bold, false);
        QCOMPARE(wrong.color, QStringLiteral("#000000"));
        QCOMPARE(wrong.fill, QStringLiteral("#c43e1c"));

        const ElementFields text =
            readElement(parse(kRichDeck)["zarovu"][0]["elements"][0].toObject());
        QCOMPARE(text.type, QStringLiteral("text"));
        QCOMPARE(text.text, QStringLiteral("Hello"));
        QCOMPARE(text.h, 50.0);
        QCOMPARE(text.size, 30.0);
        // The positive case: a real JSON true does give bold.
        QVERIFY(text.bold);
        QCOMPARE(text.color, QStringLiteral("#ff0000"));
        // A style on a non-"style" member is not read: "style" must be an object.
        QCOMPARE(readElement(parse(R"({"style": "bold"})")).size, 24.0);
    }
};

QTEST_GUILESS_MAIN(TestDeck)
#include "tst_deck.moc"
