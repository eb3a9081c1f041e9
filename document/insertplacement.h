#pragma once

#include <QJsonArray>
#include <QJsonObject>

// Where a newly inserted element goes on its slide.
namespace InsertPlacement {

// How far right and down a new element moves off one of its kind.
inline constexpr int kOffset = 20;

// element, moved kOffset right and down for as long as an element of the same
// kind (type, and shape for shapes) already sits at its top-left corner among
// existing: a second text box lands beside the first instead of hiding it, a
// third beside the second. Nothing else of element changes.
QJsonObject placed(QJsonObject element, const QJsonArray& existing);

} // namespace InsertPlacement
