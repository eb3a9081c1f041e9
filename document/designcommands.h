#pragma once

#include <QJsonArray>
#include <QString>

// The Design tab's theme as a pure function on the slides array.
namespace DesignCommands {

// Gives every slide the background color. A theme is nothing more: element
// colours are kept and the theme's name is stored nowhere.
void applyTheme(QJsonArray& slides, const QString& color);

} // namespace DesignCommands
