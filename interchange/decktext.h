#pragma once

#include "interchange/deckparts.h"

#include <QJsonObject>
#include <QList>

// The exported page is 960 points wide, one point a slide unit, while the
// Deck's text sizes are points of a 720-point-wide slide (drawn as 4/3 slide
// units each): a size is written as this many of the page's points.
constexpr double kPagePointsPerDeckPoint = 4.0 / 3;

// The paragraphs of a text element as it is drawn (paragraphsOf), ready to
// be written out: colours as "#rrggbb" (empty when they do not parse) and
// text without the control characters XML cannot hold.
QList<TextParagraph> exportedParagraphs(const QJsonObject& element);

// Text without the control characters XML cannot hold (all but the tab).
QString xmlSafe(QString text);
