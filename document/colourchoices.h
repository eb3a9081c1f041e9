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

// The colours of the button's cycle, in the order of its palette.
QList<Named> cycle();
// The Design tab's themes, left to right: each the background colour it
// gives every slide; the "Color" menu offers them as the theme colours.
QList<Named> themes();

} // namespace ColourChoices
