#include "render/pictureitem.h"

#include "render/picturecache.h"
#include "render/pictureplaceholder.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>

PictureItem::PictureItem(const QString& key, QSize box, const QString& src,
                         WhenUnreadable whenUnreadable)
    : decodeKey(key), drawnBox(box), source(src), whenUnreadable(whenUnreadable) {}

bool PictureItem::showUnreadable(const QString& storedProblem) {
    if (whenUnreadable == WhenUnreadable::Vanish)
        return false;
    placeholder = true;
    setPixmap({});
    setToolTip(picturePlaceholderTip(source, storedProblem));
    update();
    return true;
}

QRectF PictureItem::boundingRect() const {
    if (drawnBox.isEmpty())
        return {};
    // A selectable item reaches half a pixel beyond its box, as a pixmap
    // item's does, so its selection outline is drawn whole.
    const QRectF rect(QPointF(0, 0), QSizeF(drawnBox));
    if (flags() & ItemIsSelectable)
        return rect.adjusted(-0.5, -0.5, 0.5, 0.5);
    return rect;
}

QPainterPath PictureItem::shape() const {
    QPainterPath path;
    if (!drawnBox.isEmpty())
        path.addRect(QRectF(QPointF(0, 0), QSizeF(drawnBox)));
    return path;
}

bool PictureItem::contains(const QPointF& point) const {
    return shape().contains(point);
}

void PictureItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                        QWidget* widget) {
    const QPixmap& picture = pixmap();
    if (drawnBox.isEmpty())
        return;
    if (picture.isNull()) {
        if (placeholder)
            paintPicturePlaceholder(*painter, QRectF(QPointF(0, 0), QSizeF(drawnBox)));
        return;
    }
    if (picture.size() == drawnBox) {
        QGraphicsPixmapItem::paint(painter, option, widget);
        return;
    }
    // Decoded smaller than its box: stretched over it, smoothly, since it is
    // shown larger than its pixels.
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(QRectF(QPointF(0, 0), QSizeF(drawnBox)), picture, QRectF(picture.rect()));
}

namespace {

QList<PictureItem*> waitingFor(QGraphicsScene* scene, const QString& key) {
    QList<PictureItem*> found;
    const QList<QGraphicsItem*> items = scene->items();
    for (QGraphicsItem* item : items)
        if (auto* picture = dynamic_cast<PictureItem*>(item); picture && picture->key() == key)
            found.append(picture);
    return found;
}

} // namespace

void showDecodedPictures(QGraphicsScene* scene, PictureCache& cache) {
    QObject::connect(&cache, &PictureCache::pictureReady, scene,
                     [scene](const QString& key, const QPixmap& pixmap) {
                         for (PictureItem* picture : waitingFor(scene, key))
                             picture->setPixmap(pixmap);
                     });
    // A file that is not a picture draws nothing, as if it had never been
    // drawn, unless its item keeps the element in reach as a placeholder.
    QObject::connect(&cache, &PictureCache::notAPicture, scene,
                     [scene, &cache](const QString& key) {
                         const QList<PictureItem*> found = waitingFor(scene, key);
                         for (PictureItem* picture : found)
                             if (!picture->showUnreadable(cache.problem(key)))
                                 delete picture;
                     });
}
