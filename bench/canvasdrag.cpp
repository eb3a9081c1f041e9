/*
 * Drives the window with synthetic mouse events sent straight to the canvas viewport: press,
 * moves, release, then an undo. The event queue is run inside each timed span, so repaints count.
 * A text item watched through a QPointer tells whether the slide was rebuilt during the drag.
 */
#include "canvasdrag.h"

#include "window/canvasview.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QMouseEvent>
#include <QPointer>

namespace {

void send(QWidget* viewport, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), viewport->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, {});
    QApplication::sendEvent(viewport, &event);
}

} // namespace

DragTimes timeDrag(MainWindow& w, int index, int runs) {
    w.resize(1080, 700);
    w.show();
    QApplication::processEvents();
    w.presentation().select(index);
    w.renderSlide();
    QApplication::processEvents();

    // A text item of the slide: a redraw from the Deck would delete it.
    QPointer<QGraphicsObject> witness;
    // The slide needs a text item: without one witness stays null, which reads below as a rebuild.
    for (QGraphicsItem* item : w.scene->items())
        if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item))
            witness = text;

    QWidget* viewport = w.view->viewport();
    const QPoint start = w.view->viewportTransform().map(QPointF(20, 20)).toPoint();
    send(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton);

    DragTimes out;
    QElapsedTimer timer;
    for (int i = 1; i <= runs; ++i) {
        // Back and forth over half the slide.
        const int step = i % 200 < 100 ? i % 100 : 100 - i % 100;
        // step climbs to 100 at i = 100 and is back to 0 at i = 200, so the offset goes from (16,
        // 14) at i = 1 to (412, 212) and back; the 12 keeps it off start even at step 0.
        const QPoint at = start + QPoint(4 * step + 12, 2 * step + 12);
        timer.start();
        send(viewport, QEvent::MouseMove, at, Qt::LeftButton);
        QApplication::processEvents();
        out.moves.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // Read before the release, whose edit may redraw the slide and delete the item.
    out.rebuiltWhileDragging = witness.isNull();
    timer.start();
    send(viewport, QEvent::MouseButtonRelease, start + QPoint(40, 20), Qt::NoButton);
    QApplication::processEvents();
    out.release = double(timer.nsecsElapsed()) / 1e6;
    w.undo();
    return out;
}
