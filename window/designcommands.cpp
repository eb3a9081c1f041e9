#include "window/designcommands.h"

#include "window/mainwindow.h"

#include <QJsonObject>
#include <QLabel>

namespace DesignCommands {

void applyTheme(QJsonArray& slides, const QString& color) {
    for (qsizetype i = 0; i < slides.size(); ++i) {
        QJsonObject slide = slides.at(i).toObject();
        slide.insert(QStringLiteral("bg"), color);
        slides.replace(i, slide);
    }
}

} // namespace DesignCommands

void MainWindow::applyTheme(const QString& color) {
    QJsonArray edited = slides();
    DesignCommands::applyTheme(edited, color);
    deck.insert(QStringLiteral("zarovu"), edited);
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
