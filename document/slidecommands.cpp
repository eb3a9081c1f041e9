#include "document/slidecommands.h"

#include <QCoreApplication>

#include "document/deck.h"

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
    return {true, QCoreApplication::translate("SlideCommands", "  Slide added")};
}

Outcome duplicate(QJsonArray& slides, int& cur) {
    if (!names(slides, cur))
        return kNoCurrentSlide;
    slides.insert(cur + 1, slides.at(cur));
    ++cur;
    return {true, QCoreApplication::translate("SlideCommands", "  Duplicated")};
}

Outcome remove(QJsonArray& slides, int& cur) {
    if (slides.size() <= 1)
        return {false, QCoreApplication::translate("SlideCommands", "  Can't delete last slide")};
    if (!names(slides, cur))
        return kNoCurrentSlide;
    slides.removeAt(cur);
    if (cur >= slides.size())
        cur = int(slides.size()) - 1;
    return {true, QCoreApplication::translate("SlideCommands", "  Deleted")};
}

Outcome moveUp(QJsonArray& slides, int& cur) {
    if (cur <= 0)
        return {false, QCoreApplication::translate("SlideCommands", "  Already first")};
    if (!names(slides, cur))
        return kNoCurrentSlide;
    exchange(slides, cur - 1, cur);
    --cur;
    return {true, QCoreApplication::translate("SlideCommands", "  Moved up")};
}

Outcome moveDown(QJsonArray& slides, int& cur) {
    if (cur >= slides.size() - 1)
        return {false, QCoreApplication::translate("SlideCommands", "  Already last")};
    if (!names(slides, cur))
        return kNoCurrentSlide;
    exchange(slides, cur, cur + 1);
    ++cur;
    return {true, QCoreApplication::translate("SlideCommands", "  Moved down")};
}

} // namespace SlideCommands
