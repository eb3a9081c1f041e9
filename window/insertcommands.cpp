#include "document/insertcommands.h"
#include "document/insertplacement.h"

#include "window/canvasview.h"
#include "window/mainwindow.h"

#include <QFileDialog>
#include <QImageReader>
#include <QLabel>

namespace {

// Adds element off the elements of its kind already at its place, and
// selects it, so the user can move, format or type into it at once.
void insert(MainWindow& w, const QJsonObject& element, const QString& status) {
    Presentation& presentation = w.presentation();
    const auto elementsNow = [&presentation] {
        return presentation.slides()
            .at(presentation.currentSlide())
            .toObject()
            .value(QLatin1String("elements"))
            .toArray();
    };
    const QJsonArray before = elementsNow();
    w.addElement(InsertPlacement::placed(element, before));
    const qsizetype count = elementsNow().size();
    if (count > before.size())
        presentation.select(int(count) - 1);
    // What the user types next goes to the new element, wherever the focus
    // was when the command was given (the notes, the slide list).
    w.canvas->setFocus(Qt::OtherFocusReason);
    w.status->setText(status);
}

} // namespace

void MainWindow::insertTextBox() {
    insert(*this, InsertCommands::textBox(), tr("  Text added"));
}

void MainWindow::insertRectangle() {
    insert(*this, InsertCommands::rectangle(), tr("  Rectangle added"));
}

void MainWindow::insertEllipse() {
    insert(*this, InsertCommands::ellipse(), tr("  Ellipse added"));
}

void MainWindow::insertLine() {
    insert(*this, InsertCommands::line(), tr("  Line added"));
}

void MainWindow::insertPicture() {
    // Modal to the window; the file comes back as a signal and is inserted
    // as a command of its own (nothing happens when the dialog is cancelled).
    auto* dialog =
        new QFileDialog(this, tr("Insert Picture"), QString(), InsertCommands::pictureFilter());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        if (path.isEmpty())
            return;
        runCommand([this, &path] {
            // Only the header is read, for the picture's proportions as shown.
            QImageReader reader(path);
            QSize size = reader.size();
            if (reader.transformation() & QImageIOHandler::TransformationRotate90)
                size.transpose();
            insert(*this, InsertCommands::picture(path, size), tr("  Picture added"));
        });
    });
    dialog->open();
}
