#include "document/formatcommands.h"

#include "window/mainwindow.h"

#include <QLabel>

// The formatting commands act on every selected element, as one undo step.

namespace {

QList<QJsonObject> selectedObjects(const Presentation& presentation) {
    const QJsonArray elements = presentation.slides()
                                    .at(presentation.currentSlide())
                                    .toObject()
                                    .value(QLatin1String("elements"))
                                    .toArray();
    QList<QJsonObject> selected;
    for (int element : presentation.selectedElements())
        selected.append(elements.at(element).toObject());
    return selected;
}

} // namespace

void MainWindow::toggleBold() {
    // One answer for all of them, so a mixed selection ends up alike.
    const bool bold = FormatCommands::boldForAll(selectedObjects(m_presentation));
    withSelection([bold](QJsonObject& element) { FormatCommands::setBold(element, bold); });
}

void MainWindow::growFont() {
    withSelection(FormatCommands::growFont);
}

void MainWindow::shrinkFont() {
    withSelection(FormatCommands::shrinkFont);
}

void MainWindow::nextColor() {
    // The walk advances on every click, also when nothing is selected.
    colorIdx = FormatCommands::nextPaletteIndex(colorIdx);
    applyColor(FormatCommands::kPalette[colorIdx].toString());
}
