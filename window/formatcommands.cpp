#include "document/formatcommands.h"

#include "window/mainwindow.h"

#include <QLabel>

void MainWindow::toggleBold() {
    withSelEl(FormatCommands::toggleBold);
}

void MainWindow::growFont() {
    withSelEl(FormatCommands::growFont);
}

void MainWindow::shrinkFont() {
    withSelEl(FormatCommands::shrinkFont);
}

void MainWindow::nextColor() {
    // The walk advances on every click, also when nothing is selected.
    colorIdx = FormatCommands::nextPaletteIndex(colorIdx);
    applyColor(FormatCommands::kPalette[colorIdx].toString());
}
