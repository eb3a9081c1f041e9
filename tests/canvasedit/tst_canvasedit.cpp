// Editing on the canvas: dragging the selected element's body and handles,
// the keys on the canvas, and a canvas that fits the window at any size.
#include "canvaswindow.h"

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QScrollBar>
#include <QTest>

namespace {

// The size is changed only when w is given; h is then taken as well, so pass both or neither. el
// is a copy, and members such as note stay in it, which is how the expected arrays also check that
// an edit loses nothing.
QJsonObject placed(QJsonObject el, int x, int y, int w = -1, int h = -1) {
    el["x"] = x;
    el["y"] = y;
    if (w >= 0) {
        el["w"] = w;
        el["h"] = h;
    }
    return el;
}

// Works on a copy, so the start array that the rows share stays as it was.
QJsonArray withElement(QJsonArray elements, int index, const QJsonObject& el) {
    elements[index] = el;
    return elements;
}

QJsonArray without(QJsonArray elements, int index) {
    elements.removeAt(index);
    return elements;
}

} // namespace

class TestCanvasEdit : public QObject {
    Q_OBJECT

private slots:
    void drags_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("selectedFirst");
        QTest::addColumn<QPointF>("grab"); // scene units
        QTest::addColumn<QPoint>("delta"); // pixels, at one pixel per unit
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QJsonArray>("expected");
        // Undo steps the drag adds: one for a whole gesture, none when nothing changed.
        QTest::addColumn<int>("steps");

