#pragma once

#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <QTimer>

class PictureCache;

// The size of a slide list row's picture of its slide.
inline constexpr QSize kSlideThumbnailSize(57, 32);

// Small pictures of a presentation's slides, drawn by the one slide renderer
// with the show's rules and kept until their slide changes. A picture asked
// for is drawn later on the event loop, one slide a turn, so asking for many
// never holds up a paint; thumbnailReady says when it is there.
class SlideThumbnails : public QObject {
    Q_OBJECT

public:
    // Pictures are read through pictures, which must outlive this object;
    // each thumbnail is size device pixels.
    SlideThumbnails(PictureCache& pictures, QSize size, QObject* parent = nullptr);

    // The slides to draw. A slide that is the same as before at its place
    // keeps its picture; any other is drawn again when next asked for.
    void setSlides(const QJsonArray& slides);
    QSize size() const { return thumbSize; }

    // The picture of slide index. While it is being drawn (thumbnailReady
    // follows), the one it had before it changed, or a null pixmap; a null
    // pixmap for no such slide.
    QPixmap thumbnail(int index);
    // Whether no picture asked for is still to be drawn.
    bool isIdle() const { return queue.isEmpty(); }

signals:
    void thumbnailReady(int index);

private:
    struct Entry {
        QJsonObject slide; // as it was drawn
        QPixmap pixmap;
        bool current = false;    // pixmap shows the slide at its place now
        bool checked = true;     // current holds for the slides set last
        QStringList pictureKeys; // the pictures it waits for or shows
    };
    void enqueue(int index);
    void drawNext();
    void draw(int index);
    void pictureChanged(const QString& key);

    PictureCache& pictures;
    QSize thumbSize;
    QJsonArray slides;
    QList<Entry> entries;
    QList<int> queue; // slides asked for and not drawn yet, first asked first
    QTimer turn;
    QGraphicsScene scene;
};
