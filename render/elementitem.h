#pragma once

#include "render/pictureresolution.h"

#include <QRectF>
#include <QString>

struct ElementFields;
class PictureCache;
class QFont;
class QGraphicsItem;
class QGraphicsRectItem;
class QJsonObject;

// The slide in scene units: one unit per slide pixel.
inline constexpr QRectF kSlideRect(0, 0, 960, 540);

// Which drawing rules apply: the place a slide is drawn for. All draw every
// element alike, and a picture that cannot be shown as a placeholder. The
// editor canvas makes items selectable, tagged with their element index, and
// marks pictures the service refused to keep. The slide show's items, and
// those of a page that is kept or printed, carry no flags and no data; an
// exported page decodes its pictures at their files' own resolution.
enum class DrawRules { Canvas, Show, Export };

// The item that draws element, the one at index in its slide's "elements",
// or nullptr when the element draws nothing (an unknown type, a box too large
// to draw a picture in, an empty layout box anywhere but on the canvas).
// Pictures are read through pictures at resolution; one that is still being decoded is drawn once
// its scene shows what pictures decode (showDecodedPictures). The caller owns the item.
QGraphicsItem* buildElementItem(const QJsonObject& element, int index, DrawRules rules,
                                PictureCache& pictures, const PictureResolution& resolution = {});

// The slide's background: a rectangle over the whole slide in colour bg,
// with no outline, no flags and no data.
QGraphicsRectItem* buildSlideBackground(const QString& bg);

// The font a text element is drawn in at scale view pixels per slide unit:
// its size, bounded by kMaxDrawnFontSize, and its weight. The one place
// where an element's fields become a font, for the item and the editor alike.
QFont textFontOf(const ElementFields& el, double scale = 1);
