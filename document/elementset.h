#pragma once

#include <QJsonArray>
#include <QList>
#include <QPointF>
#include <QRectF>

// Edits of several elements of one slide at once, on the slide's "elements"
// array. Indices may come in any order; repeats and indices past the end are
// ignored. Every other member of an element stays as it is.
namespace ElementSet {

// The indices that name an element of elements, ascending, each once.
QList<int> validIndices(const QList<int>& indices, qsizetype count);

// The elements at indices, in drawing order.
QJsonArray picked(const QJsonArray& elements, const QList<int>& indices);

// The union of the boxes of the elements at indices; null when none.
QRectF unitedBox(const QJsonArray& elements, const QList<int>& indices);

// The elements at indices moved together by delta, as one box: their union
// is moved as CanvasGeometry::movedBox moves one box (whole units, kept on
// the slide), and each element by as much as the union moved.
QJsonArray movedTogether(const QJsonArray& elements, const QList<int>& indices, QPointF delta);

// Each element at indices moved by exactly delta, its place rounded to whole
// units.
QJsonArray translated(const QJsonArray& elements, const QList<int>& indices, QPointF delta);

// elements without those at indices.
QJsonArray removed(const QJsonArray& elements, const QList<int>& indices);

} // namespace ElementSet
