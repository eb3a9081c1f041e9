#pragma once

#include <QJsonObject>
#include <QPointF>
#include <QRect>
#include <QRectF>

// The geometry of editing an element's box on the canvas, in slide units.
// Boxes that are written back are whole units: the Deck holds integers.
namespace CanvasGeometry {

// Where a drag on the selected element started: on one of its eight handles,
// or on its body.
enum class Handle {
    None,
    Body,
    TopLeft,
    Top,
    TopRight,
    Right,
    BottomRight,
    Bottom,
    BottomLeft,
    Left
};

// A moved box keeps at least this much of itself (or all of itself, when it
// is smaller) on the slide in each direction, so it can still be grabbed.
inline constexpr int kKeepOnSlide = 10;

// Coordinates and sizes of a box being edited lie within this many units of
// the origin: far beyond any slide, and well inside what a whole number of
// units (an int) holds, also when added to or subtracted from each other.
inline constexpr double kMaxUnits = 1000 * 1000;

// The element's box as its "x", "y", "w" and "h" read, each bounded to
// [-kMaxUnits, kMaxUnits].
QRectF boxOf(const QJsonObject& element);

// The centre of handle h on frame.
QPointF handlePoint(const QRectF& frame, Handle h);

// The handle of frame within reach of pos: a square of 2 * reach around its
// centre, the corners before the edges; Body when pos lies inside frame
// otherwise, None when outside. Works in any unit, screen pixels included.
Handle handleAt(const QRectF& frame, QPointF pos, double reach);

// box moved by delta, rounded to whole units, and kept on the slide.
QRect movedBox(const QRectF& box, QPointF delta);

// box with the edges of handle h moved by delta, rounded to whole units, at
// least 1 by 1; the opposite edges stay. keepAspect keeps box's ratio of
// width to height: a corner follows the axis that grew most, an edge resizes
// the other axis around its centre line. A box with no area has no ratio to
// keep.
QRect resizedBox(const QRectF& box, Handle h, QPointF delta, bool keepAspect);

// element with "x" and "y" (and with sized also "w" and "h") set from box as
// JSON integers; every other member stays.
QJsonObject withBox(QJsonObject element, const QRect& box, bool sized);

} // namespace CanvasGeometry
