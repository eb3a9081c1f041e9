/*
 * Checks where InsertPlacement::placed() puts a new element among those already on a slide. Each
 * row of placed_data() gives an element, the slide's elements and the corner expected, and the
 * placed() slot runs once per row, also checking that the element's other keys come back
 * unchanged. A last test blocks forty steps in a row to show that the search ends just beyond
 * them.
 */
#include "document/insertcommands.h"
#include "document/insertplacement.h"

#include <QTest>

namespace {

// Takes the element by value, so the caller's object keeps its own place and can be reused in
// several rows.
QJsonObject at(QJsonObject element, double x, double y) {
    element.insert("x", x);
    element.insert("y", y);
    return element;
}

} // namespace

class TestInsertPlacement : public QObject {
    Q_OBJECT

private slots:
    void placed_data() {
        QTest::addColumn<QJsonObject>("element");
        QTest::addColumn<QJsonArray>("existing");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");

        const QJsonObject text = InsertCommands::textBox();
        const QJsonObject rect = InsertCommands::rectangle();
        QTest::newRow("empty slide") << text << QJsonArray{} << 120 << 120;
        QTest::newRow("one text box there") << text << QJsonArray{text} << 140 << 140;
        QTest::newRow("two already, in a run")
            << text << QJsonArray{text, at(text, 140, 140)} << 160 << 160;
        QTest::newRow("a moved first leaves the place free")
            << text << QJsonArray{at(text, 300, 120), at(text, 140, 140)} << 120 << 120;
        QTest::newRow("another kind at the place")
            << rect << QJsonArray{at(text, 240, 180), InsertCommands::ellipse()} << 240 << 180;
        QTest::newRow("a rectangle, then an ellipse at its corner")
            << at(InsertCommands::ellipse(), 240, 180) << QJsonArray{rect} << 240 << 180;
        // A rectangle starts at 240, 180. The equal one there blocks that place and the line does
        // not count, so one step of 20 both ways gives 260, 200.
        QTest::newRow("same shape")
            << rect << QJsonArray{rect, InsertCommands::line()} << 260 << 200;
        QTest::newRow("a gap in the run is filled")
            << text << QJsonArray{text, at(text, 160, 160)} << 140 << 140;
        // 120.0 blocks the place at 120, but 140.5 is not 140, so the second step is still free.
        QTest::newRow("fractional corners compare as numbers")
            << text << QJsonArray{at(text, 120.0, 120.0), at(text, 140.5, 140.5)} << 140 << 140;
    }

    void placed() {
        QFETCH(QJsonObject, element);
        QFETCH(QJsonArray, existing);
        QFETCH(int, x);
        QFETCH(int, y);
        const QJsonObject result = InsertPlacement::placed(element, existing);
        QCOMPARE(result["x"], QJsonValue(x));
        QCOMPARE(result["y"], QJsonValue(y));
        // Nothing but the place changes.
        QJsonObject rest = result;
        rest.remove("x");
        rest.remove("y");
        QJsonObject expected = element;
        expected.remove("x");
        expected.remove("y");
        QCOMPARE(rest, expected);
    }

    void aFullRunEnds() {
        // Forty text boxes, each at the next step: the new one goes past all.
        QJsonArray existing;
        for (int i = 0; i < 40; ++i)
            existing.append(at(InsertCommands::textBox(), 120 + 20 * i, 120 + 20 * i));
        // Steps 0 to 39 take x from 120 to 900, so the first free x is 120 + 800 = 920.
        const QJsonObject result = InsertPlacement::placed(InsertCommands::textBox(), existing);
        QCOMPARE(result["x"], QJsonValue(120 + 20 * 40));
    }
};

QTEST_GUILESS_MAIN(TestInsertPlacement)
#include "tst_insertplacement.moc"
