#include "render/slideview.h"

#include "render/pictureitem.h"
#include "render/pictureresolution.h"
#include "render/slideitems.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QJsonObject>

SlideView::SlideView(PictureCache& pictures, QWidget* parent)
    : QGraphicsView(parent), pictures(pictures) {
    setScene(new QGraphicsScene(kSlideRect, this));
    showDecodedPictures(scene(), pictures);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setRenderHint(QPainter::Antialiasing);
}

void SlideView::showSlide(const QJsonObject& slide, int index) {
    const SlideItems items = drawSlide(slide);
    for (QGraphicsItem* item : items.elements)
        scene()->addItem(item);
    shownIndex = index;
}

SlideItems SlideView::drawSlide(const QJsonObject& slide) {
    scene()->clear();
    const SlideItems items =
        buildSlideItems(slide, DrawRules::Show, pictures, screenPixelsOf(this));
    // The bands the fit leaves beside the slide show its background too.
    setBackgroundBrush(items.background->brush());
    scene()->addItem(items.background);
    return items;
}

void SlideView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    fitInView(kSlideRect, Qt::KeepAspectRatio);
}
