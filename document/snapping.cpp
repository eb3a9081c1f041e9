#include "document/snapping.h"

#include <QJsonObject>
#include <QMap>
#include <cmath>
#include <optional>

namespace Snapping {

namespace {

using CanvasGeometry::Handle;

// A box's stretch along one axis.
struct Span {
    double low;
    double high;
    double centre() const { return (low + high) / 2; }
};

Span spanOf(const QRectF& r, bool horizontal) {
    return horizontal ? Span{r.left(), r.right()} : Span{r.top(), r.bottom()};
}

// A line a box can snap to: where it lies on the axis, and the stretch of
// the other axis that its owner covers, which a guide along it reaches.
struct Target {
    double at;
    Span across;
};

QList<Target> targetsOn(bool horizontal, const QList<QRectF>& others, QSizeF slideSize) {
    QList<Target> targets;
    const auto addLinesOf = [&](const QRectF& r) {
        const Span s = spanOf(r, horizontal);
        for (double at : {s.low, s.centre(), s.high})
            targets.append(Target{at, spanOf(r, !horizontal)});
    };
    addLinesOf(QRectF(QPointF(0, 0), slideSize));
    for (const QRectF& r : others)
        addLinesOf(r);
    return targets;
}

// The edge of an axis that handle drags: -1 the low one, 1 the high one, 0
// neither (also for the body, which moves both).
int draggedEdge(Handle handle, bool horizontal) {
    const QPointF p = CanvasGeometry::handlePoint(QRectF(-1, -1, 2, 2), handle);
    return int(horizontal ? p.x() : p.y());
}

// The lines of a span that snap: its edges and centre line while the box
// moves, only the dragged edge while it is resized.
QList<double> snappingLines(Span s, Handle handle, bool horizontal) {
    if (handle == Handle::Body)
        return {s.low, s.centre(), s.high};
    switch (draggedEdge(handle, horizontal)) {
    case -1:
        return {s.low};
    case 1:
        return {s.high};
    default:
        return {};
    }
}

// span with its snapping line nearest to a target within tolerance put onto
// that target; the first of equally near pairs wins.
Span snapSpan(Span span, Handle handle, bool horizontal, const QList<Target>& targets,
              double tolerance) {
    const int edge = draggedEdge(handle, horizontal);
    std::optional<Span> best;
    double bestDistance = tolerance;
    for (double line : snappingLines(span, handle, horizontal)) {
        for (const Target& t : targets) {
            const double d = t.at - line;
            const double distance = std::abs(d);
            if (distance > bestDistance || (best && distance == bestDistance))
                continue;
            Span candidate = span;
            if (handle == Handle::Body) {
                candidate = Span{span.low + d, span.high + d};
            } else if (edge < 0) {
                if (t.at > span.high - 1)
                    continue;
                candidate.low = t.at;
            } else {
                if (t.at < span.low + 1)
                    continue;
                candidate.high = t.at;
            }
            best = candidate;
            bestDistance = distance;
        }
    }
    return best.value_or(span);
}

// The guides of one axis for the snapped box: one per place where a snapping
// line lies on targets, from the box across to the farthest of them.
QList<QLineF> guidesOn(bool horizontal, const QRectF& box, Handle handle,
                       const QList<Target>& targets) {
    // Targets that a box was moved onto lie there up to the rounding of an
    // addition.
    constexpr double kSamePlace = 1e-6;
    QMap<double, Span> reach;
    const Span across = spanOf(box, !horizontal);
    for (double line : snappingLines(spanOf(box, horizontal), handle, horizontal)) {
        for (const Target& t : targets) {
            if (std::abs(t.at - line) > kSamePlace)
                continue;
            Span& r = reach.insert(t.at, reach.value(t.at, across)).value();
            r.low = std::min(r.low, t.across.low);
            r.high = std::max(r.high, t.across.high);
        }
    }
    QList<QLineF> guides;
    for (auto it = reach.cbegin(); it != reach.cend(); ++it) {
        const Span s = it.value();
        guides.append(horizontal ? QLineF(it.key(), s.low, it.key(), s.high)
                                 : QLineF(s.low, it.key(), s.high, it.key()));
    }
    return guides;
}

} // namespace

Snapped snapBox(const QRectF& box, Handle handle, const QList<QRectF>& others, QSizeF slideSize,
                double tolerance) {
    if (!(tolerance >= 0) || handle == Handle::None)
        return Snapped{box, {}};
    const QRectF start = box.normalized();
    const QList<Target> xTargets = targetsOn(true, others, slideSize);
    const QList<Target> yTargets = targetsOn(false, others, slideSize);
    const Span x = snapSpan(spanOf(start, true), handle, true, xTargets, tolerance);
    const Span y = snapSpan(spanOf(start, false), handle, false, yTargets, tolerance);
    const QRectF snapped = handle == Handle::Body
                               ? box.translated(x.low - start.left(), y.low - start.top())
                               : QRectF(QPointF(x.low, y.low), QPointF(x.high, y.high));
    const QRectF moved = snapped.normalized();
    return Snapped{snapped, guidesOn(true, moved, handle, xTargets) +
                                guidesOn(false, moved, handle, yTargets)};
}

QList<QRectF> boxesOf(const QJsonArray& elements, const QList<int>& except) {
    QList<QRectF> boxes;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (except.contains(int(i)))
            continue;
        const QJsonObject el = elements.at(i).toObject();
        const QString type = el.value(QLatin1String("type")).toString();
        if (type == QLatin1String("text") || type == QLatin1String("shape") ||
            type == QLatin1String("image"))
            boxes.append(CanvasGeometry::boxOf(el).normalized());
    }
    return boxes;
}

} // namespace Snapping
