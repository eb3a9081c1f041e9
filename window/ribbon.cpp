#include "window/mainwindow.h"

#include <QTabWidget>

QWidget* MainWindow::buildRibbon()
{
    // The tabs and their commands arrive with the ribbon work.
    return new QTabWidget;
}
