// Zooming the canvas with the wheel and the keys: the view's scale and what
// lies under the pointer, scroll bars, fitting again, and editing while
// zoomed. The Deck never changes by a zoom.
#include "canvaswindow.h"
#include "window/textboxeditor.h"

#include <QGraphicsView>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

QJsonArray slideElements() {
    QJsonObject rect{{"type", "shape"}, {"x", 100}, {"y", 100}, {"w", 200}, {"h", 100}};
    rect["note"] = "kept";
    QJsonObject text{{"type", "text"}, {"x", 500}, {"y", 300}, {"w", 300}, {"h", 90}};
    text["text"] = "Hello";
    return {rect, text};
}

// Turns the wheel by notches (120 each) at pos, holding modifiers.
void wheel(QWidget* viewport, QPoint pos, int notches, Qt::KeyboardModifiers modifiers) {
    QWheelEvent event(QPointF(pos), viewport->mapToGlobal(QPointF(pos)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

// How far, in view pixels, the scene point now lies from pixel.
double pixelsOff(CanvasWindow& c, QPointF scenePoint, QPoint pixel) {
    const QPointF now = c.w.view->viewportTransform().map(scenePoint);
    return QLineF(now, QPointF(pixel)).length();
}

bool scrollBarsShown(const CanvasWindow& c) {
    return c.w.view->horizontalScrollBar()->isVisible() &&
           c.w.view->verticalScrollBar()->isVisible();
}

} // namespace

class TestCanvasZoom : public QObject {
    Q_OBJECT

private slots:
    // Ctrl+wheel zooms by a step a notch, keeping the slide's point under
    // the pointer there; without Ctrl the wheel does not zoom.
    void wheelZoomsAboutThePointer_data() {
        QTest::addColumn<QPointF>("under"); // the scene point under the pointer
        QTest::addColumn<int>("notches");
        QTest::newRow("top left, one notch") << QPointF(100, 100) << 1;
        QTest::newRow("bottom right, three notches") << QPointF(850, 480) << 3;
        QTest::newRow("middle, two notches") << QPointF(480, 270) << 2;
    }
    void wheelZoomsAboutThePointer() {
        QFETCH(QPointF, under);
        QFETCH(int, notches);
        // Tall enough that one notch makes the slide wider than the view
        // beside the formatting bar, so the point can stay under the pointer.
        CanvasWindow c(slideElements(), QSize(1080, 740));
        const QJsonObject deck = c.w.presentation().deck();
        const double fit = c.w.canvas->slideScale();
        const QPoint pointer = c.pixel(under);

        wheel(c.viewport(), pointer, notches, Qt::NoModifier);
        QCOMPARE(c.w.canvas->slideScale(), fit);
        wheel(c.viewport(), pointer, notches, Qt::ControlModifier);
        QVERIFY(c.w.canvas->isZoomed());
        QCOMPARE(c.w.canvas->slideScale(), fit * std::pow(1.25, notches));
        QTRY_VERIFY(scrollBarsShown(c));
        QVERIFY2(pixelsOff(c, under, pointer) <= 1.5,
                 qPrintable(QString::number(pixelsOff(c, under, pointer))));

        wheel(c.viewport(), pointer, -notches, Qt::ControlModifier);
        QVERIFY(qAbs(c.w.canvas->slideScale() - fit) < 1e-9);
        QCOMPARE(c.w.presentation().deck(), deck);
        QCOMPARE(c.w.presentation().undoSteps(), 0);
        QVERIFY(!c.w.presentation().isModified());
    }

    // The keys zoom about the middle of the view wherever the focus is in
    // the window; Ctrl+0 brings back the fitted slide without scroll bars.
    void keysZoomAndFit_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<double>("factor");
        QTest::newRow("ctrl =") << int(Qt::Key_Equal) << 1.25;
        QTest::newRow("ctrl +") << int(Qt::Key_Plus) << 1.25;
        QTest::newRow("ctrl -") << int(Qt::Key_Minus) << 0.8;
    }
    void keysZoomAndFit() {
        QFETCH(int, key);
        QFETCH(double, factor);
        CanvasWindow c(slideElements());
        const QJsonObject deck = c.w.presentation().deck();
        const double fit = c.w.canvas->slideScale();
        const QPoint middle = c.viewport()->rect().center();
        const QPointF inMiddle = c.w.view->mapToScene(middle);

        for (QWidget* focus :
             {static_cast<QWidget*>(c.w.view), static_cast<QWidget*>(c.w.slideList)}) {
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key(key), Qt::ControlModifier);
            QVERIFY(c.w.canvas->isZoomed());
            QVERIFY(pixelsOff(c, inMiddle, middle) <= 1.5);
        }
        QVERIFY(qAbs(c.w.canvas->slideScale() - fit * factor * factor) < 1e-9);
        QTRY_COMPARE(scrollBarsShown(c), factor > 1);

        QTest::keyClick(c.w.slideList, Qt::Key_0, Qt::ControlModifier);
        QVERIFY(!c.w.canvas->isZoomed());
        QCOMPARE(c.w.canvas->slideScale(), fit);
        QTRY_VERIFY(!c.w.view->horizontalScrollBar()->isVisible() &&
                    !c.w.view->verticalScrollBar()->isVisible());
        QCOMPARE(c.w.presentation().deck(), deck);
        QCOMPARE(c.w.presentation().undoSteps(), 0);
    }

    // Zooming stops at a tenth and at eight times the slide's own size.
    void zoomIsBounded() {
        CanvasWindow c(slideElements());
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(c.w.view, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(c.w.canvas->slideScale(), 8.0);
        for (int i = 0; i < 30; ++i)
            wheel(c.viewport(), QPoint(10, 10), -1, Qt::ControlModifier);
        QCOMPARE(c.w.canvas->slideScale(), 0.1);
        // Zoomed out, the slide lies in the middle of the view.
        const QPointF centre = c.w.view->viewportTransform().map(QPointF(480, 270));
        QVERIFY(QLineF(centre, QRectF(c.viewport()->rect()).center()).length() <= 1.5);
    }

    // Zoomed, the scale stays as the window is resized; fitted, the slide is
    // fitted to the new size.
    void resizing() {
        CanvasWindow c(slideElements());
        QTest::keyClick(c.w.view, Qt::Key_Equal, Qt::ControlModifier);
        const double zoomed = c.w.canvas->slideScale();
        const int width = c.w.view->width();
        c.w.resize(1400, 900);
        QTRY_VERIFY(c.w.view->width() > width);
        QCOMPARE(c.w.canvas->slideScale(), zoomed);

        QTest::keyClick(c.w.view, Qt::Key_0, Qt::ControlModifier);
        const QRect slide = c.w.view->viewportTransform().mapRect(QRectF(0, 0, 960, 540)).toRect();
        QVERIFY(c.viewport()->rect().contains(slide));
        QVERIFY(slide.width() >= c.viewport()->width() - 6 ||
                slide.height() >= c.viewport()->height() - 6);
        const double bigFit = c.w.canvas->slideScale();
        c.w.resize(900, 600);
        QTRY_VERIFY(c.w.canvas->slideScale() < bigFit);
    }

    // While zoomed a click selects what is under it, a drag moves by the
    // pixels divided by the scale, and the text editor sits on its box and
    // follows scrolling and zooming.
    void editingWhileZoomed() {
        CanvasWindow c(slideElements());
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(c.w.view, Qt::Key_Equal, Qt::ControlModifier);
        QTRY_VERIFY(scrollBarsShown(c));
        c.w.view->centerOn(200, 150);
        const double scale = c.w.canvas->slideScale();

        QTest::mouseClick(c.viewport(), Qt::LeftButton, {}, c.pixel({150, 120}));
        QCOMPARE(c.w.presentation().selectedElement(), 0);
        // The right handle, pulled 50 pixels: Alt keeps snapping out of it.
        const QPoint handle = c.pixel({300, 150});
        c.drag(handle, handle + QPoint(50, 0), Qt::AltModifier);
        QCOMPARE(c.elements().at(0)["w"].toInt(), 200 + qRound(50 / scale));
        QCOMPARE(c.elements().at(0)["note"].toString(), QStringLiteral("kept"));

        c.w.view->centerOn(600, 330);
        c.select(1);
        QTest::keyClick(c.w.view, Qt::Key_Return);
        auto* editor = c.viewport()->findChild<TextBoxEditor*>();
        QVERIFY(editor && editor->isVisible());
        const auto editorOnBox = [&] {
            return (editor->pos() - c.pixel({500, 300})).manhattanLength() <= 2;
        };
        QVERIFY(editorOnBox());
        c.w.view->horizontalScrollBar()->setValue(c.w.view->horizontalScrollBar()->value() + 40);
        QVERIFY(editorOnBox());
        QTest::keyClick(editor, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(c.w.canvas->slideScale() < scale);
        QVERIFY(editorOnBox());
        QVERIFY(c.w.canvas->isEditingText());
    }
};

QTEST_MAIN(TestCanvasZoom)
#include "tst_canvaszoom.moc"
