#pragma once

#include "render/elementitem.h"

#include <QList>
#include <QSize>

class PictureCache;
class QGraphicsItem;
class QGraphicsRectItem;
class QJsonObject;

// Pictures on a page that is kept or printed are decoded at their files' own
// resolution, up to this many pixels each way; all the pictures of one slide
// together stay within the per-slide budget.
inline constexpr int kMaxExportPictureSide = 4096;

// What draws one slide: its background over the whole slide and, in the
// order the slide draws them, the items of its elements that draw something.
// The caller owns them.
struct SlideItems {
    QGraphicsRectItem* background = nullptr;
    QList<QGraphicsItem*> elements;
};

// The one place a slide becomes items, for every view that draws slides: the
// canvas, the show and the presenter's previews, exported pages and the slide
// list's thumbnails. Its pictures are read through pictures, decoded for a
// view of screen device pixels, or with DrawRules::Export at their files' own
// resolution up to kMaxExportPictureSide each way (screen is not looked at).
SlideItems buildSlideItems(const QJsonObject& slide, DrawRules rules, PictureCache& pictures,
                           QSize screen = {});
