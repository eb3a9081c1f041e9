#pragma once

#include "window/pictureresolution.h"

#include <QRectF>
#include <QString>

class PictureCache;
class QGraphicsItem;
class QGraphicsRectItem;
class QJsonObject;

// The slide in scene units: one unit per slide pixel.
inline constexpr QRectF kSlideRect(0, 0, 960, 540);

// Which drawing rules apply. The editor canvas draws every shape as it is
// named and makes items selectable, tagged with their element index. The
// slide show draws every shape as a rectangle of its box at its own height,
// and its items carry no flags and no data.
enum class DrawRules { Canvas, Show };

// The item that draws element, the one at index in its slide's "elements",
// or nullptr when the element draws nothing (an unknown type, a file that is
// not a picture). Pictures are read through pictures at resolution; one that
// is still being decoded is drawn once its scene shows what pictures decode
// (showDecodedPictures). The caller owns the item.
QGraphicsItem* buildElementItem(const QJsonObject& element, int index, DrawRules rules,
                                PictureCache& pictures, const PictureResolution& resolution = {});

// The slide's background: a rectangle over the whole slide in colour bg,
// with no outline, no flags and no data.
QGraphicsRectItem* buildSlideBackground(const QString& bg);
