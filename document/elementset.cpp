/*
 * Edits a chosen group of elements in a slide's array and hands back a new array, leaving the one
 * passed in as it was. The index lists go through validIndices first, which is what lets callers
 * pass a raw selection. A move of a group takes the union of its boxes, has that moved as one box,
 * and shifts each element by the difference.
 */
#include "document/elementset.h"

#include "document/canvasgeometry.h"

#include <QJsonObject>
#include <algorithm>

namespace ElementSet {

QList<int> validIndices(const QList<int>& indices, qsizetype count) {
    QList<int> valid;
    for (int i : indices) {
        if (i >= 0 && i < count)
            valid.append(i);
    }
    std::sort(valid.begin(), valid.end());
    valid.erase(std::unique(valid.begin(), valid.end()), valid.end());
    return valid;
}

QJsonArray picked(const QJsonArray& elements, const QList<int>& indices) {
    QJsonArray out;
    for (int i : validIndices(indices, elements.size()))
        out.append(elements.at(i));
    return out;
}

QRectF unitedBox(const QJsonArray& elements, const QList<int>& indices) {
    QRectF box;
    for (int i : validIndices(indices, elements.size())) {
        // Normalized, since a box with negative width or height has its left and right, or top and
        // bottom, swapped, and the min and max below would then miss part of it.
        const QRectF one = CanvasGeometry::boxOf(elements.at(i).toObject()).normalized();
        // A line has no height; united() would skip it as empty.
        box =
            box.isNull()
                ? one
                : QRectF(QPointF(std::min(box.left(), one.left()), std::min(box.top(), one.top())),
                         QPointF(std::max(box.right(), one.right()),
                                 std::max(box.bottom(), one.bottom())));
    }
    return box;
}

QJsonArray movedTogether(const QJsonArray& elements, const QList<int>& indices, QPointF delta) {
    const QRectF box = unitedBox(elements, indices);
    if (box.isNull())
        return elements;
    const QRect moved = CanvasGeometry::movedBox(box, delta);
    // The shift comes from where the union really landed, not from delta, so the gaps between
    // elements survive a stop at the edge. If the union's left side goes from 10 to 0, an element
    // at 50 goes to 40.
    return translated(elements, indices, QPointF(moved.topLeft()) - box.topLeft());
}

QJsonArray translated(const QJsonArray& elements, const QList<int>& indices, QPointF delta) {
    QJsonArray out = elements;
    for (int i : validIndices(indices, elements.size())) {
        const QJsonObject el = elements.at(i).toObject();
        const QRectF box = CanvasGeometry::boxOf(el).translated(delta);
        // Place and size are rounded apart, so the width does not depend on where the box stands:
        // 100.4 wide at x 0.3 gives 100, where rounding both edges would give 101.
        const QRect rounded(QPoint(qRound(box.x()), qRound(box.y())), box.size().toSize());
        out[i] = CanvasGeometry::withBox(el, rounded, false);
    }
    return out;
}

QJsonArray removed(const QJsonArray& elements, const QList<int>& indices) {
    QJsonArray out = elements;
    const QList<int> valid = validIndices(indices, elements.size());
    // From the highest index down, because each removal shifts the elements after it and would
    // make the later indices name the wrong ones.
    for (auto it = valid.crbegin(); it != valid.crend(); ++it)
        out.removeAt(*it);
    return out;
}

} // namespace ElementSet
