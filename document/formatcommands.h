#pragma once

#include <QJsonObject>
#include <QStringView>

#include <array>

// The formatting commands of the ribbon as pure functions on one element.
// Each reads the element's "style" (a missing or non-object value reads as an
// empty style), changes one key and stores the style back; every other key of
// the style and of the element is kept.
namespace FormatCommands {

// The colours the "Color" button walks through, one step per click.
inline constexpr std::array<QStringView, 6> kPalette{u"#000000", u"#c43e1c", u"#2b579a",
                                                     u"#217346", u"#7a3e9d", u"#ffffff"};

// Font sizes stay within these bounds; a missing or non-numeric size reads as
// the Deck's default.
inline constexpr double kSizeStep = 4;
inline constexpr double kMinSize = 8;
inline constexpr double kMaxSize = 200;

// Flips "bold"; anything but JSON true counts as not bold.
void toggleBold(QJsonObject& element);
// What "B" gives each of several elements: not bold when every one of them
// is bold already, otherwise bold, so a mixed selection ends up alike. For
// one element that is toggleBold.
bool boldForAll(const QList<QJsonObject>& elements);
void setBold(QJsonObject& element, bool bold);
// Steps "size" by kSizeStep, then bounds the result.
void growFont(QJsonObject& element);
void shrinkFont(QJsonObject& element);

// The palette position after colorIdx, wrapping round.
int nextPaletteIndex(int colorIdx);
// Stores color as the fill of a shape and as the text colour of anything else.
void applyColor(QJsonObject& element, const QString& color);

} // namespace FormatCommands
