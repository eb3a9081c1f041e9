#include "window/canvasview.h"

#include "document/elementset.h"
#include "document/presentation.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>

// Several elements selected on the canvas: Shift or Ctrl and a click, a
// rubber band on an empty part of the slide, Select All; and the stacking
// order of what is selected.

QGraphicsItem* CanvasView::itemFor(int element) const {
    if (element < 0)
        return nullptr;
    // The selectable test keeps the background, whose empty data reads as
    // 0, from standing in for element 0.
    const QList<QGraphicsItem*> all = scene()->items();
    for (QGraphicsItem* item : all) {
        if ((item->flags() & QGraphicsItem::ItemIsSelectable) && item->data(0).toInt() == element)
            return item;
    }
    return nullptr;
}

QList<QGraphicsItem*> CanvasView::selectedItemsInOrder() const {
    QList<QGraphicsItem*> items;
    const QList<int> selected = presentation.selectedElements();
    for (int element : selected) {
        QGraphicsItem* item = itemFor(element);
        if (item && item->isSelected())
            items.append(item);
    }
    return items;
}

void CanvasView::toggleSelected(int element) {
    QList<int> selection = presentation.selectedElements();
    if (!selection.removeOne(element))
        selection.append(element);
    presentation.selectElements(selection);
}

void CanvasView::selectAll() {
    QList<int> all;
    for (qsizetype i = 0; i < slideElements().size(); ++i)
        all.append(int(i));
    presentation.selectElements(all);
}

void CanvasView::startBand(QPoint pos, bool adding) {
    Band b;
    b.origin = mapToScene(pos);
    if (adding)
        b.before = presentation.selectedElements();
    band = b;
}

void CanvasView::dragBand(QPoint pos) {
    const QPointF at = mapToScene(pos);
    if (!band->started &&
        (mapFromScene(band->origin) - pos).manhattanLength() < QApplication::startDragDistance())
        return;
    band->started = true;
    const QRectF before = band->rect;
    band->rect = QRectF(band->origin, at).normalized();
    // Wholly inside, drawn elements only: what cannot be seen is not picked.
    QList<int> selection = band->before;
    const QJsonArray elements = slideElements();
    const QRectF r = band->rect;
    const QList<QGraphicsItem*> all = scene()->items(Qt::AscendingOrder);
    for (QGraphicsItem* item : all) {
        if (!(item->flags() & QGraphicsItem::ItemIsSelectable))
            continue;
        const int index = item->data(0).toInt();
        const QRectF box = frameOf(item, elements.at(index).toObject());
        if (box.left() >= r.left() && box.right() <= r.right() && box.top() >= r.top() &&
            box.bottom() <= r.bottom() && !selection.contains(index))
            selection.append(index);
    }
    presentation.selectElements(selection);
    updateFrame(before);
    updateFrame(band->rect);
}

void CanvasView::finishBand() {
    band.reset();
    viewport()->update();
}

void CanvasView::restackSelected(Stacking::Move move) {
    const Stacking::Result r =
        Stacking::restack(slideElements(), presentation.selectedElements(), move);
    changeElements(r.elements, r.indices);
}
