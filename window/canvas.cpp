#include "window/canvasview.h"

#include "document/presentation.h"
#include "render/pictureresolution.h"
#include "render/slideitems.h"

#include <QGraphicsItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <algorithm>

// How the canvas follows the presentation: the scene is rebuilt from the
// Deck when the current slide changes, and the scene's selection and the
// presentation's selected element follow each other.

void CanvasView::renderSlide() {
    // Raised until the selection is restored: clearing the scene deletes the
    // selected item and re-selecting selects one, and neither is the user's.
    rendering = true;
    scene()->clear();

    const SlideItems items =
        buildSlideItems(presentation.slides().at(presentation.currentSlide()).toObject(),
                        DrawRules::Canvas, pictures, screenPixelsOf(this));
    scene()->addItem(items.background);
    for (QGraphicsItem* item : items.elements)
        scene()->addItem(item);
    rendering = false;
    showSelection(presentation.selectedElement());
}

void CanvasView::onDeckChanged(int touched) {
    if (touched == Presentation::kAllSlides || touched == presentation.currentSlide())
        renderSlide();
}

void CanvasView::showSelection(int) {
    if (rendering)
        return;
    rendering = true;
    scene()->clearSelection();
    for (int element : presentation.selectedElements()) {
        if (QGraphicsItem* item = itemFor(element))
            item->setSelected(true);
    }
    rendering = false;
}

void CanvasView::onSceneSelectionChanged() {
    if (rendering)
        return;
    // An item selected by other means than the canvas's gestures: the
    // presentation keeps its order for those still selected and adds the
    // others after them.
    QList<int> selection;
    const QList<QGraphicsItem*> selected = scene()->selectedItems();
    QList<int> inScene;
    for (QGraphicsItem* item : selected)
        inScene.append(item->data(0).toInt());
    for (int element : presentation.selectedElements()) {
        if (inScene.removeOne(element))
            selection.append(element);
    }
    std::sort(inScene.begin(), inScene.end());
    selection.append(inScene);
    rendering = true;
    presentation.selectElements(selection);
    rendering = false;
}

void CanvasView::changeOrRedraw(const QJsonObject& next, int slide) {
    const QJsonObject before = presentation.deck();
    presentation.change(next, slide);
    if (presentation.deck() == before || slide != presentation.currentSlide())
        renderSlide();
}
