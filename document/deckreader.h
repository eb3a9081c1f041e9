#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The Deck's reading rules: a member that is missing or of another JSON type
// reads as its default. Reading never repairs the Deck.

struct SlideFields {
    QString bg;          // "#ffffff"
    QJsonArray elements; // empty
    QString transition;  // "None"
};

struct ElementFields {
    QString type; // empty: not drawn
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    QString text;  // text elements
    QString shape; // shape elements; "rect"
    QString src;   // image elements: a file URL
    // From "style":
    double size = 24;
    bool bold = false; // only JSON true counts
    QString color;     // "#000000"
    QString fill;      // "#c43e1c"
};

// The largest point size text is drawn at, already far taller than the
// slide: a larger size read from a Deck would take seconds to lay out and
// show nothing more.
inline constexpr double kMaxDrawnFontSize = 1000;

SlideFields readSlide(const QJsonObject& slide);
ElementFields readElement(const QJsonObject& element);
