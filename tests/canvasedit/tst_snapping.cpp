// Lining a dragged or resized box up with the slide and other boxes, without
// a window.
#include "document/snapping.h"

#include <QJsonObject>
#include <QTest>

using CanvasGeometry::Handle;

// QTest columns and QFETCH carry values through QMetaType, so Handle has to be declared to it
// here, at global scope and ahead of its use as a column type.
Q_DECLARE_METATYPE(Handle)

namespace {

// Gives the slide's own lines: x 0, 480, 960 and y 0, 270, 540.
const QSizeF kSlide(960, 540);
// The one other box on the slide: x lines 100, 200, 300; y lines 100, 150, 200.
const QList<QRectF> kOthers{QRectF(100, 100, 200, 100)};

// Lists the smaller y first: QLineF equality compares start with start and end with end, so a
// reversed guide would not match.
QLineF vertical(double x, double fromY, double toY) {
    return QLineF(x, fromY, x, toY);
}
QLineF horizontal(double y, double fromX, double toX) {
    return QLineF(fromX, y, toX, y);
}

} // namespace

// Each row of snapBox_data feeds one snapBox run against the same slide and the same other box, so
// a row's numbers must be checked against the lines of both. A guide on another box's line spans
// that box and the snapped one together; a guide on a slide line spans the whole slide.
class TestSnapping : public QObject {
    Q_OBJECT

private slots:
    void snapBox_data() {
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<Handle>("handle");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<QRectF>("expected");
        QTest::addColumn<QList<QLineF>>("guides");

        // In the same units as the boxes; no zoom enters here.
        const double tol = 6;
        QTest::newRow("left edge onto another's right edge")
            << QRectF(304, 300, 100, 50) << Handle::Body << tol << QRectF(300, 300, 100, 50)
            << QList<QLineF>{vertical(300, 100, 350)};
        // The reach is inclusive: 306 is exactly 6 from 300.
        QTest::newRow("at the tolerance")
            << QRectF(306, 300, 100, 50) << Handle::Body << tol << QRectF(300, 300, 100, 50)
            << QList<QLineF>{vertical(300, 100, 350)};
        QTest::newRow("just out of reach") << QRectF(307, 300, 100, 50) << Handle::Body << tol
                                           << QRectF(307, 300, 100, 50) << QList<QLineF>{};
        // The centre is at 425 + 50 = 475, so the box moves by 5 to reach 480.
        QTest::newRow("centre onto the slide's centre line")
            << QRectF(425, 400, 100, 50) << Handle::Body << tol << QRectF(430, 400, 100, 50)
            << QList<QLineF>{vertical(480, 0, 540)};
        QTest::newRow("bottom onto the slide's edge")
            << QRectF(700, 493, 50, 50) << Handle::Body << tol << QRectF(700, 490, 50, 50)
            << QList<QLineF>{horizontal(540, 0, 960)};
        QTest::newRow("both axes")
            << QRectF(98, 203, 50, 50) << Handle::Body << tol << QRectF(100, 200, 50, 50)
            << QList<QLineF>{vertical(100, 100, 250), horizontal(200, 100, 300)};
        // Left 203 is 3 from 200, right 298 is 2 from 300. The smaller shift is taken, leaving the
        // left edge at 205 and no guide at 200.
        QTest::newRow("the nearest pair wins")
            << QRectF(203, 400, 95, 50) << Handle::Body << tol << QRectF(205, 400, 95, 50)
            << QList<QLineF>{vertical(300, 100, 450)};
        // 102, 202 and 302 are all off by 2, so a single shift lines up all three, with guides in
        // ascending x.
        QTest::newRow("edges and centre in line at once")
            << QRectF(102, 300, 200, 50) << Handle::Body << tol << QRectF(100, 300, 200, 50)
            << QList<QLineF>{vertical(100, 100, 350), vertical(200, 100, 350),
                             vertical(300, 100, 350)};
        QTest::newRow("already in line shows the guide")
            << QRectF(300, 300, 100, 50) << Handle::Body << 0.0 << QRectF(300, 300, 100, 50)
            << QList<QLineF>{vertical(300, 100, 350)};
        QTest::newRow("fractional box keeps its size")
            << QRectF(303.5, 300, 100.25, 50) << Handle::Body << tol << QRectF(300, 300, 100.25, 50)
            << QList<QLineF>{vertical(300, 100, 350)};
        QTest::newRow("below zero tolerance nothing snaps")
            << QRectF(302, 300, 100, 50) << Handle::Body << -1.0 << QRectF(302, 300, 100, 50)
            << QList<QLineF>{};

        QTest::newRow("right edge onto another's left edge")
            << QRectF(10, 120, 93, 50) << Handle::Right << tol << QRectF(10, 120, 90, 50)
            << QList<QLineF>{vertical(100, 100, 200)};
        // The right edge stays at 104, so the width grows from 100 to 104.
        QTest::newRow("left edge onto the slide's edge")
            << QRectF(4, 300, 100, 50) << Handle::Left << tol << QRectF(0, 300, 104, 50)
            << QList<QLineF>{vertical(0, 0, 540)};
        // The centre, at 198, is within reach of 200 but must be ignored; the dragged edge, at
        // 386, is near no line.
        QTest::newRow("a resize does not snap the centre")
            << QRectF(10, 300, 376, 50) << Handle::Right << tol << QRectF(10, 300, 376, 50)
            << QList<QLineF>{};
        // The top, at 197, is 3 from 200, yet y stays because the Right handle changes only the
        // width.
        QTest::newRow("an edge handle leaves the other axis")
            << QRectF(10, 197, 93, 50) << Handle::Right << tol << QRectF(10, 197, 90, 50)
            << QList<QLineF>{vertical(100, 100, 247)};
        QTest::newRow("a corner snaps both of its edges")
            << QRectF(297, 197, 100, 100) << Handle::TopLeft << tol << QRectF(300, 200, 97, 97)
            << QList<QLineF>{vertical(300, 100, 297), horizontal(200, 100, 397)};
        // Another box's centre line still attracts a dragged edge: 154 goes to 150.
        QTest::newRow("bottom edge onto another's centre line")
            << QRectF(400, 20, 50, 134) << Handle::Bottom << tol << QRectF(400, 20, 50, 130)
            << QList<QLineF>{horizontal(150, 100, 450)};
        // The right edge at 300.5 is well within reach of 300, but landing there would leave a
        // width of 0.5, so neither snap nor guide results.
        QTest::newRow("never narrower than 1") << QRectF(299.5, 400, 1, 50) << Handle::Right << tol
                                               << QRectF(299.5, 400, 1, 50) << QList<QLineF>{};
        // Here the same move from 300.5 to 300 leaves exactly 1, which is allowed.
        QTest::newRow("down to 1 wide")
            << QRectF(299, 400, 1.5, 50) << Handle::Right << tol << QRectF(299, 400, 1, 50)
            << QList<QLineF>{vertical(300, 100, 450)};
    }
    void snapBox() {
        QFETCH(QRectF, box);
        QFETCH(Handle, handle);
        QFETCH(double, tolerance);
        QFETCH(QRectF, expected);
        QFETCH(QList<QLineF>, guides);
        const Snapping::Snapped snapped =
            Snapping::snapBox(box, handle, kOthers, kSlide, tolerance);
        QCOMPARE(snapped.box, expected);
        // Compares order too: vertical guides come before horizontal ones.
        QCOMPARE(snapped.guides, guides);
    }

