#include "document/colourchoices.h"

#include "document/formatcommands.h"

#include <cmath>
#include <optional>

namespace ColourChoices {

namespace {

// The relative luminance of a #rrggbb colour, from 0 (black) to 1 (white).
std::optional<double> luminance(const QString& colour) {
    if (colour.size() != 7 || !colour.startsWith(QLatin1Char('#')))
        return std::nullopt;
    bool ok = false;
    const uint rgb = QStringView(colour).mid(1).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    const auto channel = [](uint value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((rgb >> 16) & 0xff) + 0.7152 * channel((rgb >> 8) & 0xff) +
           0.0722 * channel(rgb & 0xff);
}

const QString kBlack = QStringLiteral("#000000");
const QString kWhite = QStringLiteral("#ffffff");

} // namespace

QList<Named> cycle() {
    // Names pair with palette colours by position; a palette that grows without a new name here
    // gives an entry with an empty name.
    static const std::array<const char*, FormatCommands::kPalette.size()> names{
        "Black", "Red", "Blue", "Green", "Purple", "White"};
    QList<Named> colours;
    for (std::size_t i = 0; i < names.size(); ++i)
        colours.append({QString::fromLatin1(names[i]), FormatCommands::kPalette[i].toString()});
    return colours;
}

const QList<Theme>& themeTable() {
    static const QList<Theme> table{
        {QStringLiteral("Office"), QStringLiteral("#ffffff"), QStringLiteral("#000000")},
        {QStringLiteral("Berlin"), QStringLiteral("#1f1f1f"), QStringLiteral("#ffffff")},
        {QStringLiteral("Accent"), QStringLiteral("#c43e1c"), QStringLiteral("#ffffff")},
        {QStringLiteral("Ion"), QStringLiteral("#0f2b46"), QStringLiteral("#ffffff")},
        {QStringLiteral("Madison"), QStringLiteral("#f2efe6"), QStringLiteral("#3b3024")}};
    return table;
}

QList<Named> themes() {
    QList<Named> named;
    for (const Theme& theme : themeTable())
        named.append({theme.name, theme.background});
    return named;
}

QString textColourOn(const QString& background) {
    for (const Theme& theme : themeTable()) {
        if (theme.background.compare(background, Qt::CaseInsensitive) == 0)
            return theme.text;
    }
    if (!luminance(background))
        return kBlack;
    return contrastRatio(background, kBlack) >= contrastRatio(background, kWhite) ? kBlack : kWhite;
}

double contrastRatio(const QString& a, const QString& b) {
    const std::optional<double> la = luminance(a);
    const std::optional<double> lb = luminance(b);
    if (!la || !lb)
        return 0;
    return (std::max(*la, *lb) + 0.05) / (std::min(*la, *lb) + 0.05);
}

} // namespace ColourChoices
