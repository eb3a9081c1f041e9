#include "window/mainwindow.h"

// The service client arrives with the document work; until then the
// operations accept their calls and do nothing.

void MainWindow::refreshList(bool openFirst)
{
    Q_UNUSED(openFirst);
}

void MainWindow::openDoc(const QString& id)
{
    Q_UNUSED(id);
}

void MainWindow::newDeck() {}

void MainWindow::save() {}
