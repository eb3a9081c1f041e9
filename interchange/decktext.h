#pragma once

#include "interchange/deckparts.h"

#include <QJsonObject>
#include <QList>

// The paragraphs of a text element as it is drawn (paragraphsOf), ready to
// be written out: colours as "#rrggbb" (empty when they do not parse) and
// text without the control characters XML cannot hold.
QList<TextParagraph> exportedParagraphs(const QJsonObject& element);

// Text without the control characters XML cannot hold (all but the tab).
QString xmlSafe(QString text);
