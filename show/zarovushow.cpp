#include "show/zarovushow.h"

#include "document/deckreader.h"
#include "window/elementitem.h"
#include "window/pictureitem.h"

#include <QGraphicsItemGroup>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPainter>

ZarovUhow::ZarovUhow(QWidget* parent, PictureCache& pictures)
    : QGraphicsView(parent), pictures(pictures) {
    setScene(new QGraphicsScene(kSlideRect, this));
    showDecodedPictures(scene(), pictures);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setRenderHint(QPainter::Antialiasing);
    setWindowFlag(Qt::Window);
}

ZarovUhow::~ZarovUhow() {
    // The scene, and with it the group an animation drives, goes with this
    // object's children; the animation must not see it go.
    stopTransition();
}

void ZarovUhow::renderSlide(const QString& transition) {
    stopTransition();
    scene()->clear();

    const SlideFields slide = readSlide(zarovu.at(index).toObject());
    QGraphicsRectItem* background = buildSlideBackground(slide.bg);
    // The bands the fit leaves beside the slide show its background too.
    setBackgroundBrush(background->brush());
    scene()->addItem(background);

    auto* group = new QGraphicsItemGroup;
    const PictureResolution resolution =
        slidePictureResolution(slide.elements, screenPixelsOf(this));
    for (qsizetype i = 0; i < slide.elements.size(); ++i) {
        if (QGraphicsItem* item = buildElementItem(slide.elements.at(i).toObject(), int(i),
                                                   DrawRules::Show, pictures, resolution))
            group->addToGroup(item);
    }
    scene()->addItem(group);
    playTransition(group, transition);
}

void ZarovUhow::nextSlide() {
    if (index + 1 >= zarovu.size()) {
        close();
        return;
    }
    ++index;
    renderSlide(zarovu.at(index).toObject().value(QLatin1String("transition")).toString());
}

void ZarovUhow::previousSlide() {
    if (index - 1 < 0)
        return;
    --index;
    renderSlide(zarovu.at(index).toObject().value(QLatin1String("transition")).toString());
}

void ZarovUhow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        nextSlide();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        previousSlide();
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        QGraphicsView::keyPressEvent(event);
    }
}

void ZarovUhow::mouseReleaseEvent(QMouseEvent*) {
    // Any button steps on; the release is not handed to the scene.
    nextSlide();
}

void ZarovUhow::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    fitInView(kSlideRect, Qt::KeepAspectRatio);
}
