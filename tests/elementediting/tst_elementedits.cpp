// Edits of several elements at once without a window: moving a set as one
// box, removing it, the stacking moves, where pasted elements land, the
// clipboard's content, and the presentation's selection of several elements
// through undo and redo.
#include "document/deck.h"
#include "document/elementclipboard.h"
#include "document/elementset.h"
#include "document/presentation.h"
#include "document/stacking.h"
#include "support/elements.h"

#include <QJsonDocument>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using Stacking::Move;

namespace {

QJsonObject box(const char* name, int x, int y, int w = 100, int h = 50) {
    // "keep" stands for a member this client does not know.
    QJsonObject shape = TestElements::shape(x, y, w, h);
    shape.insert("name", name);
    shape.insert("keep", QJsonObject{{"a", 1}});
    return shape;
}

// Takes the element by value, so the caller's array stays as it was and can still serve as the
// starting state. Members other than x and y are carried over.
QJsonObject at(QJsonObject el, int x, int y) {
    el["x"] = x;
    el["y"] = y;
    return el;
}

// Four elements named a to d.
QJsonArray four() {
    // The list order is the stacking order, a at the bottom and d on top. With boxes of 100 by 50
    // the union of all four runs from 0, 0 to 700, 350; the expected numbers in the rows below
    // rest on that.
    return {box("a", 0, 0), box("b", 200, 100), box("c", 400, 200), box("d", 600, 300)};
}

QStringList namesOf(const QJsonArray& elements) {
    QStringList names;
    for (const QJsonValue& el : elements)
        names.append(el["name"].toString());
    return names;
}

// QJsonArray's + appends one value: an array would go in as one element.
QJsonArray joined(QJsonArray a, const QJsonArray& b) {
    for (const QJsonValue& v : b)
        a.append(v);
    return a;
}

// The deck has a single slide, so slide index 0 is the one that the selection test reads, edits
// and undoes.
QJsonObject deckWith(const QJsonArray& elements) {
    QJsonObject slide = newSlide();
    slide["elements"] = elements;
    return QJsonObject{{"theme", "office"}, {"zarovu", QJsonArray{slide}}};
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which Qt Test runs once
// per row. A name and type in QFETCH must match those given to addColumn, or the row fails when it
// runs.
class TestElementEdits : public QObject {
    Q_OBJECT

private slots:
    void movedTogether_data() {
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QJsonArray>("expected");
        const QJsonArray s = four();
        QJsonArray bc = s;
        // b goes from 200, 100 to 230, 90 and c from 400, 200 to 430, 190. Index 2 is given twice
        // but counts once: moved twice, c would end at 460, 180.
        bc[1] = at(s[1].toObject(), 230, 90);
        bc[2] = at(s[2].toObject(), 430, 190);
        QTest::newRow("two, in any order, repeats and strays ignored")
            << QList<int>{2, 1, 2, 9, -1} << QPointF(30, -10) << bc;
        QJsonArray one = s;
        one[3] = at(s[3].toObject(), 601, 300);
        QTest::newRow("one, by a unit") << QList<int>{3} << QPointF(1, 0) << one;
        QTest::newRow("none") << QList<int>{} << QPointF(5, 5) << s;
        // The union, 0..700 wide, keeps 10 units on the slide: every element
        // moves as far as the union may, none on its own.
        QJsonArray far = s;
        // A delta of -5000 is cut to -690, which leaves the union's right edge at 700 - 690 = 10.
        // So a ends at -690 and d at -90; held back on its own, a would have stopped at -90 and
        // the spacing would be lost.
        for (int i = 0; i < 4; ++i)
            far[i] = at(s[i].toObject(), s[i]["x"].toInt() - 690, s[i]["y"].toInt());
        QTest::newRow("kept on the slide as one box")
            << QList<int>{0, 1, 2, 3} << QPointF(-5000, 0) << far;
    }
    void movedTogether() {
        QFETCH(QList<int>, indices);
        QFETCH(QPointF, delta);
        QFETCH(QJsonArray, expected);
        // Comparing the whole array also proves that elements outside the indices are unchanged
        // and in the same order.
        QCOMPARE(ElementSet::movedTogether(four(), indices, delta), expected);
    }

    void removed() {
        QCOMPARE(namesOf(ElementSet::removed(four(), {3, 0, 3, 7})), (QStringList{"b", "c"}));
        // The result follows the list, not the order of the indices: 3, 1 gives b before d. A copy
        // therefore keeps the stacking of what it took.
        QCOMPARE(namesOf(ElementSet::picked(four(), {3, 1})), (QStringList{"b", "d"}));
        // b covers 200..300 by 100..150 and c 400..500 by 200..250, so the union starts at 200,
        // 100 and is 300 wide and 150 high.
        QCOMPARE(ElementSet::unitedBox(four(), {1, 2}), QRectF(200, 100, 300, 150));
        // A line of no height still counts.
        const QJsonArray line{box("l", 10, 20, 100, 0), box("m", 50, 5, 10, 10)};
        // The line lies at y 20 from x 10 to 110, the box spans y 5 to 15. Leaving the line out
        // would give just the small box, 50, 5, 10, 10.
        QCOMPARE(ElementSet::unitedBox(line, {0, 1}), QRectF(10, 5, 100, 15));
    }

    void restack_data() {
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<int>("move");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QList<int>>("after");
        // The table carries the move as an int, and restack() casts it back to the enum.
        const int front = int(Move::ToFront), forward = int(Move::Forward),
                  backward = int(Move::Backward), back = int(Move::ToBack);
        QTest::newRow("one to the front")
            << QList<int>{1} << front << QStringList{"a", "c", "d", "b"} << QList<int>{3};
        QTest::newRow("one forward")
            << QList<int>{1} << forward << QStringList{"a", "c", "b", "d"} << QList<int>{2};
        QTest::newRow("one backward")
            << QList<int>{2} << backward << QStringList{"a", "c", "b", "d"} << QList<int>{1};
        QTest::newRow("one to the back")
            << QList<int>{2} << back << QStringList{"c", "a", "b", "d"} << QList<int>{0};
        QTest::newRow("the top one forward stays")
            << QList<int>{3} << forward << QStringList{"a", "b", "c", "d"} << QList<int>{3};
        QTest::newRow("the bottom one backward stays")
            << QList<int>{0} << backward << QStringList{"a", "b", "c", "d"} << QList<int>{0};
        // The new indices answer the given ones position by position: 2 (c) lands at 3 and 0 (a)
        // at 2. They are not sorted, so the last index given still names the same element
        // afterwards, which matters because the last selected is the primary.
        QTest::newRow("a group to the front keeps its order")
            << QList<int>{2, 0} << front << QStringList{"b", "d", "a", "c"} << QList<int>{3, 2};
        QTest::newRow("a group to the back keeps its order")
            << QList<int>{3, 1} << back << QStringList{"b", "d", "a", "c"} << QList<int>{1, 0};
        // The neighbours a and b pass c together. Stepping a first would only swap it with b and
        // break up the block.
        QTest::newRow("a block forward as one")
            << QList<int>{0, 1} << forward << QStringList{"c", "a", "b", "d"} << QList<int>{1, 2};
        // Here a passes b and c passes d, each over its own unselected neighbour, so the gap
        // between the two stays.
        QTest::newRow("apart, each one step")
            << QList<int>{0, 2} << forward << QStringList{"b", "a", "d", "c"} << QList<int>{1, 3};
        QTest::newRow("apart, backward")
            << QList<int>{1, 3} << backward << QStringList{"b", "a", "d", "c"} << QList<int>{0, 2};
        QTest::newRow("strays and repeats")
            << QList<int>{1, 8, 1} << front << QStringList{"a", "c", "d", "b"} << QList<int>{3};
    }
    void restack() {
        QFETCH(QList<int>, indices);
        QFETCH(int, move);
        QFETCH(QStringList, order);
        QFETCH(QList<int>, after);
        const Stacking::Result r = Stacking::restack(four(), indices, Move(move));
        // The order and the indices are checked apart, since a caller needs both: the list to
        // store and the places to select again.
        QCOMPARE(namesOf(r.elements), order);
        QCOMPARE(r.indices, after);
        // Moved whole, unknown members included.
        for (const QJsonValue& el : r.elements)
            QCOMPARE(el["keep"]["a"].toInt(), 1);
    }

    void pastePlacement_data() {
        QTest::addColumn<QJsonArray>("slide");
        QTest::addColumn<bool>("ownSlide");
        QTest::addColumn<int>("offset");
        const QJsonArray copied{box("b", 200, 100), box("c", 400, 200)};
        const QJsonArray once{box("b", 210, 110), box("c", 410, 210)};
        const QJsonArray twice{box("b", 220, 120), box("c", 420, 220)};
        // The slide already holds equal boxes at the same place, yet there is no offset: only the
        // slide the copy came from looks for a free step.
        QTest::newRow("another slide keeps the place") << four() << false << 0;
        QTest::newRow("own slide, beside the originals") << four() << true << 10;
        // The offset grows in steps of 10 until no earlier copy is in the way: 0 is taken by the
        // originals and 10 by the first paste, which leaves 20.
        QTest::newRow("own slide, past the first paste") << joined(four(), once) << true << 20;
        QTest::newRow("own slide, past the second paste")
            << joined(joined(four(), once), twice) << true << 30;
        // With the originals gone their own place is free, so a cut followed by a paste puts the
        // elements back where they were.
        QTest::newRow("own slide after a cut") << QJsonArray{box("a", 0, 0)} << true << 0;
        // The first paste moved away: the next lands beside the originals.
        QTest::newRow("only part of a paste in place") << joined(four(), {once[0]}) << true << 10;
        QTest::newRow("empty own slide") << QJsonArray{} << true << 0;
    }
    void pastePlacement() {
        QFETCH(QJsonArray, slide);
        QFETCH(bool, ownSlide);
        QFETCH(int, offset);
        const QJsonArray copied{box("b", 200, 100), box("c", 400, 200)};
        const QJsonArray expected{box("b", 200 + offset, 100 + offset),
                                  box("c", 400 + offset, 200 + offset)};
        QCOMPARE(ElementClipboard::placed(slide, copied, ownSlide), expected);
    }

    void clipboardContent() {
        QJsonObject text{{"type", "text"}, {"text", "Hello\nthere"}, {"x", 5}, {"mine", true}};
        // The shape adds nothing to the plain text, and the two text elements are joined by a line
        // break. The last element has no position and must still come back as it went in.
        const ElementClipboard::Copied copied{
            {text, box("a", 1, 2), QJsonObject{{"type", "text"}, {"text", "Two"}}}, "doc-1", 2};
        // No clipboard takes this object over, so the test owns it and has to free it.
        const std::unique_ptr<QMimeData> data(ElementClipboard::toMimeData(copied));
        QVERIFY(data->hasFormat(ElementClipboard::kMimeType));
        QCOMPARE(data->text(), QStringLiteral("Hello\nthere\nTwo"));
        const auto back = ElementClipboard::fromMimeData(*data);
        QVERIFY(back);
        QCOMPARE(back->elements, copied.elements);
        QCOMPARE(back->presentation, copied.presentation);
        QCOMPARE(back->slide, 2);
    }

    void clipboardRefusesWhatIsNotOurs_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("not JSON") << QByteArray("{\"elements\": [");
        QTest::newRow("no elements") << QByteArray("{\"slide\": 1}");
        // This is valid JSON with an elements array, but no entry is an object, so there is
        // nothing to paste.
        QTest::newRow("elements not objects") << QByteArray("{\"elements\": [1, \"x\", null]}");
        QTest::newRow("an array") << QByteArray("[{\"type\": \"text\"}]");
        QTest::newRow("empty") << QByteArray();
    }
    void clipboardRefusesWhatIsNotOurs() {
        QFETCH(QByteArray, payload);
        QMimeData data;
        data.setData(ElementClipboard::kMimeType, payload);
        // Plain text beside a bad payload must not turn the payload into a result; reading
        // elements and reading text stay separate.
        data.setText("plain");
        QVERIFY(!ElementClipboard::fromMimeData(data));
    }

    // Several selected, the last the primary; an edit and its undo and redo
    // bring back the selection that went with them.
    void selectionOfSeveral() {
        Presentation p;
        p.load("doc", deckWith(four()));
        // The spy is set up after load, so it counts the signals of the selection calls alone.
        QSignalSpy spy(&p, &Presentation::selectionChanged);
        // The repeated 2 and the -1 are dropped and the rest is reported in ascending order. The
        // whole set makes one signal, not one per element.
        p.selectElements({2, 0, 2, -1, 3});
        QCOMPARE(p.selectedElements(), (QList<int>{0, 2, 3}));
        QCOMPARE(p.selectedElement(), 3);
        QVERIFY(p.isSelected(0) && !p.isSelected(1));
        QCOMPARE(spy.size(), 1);
        p.selectElements({0, 2, 3});
        QCOMPARE(spy.size(), 1); // the same selection says nothing

        const QJsonArray elements = slidesOf(p.deck()).at(0)["elements"].toArray();
        QJsonObject next = p.deck();
        editSlide(next, 0, [&](QJsonObject& slide) {
            slide["elements"] = ElementSet::removed(elements, {0, 2, 3});
        });
        // The edit and the selection go in together. Only b is left, at index 0, so the old
        // indices 2 and 3 would point past the end of the list.
        p.changeAndSelect(next, 0, {});
        QCOMPARE(p.selectedElements(), QList<int>{});
        QCOMPARE(p.undoSteps(), 1);
        p.undo();
        QCOMPARE(p.selectedElements(), (QList<int>{0, 2, 3}));
        QCOMPARE(p.selectedElement(), 3);
        p.redo();
        QCOMPARE(p.selectedElement(), -1);
        // Brings the four elements back, because with b alone there would be no element 1 to
        // select next.
        p.undo();

        // One element selected as before: the others are dropped.
        p.select(1);
        QCOMPARE(p.selectedElements(), QList<int>{1});
        p.select(-1);
        QCOMPARE(p.selectedElements(), QList<int>{});
        // A selection alone is no edit.
        QCOMPARE(p.undoSteps(), 0);
    }
};

// Runs with a QCoreApplication, so no display is needed. That is enough for QMimeData but not for
// widgets or the system clipboard.
QTEST_GUILESS_MAIN(TestElementEdits)
#include "tst_elementedits.moc"
