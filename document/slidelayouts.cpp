#include "document/slidelayouts.h"

#include "document/colourchoices.h"
#include "document/deck.h"
#include "document/deckreader.h"
#include "document/themetext.h"

#include <QCoreApplication>
#include <QRect>

namespace SlideLayouts {

namespace {

// Registered for translation; the Deck keeps the English prompt.
[[maybe_unused]] constexpr const char* kTranslatedPrompts[] = {
    QT_TRANSLATE_NOOP("SlideLayouts", "Click to add title"),
    QT_TRANSLATE_NOOP("SlideLayouts", "Click to add subtitle"),
    QT_TRANSLATE_NOOP("SlideLayouts", "Click to add text")};

struct Box {
    QRect rect; // slide units
    double size;
    const char* prompt;
    bool bulleted = false;
    bool centred = false;
};

QJsonObject textBox(const Box& box, const QString& colour) {
    QJsonObject style{{QStringLiteral("size"), box.size}};
    ThemeText::setThemeColour(style, colour);
    if (box.centred)
        style.insert(QStringLiteral("align"), QStringLiteral("center"));
    QJsonObject element{{QStringLiteral("type"), QStringLiteral("text")},
                        {QStringLiteral("x"), box.rect.x()},
                        {QStringLiteral("y"), box.rect.y()},
                        {QStringLiteral("w"), box.rect.width()},
                        {QStringLiteral("h"), box.rect.height()},
                        {QStringLiteral("text"), QString()},
                        {QStringLiteral("style"), style},
                        {QStringLiteral("prompt"), QString::fromLatin1(box.prompt)}};
    if (box.bulleted) {
        const QJsonObject paragraph{
            {QStringLiteral("list"), QStringLiteral("bullet")},
            {QStringLiteral("level"), 0},
            {QStringLiteral("runs"), QJsonArray{QJsonObject{{QStringLiteral("text"), QString()}}}}};
        element.insert(QStringLiteral("paragraphs"), QJsonArray{paragraph});
    }
    return element;
}

QList<Box> boxesOf(Layout layout) {
    const Box title{{60, 30, 840, 90}, 40, kTitlePrompt};
    switch (layout) {
    case Layout::Title:
        return {{{80, 160, 800, 120}, 48, kTitlePrompt, false, true},
                {{80, 300, 800, 80}, 28, kSubtitlePrompt, false, true}};
    case Layout::TitleAndContent:
        return {title, {{60, 140, 840, 370}, 28, kTextPrompt, true}};
    case Layout::TwoContent:
        return {title,
                {{60, 140, 410, 370}, 24, kTextPrompt, true},
                {{490, 140, 410, 370}, 24, kTextPrompt, true}};
    case Layout::SectionHeader:
        return {{{80, 200, 800, 110}, 44, kTitlePrompt}, {{80, 320, 800, 70}, 24, kTextPrompt}};
    case Layout::Blank:
        break;
    }
    return {};
}

} // namespace

QList<Layout> all() {
    return {Layout::Title, Layout::TitleAndContent, Layout::TwoContent, Layout::SectionHeader,
            Layout::Blank};
}

QString nameOf(Layout layout) {
    switch (layout) {
    case Layout::Title:
        return QCoreApplication::translate("SlideLayouts", "Title");
    case Layout::TitleAndContent:
        return QCoreApplication::translate("SlideLayouts", "Title and Content");
    case Layout::TwoContent:
        return QCoreApplication::translate("SlideLayouts", "Two Content");
    case Layout::SectionHeader:
        return QCoreApplication::translate("SlideLayouts", "Section Header");
    case Layout::Blank:
        break;
    }
    return QCoreApplication::translate("SlideLayouts", "Blank");
}

QString keyOf(Layout layout) {
    switch (layout) {
    case Layout::Title:
        return QStringLiteral("layoutTitle");
    case Layout::TitleAndContent:
        return QStringLiteral("layoutTitleAndContent");
    case Layout::TwoContent:
        return QStringLiteral("layoutTwoContent");
    case Layout::SectionHeader:
        return QStringLiteral("layoutSectionHeader");
    case Layout::Blank:
        break;
    }
    return QStringLiteral("layoutBlank");
}

QString promptText(const QString& prompt) {
    return QCoreApplication::translate("SlideLayouts", prompt.toUtf8().constData());
}

QJsonObject slide(Layout layout, const QString& bg) {
    QJsonObject made = newSlide();
    made.insert(QStringLiteral("bg"), bg);
    const QString colour = ColourChoices::textColourOn(bg);
    QJsonArray elements;
    for (const Box& box : boxesOf(layout))
        elements.append(textBox(box, colour));
    made.insert(QStringLiteral("elements"), elements);
    return made;
}

SlideCommands::Outcome insert(QJsonArray& slides, int& cur, Layout layout) {
    const bool onSlide = cur >= 0 && cur < slides.size();
    const QString bg =
        onSlide ? readSlide(slides.at(cur).toObject()).bg : QStringLiteral("#ffffff");
    const int at = onSlide ? cur + 1 : int(slides.size());
    slides.insert(at, slide(layout, bg));
    cur = at;
    return {true, QStringLiteral("  Slide added")};
}

} // namespace SlideLayouts
