#pragma once

#include "document/richtext.h"

#include <QList>

class QJsonObject;
class QTextCharFormat;
class QTextDocument;

#include <QTextListFormat>

// Rich text between the Deck's paragraphs and a QTextDocument, which lays
// it out for the slide (the text item) and for typing (the canvas editor).
// Sizes are points times scale: a document made for a view at scale view
// pixels per slide unit.

// Fills doc, emptied first, with paragraphs whose runs are all filled in
// (paragraphsOf): lists with hanging indents and bullets in the size and
// colour of the item's first run, numbering that restarts after a
// paragraph outside the list.
// Markers::Drawn leaves the bullets to RichTextItem, which paints them in
// their run's colour; Markers::Layout has the document paint them, filled
// in its default text colour, as an editor shows them.
enum class Markers { Drawn, Layout };
void writeRichDocument(QTextDocument& doc, const QList<TextParagraph>& paragraphs, double scale = 1,
                       Markers markers = Markers::Drawn);

// The alignment flag of "left", "center", "right" or "justify".
Qt::Alignment alignmentFlag(const QString& align);
// The list style of an item of kind ("bullet", "number") at level: bullets
// change shape from level to level.
QTextListFormat::Style listStyleFor(const QString& kind, int level);

// The bullet style a list of doc stands for, whoever paints its markers;
// ListStyleUndefined for a numbered list or none.
QTextListFormat::Style bulletStyleOf(const QTextListFormat& list);

// The paragraphs doc holds, each run with all of its look.
QList<TextParagraph> readRichDocument(const QTextDocument& doc, double scale = 1);

// The character format of run, and the run a format describes.
QTextCharFormat runFormat(const TextRun& run, double scale = 1);
TextRun runOfFormat(const QTextCharFormat& format, double scale = 1);

// Lays out element's text in doc, its width the element's: as written, or,
// when the box shrinks its text to fit, at the largest scale up to 1 at
// which the text is no taller than the box. Returns that scale.
double layOutElementText(QTextDocument& doc, const QJsonObject& element, double scale = 1);
