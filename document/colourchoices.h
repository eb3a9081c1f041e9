#pragma once

#include <QList>
#include <QString>

// Named colours: the Design tab's themes, and what the "Color" button's menu
// offers by name besides any colour the colour dialog gives.
namespace ColourChoices {

struct Named {
    QString name;
    QString color; // #rrggbb
};

// A theme of the Design tab: the background it gives every slide and the
// colour text reads in on that background.
struct Theme {
    QString name;
    QString background; // #rrggbb
    QString text;       // #rrggbb
};

// The colours of the button's cycle, in the order of its palette.
QList<Named> cycle();
// The Design tab's themes, left to right.
const QList<Theme>& themeTable();
// The same, each named by the background colour it gives every slide; the
// "Color" menu offers them as the theme colours.
QList<Named> themes();

// The colour text is given on a slide of background: the text colour of the
// theme with that background, otherwise black or white, whichever reads
// better on it. A background that is no #rrggbb colour reads as white, as
// the slide is drawn.
QString textColourOn(const QString& background);

// The contrast ratio of two #rrggbb colours, from 1 (alike) to 21 (black on
// white), by their relative luminance as accessibility guidelines measure
// it; 4.5 and above reads as body text. 0 when either is no #rrggbb colour.
double contrastRatio(const QString& a, const QString& b);

} // namespace ColourChoices
