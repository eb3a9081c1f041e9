/*
 * Builds two fixed lists of name and colour pairs, one matched to the FormatCommands palette and
 * one written out here.
 */
#include "document/colourchoices.h"

#include "document/formatcommands.h"

namespace ColourChoices {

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

QList<Named> themes() {
    return {{QStringLiteral("Office"), QStringLiteral("#ffffff")},
            {QStringLiteral("Berlin"), QStringLiteral("#1f1f1f")},
            {QStringLiteral("Accent"), QStringLiteral("#c43e1c")},
            {QStringLiteral("Ion"), QStringLiteral("#0f2b46")},
            {QStringLiteral("Madison"), QStringLiteral("#f2efe6")}};
}

} // namespace ColourChoices
