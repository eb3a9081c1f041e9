#pragma once

#include "document/canvasgeometry.h"

#include <QJsonArray>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>

// Lining a box up with the slide and the other elements while it is dragged
// or resized on the canvas, in slide units.
namespace Snapping {

struct Snapped {
    // The box moved, or with its dragged edges set, onto what it snapped to.
    QRectF box;
    // One line along each place where the box's snapping edges or centre
    // lines lie on a target, long enough to reach the box and every target
    // lying there; none when nothing snapped.
    QList<QLineF> guides;
};

// box as a drag of handle leaves it, snapped. The targets are the slide's
// edges and centre lines (a slide of slideSize, origin at the top-left) and
// the edges and centre lines of others. On each axis the nearest pair of a
// target and a snapping line of the box within tolerance wins: a box moved by
// its body snaps its left edge, centre line or right edge (and its top,
// centre line or bottom), a resized box only the edges handle moves, never so
// far that it gets narrower or lower than 1. An axis with nothing in reach
// stays as it is, and so does all of box for a tolerance below 0.
Snapped snapBox(const QRectF& box, CanvasGeometry::Handle handle, const QList<QRectF>& others,
                QSizeF slideSize, double tolerance);

// The boxes of the elements that are drawn ("text", "shape" or "image"),
// normalised, leaving out those whose indices are in except.
QList<QRectF> boxesOf(const QJsonArray& elements, const QList<int>& except);

} // namespace Snapping
