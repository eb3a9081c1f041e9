#include "window/exportedslide.h"

#include "document/deckreader.h"
#include "window/elementitem.h"
#include "window/picturecache.h"
#include "window/pictureitem.h"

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
    waiting = pictures.picturesPending() > 0;
    return !waiting;
}

int ExportedSlide::missingPictures() const {
    int missing = 0;
    const QList<QGraphicsItem*> items = scene.items();
    for (const QGraphicsItem* item : items) {
        const auto* picture = dynamic_cast<const PictureItem*>(item);
        if (picture && picture->isMissing())
            ++missing;
    }
    return missing;
}

void ExportedSlide::checkReady() {
    if (!waiting || pictures.picturesPending() > 0)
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
