#pragma once

#include <QGraphicsPixmapItem>
#include <QSize>
#include <QString>

class PictureCache;
class QGraphicsScene;

// A picture element on a slide: it covers its box of drawn units, whatever
// size its pixmap was decoded at, and draws nothing until it has a pixmap.
// Its pixmap is the picture decoded for the box, or one reduced to fit the
// screen or the slide's budget, or meanwhile the same file decoded at
// another size.
class PictureItem : public QGraphicsPixmapItem {
public:
    // What the item becomes once its file turns out not to be a picture it
    // can show: nothing (it leaves its scene), or a placeholder over its box.
    enum class WhenUnreadable { Vanish, Placeholder };

    // key names the decode that brings the picture for this box; src is the
    // element's own "src", for the placeholder's tool tip.
    PictureItem(const QString& key, QSize box, const QString& src, WhenUnreadable whenUnreadable);

    const QString& key() const { return decodeKey; }
    QSize box() const { return drawnBox; }

    // Its file cannot be shown. False when the item draws nothing then and is
    // for its owner to remove; otherwise it draws the placeholder from now on,
    // with a tool tip that says why: why the stored copy of its picture
    // cannot be had either, when that is given.
    bool showUnreadable(const QString& storedProblem = {});
    bool isPlaceholder() const { return placeholder; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    // It may still be waiting for its pixels: it never hides what lies below.
    QPainterPath opaqueArea() const override { return {}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QString decodeKey;
    QSize drawnBox;
    QString source;
    WhenUnreadable whenUnreadable;
    bool placeholder = false;
};

// Puts every picture cache decodes into the picture items of scene that wait
// for it, and turns those whose file is not a picture into placeholders or
// takes them out, for as long as both exist.
void showDecodedPictures(QGraphicsScene* scene, PictureCache& cache);
