#pragma once

#include "document/slidecommands.h"

#include <QByteArray>
#include <QJsonArray>
#include <QString>
#include <optional>

// Slides leaving and entering the slide list whole: through the clipboard,
// and moved to another place by a drag. Like the ribbon's slide commands these
// are pure functions on the slides array and the current-slide index.
namespace SlideTransfer {

// The clipboard format of copied slides, understood by every running editor.
inline constexpr char kMimeType[] = "application/x-velmora-zarovu-slides+json";

// The slides as the clipboard carries them: their JSON objects whole, so a
// member this editor does not know survives the trip.
QByteArray encode(const QJsonArray& slides);
// The slides in data; nullopt unless it is a non-empty array of objects.
std::optional<QJsonArray> decode(const QByteArray& data);
// The slides' text for programs that take plain text: each text element's
// text on its own line, a blank line between slides.
QString plainText(const QJsonArray& slides);

// Inserts copies right after the current slide; the last of them becomes
// current.
SlideCommands::Outcome paste(QJsonArray& slides, int& cur, const QJsonArray& copies);
// Moves the slide at from so that it ends up at index to; it becomes current.
// Refuses an index outside the array.
SlideCommands::Outcome move(QJsonArray& slides, int& cur, int from, int to);
// The index a slide dragged from row from ends up at when dropped into the gap
// before row gap (gap == the row count drops it after the last row).
int movedIndex(int from, int gap);

} // namespace SlideTransfer
