#include "window/pictureitem.h"

#include "window/picturecache.h"
#include "window/pictureplaceholder.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>

PictureItem::PictureItem(const QString& key, QSize box, const QString& src)
    : decodeKey(key), drawnBox(box), source(src) {}

void PictureItem::showUnreadable(const QString& storedProblem) {
    placeholder = true;
    fetching = false;
    setPixmap({});
    placeholderTip = picturePlaceholderTip(source, storedProblem);
    showTip();
    update();
}

void PictureItem::showFetching() {
    placeholder = true;
    fetching = true;
    setPixmap({});
    placeholderTip = picturePlaceholderFetchingTip(source);
    showTip();
    update();
}

void PictureItem::showPicture(const QPixmap& picture) {
    if (placeholder) {
        placeholder = false;
        fetching = false;
        placeholderTip.clear();
        showTip();
    }
    setPixmap(picture);
}

void PictureItem::markRefused(const QString& why) {
    refusal = picturePlaceholderRefusedTip(why);
    showTip();
    update();
}

void PictureItem::showTip() {
    if (placeholderTip.isEmpty() || refusal.isEmpty())
        setToolTip(placeholderTip + refusal);
    else
        setToolTip(placeholderTip + u'\n' + refusal);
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
    const QRectF box(QPointF(0, 0), QSizeF(drawnBox));
    if (picture.isNull()) {
        if (placeholder)
            paintPicturePlaceholder(*painter, box);
    } else if (picture.size() == drawnBox) {
        QGraphicsPixmapItem::paint(painter, option, widget);
    } else {
        // Decoded smaller than its box: stretched over it, smoothly, since it
        // is shown larger than its pixels.
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(box, picture, QRectF(picture.rect()));
        painter->restore();
    }
    if (!refusal.isEmpty())
        paintRefusedMark(*painter, box);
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
                             picture->showPicture(pixmap);
                     });
    // A file that is not a picture keeps the element in reach, and its place
    // on the slide seen, as a placeholder.
    QObject::connect(&cache, &PictureCache::notAPicture, scene,
                     [scene, &cache](const QString& key) {
                         for (PictureItem* picture : waitingFor(scene, key))
                             picture->showUnreadable(cache.problem(key));
                     });
}
