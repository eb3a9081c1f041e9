#include "render/slideitems.h"

#include "document/deckreader.h"
#include "render/pictureresolution.h"

#include <QGraphicsItem>
#include <QGraphicsRectItem>
#include <QJsonObject>

SlideItems buildSlideItems(const QJsonObject& slide, DrawRules rules, PictureCache& pictures,
                           QSize screen) {
    const SlideFields fields = readSlide(slide);
    const PictureResolution resolution =
        rules == DrawRules::Export
            ? slidePictureResolution(fields.elements,
                                     QSize(kMaxExportPictureSide, kMaxExportPictureSide),
                                     kSlidePictureBudgetBytes, true)
            : slidePictureResolution(fields.elements, screen);
    SlideItems items;
    items.background = buildSlideBackground(fields.bg);
    for (qsizetype i = 0; i < fields.elements.size(); ++i) {
        if (QGraphicsItem* item = buildElementItem(fields.elements.at(i).toObject(), int(i), rules,
                                                   pictures, resolution))
            items.elements.append(item);
    }
    return items;
}
