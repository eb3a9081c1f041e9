#include "account/accent.h"

#include "account/accentstyle.h"

#include "document/editorsettings.h"

namespace Accent {

namespace {

QString appliedColour;

} // namespace

QString stored(const QString& settingsApp) {
    return settingsStore(settingsApp).value(QStringLiteral("accent")).toString();
}

void store(const QString& settingsApp, const QString& colour) {
    settingsStore(settingsApp).setValue(QStringLiteral("accent"), colour);
}

QString badgeStyle(const QString& colour) {
    return QStringLiteral("QToolButton{background:%1;color:white;font-weight:bold;border:none;"
                          "border-radius:14px;min-width:28px;max-width:28px;min-height:28px;"
                          "max-height:28px;}QToolButton::menu-indicator{image:none;}")
        .arg(colour);
}

QString planStyle(const QString& colour) {
    return QStringLiteral("color:%1;font-size:11px;font-weight:bold;").arg(colour);
}

void applyToApplication(const QString& colour) {
    appliedColour = colour;
    // Empty text becomes an invalid QColor, as does text that fromString cannot parse, and
    // AccentStyle paints no accent for either.
    AccentStyle::apply(colour.isEmpty() ? QColor() : QColor::fromString(colour));
}

QString applied() {
    return appliedColour;
}

} // namespace Accent
