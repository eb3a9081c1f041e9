#include "document/designcommands.h"

#include "window/mainwindow.h"

#include <QLabel>

void MainWindow::applyTheme(const QString& color) {
    QJsonArray edited = slides();
    DesignCommands::applyTheme(edited, color);
    QJsonObject next = deck;
    next.insert(QStringLiteral("zarovu"), edited);
    changeDeck(next);
    renderList();
    renderSlide();
    status->setText(QStringLiteral("  Theme applied to all slides"));
}

void MainWindow::setBackground(const QString& color) {
    withCur([&color](QJsonObject& slide) { slide.insert(QStringLiteral("bg"), color); });
    renderSlide();
    status->setText(QStringLiteral("  Background set"));
}

void MainWindow::setTransition(const QString& name) {
    withCur([&name](QJsonObject& slide) { slide.insert(QStringLiteral("transition"), name); });
    // Neither the canvas nor the slide list shows transitions, so nothing is redrawn.
    showTransition(name);
    status->setText(QStringLiteral("  Transition: ") + name);
}

void MainWindow::showFromStart() {
    startShow(0);
}

void MainWindow::showFromCurrent() {
    startShow(cur);
}
