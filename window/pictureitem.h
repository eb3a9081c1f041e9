#pragma once

#include <QGraphicsPixmapItem>
#include <QSize>
#include <QString>

class PictureCache;
class QGraphicsScene;

// A picture element on a slide: it covers its box of drawn units, whatever
// size its pixmap was decoded at, and draws nothing until it has a pixmap,
// or the placeholder while the picture is fetched from the service or when
// it cannot be had. Its pixmap is the picture decoded for the box, or one
// reduced to fit the screen or the slide's budget, or meanwhile the same
// file decoded at another size.
class PictureItem : public QGraphicsPixmapItem {
public:
    // key names the decode that brings the picture for this box; src is the
    // element's own "src", for the placeholder's tool tip.
    PictureItem(const QString& key, QSize box, const QString& src);

    const QString& key() const { return decodeKey; }
    QSize box() const { return drawnBox; }

    // Its file cannot be shown: it draws the placeholder from now on, with a
    // tool tip that says why: why the stored copy of its picture cannot be
    // had either, when that is given.
    void showUnreadable(const QString& storedProblem = {});
    // Its picture is on its way from the service: the placeholder stands in
    // for it until showPicture.
    void showFetching();
    // Its picture has come.
    void showPicture(const QPixmap& picture);
    bool isPlaceholder() const { return placeholder; }
    bool isMissing() const { return placeholder && !fetching; }

    // The service refused to keep the picture, so other computers cannot
    // show it: a mark in its corner, and why in its tool tip.
    void markRefused(const QString& why);
    bool isMarkedRefused() const { return !refusal.isEmpty(); }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    // It may still be waiting for its pixels: it never hides what lies below.
    QPainterPath opaqueArea() const override { return {}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QString decodeKey;
    QSize drawnBox;
    void showTip();

    QString source;
    QString placeholderTip;
    QString refusal;
    bool placeholder = false;
    bool fetching = false;
};

// Puts every picture cache decodes into the picture items of scene that wait
// for it, and turns those whose file is not a picture into placeholders, for
// as long as both exist.
void showDecodedPictures(QGraphicsScene* scene, PictureCache& cache);
