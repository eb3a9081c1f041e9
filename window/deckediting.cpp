#include "window/mainwindow.h"

#include <QLabel>

// The editing primitives the commands share: thin calls on the presentation,
// which records the undo step and has the views redrawn.

void MainWindow::withCur(const SlideEdit& fn) {
    m_presentation.editCurrentSlide(fn);
}

void MainWindow::withSelEl(const SlideEdit& fn) {
    if (m_presentation.selectedElement() < 0) {
        status->setText(tr("  Select an element first"));
        return;
    }
    m_presentation.editSelectedElement(fn);
}

void MainWindow::withSelection(const SlideEdit& fn) {
    if (!m_presentation.editSelectedElements(fn))
        status->setText(tr("  Select an element first"));
}

void MainWindow::addElement(const QJsonObject& el) {
    withCur([&el](QJsonObject& slide) { appendElement(slide, el); });
}
