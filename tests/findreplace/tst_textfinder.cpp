#include "document/presentation.h"
#include "document/textfinder.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

namespace {

QJsonObject slide(const QStringList& boxes, const QString& notes) {
    QJsonArray elements{QJsonObject{{"type", "shape"}}};
    for (const QString& text : boxes)
        elements.append(QJsonObject{{"type", "text"}, {"text", text}});
    return {{"elements", elements}, {"notes", notes}};
}

// "cat" twice on slide 0 (a box and the notes), none on slide 1, twice in
// one box on slide 2.
QJsonObject fixture() {
    return {{"zarovu", QJsonArray{slide({"a cat"}, "the cat"), slide({"dog"}, ""),
                                  slide({"cat and cat"}, "")}}};
}

QString boxText(const Presentation& p, int s, int e) {
    return p.slides().at(s)["elements"][e]["text"].toString();
}

} // namespace

class TestTextFinder : public QObject {
    Q_OBJECT

private slots:
    void stepsShowEachMatchAndWrap() {
        Presentation presentation;
        presentation.load("id", fixture());
        TextFinder finder(presentation);
        finder.setQuery("cat", {});
        QCOMPARE(finder.matches().size(), 4);
        QCOMPARE(finder.current(), -1);

        const QList<std::pair<int, int>> shown = {{0, 1}, {0, -1}, {2, 1}, {2, 1}, {0, 1}};
        for (const auto& [slide, element] : shown) {
            finder.next();
            QCOMPARE(presentation.currentSlide(), slide);
            QCOMPARE(presentation.selectedElement(), element);
        }
        QCOMPARE(finder.current(), 0);
        finder.previous();
        QCOMPARE(finder.current(), 3);
        QCOMPARE(finder.currentMatch()->offset, 8);
        QCOMPARE(presentation.undoSteps(), 0);
    }

    void firstStepStartsFromTheCurrentSlide_data() {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("expected");
        QTest::newRow("next") << true << 2;
        QTest::newRow("previous") << false << 1;
    }
    void firstStepStartsFromTheCurrentSlide() {
        QFETCH(bool, forward);
        QFETCH(int, expected);
        Presentation presentation;
        presentation.load("id", fixture());
        presentation.setCurrentSlide(1);
        TextFinder finder(presentation);
        finder.setQuery("CAT", {});
        forward ? finder.next() : finder.previous();
        QCOMPARE(finder.current(), expected);
    }

    void matchesFollowEdits() {
        Presentation presentation;
        presentation.load("id", fixture());
        TextFinder finder(presentation);
        finder.setQuery("cat", {false, true});
        finder.next();
        finder.next(); // the notes of slide 0
        QSignalSpy changed(&finder, &TextFinder::matchesChanged);
        // An edit elsewhere: the box of slide 0 loses its match.
        QJsonObject deck = presentation.deck();
        editElement(deck, 0, 1, [](QJsonObject& el) { el.insert("text", "a dog"); });
        presentation.change(deck, 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(finder.matches().size(), 3);
        QVERIFY(finder.currentMatch()->inNotes());
        presentation.undo();
        QCOMPARE(finder.matches().size(), 4);
        QVERIFY(finder.currentMatch()->inNotes());
    }

    void replaceGoesOnAfterTheReplacement() {
        Presentation presentation;
        presentation.load("id", fixture());
        TextFinder finder(presentation);
        finder.setQuery("cat", {});
        presentation.setCurrentSlide(2);
        // Nothing current yet: the first replacement is of the next match.
        QVERIFY(finder.replaceCurrent("cats"));
        QCOMPARE(boxText(presentation, 2, 1), QStringLiteral("cats and cat"));
        QCOMPARE(finder.currentMatch()->offset, 9);
        QVERIFY(finder.replaceCurrent("cats"));
        QCOMPARE(boxText(presentation, 2, 1), QStringLiteral("cats and cats"));
        QCOMPARE(presentation.undoSteps(), 2);
        // Past the last match the search goes round to the first.
        QCOMPARE(finder.current(), 0);
        QCOMPARE(presentation.currentSlide(), 0);
        QCOMPARE(finder.matches().size(), 4);
    }

    void replaceAllIsOneStep() {
        Presentation presentation;
        presentation.load("id", fixture());
        TextFinder finder(presentation);
        finder.setQuery("cat", {});
        QCOMPARE(finder.replaceAll("dog"), 4);
        QCOMPARE(presentation.undoSteps(), 1);
        QVERIFY(finder.matches().isEmpty());
        QVERIFY(!finder.replaceCurrent("x"));
        finder.next();
        QCOMPARE(finder.current(), -1);
        presentation.undo();
        QCOMPARE(finder.matches().size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestTextFinder)
#include "tst_textfinder.moc"
