#include "document/deck.h"
#include "document/deckreader.h"
#include "document/richtext.h"
#include "document/textformatting.h"
#include "support/paragraphs.h"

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

using TestParagraphs::described;

const char* kRich0 = R"({"text": "a\nb", "style": {"size": 30, "bold": true}})";
const char* kRich1 = "{\"text\": \"a\", \"style\": {\"";
const char* kRich2 = R"({"text": "a", "style": {"font": "Serif"}})";
const char* kRich3 = R"({"text": "a", "style": {"align": "center"}})";
const char* kRich4 = R"({"text": "a", "style": {"align": "up"}})";
const char* kRich5 = R"({"text": "a", "style": {"lineSpacing": 1.5}})";
const char* kRich6 = R"({"text": "a", "style": {"lineSpacing": 1e300}})";
const char* kRich7 = R"({"text": "a", "style": {"fit": "shrink"}})";
const char* kRich8 = R"({"text": "a\nb\nc", "paragraphs": [
                {"runs": [{"text": "a"}], "list": "bullet"},
                {"runs": [{"text": "b"}], "list": "bullet", "level": 2},
                {"runs": [{"text": "c"}], "list": "number", "level": 1, "align": "right"}]})";
const char* kRich9 = R"({"text": "Big bold words", "paragraphs": [{"runs": [
                {"text": "Big ", "size": 40, "color": "#ff0000"}, {"text": "bold", "bold": true},
                {"text": " words", "italic": true, "underline": true, "strike": true,
                 "font": "Nowhere Sans", "link": "https://example.org/a"}]}]})";
const char* kRich10 = R"({"text": "changed elsewhere", "paragraphs": [
                {"runs": [{"text": "changed", "bold": true}]}]})";
const char* kRich11 = R"({"text": "a\nb", "paragraphs": [{"runs": [{"text": "a"}]}]})";
const char* kRich12 = R"({"text": "x\ny\nz", "paragraphs": [
                {"runs": [{"text": "x", "link": "javascript:void", "size": 1e308}],
                 "list": "bullet", "level": 1e9},
                {"runs": [{"text": "y", "link": "http:\/\/plain.example"}], "list": "star", "level": 3},
                {"runs": [{"text": "z"}], "list": "number", "level": -7, "align": 5}]})";
const char* kRich13 = R"({"text": "a", "paragraphs": {"runs": []}})";
const char* kRich14 = R"({"text": "ab", "style": {"size": 30, "italic": true,
            "color": "#00ff00", "font": "Serif"}, "paragraphs": [{"runs": [
            {"text": "a"}, {"text": "b", "italic": false, "size": 12}]}]})";
const char* kRich15 = R"({"text": "q"})";
const char* kRich16 = R"({"theme": "office", "zarovu": [{"elements": [
            {"type": "text", "text": "new", "paragraphs": [{"runs": [{"text": "old"}]}]},
            {"type": "text", "text": "kept", "paragraphs": [{"runs": [{"text": "kept"}]}]},
            {"type": "chart"}]}]})";

