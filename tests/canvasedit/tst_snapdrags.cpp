// Snapping with the mouse on the canvas: drags and resizes that end near
// another element or the slide's lines land on them, unless Alt is held; the
// reach is in screen pixels at every zoom; a guide shows while dragging.
#include "canvaswindow.h"

#include <QImage>
#include <QMouseEvent>
#include <QTest>

namespace {

using TestElements::shape;

// A still, and B, the one that is dragged.
QJsonArray slideElements() {
    QJsonObject b = shape(500, 300, 100, 80);
    b["note"] = "kept";
    return {shape(100, 100, 200, 100), b};
}

QRect boxOf(const QJsonObject& el) {
    return QRect(el["x"].toInt(), el["y"].toInt(), el["w"].toInt(), el["h"].toInt());
}

const QColor kGuide(0xe0, 0x2d, 0x8c);

// Whether a guide is drawn through the viewport pixel at, give or take one.
bool guideAt(QWidget* viewport, QPoint at) {
    const QImage shot = viewport->grab().toImage();
    for (int dx = -1; dx <= 1; ++dx) {
        if (shot.pixelColor(at + QPoint(dx, 0)) == kGuide)
            return true;
    }
    return false;
}

void move(QWidget* viewport, QPoint to, Qt::KeyboardModifiers modifiers) {
    QMouseEvent event(QEvent::MouseMove, QPointF(to), viewport->mapToGlobal(QPointF(to)),
                      Qt::NoButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(viewport, &event);
}

} // namespace

class TestSnapDrags : public QObject {
    Q_OBJECT

private slots:
    void drags_data() {
        QTest::addColumn<int>("zoomSteps"); // Ctrl+= presses from one pixel per unit
        QTest::addColumn<QPointF>("grab");  // scene units
        QTest::addColumn<QPoint>("by");     // pixels
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QRect>("expected"); // B's box

        const QPointF body(550, 340);
        const int alt = Qt::AltModifier;
        QTest::newRow("left edge onto A's right edge")
            << 0 << body << QPoint(-196, -2) << 0 << QRect(300, 298, 100, 80);
        QTest::newRow("with Alt it stays")
            << 0 << body << QPoint(-196, -2) << alt << QRect(304, 298, 100, 80);
        QTest::newRow("out of reach")
            << 0 << body << QPoint(-193, -2) << 0 << QRect(307, 298, 100, 80);
        QTest::newRow("centre onto the slide's centre line")
            << 0 << body << QPoint(-73, -2) << 0 << QRect(430, 298, 100, 80);
        QTest::newRow("top onto the slide's middle")
            << 0 << body << QPoint(0, -33) << 0 << QRect(500, 270, 100, 80);
        QTest::newRow("five units away at one pixel a unit")
            << 0 << body << QPoint(-195, -2) << 0 << QRect(300, 298, 100, 80);
        // Zoomed to 1.953125 pixels a unit, six pixels reach about 3 units.
        QTest::newRow("zoomed, five units away is out of reach")
            << 3 << body << QPoint(-380, -4) << 0 << QRect(305, 298, 100, 80);
        QTest::newRow("zoomed, two units away snaps")
            << 3 << body << QPoint(-394, -4) << 0 << QRect(300, 298, 100, 80);

        QTest::newRow("left handle onto A's right edge")
            << 0 << QPointF(500, 340) << QPoint(-197, 0) << 0 << QRect(300, 300, 300, 80);
        QTest::newRow("left handle with Alt")
            << 0 << QPointF(500, 340) << QPoint(-197, 0) << alt << QRect(303, 300, 297, 80);
        QTest::newRow("corner onto the slide's corner")
            << 0 << QPointF(600, 380) << QPoint(357, 157) << 0 << QRect(500, 300, 460, 240);
        QTest::newRow("shift keeps the ratio, not snapped")
            << 0 << QPointF(600, 380) << QPoint(357, 157) << int(Qt::ShiftModifier)
            << QRect(500, 300, 457, 366);
    }
    void drags() {
        QFETCH(int, zoomSteps);
        QFETCH(QPointF, grab);
        QFETCH(QPoint, by);
        QFETCH(int, modifiers);
        QFETCH(QRect, expected);

        CanvasWindow c(slideElements());
        QVERIFY(c.atScaleOne());
        for (int i = 0; i < zoomSteps; ++i)
            QTest::keyClick(c.w.view, Qt::Key_Equal, Qt::ControlModifier);
        c.select(1);
        const QPoint from = c.pixel(grab);
        c.drag(from, from + by, Qt::KeyboardModifiers(modifiers));

        QCOMPARE(boxOf(c.elements().at(1).toObject()), expected);
        QCOMPARE(c.elements().at(1)["note"].toString(), QStringLiteral("kept"));
        QCOMPARE(c.elements().at(0), slideElements().at(0));
        QCOMPARE(c.w.presentation().undoSteps(), 1);
    }

    // While B is held next to A a guide runs along A's right edge; it goes
    // when Alt is pressed and when the drag ends.
    void guideShowsWhileDragging() {
        CanvasWindow c(slideElements());
        QVERIFY(c.atScaleOne());
        c.select(1);
        QWidget* vp = c.viewport();
        const QPoint from = c.pixel({550, 340});
        const QPoint to = from + QPoint(-196, -2);
        const QPoint onGuide = c.pixel({300, 250});
        QTest::mousePress(vp, Qt::LeftButton, {}, from);
        move(vp, to, {});
        QVERIFY(guideAt(vp, onGuide));
        move(vp, to, Qt::AltModifier);
        QVERIFY(!guideAt(vp, onGuide));
        move(vp, to, {});
        QVERIFY(guideAt(vp, onGuide));
        QTest::mouseRelease(vp, Qt::LeftButton, {}, to);
        QVERIFY(!guideAt(vp, onGuide));
        QCOMPARE(c.elements().at(1)["x"].toInt(), 300);
    }

    // The arrow keys move by whole steps and never snap.
    void arrowsDoNotSnap() {
        QJsonArray elements = slideElements();
        elements[1] = shape(302, 300, 100, 80);
        CanvasWindow c(elements);
        c.select(1);
        QTest::keyClick(c.w.view, Qt::Key_Left);
        QCOMPARE(c.elements().at(1)["x"].toInt(), 301);
    }
};

QTEST_MAIN(TestSnapDrags)
#include "tst_snapdrags.moc"
