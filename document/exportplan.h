#pragma once

#include <QList>
#include <QString>

// What an export of the presentation produces, decided without widgets: the
// name its file is proposed under and which slides go on which printed page.

// A file name for a presentation titled title, ending in "." suffix (no
// ending for an empty suffix). The
// characters a file name cannot hold on the desktops the editor runs on
// (path separators, the characters other systems reserve, control
// characters) become "_"; spaces and dots at either end go, so the name is
// neither hidden nor a path of its own; a long title is cut. An empty result
// falls back to fallback.
QString exportFileName(const QString& title, const QString& suffix,
                       const QString& fallback = QStringLiteral("Untitled"));

// Which slides a print run covers.
enum class PrintedRange { All, Pages, Current };

// The slides, as indices, that go on the printed pages in order: all slides,
// slides from to to (counted from 1, clipped to the deck), or the current
// one; then copies of them, each copy whole when collate is set, each page
// repeated in place otherwise. copies below 1 counts as 1.
QList<int> printedSlides(int slideCount, int current, PrintedRange range, int from, int to,
                         int copies, bool collate);

// What an export that drew missing pictures as placeholders says of them:
// ", but 2 pictures could not be had and are drawn as placeholders"; empty
// for none.
QString missingPicturesNote(int missing);
