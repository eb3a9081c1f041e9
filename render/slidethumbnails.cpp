#include "render/slidethumbnails.h"

#include "render/picturecache.h"
#include "render/pictureitem.h"
#include "render/slideitems.h"

#include <QGraphicsRectItem>
#include <QJsonObject>
#include <QPainter>

namespace {

constexpr int kTurnMs = 10;

} // namespace

SlideThumbnails::SlideThumbnails(PictureCache& pictures, QSize size, QObject* parent)
    : QObject(parent), pictures(pictures), thumbSize(size), scene(kSlideRect) {
    // A picture takes about as long to draw as the canvas takes for its
    // slide; between two, the event loop is left free for most of the time,
    // so a reply being read or a key pressed meanwhile waits for at most one.
    turn.setSingleShot(true);
    turn.setInterval(kTurnMs);
    connect(&turn, &QTimer::timeout, this, &SlideThumbnails::drawNext);
    // A picture that arrives, or turns out not to be one, changes the slides
    // that show it.
    connect(&pictures, &PictureCache::pictureReady, this,
            [this](const QString& key) { pictureChanged(key); });
    connect(&pictures, &PictureCache::notAPicture, this, &SlideThumbnails::pictureChanged);
}

void SlideThumbnails::setSlides(const QJsonArray& next) {
    // Each picture is checked against its slide only when asked for: a
    // presentation opened again compares equal slide by slide, all of it.
    entries.resize(next.size());
    for (Entry& entry : entries)
        entry.checked = false;
    slides = next;
    // What was asked for is of the slides before: the views ask again as
    // they paint the slides now, and nothing is drawn ahead of that paint.
    queue.clear();
    turn.stop();
}

QPixmap SlideThumbnails::thumbnail(int index) {
    if (index < 0 || index >= entries.size())
        return {};
    Entry& entry = entries[index];
    if (!entry.checked) {
        entry.current = entry.current && entry.slide == slides.at(index).toObject();
        entry.checked = true;
    }
    if (!entry.current && !queue.contains(index))
        enqueue(index);
    // A changed slide keeps its old picture until it is drawn again, so its
    // row does not flash blank.
    return entry.pixmap;
}

void SlideThumbnails::enqueue(int index) {
    queue.append(index);
    // Started only when stopped: views that paint again and again (a row
    // being dragged) must not keep putting the next turn off.
    if (!turn.isActive())
        turn.start();
}

void SlideThumbnails::drawNext() {
    if (queue.isEmpty())
        return;
    const int index = queue.takeFirst();
    draw(index);
    if (!queue.isEmpty())
        turn.start();
    emit thumbnailReady(index);
}

void SlideThumbnails::draw(int index) {
    Entry& entry = entries[index];
    entry.slide = slides.at(index).toObject();
    const SlideItems items = buildSlideItems(entry.slide, DrawRules::Show, pictures, thumbSize);
    scene.addItem(items.background);
    entry.pictureKeys.clear();
    for (QGraphicsItem* item : items.elements) {
        scene.addItem(item);
        if (const auto* picture = dynamic_cast<const PictureItem*>(item))
            entry.pictureKeys.append(picture->key());
    }
    QPixmap pixmap(thumbSize);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(thumbSize)), kSlideRect,
                     Qt::IgnoreAspectRatio);
    }
    scene.clear();
    entry.pixmap = pixmap;
    entry.current = true;
}

void SlideThumbnails::pictureChanged(const QString& key) {
    for (qsizetype i = 0; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        if (entry.current && entry.pictureKeys.contains(key)) {
            entry.current = false;
            if (!queue.contains(int(i)))
                enqueue(int(i));
        }
    }
}
