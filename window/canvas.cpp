#include "window/mainwindow.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

void MainWindow::renderSlide() {
    // Drawing arrives with the canvas work.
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
