#pragma once

#include "document/slidecommands.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The layouts a new slide can start from. A layout's boxes are ordinary text
// elements, empty, each with a "prompt" that the canvas shows in their place
// while they stay empty (render/textprompt.h) and that nothing else draws.
namespace SlideLayouts {

enum class Layout { Title, TitleAndContent, TwoContent, SectionHeader, Blank };

// Every layout, in the order menus offer them.
QList<Layout> all();
// The layout's name as menus show it, translated.
QString nameOf(Layout layout);
// The object name of its action: "layoutTitle", "layoutTwoContent", ...
QString keyOf(Layout layout);

// The prompts, as the Deck keeps them (untranslated); promptText gives the
// translation shown for one.
inline constexpr const char* kTitlePrompt = "Click to add title";
inline constexpr const char* kSubtitlePrompt = "Click to add subtitle";
inline constexpr const char* kTextPrompt = "Click to add text";
QString promptText(const QString& prompt);

// A slide of layout with background bg, its boxes in the text colour that
// reads on bg, marked as the theme's; no transition.
QJsonObject slide(Layout layout, const QString& bg);

// Inserts a slide of layout right after the current one, on the current
// slide's background, and makes it current.
SlideCommands::Outcome insert(QJsonArray& slides, int& cur, Layout layout);

} // namespace SlideLayouts
