#pragma once

#include <QString>

// The accent colour: the client's one appearance setting, kept under
// "accent" in the settings store of the given application name.
namespace Accent {

// Used while the store holds no accent.
inline constexpr char kDefault[] = "#C43E1C";

// The stored accent, empty when none was picked.
QString stored(const QString& settingsApp);
void store(const QString& settingsApp, const QString& colour);

// Style sheets filled with a colour: the round account badge, the menu's plan
// line, and the application's selected tabs and primary push buttons.
QString badgeStyle(const QString& colour);
QString planStyle(const QString& colour);
QString applicationStyle(const QString& colour);

} // namespace Accent
