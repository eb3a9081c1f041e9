#pragma once

#include "render/slideview.h"

#include <QJsonArray>
#include <QPointer>
#include <QString>
#include <functional>

class PictureCache;
class QAbstractAnimation;
class QGraphicsItemGroup;
class QKeyEvent;
class QMouseEvent;
class QResizeEvent;
class QScreen;

// The full-screen slide show: one slide of its own copy of the slides at a
// time, scaled to fit the view, each slide's elements entering with the
// slide's transition. Keys and mouse releases step through the slides; the
// show closes itself on Escape and after the last slide. Beyond those keys,
// a number typed and Return jumps to that slide, and B or . blacks the
// screen, W or , whites it, until the next key.
class ZarovUhow : public SlideView {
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
    // The same on screen; full screen there, or else a window of geometry.
    static ZarovUhow* presentOn(QWidget* window, PictureCache& pictures, const QJsonArray& slides,
                                int from, QScreen* screen, const QRect& geometry, bool fullScreen);
    // Moves an open show to screen, full screen.
    void moveToScreen(QScreen* screen);

    // Draws slide index and plays the transition named; an empty name plays
    // none.
    void renderSlide(const QString& transition);
    // Starts the animation named on the slide group just drawn.
    void playTransition(QGraphicsItemGroup* group, const QString& name);

    // The slides as they were when the show started, and the one on screen.
    QJsonArray zarovu;
    int index = 0;

    // Steps as the keys do; next closes the show after the last slide.
    void nextSlide();
    void previousSlide();
    // Shows slide to (when it is one) with its own transition.
    void goToSlide(int to);
    // Called with index each time a slide is drawn; a presenter's view
    // follows the show through it.
    std::function<void(int)> slideShown;
    // What covers the slides now: none, black or white.
    enum class Blank { None, Black, White };
    Blank blank() const { return m_blank; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setBlank(Blank blank);
    // Keys beyond the stepping ones; true when the key was one of them.
    bool presenterKey(QKeyEvent* event);
    // Stops and discards the running animation, before its group goes.
    void stopTransition();

    QPointer<QAbstractAnimation> transition;
    Blank m_blank = Blank::None;
    QWidget* m_cover = nullptr;
    // The digits typed so far of a slide number to jump to.
    QString m_typedNumber;
};
