#pragma once

#include <QJsonArray>
#include <QList>

// The stacking order of a slide's elements: their order in its "elements"
// array, which is the order they are drawn in, the last on top.
namespace Stacking {

enum class Move { ToFront, Forward, Backward, ToBack };

struct Result {
    QJsonArray elements;
    // Where the elements moved are now, in the order they were named.
    QList<int> indices;
};

// The elements at indices moved as a group, each keeping its place among
// the others: to the top or the bottom, or one step past the nearest
// element not moved above (Forward) or below (Backward) it. Indices past the
// end are dropped from the result; repeats are named once.
Result restack(const QJsonArray& elements, const QList<int>& indices, Move move);

} // namespace Stacking