    // Only drawn elements are targets, in the order of the slide, boxes
    // normalised; the moving ones are left out.
    void boxesOf() {
        const auto element = [](const char* type, double x, double y, double w, double h) {
            return QJsonObject{{"type", type}, {"x", x}, {"y", y}, {"w", w}, {"h", h}};
        };
        // Positions matter, as the call below leaves out indexes 1 and 5. The image's negative
        // width runs from 300 back to 200, and the shape without geometry still yields an empty
        // rectangle.
        const QJsonArray elements{
            element("shape", 10, 20, 30, 40), element("text", 100, 100, 50, 10),
            element("video", 0, 0, 5, 5),     element("image", 300, 200, -100, 50),
            QJsonObject{{"type", "shape"}},   element("shape", 1, 1, 1, 1)};
        QCOMPARE(Snapping::boxesOf(elements, {1, 5}),
                 (QList<QRectF>{QRectF(10, 20, 30, 40), QRectF(200, 200, 100, 50), QRectF()}));
        // An excluded index beyond the end of the list is harmless.
        QCOMPARE(Snapping::boxesOf(QJsonArray(), {0}), QList<QRectF>{});
    }
};

// Runs on a QCoreApplication, so no widget may be created in these tests.
QTEST_GUILESS_MAIN(TestSnapping)
#include "tst_snapping.moc"
