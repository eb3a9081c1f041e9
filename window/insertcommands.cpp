#include "document/insertcommands.h"

#include "window/mainwindow.h"

#include <QFileDialog>
#include <QLabel>

namespace {

void insert(MainWindow& w, const QJsonObject& element, const QString& status) {
    w.addElement(element);
    w.status->setText(status);
}

} // namespace

void MainWindow::insertTextBox() {
    insert(*this, InsertCommands::textBox(), QStringLiteral("  Text added"));
}

void MainWindow::insertRectangle() {
    insert(*this, InsertCommands::rectangle(), QStringLiteral("  Rectangle added"));
}

void MainWindow::insertEllipse() {
    insert(*this, InsertCommands::ellipse(), QStringLiteral("  Ellipse added"));
}

void MainWindow::insertLine() {
    insert(*this, InsertCommands::line(), QStringLiteral("  Line added"));
}

void MainWindow::insertPicture() {
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Insert Picture"),
                                                      QString(), InsertCommands::pictureFilter());
    if (path.isEmpty())
        return; // cancelled
    insert(*this, InsertCommands::picture(path), QStringLiteral("  Picture added"));
}
