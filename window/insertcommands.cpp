#include "window/insertcommands.h"

#include "window/mainwindow.h"

#include <QFileDialog>
#include <QLabel>
#include <QUrl>

namespace InsertCommands {

namespace {

QJsonObject shape(const QString& kind, int x, int y, int w, int h) {
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("shape")},
                       {QStringLiteral("shape"), kind},
                       {QStringLiteral("x"), x},
                       {QStringLiteral("y"), y},
                       {QStringLiteral("w"), w},
                       {QStringLiteral("h"), h},
                       {QStringLiteral("style"),
                        QJsonObject{{QStringLiteral("fill"), QStringLiteral("#c43e1c")}}}};
}

} // namespace

QJsonObject textBox() {
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("text")},
                       {QStringLiteral("x"), 120},
                       {QStringLiteral("y"), 120},
                       {QStringLiteral("w"), 500},
                       {QStringLiteral("h"), 90},
                       {QStringLiteral("text"), QStringLiteral("New text")},
                       {QStringLiteral("style"), QJsonObject{{QStringLiteral("size"), 32}}}};
}

QJsonObject rectangle() {
    return shape(QStringLiteral("rect"), 240, 180, 260, 150);
}

QJsonObject ellipse() {
    return shape(QStringLiteral("ellipse"), 280, 180, 220, 150);
}

QJsonObject line() {
    return shape(QStringLiteral("line"), 240, 260, 420, 5);
}

QJsonObject picture(const QString& path) {
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("image")},
                       {QStringLiteral("x"), 200},
                       {QStringLiteral("y"), 120},
                       {QStringLiteral("w"), 400},
                       {QStringLiteral("h"), 300},
                       {QStringLiteral("src"), QUrl::fromLocalFile(path).toString()}};
}

QString pictureFilter() {
    return QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.gif)");
}

} // namespace InsertCommands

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
