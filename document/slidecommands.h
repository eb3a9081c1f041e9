#pragma once

#include <QJsonArray>
#include <QString>

// The slide commands of the ribbon as pure functions on the slides array and
// the current-slide index. A command that refuses leaves both untouched and
// only reports why.
namespace SlideCommands {

struct Outcome {
    bool changed = false;
    // The status line text; empty when there is nothing to report.
    QString status;
};

// Appends a blank slide at the end and makes it current.
Outcome append(QJsonArray& slides, int& cur);
// Inserts a copy of the current slide right after it and makes the copy current.
Outcome duplicate(QJsonArray& slides, int& cur);
// Removes the current slide; the slide that followed it, or else the new last
// slide, becomes current. The last remaining slide is never removed.
Outcome remove(QJsonArray& slides, int& cur);
// Exchange the current slide with its neighbour; the moved slide stays current.
Outcome moveUp(QJsonArray& slides, int& cur);
Outcome moveDown(QJsonArray& slides, int& cur);

} // namespace SlideCommands
