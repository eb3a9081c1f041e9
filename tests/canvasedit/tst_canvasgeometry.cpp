// The geometry of moving and resizing an element's box, without a window.
#include "document/canvasgeometry.h"

#include <QTest>

using CanvasGeometry::Handle;

// Lets Handle be used as the type of a test data column. The macro has to stand at global scope,
// before the first use.
Q_DECLARE_METATYPE(Handle)

class TestCanvasGeometry : public QObject {
    Q_OBJECT

private slots:
    void moved_data() {
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QRect>("expected");
        const QRectF box(100, 100, 200, 100);
        QTest::newRow("by a delta") << box << QPointF(30, -20) << QRect(130, 80, 200, 100);
        QTest::newRow("rounded") << box << QPointF(0.4, 0.6) << QRect(100, 101, 200, 100);
        // Position and size are rounded each on their own: 13.5 to 14, 8.25 to 8, 50.4 to 50 and
        // 20.6 to 21.
        QTest::newRow("fractional box rounded")
            << QRectF(12.5, 7.25, 50.4, 20.6) << QPointF(1, 1) << QRect(14, 8, 50, 21);
        // Past an edge of the slide: ten units stay on it, so it can be grabbed.
        QTest::newRow("past the left edge")
            << box << QPointF(-1000, 0) << QRect(-190, 100, 200, 100);
        // 950 is the slide's width of 960 less the ten units; the left edge row gives -190 because
        // 200 - 190 is ten.
        QTest::newRow("past the right edge")
            << box << QPointF(2000, 0) << QRect(950, 100, 200, 100);
        QTest::newRow("past the top edge") << box << QPointF(0, -1000) << QRect(100, -90, 200, 100);
        QTest::newRow("past the bottom edge")
            << box << QPointF(0, 1000) << QRect(100, 530, 200, 100);
        // A box smaller than ten units cannot leave ten behind, so all 4 of its units stay and it
        // stops at 0, 0.
        QTest::newRow("small box stays whole")
            << QRectF(5, 5, 4, 4) << QPointF(-100, -100) << QRect(0, 0, 4, 4);
        // With no size there is nothing to keep on the slide, so the far corner itself, 960, 540,
        // is the limit.
        QTest::newRow("no size") << QRectF(10, 10, 0, 0) << QPointF(2000, 2000)
                                 << QRect(960, 540, 0, 0);
    }
    void moved() {
        QFETCH(QRectF, box);
        QFETCH(QPointF, delta);
        QFETCH(QRect, expected);
        QCOMPARE(CanvasGeometry::movedBox(box, delta), expected);
    }

    void resized_data() {
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<Handle>("handle");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<bool>("keepAspect");
        QTest::addColumn<QRect>("expected");
        const QRectF box(100, 100, 200, 100);
        // An edge handle follows only its own direction: the 7 downwards has no effect.
        QTest::newRow("right") << box << Handle::Right << QPointF(50, 7) << false
                               << QRect(100, 100, 250, 100);
        QTest::newRow("left") << box << Handle::Left << QPointF(30, 7) << false
                              << QRect(130, 100, 170, 100);
        QTest::newRow("top") << box << Handle::Top << QPointF(9, -20) << false
                             << QRect(100, 80, 200, 120);
        QTest::newRow("bottom") << box << Handle::Bottom << QPointF(9, 10) << false
                                << QRect(100, 100, 200, 110);
        QTest::newRow("top left") << box << Handle::TopLeft << QPointF(-10, -20) << false
                                  << QRect(90, 80, 210, 120);
        QTest::newRow("top right")
            << box << Handle::TopRight << QPointF(10, 10) << false << QRect(100, 110, 210, 90);
        QTest::newRow("bottom right")
            << box << Handle::BottomRight << QPointF(100, 20) << false << QRect(100, 100, 300, 120);
        QTest::newRow("bottom left")
            << box << Handle::BottomLeft << QPointF(20, 20) << false << QRect(120, 100, 180, 120);
        // An edge stops one unit before the opposite edge, which stays.
        QTest::newRow("right past left")
            << box << Handle::Right << QPointF(-500, 0) << false << QRect(100, 100, 1, 100);
        // The right edge is fixed at 300, so a width of 1 puts x at 299.
        QTest::newRow("left past right")
            << box << Handle::Left << QPointF(500, 0) << false << QRect(299, 100, 1, 100);
        QTest::newRow("top past bottom")
            << box << Handle::Top << QPointF(0, 300) << false << QRect(100, 199, 200, 1);
        QTest::newRow("corner past both")
            << box << Handle::BottomRight << QPointF(-900, -900) << false << QRect(100, 100, 1, 1);
        // The slide's edge is no limit here, as it is for a move: 200 + 2000 by 100 + 1000.
        QTest::newRow("past the slide's edge") << box << Handle::BottomRight << QPointF(2000, 1000)
                                               << false << QRect(100, 100, 2200, 1100);
        // Shift: the ratio of the box stays.
        QTest::newRow("shift corner")
            << box << Handle::BottomRight << QPointF(100, 10) << true << QRect(100, 100, 300, 150);
        // The corner opposite the handle, 300, 200, stays. The width asks for 300 and the ratio of
        // 2 to 1 makes the height 150, which puts the top left at 0, 50.
        QTest::newRow("shift top left")
            << box << Handle::TopLeft << QPointF(-100, 0) << true << QRect(0, 50, 300, 150);
        // An edge has no opposite corner to hold, so the 50 units of added height are split evenly
        // above and below: y goes from 100 to 75.
        QTest::newRow("shift right edge")
            << box << Handle::Right << QPointF(100, 0) << true << QRect(100, 75, 300, 150);
        QTest::newRow("shift bottom edge")
            << box << Handle::Bottom << QPointF(0, 50) << true << QRect(50, 100, 300, 150);
        // The pulls leave 1 by 1, but that would break the ratio. The smallest box that is at
        // least one unit each way and still 2 to 1 is 2 by 1.
        QTest::newRow("shift shrink to nothing")
            << box << Handle::BottomRight << QPointF(-199, -99) << true << QRect(100, 100, 2, 1);
        QTest::newRow("fractions rounded") << QRectF(10.4, 20.6, 50.5, 30) << Handle::Right
                                           << QPointF(0.3, 0) << false << QRect(10, 21, 51, 30);
        // A line of no height gets the least height; it has no ratio to keep.
        QTest::newRow("flat line") << QRectF(240, 260, 420, 0) << Handle::Right << QPointF(10, 0)
                                   << false << QRect(240, 260, 430, 1);
        QTest::newRow("flat line shift") << QRectF(240, 260, 420, 0) << Handle::Right
                                         << QPointF(10, 0) << true << QRect(240, 260, 430, 1);
    }
    void resized() {
        QFETCH(QRectF, box);
        QFETCH(Handle, handle);
        QFETCH(QPointF, delta);
        QFETCH(bool, keepAspect);
        QFETCH(QRect, expected);
        QCOMPARE(CanvasGeometry::resizedBox(box, handle, delta, keepAspect), expected);
    }