const char* kTagged = R"({"type": "text", "text": "Hallo Welt\nsecond", "paragraphs": [
    {"runs": [{"text": "Hallo Welt", "language": "de"}], "note": "kept"},
    {"runs": [{"text": "second", "color": "#123456", "themeColor": "#123456"}]}]})";

} // namespace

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

    // Each row: an element, what it stores as paragraphs (empty when the
    // text wins or there are none), and whether it is laid out as rich text.
    void richTextReadsWithItsBounds_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("rich");
        QTest::newRow("plain") << QByteArray(kRich0) << QString() << false;
        for (const char* key : {"italic", "underline", "strike"})
            QTest::newRow(key) << (QByteArray(kRich1) + key + "\": true}}") << QString() << true;
        QTest::newRow("font") << QByteArray(kRich2) << QString() << true;
        QTest::newRow("align") << QByteArray(kRich3) << QString() << true;
        QTest::newRow("unknown align") << QByteArray(kRich4) << QString() << false;
        QTest::newRow("line spacing") << QByteArray(kRich5) << QString() << true;
        QTest::newRow("huge line spacing") << QByteArray(kRich6) << QString() << false;
        QTest::newRow("fit") << QByteArray(kRich7) << QString() << true;
        QTest::newRow("levels") << QByteArray(kRich8)
                                << "bullet0:[a|]/bullet2:[b|]/number1right:[c|]" << true;
        QTest::newRow("mixed runs")
            << QByteArray(kRich9)
            << "0:[Big |40#ff0000][bold|b][ words|iusNowhere Sans@https://example.org/a]" << true;
        QTest::newRow("text wins") << QByteArray(kRich10) << QString() << false;
        QTest::newRow("text wins on a missing line") << QByteArray(kRich11) << QString() << false;
        QTest::newRow("hostile values")
            << QByteArray(kRich12) << "bullet4:[x|]/0:[y|]/number0:[z|]" << true;
        QTest::newRow("paragraphs of another type") << QByteArray(kRich13) << QString() << false;
    }
    void richTextReadsWithItsBounds() {
        QFETCH(QByteArray, json);
        const QJsonObject element = QJsonDocument::fromJson(json).object();
        QVERIFY(!element.isEmpty());
        QTEST(described(storedParagraphs(element)), "stored");
        QTEST(hasRichText(element), "rich");
        // Drawn paragraphs always carry the element's text.
        QCOMPARE(plainText(paragraphsOf(element)), element.value("text").toString());
        // Writing back what was read loses nothing that was kept.
        const QList<TextParagraph> stored = storedParagraphs(element);
        if (!stored.isEmpty()) {
            QJsonObject written = element;
            setParagraphs(written, stored);
            QCOMPARE(described(storedParagraphs(written)), described(stored));
            QCOMPARE(written.value("text"), element.value("text"));
        }
    }

    void runsFillInFromTheBoxStyle() {
        const QJsonObject element = parse(kRich14);
        QCOMPARE(described(paragraphsOf(element)), "0:[a|i30#00ff00Serif][b|12#00ff00Serif]");
        QCOMPARE(described(paragraphsOf(parse(kRich15))), "0:[q|24#000000]");
    }

    void tenThousandRunsRoundTrip() {
        QJsonArray runs;
        QString text;
        for (int i = 0; i < 10000; ++i) {
            const QString piece = QString::number(i % 10);
            runs.append(QJsonObject{{"text", piece}, {"bold", i % 2 == 0}});
            text += piece;
        }
        const QJsonObject element{{"type", "text"},
                                  {"text", text},
                                  {"paragraphs", QJsonArray{QJsonObject{{"runs", runs}}}}};
        const QList<TextParagraph> stored = storedParagraphs(element);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().runs.size(), 10000);
        QJsonObject written;
        setParagraphs(written, stored);
        QCOMPARE(written.value("text").toString(), text);
    }

    // What an editor writes back keeps the members of runs and paragraphs it
    // does not know, by position, and is plain text when it holds nothing
    // more than the box's style.
    void typedParagraphsKeepOtherMembers() {
        const QJsonObject element = parse(kTagged);
        QList<TextParagraph> typed = paragraphsOf(element);
        // "Hallo Welt" with "Welt" made bold, typed over the first run.
        TextRun welt = typed[0].runs[0];
        typed[0].runs[0].text = "Hallo ";
        welt.text = "Welt";
        welt.bold = true;
        typed[0].runs.insert(1, welt);
        const QJsonObject written = TextFormatting::elementWithParagraphs(element, typed);
        QCOMPARE(written["text"].toString(), "Hallo Welt\nsecond");
        const QJsonArray runs = written["paragraphs"][0]["runs"].toArray();
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs[0]["language"].toString(), "de");
        QCOMPARE(runs[1]["language"].toString(), "de");
        QCOMPARE(runs[1]["bold"].toBool(), true);
        QCOMPARE(written["paragraphs"][0]["note"].toString(), "kept");
        QCOMPARE(written["paragraphs"][1]["runs"][0]["themeColor"].toString(), "#123456");

        QJsonObject plainBox = parse(R"({"type": "text", "text": "a", "style": {"size": 30}})");
        const QJsonObject same =
            TextFormatting::elementWithParagraphs(plainBox, paragraphsOf(plainBox));
        QCOMPARE(same, plainBox);
    }

    void staleParagraphsAreDroppedAndOthersKept() {
        QJsonObject deck = parse(kRich16);
        const QJsonObject cleaned = deckWithoutStaleParagraphs(deck);
        const QJsonArray elements =
            cleaned.value("zarovu").toArray().at(0).toObject().value("elements").toArray();
        QVERIFY(!elements.at(0).toObject().contains("paragraphs"));
        QCOMPARE(elements.at(0).toObject().value("text"), "new");
        QVERIFY(elements.at(1).toObject().contains("paragraphs"));
        QCOMPARE(elements.at(2).toObject(), (QJsonObject{{"type", "chart"}}));
        QCOMPARE(deckWithoutStaleParagraphs(cleaned), cleaned);
    }
};

QTEST_GUILESS_MAIN(TestDeck)
#include "tst_deck.moc"
