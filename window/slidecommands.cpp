#include "window/slidecommands.h"

#include "document/deck.h"
#include "window/mainwindow.h"

#include <QLabel>

namespace SlideCommands {

namespace {

bool names(const QJsonArray& slides, int cur) {
    return cur >= 0 && cur < slides.size();
}

// Callers keep cur on a slide; should it ever point elsewhere, the commands
// that need a current slide do nothing rather than index out of range.
const Outcome kNoCurrentSlide{};

void exchange(QJsonArray& slides, int a, int b) {
    const QJsonValue first = slides.at(a);
    slides.replace(a, slides.at(b));
    slides.replace(b, first);
}

} // namespace

Outcome append(QJsonArray& slides, int& cur) {
    slides.append(newSlide());
    cur = int(slides.size()) - 1;
    return {true, QStringLiteral("  Slide added")};
}

Outcome duplicate(QJsonArray& slides, int& cur) {
    if (!names(slides, cur))
        return kNoCurrentSlide;
    slides.insert(cur + 1, slides.at(cur));
    ++cur;
    return {true, QStringLiteral("  Duplicated")};
}

Outcome remove(QJsonArray& slides, int& cur) {
    if (slides.size() <= 1)
        return {false, QStringLiteral("  Can't delete last slide")};
    if (!names(slides, cur))
        return kNoCurrentSlide;
    slides.removeAt(cur);
    if (cur >= slides.size())
        cur = int(slides.size()) - 1;
    return {true, QStringLiteral("  Deleted")};
}

Outcome moveUp(QJsonArray& slides, int& cur) {
    if (cur <= 0)
        return {false, QStringLiteral("  Already first")};
    if (!names(slides, cur))
        return kNoCurrentSlide;
    exchange(slides, cur - 1, cur);
    --cur;
    return {true, QStringLiteral("  Moved up")};
}

Outcome moveDown(QJsonArray& slides, int& cur) {
    if (cur >= slides.size() - 1)
        return {false, QStringLiteral("  Already last")};
    if (!names(slides, cur))
        return kNoCurrentSlide;
    exchange(slides, cur, cur + 1);
    ++cur;
    return {true, QStringLiteral("  Moved down")};
}

} // namespace SlideCommands

namespace {

using SlideCommand = SlideCommands::Outcome (*)(QJsonArray&, int&);

// Runs command on a copy of the slides and stores the result only when it
// changed something. A changed slide order drops the element selection, since
// the selected index would now name an element of another slide.
void run(MainWindow& w, SlideCommand command) {
    QJsonArray edited = w.slides();
    int cur = w.cur;
    const SlideCommands::Outcome outcome = command(edited, cur);
    if (outcome.changed) {
        w.deck.insert(QStringLiteral("zarovu"), edited);
        w.cur = cur;
        w.selEl = -1;
        w.renderList();
        w.renderSlide();
    }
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
