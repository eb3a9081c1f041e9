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

// Style sheets filled with a colour, each set on its own widget only: the
// round account badge and the menu's plan line.
QString badgeStyle(const QString& colour);
QString planStyle(const QString& colour);

// Puts colour on the application's selected tabs and primary push buttons,
// which keep the platform's look otherwise; an empty colour takes it off.
// A colour that does not parse colours nothing.
void applyToApplication(const QString& colour);
// The colour last put on the application; empty when none.
QString applied();

} // namespace Accent
