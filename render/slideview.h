#pragma once

#include <QGraphicsView>

class PictureCache;
class QJsonObject;
struct SlideItems;

// One slide drawn by the slide renderer with the show's rules, scaled to fit
// the view, the bands the fit leaves beside it in the slide's background. On
// its own it is a still picture of a slide: the presenter's previews.
class SlideView : public QGraphicsView {
    Q_OBJECT

public:
    // Pictures are read through pictures, which must outlive every drawing.
    explicit SlideView(PictureCache& pictures, QWidget* parent = nullptr);

    // Draws slide, number index of its presentation.
    void showSlide(const QJsonObject& slide, int index);
    // The slide drawn last; -1 before any.
    int slideIndex() const { return shownIndex; }

protected:
    // Clears the view and puts in slide's background; the elements' items
    // are the caller's to place.
    SlideItems drawSlide(const QJsonObject& slide);
    void resizeEvent(QResizeEvent* event) override;

private:
    PictureCache& pictures;
    int shownIndex = -1;
};
