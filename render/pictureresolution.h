#pragma once

#include <QJsonArray>
#include <QSize>
#include <QtGlobal>
#include <optional>

class QWidget;

// The pixels of all the pictures of one slide together stay within this
// budget, whatever sizes the Deck gives their boxes.
inline constexpr qint64 kSlidePictureBudgetBytes = 256 * 1024 * 1024;
// The largest box, in slide units, a picture is drawn in; a slide has about
// half a megapixel.
inline constexpr double kMaxDrawnPixels = 32 * 1000 * 1000;

// How large the pictures of one slide are decoded: never larger than the
// screen can show, and all of them reduced by one factor when together they
// would pass the slide's budget.
struct PictureResolution {
    QSize screen;      // in device pixels; an empty size bounds nothing
    double factor = 1; // at most 1
    // For pages that are kept or printed rather than looked at here: each
    // picture is decoded at its file's own size, never enlarged, reduced
    // with its aspect kept to fit screen (which then bounds every picture
    // and must not be empty) and by factor.
    bool sourcePixels = false;
};

// The size a picture drawn in a box of w by h slide units is decoded at:
// (trunc(w), trunc(h)), reduced with its aspect kept to fit the screen, then
// by the slide's factor, and never below one pixel each way. (0, 0) for a
// box under one unit either way; nothing for a box of more than
// kMaxDrawnPixels units. With sourcePixels, the box the file's own pixels
// are fitted into.
std::optional<QSize> decodedPictureSize(double w, double h, const PictureResolution& resolution);

// The resolution that keeps the pictures among a slide's elements within
// budgetBytes on screen; with sourcePixels, counting every picture as large
// as screen lets it be.
PictureResolution slidePictureResolution(const QJsonArray& elements, QSize screen,
                                         qint64 budgetBytes = kSlidePictureBudgetBytes,
                                         bool sourcePixels = false);

// The size of the screen widget is on, in device pixels.
QSize screenPixelsOf(const QWidget* widget);
