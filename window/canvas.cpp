#include "window/mainwindow.h"

#include "document/deckreader.h"
#include "window/elementitem.h"

#include <QGraphicsItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QStringBuilder>

void MainWindow::renderSlide() {
    // Raised until the selection is restored: clearing the scene deletes the
    // selected item and re-selecting selects one, and neither may reach selEl.
    rendering = true;
    scene->clear();

    const SlideFields slide = readSlide(slidesOf(deck).at(cur).toObject());
    scene->addItem(buildSlideBackground(slide.bg));
    const PictureResolution resolution =
        slidePictureResolution(slide.elements, screenPixelsOf(view));
    for (qsizetype i = 0; i < slide.elements.size(); ++i) {
        if (QGraphicsItem* item = buildElementItem(slide.elements.at(i).toObject(), int(i),
                                                   DrawRules::Canvas, pictures, resolution))
            scene->addItem(item);
    }

    if (selEl >= 0) {
        // The selectable test keeps the background, whose empty data reads
        // as 0, from standing in for element 0.
        const QList<QGraphicsItem*> items = scene->items(Qt::DescendingOrder);
        for (QGraphicsItem* item : items) {
            if ((item->flags() & QGraphicsItem::ItemIsSelectable) &&
                item->data(0).toInt() == selEl) {
                item->setSelected(true);
                break;
            }
        }
    }
    rendering = false;

    showTransition(slide.transition);
}

void MainWindow::showTransition(const QString& transition) {
    if (transLabel)
        transLabel->setText(QStringLiteral("Transition: ") % transition);
}

void MainWindow::onSceneSelectionChanged() {
    if (rendering)
        return;
    selEl = -1;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    if (!selected.isEmpty())
        selEl = selected.first()->data(0).toInt();
}

void MainWindow::onSlideRowChanged(int row) {
    if (row < 0)
        return;
    cur = row;
    selEl = -1;
    renderSlide();
}
