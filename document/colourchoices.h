#pragma once

#include <QList>
#include <QString>

// The colours the "Color" button's menu offers by name, besides any colour
// the colour dialog gives.
namespace ColourChoices {

struct Named {
    QString name;
    QString color; // #rrggbb
};

// The colours of the button's cycle, in the order of its palette.
QList<Named> cycle();
// The colours of the Design tab's themes.
QList<Named> themes();

} // namespace ColourChoices
