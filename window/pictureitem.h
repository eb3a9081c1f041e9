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
    // key names the decode that brings the picture for this box.
    PictureItem(const QString& key, QSize box);

    const QString& key() const { return decodeKey; }
    QSize box() const { return drawnBox; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    // It may still be waiting for its pixels: it never hides what lies below.
    QPainterPath opaqueArea() const override { return {}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QString decodeKey;
    QSize drawnBox;
};

// Puts every picture cache decodes into the picture items of scene that wait
// for it, and takes out those whose file is not a picture, for as long as
// both exist.
void showDecodedPictures(QGraphicsScene* scene, PictureCache& cache);
