#include "export/exportedslide.h"

#include "document/deckreader.h"
#include "render/elementitem.h"
#include "render/picturecache.h"
#include "render/pictureitem.h"

#include <QGraphicsItem>
#include <QJsonObject>
#include <QPainter>

ExportedSlide::ExportedSlide(PictureCache& pictures, QObject* parent)
    : QObject(parent), pictures(pictures), scene(kSlideRect) {
    // Connected first, so the items have their pictures before readiness is
    // checked.
    showDecodedPictures(&scene, pictures);
    connect(&pictures, &PictureCache::pictureReady, this, &ExportedSlide::checkReady);
    connect(&pictures, &PictureCache::notAPicture, this, &ExportedSlide::checkReady);
}

bool ExportedSlide::build(const QJsonObject& slide) {
    scene.clear();
    const SlideFields fields = readSlide(slide);
    scene.addItem(buildSlideBackground(fields.bg));
    const QSize bound(kMaxExportPictureSide, kMaxExportPictureSide);
    const PictureResolution resolution =
        slidePictureResolution(fields.elements, bound, kSlidePictureBudgetBytes, true);
    for (qsizetype i = 0; i < fields.elements.size(); ++i) {
        if (QGraphicsItem* item = buildElementItem(fields.elements.at(i).toObject(), int(i),
                                                   DrawRules::Show, pictures, resolution))
            scene.addItem(item);
    }
    waiting = pictures.decodesInFlight() > 0;
    return !waiting;
}

void ExportedSlide::checkReady() {
    if (!waiting || pictures.decodesInFlight() > 0)
        return;
    waiting = false;
    emit ready();
}

void ExportedSlide::paint(QPainter& painter, const QRectF& target) {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    scene.render(&painter, target, kSlideRect, Qt::IgnoreAspectRatio);
    painter.restore();
}
