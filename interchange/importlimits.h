#pragma once

#include <QtGlobal>

// Bounds on a presentation file from outside. Real decks stay far below
// each; a file beyond one is refused whole, saying which bound it broke.
namespace ImportLimits {

constexpr qint64 kMaxFileBytes = 512LL << 20;  // the file as it lies on disk
constexpr qint64 kMaxEntryBytes = 128LL << 20; // one member of the archive, inflated
constexpr qint64 kMaxTotalBytes = 768LL << 20; // all members read, inflated
// Inflated over compressed size, for members past kRatioFloor: zipped XML
// shrinks some 10 to 30 times; a zip bomb a thousand times and more.
constexpr qint64 kMaxRatio = 200;
constexpr qint64 kRatioFloor = 1LL << 20;
constexpr int kMaxEntries = 20000;
constexpr int kMaxSlides = 2000;
constexpr int kMaxShapesPerSlide = 5000;
constexpr int kMaxXmlNodes = 1000000; // elements and texts in one XML member
constexpr int kMaxXmlDepth = 128;
constexpr int kMaxPictureSide = 20000; // pixels, from the picture's header
constexpr int kMaxParagraphs = 10000;  // in one text box

} // namespace ImportLimits
