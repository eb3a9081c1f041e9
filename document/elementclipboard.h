#pragma once

#include <QJsonArray>
#include <QString>
#include <optional>

class QMimeData;

// Elements on the clipboard: as JSON under a type of our own, so they paste
// whole (unknown members included) into any presentation of any running
// editor, and their text as plain text for other programs. Also where they
// land when pasted.
namespace ElementClipboard {

inline constexpr char kMimeType[] = "application/x-velmora-zarovu-elements+json";
// Pasted onto the slide they came from, the copies land this many units
// right and down of the originals, and as much again for each further paste.
inline constexpr int kPasteStep = 10;

struct Copied {
    QJsonArray elements;
    // Where they were copied from: the presentation's id (empty when it is
    // not stored yet) and the slide's index.
    QString presentation;
    int slide = -1;
};

// The clipboard's content for copied; the caller owns it.
QMimeData* toMimeData(const Copied& copied);
// The elements on the clipboard, when it holds ours and they read as a list
// of objects; nothing otherwise.
std::optional<Copied> fromMimeData(const QMimeData& data);
// The text of the text elements among elements, one per line.
QString plainTextOf(const QJsonArray& elements);

// copied as they land on a slide holding slideElements. On another slide
// than their own they keep their place. On their own slide they move
// kPasteStep units right and down for each copy of them (the originals
// counted) found there already, all of it in place: a paste after a cut
// lands where the originals were, a second paste past the first.
QJsonArray placed(const QJsonArray& slideElements, const QJsonArray& copied, bool ownSlide);

} // namespace ElementClipboard
