#pragma once

#include <QGraphicsScene>
#include <QObject>

class PictureCache;
class QJsonObject;
class QPainter;
class QRectF;

// Pictures on a page that is kept or printed are decoded at their files' own
// resolution, up to this many pixels each way; all the pictures of one slide
// together stay within the canvas's per-slide budget.
inline constexpr int kMaxExportPictureSide = 4096;

// One slide drawn for a page of an export, on a scene of its own, by the code
// that draws the canvas and the show: the show's rules, so nothing is
// selectable (no selection frame, no handles), and a picture that cannot be
// had is drawn as the canvas's placeholder. Its pictures come through
// pictures, decoded on its workers or first fetched from the service; the
// slide is ready to paint once none is still on its way.
class ExportedSlide : public QObject {
    Q_OBJECT

public:
    // pictures must outlive this object and serve no other scene.
    explicit ExportedSlide(PictureCache& pictures, QObject* parent = nullptr);

    // Draws slide; true when it can be painted at once, otherwise ready()
    // follows.
    bool build(const QJsonObject& slide);
    bool isReady() const { return !waiting; }
    // The pictures of the slide built that could not be had, drawn as
    // placeholders; final once it is ready.
    int missingPictures() const;

    // Paints the slide over target, which should have the slide's shape.
    void paint(QPainter& painter, const QRectF& target);

signals:
    void ready();

private:
    void checkReady();

    PictureCache& pictures;
    QGraphicsScene scene;
    bool waiting = false;
};
