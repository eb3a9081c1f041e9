#pragma once

#include "document/richtext.h"

#include <QJsonArray>
#include <QList>
#include <QString>

// Rich text through the clipboard, as HTML other programs read and write.

// paragraphs as an HTML document: lists, flags, sizes, colours and links.
QString htmlOfParagraphs(const QList<TextParagraph>& paragraphs);

// The text of the text elements among elements, one after another, as HTML;
// empty when there are none.
QString htmlOfTextElements(const QJsonArray& elements);

// What a paste of html keeps: the paragraphs with their lists and levels,
// and of each run its text, bold, italic, underline, strikethrough and an
// https link. Sizes, colours and fonts come from where the text is pasted.
// Nothing the HTML refers to (pictures, style sheets) is fetched.
QList<TextParagraph> pastedParagraphs(const QString& html);
