#include "window/mainwindow.h"

void MainWindow::startShow(int from) {
    // The full-screen show arrives with the slide show work.
    Q_UNUSED(from);
}
