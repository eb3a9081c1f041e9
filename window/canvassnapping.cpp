#include "window/canvasview.h"

#include "document/presentation.h"
#include "document/snapping.h"
#include "render/elementitem.h"

#include <QJsonArray>
#include <QPainter>

// Snapping a drag or resize with the mouse to the slide's edges and centre
// lines and to the other elements' edges and centres, with guides showing
// what it snapped to. The reach is the same on screen at every zoom.

namespace {

// Screen pixels within which an edge or centre line snaps.
constexpr double kSnapReach = 6;
const QColor kGuideColour(0xe0, 0x2d, 0x8c);

} // namespace

void CanvasView::snapGesture(Qt::KeyboardModifiers modifiers) {
    const bool hadGuides = !gesture->guides.isEmpty();
    gesture->guides.clear();
    const bool resizing = gesture->handle != CanvasGeometry::Handle::Body;
    // Alt turns snapping off; a resize that keeps its ratio (Shift) is not
    // snapped either, as lining up one edge would change the ratio.
    if (!(modifiers & Qt::AltModifier) && !(resizing && (modifiers & Qt::ShiftModifier))) {
        const QJsonArray elements = presentation.slides()
                                        .at(presentation.currentSlide())
                                        .toObject()
                                        .value(QLatin1String("elements"))
                                        .toArray();
        const Snapping::Snapped snapped = Snapping::snapBox(
            QRectF(gesture->result), gesture->handle, Snapping::boxesOf(elements, gesture->indices),
            kSlideRect.size(), kSnapReach / slideScale());
        // Moved, it is kept on the slide as any move is.
        gesture->result =
            resizing ? snapped.box.toRect() : CanvasGeometry::movedBox(snapped.box, QPointF());
        gesture->guides = snapped.guides;
    }
    if (hadGuides || !gesture->guides.isEmpty())
        viewport()->update();
}

void CanvasView::drawGuides(QPainter* painter) const {
    if (!gesture || gesture->guides.isEmpty())
        return;
    painter->save();
    painter->resetTransform();
    // Crisp lines one pixel wide, however far they reach.
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(kGuideColour);
    pen.setCosmetic(true);
    painter->setPen(pen);
    const QTransform toViewport = viewportTransform();
    for (const QLineF& guide : gesture->guides)
        painter->drawLine(toViewport.map(guide));
    painter->restore();
}
