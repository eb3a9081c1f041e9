#pragma once

#include <QGraphicsView>
#include <QJsonArray>
#include <QPointer>
#include <QString>

class PictureCache;
class QAbstractAnimation;
class QGraphicsItemGroup;
class QKeyEvent;
class QMouseEvent;
class QResizeEvent;

// The full-screen slide show: one slide of its own copy of the slides at a
// time, scaled to fit the view, each slide's elements entering with the
// slide's transition. Keys and mouse releases step through the slides; the
// show closes itself on Escape and after the last slide.
class ZarovUhow : public QGraphicsView {
    Q_OBJECT

public:
    // Pictures are read through pictures, which must outlive every drawing;
    // the owner of the cache is the show's parent, so it does.
    ZarovUhow(QWidget* parent, PictureCache& pictures);
    ~ZarovUhow() override;

    // Opens a show of its own copy of slides over window, from slide from
    // (bounded to the slides), full screen on window's screen; it deletes
    // itself once closed. nullptr, and no show, when there are no slides.
    static ZarovUhow* present(QWidget* window, PictureCache& pictures, const QJsonArray& slides,
                              int from);

    // Draws slide index and plays the transition named; an empty name plays
    // none.
    void renderSlide(const QString& transition);
    // Starts the animation named on the slide group just drawn.
    void playTransition(QGraphicsItemGroup* group, const QString& name);

    // The slides as they were when the show started, and the one on screen.
    QJsonArray zarovu;
    int index = 0;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void nextSlide();
    void previousSlide();
    // Stops and discards the running animation, before its group goes.
    void stopTransition();

    PictureCache& pictures;
    QPointer<QAbstractAnimation> transition;
};