        const QJsonArray start = fourElements();
        const QJsonObject rect = start[0].toObject();
        const auto rectAt = [&](int x, int y, int w = -1, int h = -1) {
            return withElement(start, 0, placed(rect, x, y, w, h));
        };
        const int none = Qt::NoModifier;
        // Grabbed in the middle of the rectangle, away from its handles: 100 + 40 and 100 + 25
        // give 140, 125.
        QTest::newRow("move") << 0 << true << QPointF(200, 150) << QPoint(40, 25) << none
                              << rectAt(140, 125) << 1;
        QTest::newRow("move an unselected element at once")
            << 0 << false << QPointF(200, 150) << QPoint(-30, 20) << none << rectAt(70, 120) << 1;
        // Unbounded this would end at -500, 1000. It is held at -190, which leaves 10 of the 200
        // units on the slide, and at 530, 10 above the bottom edge at 540.
        QTest::newRow("move past the slide's edge")
            << 0 << true << QPointF(200, 150) << QPoint(-600, 900) << none << rectAt(-190, 530)
            << 1;
        QTest::newRow("move the ellipse")
            << 1 << true << QPointF(600, 350) << QPoint(-50, -50) << none
            << withElement(start, 1, placed(start[1].toObject(), 450, 250)) << 1;
        // Three pixels count as a click: the element stays put and there is nothing to undo, but
        // it remains selected.
        QTest::newRow("too short to be a drag")
            << 0 << true << QPointF(200, 150) << QPoint(3, 0) << none << start << 0;
        // The eight handle rows share one delta of 20, 10. A corner uses both parts, an edge only
        // the one across it, and the opposite side stays: here x and y grow to 120, 110 and the
        // size shrinks to 180 by 90.
        QTest::newRow("top left") << 0 << true << QPointF(100, 100) << QPoint(20, 10) << none
                                  << rectAt(120, 110, 180, 90) << 1;
        QTest::newRow("top") << 0 << true << QPointF(200, 100) << QPoint(20, 10) << none
                             << rectAt(100, 110, 200, 90) << 1;
        QTest::newRow("top right") << 0 << true << QPointF(300, 100) << QPoint(20, 10) << none
                                   << rectAt(100, 110, 220, 90) << 1;
        QTest::newRow("right") << 0 << true << QPointF(300, 150) << QPoint(20, 10) << none
                               << rectAt(100, 100, 220, 100) << 1;
        QTest::newRow("bottom right") << 0 << true << QPointF(300, 200) << QPoint(20, 10) << none
                                      << rectAt(100, 100, 220, 110) << 1;
        QTest::newRow("bottom") << 0 << true << QPointF(200, 200) << QPoint(20, 10) << none
                                << rectAt(100, 100, 200, 110) << 1;
        QTest::newRow("bottom left") << 0 << true << QPointF(100, 200) << QPoint(20, 10) << none
                                     << rectAt(120, 100, 180, 110) << 1;
        QTest::newRow("left") << 0 << true << QPointF(100, 150) << QPoint(20, 10) << none
                              << rectAt(120, 100, 180, 100) << 1;
        // The pull to the right asks for 300 / 200 = 1.5 times the size, the pull down for only
        // 1.1; the larger wins, so the height becomes 150.
        QTest::newRow("shift keeps the ratio")
            << 0 << true << QPointF(300, 200) << QPoint(100, 10) << int(Qt::ShiftModifier)
            << rectAt(100, 100, 300, 150) << 1;
        // 200 - 400 would be a negative width; it stops at 1 and the left edge stays at 100.
        QTest::newRow("past the opposite edge") << 0 << true << QPointF(300, 150) << QPoint(-400, 0)
                                                << none << rectAt(100, 100, 1, 100) << 1;
        // Unlike a move, a resize is not held to the slide: 200 + 900 and 100 + 500 go through as
        // they are.
        QTest::newRow("past the slide's edge") << 0 << true << QPointF(300, 200) << QPoint(900, 500)
                                               << none << rectAt(100, 100, 1100, 600) << 1;
        // The handle is in the middle of the right edge, at 120 + 300 and 400 + 45. Only the width
        // changes; the stored height stays 90.
        QTest::newRow("text box wraps wider")
            << 2 << true << QPointF(420, 445) << QPoint(100, 0) << none
            << withElement(start, 2, placed(start[2].toObject(), 120, 400, 400, 90)) << 1;
        // Grabbed just past its end: a line drawn 3 units high is lengthened.
        QTest::newRow("line lengthened")
            << 3 << true << QPointF(903, 61) << QPoint(40, 0) << none
            << withElement(start, 3, placed(start[3].toObject(), 600, 60, 340, 1)) << 1;
    }

    void drags() {
        QFETCH(int, index);
        QFETCH(bool, selectedFirst);
        QFETCH(QPointF, grab);
        QFETCH(QPoint, delta);
        QFETCH(int, modifiers);
        QFETCH(QJsonArray, expected);
        QFETCH(int, steps);

        CanvasWindow c(fourElements());
        // The data rows give pixels but expect units, so this must hold before any point is
        // mapped.
        QVERIFY(c.atScaleOne());
        if (selectedFirst)
            c.select(index);
        // Taken after selecting, so only steps added by the drag are counted.
        const int before = c.w.presentation().undoSteps();
        const QPoint from = c.pixel(grab);
        c.drag(from, from + delta, Qt::KeyboardModifiers(modifiers));

        QCOMPARE(c.elements(), expected);
        QCOMPARE(c.w.presentation().undoSteps() - before, steps);
        QCOMPARE(c.w.presentation().selectedElement(), index);
        // The items are the Deck's again, not the preview of the drag.
        QVERIFY(c.w.scene->items().size() == 5);
        for (QGraphicsItem* item : c.w.scene->items())
            QVERIFY(item->transform().isIdentity());
        // In the row without a step there is nothing to undo, and the elements must be the
        // starting ones all the same.
        c.w.undo();
        QCOMPARE(c.elements(), fourElements());
    }

    void escapeCancelsADrag() {
        CanvasWindow c(fourElements());
        QVERIFY(c.atScaleOne());
        c.select(0);
        QWidget* vp = c.viewport();
        const QPoint from = c.pixel({200, 150});
        // Sent piece by piece because Escape has to arrive while the button is still down, which
        // drag cannot do.
        QTest::mousePress(vp, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(50, 50)),
                         vp->mapToGlobal(QPointF(from + QPoint(50, 50))), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(vp, &move);
        QTest::keyClick(c.w.view, Qt::Key_Escape);
        // The release after Escape must not finish the move; without this line a cancelled drag
        // that still commits on release would pass.
        QTest::mouseRelease(vp, Qt::LeftButton, {}, from + QPoint(50, 50));
        QCOMPARE(c.elements(), fourElements());
        QCOMPARE(c.w.presentation().undoSteps(), 0);
        for (QGraphicsItem* item : c.w.scene->items())
            QVERIFY(item->transform().isIdentity());
    }

    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QJsonArray>("expected");
        QTest::addColumn<int>("selEl");
        QTest::addColumn<int>("steps");

        const QJsonArray start = fourElements();
        const QJsonObject rect = start[0].toObject();
        const auto rectAt = [&](int x, int y) { return withElement(start, 0, placed(rect, x, y)); };
        const int shift = Qt::ShiftModifier;
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << rectAt(99, 100) << 0 << 1;
        QTest::newRow("right") << int(Qt::Key_Right) << 0 << rectAt(101, 100) << 0 << 1;
        QTest::newRow("up") << int(Qt::Key_Up) << 0 << rectAt(100, 99) << 0 << 1;
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << rectAt(100, 101) << 0 << 1;
        // Shift makes the step ten units instead of one: 100 - 10 = 90.
        QTest::newRow("shift left") << int(Qt::Key_Left) << shift << rectAt(90, 100) << 0 << 1;
        QTest::newRow("shift right") << int(Qt::Key_Right) << shift << rectAt(110, 100) << 0 << 1;
        QTest::newRow("shift up") << int(Qt::Key_Up) << shift << rectAt(100, 90) << 0 << 1;
        QTest::newRow("shift down") << int(Qt::Key_Down) << shift << rectAt(100, 110) << 0 << 1;
        // The rectangle is the first element, so the others move down by one index; the selection
        // is cleared rather than passed to the ellipse that is now at 0.
        QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << without(start, 0) << -1 << 1;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << without(start, 0) << -1 << 1;
        // A rectangle has no text to edit.
        QTest::newRow("enter") << int(Qt::Key_Return) << 0 << start << 0 << 0;
        QTest::newRow("f2") << int(Qt::Key_F2) << 0 << start << 0 << 0;
        // Only the selection goes, so there is no undo step.
        QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << start << -1 << 0;
    }

    void keys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QJsonArray, expected);
        QFETCH(int, selEl);
        QFETCH(int, steps);

        // No atScaleOne here: arrow keys move in slide units, whatever the scale.
        CanvasWindow c(fourElements());
        c.select(0);
        QTest::keyClick(c.w.view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(c.elements(), expected);
        QCOMPARE(c.w.presentation().selectedElement(), selEl);
        QCOMPARE(c.w.presentation().undoSteps(), steps);
        // F2 opens an editor on a text box; on the rectangle no row may leave one open.
        QVERIFY(!c.w.canvas->isEditingText());
        if (steps) {
            c.w.undo();
            QCOMPARE(c.elements(), fourElements());
            // Undo also brings the selection back, even after a delete had cleared it.
            QCOMPARE(c.w.presentation().selectedElement(), 0);
        }
    }

    void keysWithoutSelectionChangeNothing() {
        CanvasWindow c(fourElements());
        for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_F2})
            QTest::keyClick(c.w.view, key);
        QCOMPARE(c.elements(), fourElements());
        QCOMPARE(c.w.presentation().undoSteps(), 0);
    }

    // At two window sizes the whole slide is in sight without scroll bars; a
    // click at an element's place on screen selects it, and a drag of N
    // pixels moves it N divided by the scale, rounded.
    void fitsTheWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("default") << QSize(1080, 700);
        QTest::newRow("large") << QSize(1600, 1000);
        QTest::newRow("small") << QSize(640, 480);
    }
    void fitsTheWindow() {
        QFETCH(QSize, size);
        CanvasWindow c(fourElements(), size);
        const double scale = c.w.canvas->slideScale();
        const QRect slide = c.w.view->viewportTransform().mapRect(QRectF(0, 0, 960, 540)).toRect();
        QVERIFY2(c.viewport()->rect().contains(slide), qPrintable(QString::number(scale)));
        QVERIFY(!c.w.view->horizontalScrollBar()->isVisible());
        QVERIFY(!c.w.view->verticalScrollBar()->isVisible());
        // Fitted: the slide fills the viewport in one direction.
        QVERIFY(slide.width() >= c.viewport()->width() - 6 ||
                slide.height() >= c.viewport()->height() - 6);

        QTest::mouseClick(c.viewport(), Qt::LeftButton, {}, c.pixel({600, 350}));
        QCOMPARE(c.w.presentation().selectedElement(), 1);
        // The rectangle is not selected at this point, so the drag has to select it and move it in
        // one gesture.
        const QPoint from = c.pixel({200, 150});
        const QPoint by(53, 31);
        // Alt: at the small size the move ends within snapping reach of the
        // text box's right edge and the slide's middle; measured unsnapped.
        c.drag(from, from + by, Qt::AltModifier);
        QCOMPARE(c.w.presentation().selectedElement(), 0);
        // At a scale of 0.5, for example, 53 pixels are 106 units and x becomes 206; y becomes 100
        // + 62 = 162.
        QCOMPARE(c.elements().at(0)["x"].toInt(), 100 + qRound(by.x() / scale));
        QCOMPARE(c.elements().at(0)["y"].toInt(), 100 + qRound(by.y() / scale));
    }

    // A picture whose file is gone shows as a placeholder that says so, and
    // is selected, moved and deleted like any element.
    void missingPictureStaysInReach() {
        QJsonObject picture = TestElements::placed("image", 300, 200, 200, 100);
        picture["src"] = "file:///nonexistent/gone.png";
        const QJsonArray start{fourElements().at(0), picture};
        CanvasWindow c(start);
        QVERIFY(c.atScaleOne());

        QTest::mouseClick(c.viewport(), Qt::LeftButton, {}, c.pixel({400, 250}));
        QCOMPARE(c.w.presentation().selectedElement(), 1);
        QGraphicsItem* item = c.w.scene->selectedItems().value(0);
        QVERIFY(item);
        QCOMPARE(item->toolTip(), QStringLiteral("Picture file missing: /nonexistent/gone.png"));

        c.drag(c.pixel({350, 220}), c.pixel({390, 250}));
        QCOMPARE(c.elements(), withElement(start, 1, placed(picture, 340, 230)));
        QCOMPARE(c.w.presentation().selectedElement(), 1);

        QTest::keyClick(c.w.view, Qt::Key_Delete);
        QCOMPARE(c.elements(), without(start, 1));
        QCOMPARE(c.w.presentation().selectedElement(), -1);
    }
};

QTEST_MAIN(TestCanvasEdit)
#include "tst_canvasedit.moc"
