/*
 * Applies edits to the window's current slide or selected element through the Deck functions.
 */
#include "window/mainwindow.h"

#include <QLabel>

QJsonArray MainWindow::slides() const {
    return slidesOf(deck);
}

// Does not redraw, so a caller such as addElement renders the slide afterwards.
void MainWindow::withCur(const SlideEdit& fn) {
    editSlide(deck, cur, fn);
}

void MainWindow::withSelEl(const SlideEdit& fn) {
    if (selEl < 0) {
        status->setText(QStringLiteral("  Select an element first"));
        return;
    }
    editElement(deck, cur, selEl, fn);
    renderSlide();
}

void MainWindow::addElement(const QJsonObject& el) {
    withCur([&el](QJsonObject& slide) { appendElement(slide, el); });
    renderSlide();
}
