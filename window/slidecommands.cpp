#include "document/slidecommands.h"
#include "document/slidelayouts.h"
#include "document/slidetransfer.h"

#include "window/mainwindow.h"

#include <QLabel>
#include <functional>

namespace {

using SlideCommand = std::function<SlideCommands::Outcome(QJsonArray&, int&)>;

// Runs command on a copy of the slides and stores the result only when it
// changed something. A changed slide order drops the element selection, since
// the selected index would now name an element of another slide.
void run(MainWindow& w, const SlideCommand& command) {
    Presentation& presentation = w.presentation();
    QJsonArray edited = presentation.slides();
    int cur = presentation.currentSlide();
    const SlideCommands::Outcome outcome = command(edited, cur);
    if (outcome.changed)
        presentation.changeSlides(edited, cur);
    if (!outcome.status.isEmpty())
        w.status->setText(outcome.status);
}

} // namespace

void MainWindow::addSlide() {
    run(*this, SlideCommands::append);
}

void MainWindow::duplicateSlide() {
    run(*this, SlideCommands::duplicate);
}

void MainWindow::deleteSlide() {
    run(*this, SlideCommands::remove);
}

void MainWindow::moveSlideUp() {
    run(*this, SlideCommands::moveUp);
}

void MainWindow::moveSlideDown() {
    run(*this, SlideCommands::moveDown);
}

void MainWindow::addSlideFromLayout(SlideLayouts::Layout layout) {
    run(*this, [layout](QJsonArray& slides, int& cur) {
        return SlideLayouts::insert(slides, cur, layout);
    });
}

void MainWindow::insertSlides(const QJsonArray& copies) {
    run(*this, [&copies](QJsonArray& slides, int& cur) {
        return SlideTransfer::paste(slides, cur, copies);
    });
}

void MainWindow::moveSlide(int from, int to) {
    run(*this, [from, to](QJsonArray& slides, int& cur) {
        return SlideTransfer::move(slides, cur, from, to);
    });
}
