/*
 * Reorders a slide's elements by permuting a list of indices first and copying the elements
 * afterwards. The set moving drops repeats and indices out of range, the chosen move rearranges
 * order, and the finished order is read once to build both the new array and placeOf, its inverse,
 * from which the new indices of the moved elements are taken.
 */
#include "document/stacking.h"

#include <QSet>
#include <utility>

namespace Stacking {

Result restack(const QJsonArray& elements, const QList<int>& indices, Move move) {
    const int count = int(elements.size());
    QSet<int> moving;
    for (int i : indices) {
        if (i >= 0 && i < count)
            moving.insert(i);
    }
    // order[n] is the index, before the move, of the element drawn n-th.
    QList<int> order(count);
    for (int i = 0; i < count; ++i)
        order[i] = i;
    const auto isMoving = [&](int n) { return moving.contains(order.at(n)); };
    switch (move) {
    case Move::ToFront:
    case Move::ToBack: {
        QList<int> still;
        QList<int> moved;
        for (int i = 0; i < count; ++i)
            (moving.contains(i) ? moved : still).append(i);
        order = move == Move::ToFront ? still + moved : moved + still;
        break;
    }
    case Move::Forward:
        // From the top down, so a group moves up one step as a whole.
        for (int n = count - 2; n >= 0; --n) {
            // With 1 and 2 of four elements moving, 2 passes 3 and then 1 passes it, giving 0 3 1
            // 2; from the bottom up, 2 would block 1.
            if (isMoving(n) && !isMoving(n + 1))
                std::swap(order[n], order[n + 1]);
        }
        break;
    case Move::Backward:
        for (int n = 1; n < count; ++n) {
            if (isMoving(n) && !isMoving(n - 1))
                std::swap(order[n], order[n - 1]);
        }
        break;
    }
    Result result;
    QList<int> placeOf(count);
    for (int n = 0; n < count; ++n) {
        result.elements.append(elements.at(order.at(n)));
        placeOf[order.at(n)] = n;
    }
    for (int i : indices) {
        if (moving.contains(i) && !result.indices.contains(placeOf.at(i)))
            result.indices.append(placeOf.at(i));
    }
    return result;
}

} // namespace Stacking
