#pragma once

#include "interchange/deckparts.h"

#include <QJsonObject>
#include <QList>

// The paragraphs of a text element as it is drawn: its "paragraphs" when
// their plain text is exactly its "text", else its "text" line by line, in
// the box's own style.
QList<TextParagraph> paragraphsOf(const QJsonObject& element);

// Text without the control characters XML cannot hold (all but the tab).
QString xmlSafe(QString text);
