#include "window/mainwindow.h"

#include <QLabel>

QJsonArray MainWindow::slides() const {
    return slidesOf(deck);
}

void MainWindow::changeDeck(const QJsonObject& next) {
    deck = next;
}

void MainWindow::withCur(const SlideEdit& fn) {
    QJsonObject next = deck;
    if (editSlide(next, cur, fn))
        changeDeck(next);
}

void MainWindow::withSelEl(const SlideEdit& fn) {
    if (selEl < 0) {
        status->setText(QStringLiteral("  Select an element first"));
        return;
    }
    QJsonObject next = deck;
    if (editElement(next, cur, selEl, fn))
        changeDeck(next);
    renderSlide();
}

void MainWindow::addElement(const QJsonObject& el) {
    withCur([&el](QJsonObject& slide) { appendElement(slide, el); });
    renderSlide();
}
