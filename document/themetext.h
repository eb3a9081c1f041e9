#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Text colours that follow the slide's theme. A colour is the theme's, not
// the user's, while nobody chose it: a text box with no "color" in its style
// (drawn in the default black), or a "color" still equal to the
// "themeColor" written beside it when the theme's colour was given. The
// formatting commands write "color" alone, so a colour the user picks
// afterwards differs from the mark and is the user's from then on. A run of
// a text box's "paragraphs" is the theme's by the same rule on its own
// "color" and "themeColor"; a run without "color" shows the box's colour.
namespace ThemeText {

// Gives style the theme's colour, marked as the theme's.
void setThemeColour(QJsonObject& style, const QString& colour);

// Whether the colour of style (a text box's "style", or a run) is the theme's.
bool followsTheme(const QJsonObject& style);

// Gives every text element of every slide whose colour is the theme's, and
// every run whose colour is, the text colour of its slide's background
// (ColourChoices::textColourOn). Colours anyone chose, and every other
// member, stay as they were. Returns how many text elements changed.
int applyThemeColours(QJsonArray& slides);

} // namespace ThemeText
