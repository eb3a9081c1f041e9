#include "window/canvasview.h"

#include "document/deckreader.h"
#include "document/presentation.h"
#include "window/elementitem.h"

#include <QGraphicsItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>

// How the canvas follows the presentation: the scene is rebuilt from the
// Deck when the current slide changes, and the scene's selection and the
// presentation's selected element follow each other.

void CanvasView::renderSlide() {
    // Raised until the selection is restored: clearing the scene deletes the
    // selected item and re-selecting selects one, and neither is the user's.
    rendering = true;
    scene()->clear();

    const SlideFields slide =
        readSlide(presentation.slides().at(presentation.currentSlide()).toObject());
    scene()->addItem(buildSlideBackground(slide.bg));
    const PictureResolution resolution =
        slidePictureResolution(slide.elements, screenPixelsOf(this));
    for (qsizetype i = 0; i < slide.elements.size(); ++i) {
        if (QGraphicsItem* item = buildElementItem(slide.elements.at(i).toObject(), int(i),
                                                   DrawRules::Canvas, pictures, resolution))
            scene()->addItem(item);
    }
    rendering = false;
    showSelection(presentation.selectedElement());
}

void CanvasView::onDeckChanged(int touched) {
    if (touched == Presentation::kAllSlides || touched == presentation.currentSlide())
        renderSlide();
}

void CanvasView::showSelection(int element) {
    if (rendering)
        return;
    rendering = true;
    scene()->clearSelection();
    if (element >= 0) {
        // The selectable test keeps the background, whose empty data reads
        // as 0, from standing in for element 0.
        const QList<QGraphicsItem*> items = scene()->items(Qt::DescendingOrder);
        for (QGraphicsItem* item : items) {
            if ((item->flags() & QGraphicsItem::ItemIsSelectable) &&
                item->data(0).toInt() == element) {
                item->setSelected(true);
                break;
            }
        }
    }
    rendering = false;
}

void CanvasView::onSceneSelectionChanged() {
    if (rendering)
        return;
    const QList<QGraphicsItem*> selected = scene()->selectedItems();
    const int element = selected.isEmpty() ? -1 : selected.first()->data(0).toInt();
    // The user's selection is the scene's as it stands, several items
    // included: it is not set again from the presentation.
    rendering = true;
    presentation.select(element);
    rendering = false;
}

void CanvasView::changeOrRedraw(const QJsonObject& next, int slide) {
    const QJsonObject before = presentation.deck();
    presentation.change(next, slide);
    if (presentation.deck() == before || slide != presentation.currentSlide())
        renderSlide();
}
