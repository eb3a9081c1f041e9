#include "window/canvasview.h"

#include "render/elementitem.h"

#include <QAction>
#include <QKeySequence>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

// Zooming the canvas. Fitted, the slide fills the window at any size; a zoom
// sets the view's scale, keeps it through resizes and brings scroll bars
// when the slide outgrows the window, until the slide is fitted again. Only
// the view changes, never the Deck.

namespace {

// One key press or one notch of the wheel zooms by this factor.
constexpr double kZoomStep = 1.25;
// View pixels per slide unit a zoom stays within; fitting may leave them.
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 8;
// Zoomed, the slide scrolls this many pixels past each of its edges, so the
// handles of an element on an edge stay in reach.
constexpr double kZoomMargin = 24;

} // namespace

void CanvasView::setUpZoom() {
    const auto addZoomAction = [this](const char* name, const QString& text,
                                      const QList<QKeySequence>& keys,
                                      void (CanvasView::*zoomer)()) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        // Wherever the focus is in the window: no text field uses these keys.
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, zoomer);
        addAction(action);
    };
    addZoomAction("zoomIn", tr("Zoom In"),
                  {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
                  &CanvasView::zoomIn);
    addZoomAction("zoomOut", tr("Zoom Out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                  &CanvasView::zoomOut);
    addZoomAction("zoomToFit", tr("Fit Slide"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
                  &CanvasView::zoomToFit);
}

void CanvasView::fitSlide() {
    if (!zoom)
        fitInView(kSlideRect, Qt::KeepAspectRatio);
}

void CanvasView::zoomIn() {
    zoomAbout(kZoomStep, QRectF(viewport()->rect()).center());
}

void CanvasView::zoomOut() {
    zoomAbout(1 / kZoomStep, QRectF(viewport()->rect()).center());
}

void CanvasView::zoomToFit() {
    // A drag measures from where it was pressed at the scale it began with.
    if (gesture)
        return;
    zoom.reset();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSceneRect(QRectF()); // the scene's own again
    fitSlide();
    layoutEditor();
}

void CanvasView::zoomAbout(double factor, QPointF anchor) {
    if (gesture)
        return;
    const double now = slideScale();
    // A step never goes the wrong way, also from a fit beyond the bounds.
    const double next = std::clamp(now * factor, std::min(kMinZoom, now), std::max(kMaxZoom, now));
    if (!(next > 0) || next == now)
        return;
    const QPointF scenePoint = viewportTransform().inverted().map(anchor);
    zoom = next;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const double margin = kZoomMargin / next;
    setSceneRect(kSlideRect.adjusted(-margin, -margin, margin, margin));
    setTransform(QTransform::fromScale(next, next));
    // Scrolled so that the scene point is under the anchor again, as far as
    // the slide reaches.
    const QPointF off = viewportTransform().map(scenePoint) - anchor;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + qRound(off.x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + qRound(off.y()));
    layoutEditor();
}

void CanvasView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // A notch is 120; the finer steps of a touchpad add up to as much.
    const int delta = event->angleDelta().y();
    if (delta != 0)
        zoomAbout(std::pow(kZoomStep, delta / 120.0), event->position());
    event->accept();
}

void CanvasView::scrollContentsBy(int dx, int dy) {
    QGraphicsView::scrollContentsBy(dx, dy);
    layoutEditor();
}