    void handleAt_data() {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<Handle>("expected");
        const QRectF frame(100, 100, 200, 100);
        QTest::newRow("top left") << frame << QPointF(100, 100) << Handle::TopLeft;
        QTest::newRow("bottom right") << frame << QPointF(304, 196) << Handle::BottomRight;
        QTest::newRow("bottom left") << frame << QPointF(104, 196) << Handle::BottomLeft;
        // Exactly 5 above the top edge: the reach includes its limit.
        QTest::newRow("top") << frame << QPointF(200, 95) << Handle::Top;
        QTest::newRow("right") << frame << QPointF(300, 150) << Handle::Right;
        QTest::newRow("left outside") << frame << QPointF(96, 150) << Handle::Left;
        QTest::newRow("body") << frame << QPointF(150, 150) << Handle::Body;
        QTest::newRow("outside") << frame << QPointF(50, 50) << Handle::None;
        // On the top edge, but 50 units from the nearest handle, so it counts as the body.
        QTest::newRow("between handles") << frame << QPointF(150, 100) << Handle::Body;
        // A thin line: its inside moves it, its ends lengthen it.
        const QRectF line(100, 100, 200, 3);
        // Only 1 from the right edge and so within reach of it, yet inside a frame 3 units high
        // the body wins; otherwise a thin line could hardly be moved.
        QTest::newRow("thin inside") << line << QPointF(299, 101) << Handle::Body;
        // 3 past the end at 300, which is outside the frame. The corners are in reach too, but the
        // edge is chosen.
        QTest::newRow("thin end") << line << QPointF(303, 101) << Handle::Right;
        QTest::newRow("thin below") << line << QPointF(200, 107) << Handle::Bottom;
    }
    void handleAt() {
        QFETCH(QRectF, frame);
        QFETCH(QPointF, pos);
        QFETCH(Handle, expected);
        QCOMPARE(CanvasGeometry::handleAt(frame, pos, 5), expected);
    }

    void withBoxKeepsOtherMembers() {
        // There is no y, which boxOf reads as 0 and withBox adds.
        const QJsonObject el{{"type", "shape"},
                             {"x", 1.5},
                             {"w", 20},
                             {"h", 10},
                             {"style", QJsonObject{{"fill", "#00ff00"}}},
                             {"extra", "kept"}};
        QJsonObject moved = el;
        moved["x"] = 7;
        moved["y"] = 8;
        // With false the size in the rectangle is not written: the 99 by 99 is dropped and w and h
        // stay 20 and 10.
        QCOMPARE(CanvasGeometry::withBox(el, QRect(7, 8, 99, 99), false), moved);
        QJsonObject sized = moved;
        sized["w"] = 30;
        sized["h"] = 40;
        QCOMPARE(CanvasGeometry::withBox(el, QRect(7, 8, 30, 40), true), sized);
        QCOMPARE(CanvasGeometry::boxOf(el), QRectF(1.5, 0, 20, 10));
    }

    // A Deck may hold numbers no int holds; a box read from one is bounded,
    // so that moving or resizing it gives whole units rather than undefined
    // conversions.
    void farBoxIsBounded() {
        const QJsonObject far{{"x", 1e10}, {"y", -1e300}, {"w", 3e10}, {"h", 1e308}};
        const int max = int(CanvasGeometry::kMaxUnits);
        const QRectF box = CanvasGeometry::boxOf(far);
        // Each number is cut to kMaxUnits with its sign kept.
        QCOMPARE(box, QRectF(max, -max, max, max));
        // Nudged, it comes back far enough to be grabbed.
        QCOMPARE(CanvasGeometry::movedBox(box, QPointF(1, 0)), QRect(950, -max + 10, max, max));
        // A resize does not bring the box back to the slide. max + 5 also has to fit an int.
        QCOMPARE(CanvasGeometry::resizedBox(box, Handle::Right, QPointF(5, 0), false),
                 QRect(max, -max, max + 5, max));
    }
};

// No window is made, so this runs without a display.
QTEST_GUILESS_MAIN(TestCanvasGeometry)
#include "tst_canvasgeometry.moc"
