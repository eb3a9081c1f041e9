#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The rich text of a text element: paragraphs of runs beside its plain
// "text". One model for every reader and writer of the Deck's text: the
// renderer, the canvas editor and the importers and exporters.

struct TextRun {
    QString text;
    bool bold = false, italic = false, underline = false, strike = false;
    double size = 0; // points; 0 when the run gives none
    QString color, font, link;
    bool sameLook(const TextRun& o) const {
        return bold == o.bold && italic == o.italic && underline == o.underline &&
               strike == o.strike && size == o.size && color == o.color && font == o.font &&
               link == o.link;
    }
};

struct TextParagraph {
    QList<TextRun> runs;
    QString align;          // "left", "center", "right", "justify"; empty for the box's
    QString list;           // "bullet", "number" or empty
    int level = 0;          // 0 to kMaxListLevel
    double lineSpacing = 0; // a multiple; 0 when none is given
    QString plain() const;
};

inline constexpr int kMaxListLevel = 4;

// The paragraphs an element stores, each run with only what it says itself,
// or none when it has none or when their plain text is not exactly its
// "text": another client changed the text and knew nothing of paragraphs,
// so the text wins. Unknown list kinds and alignments are ignored, levels
// bounded, links other than https dropped.
QList<TextParagraph> storedParagraphs(const QJsonObject& element);

// The paragraphs as drawn: the stored ones, or "text" line by line; each
// run filled in from the box's "style" where it gives nothing itself.
QList<TextParagraph> paragraphsOf(const QJsonObject& element);

// Whether the element uses anything beyond plain text and today's style
// keys: such a box is laid out as rich text, any other exactly as before.
bool hasRichText(const QJsonObject& element);

QJsonObject runObject(const TextRun& run);
QJsonArray paragraphsArray(const QList<TextParagraph>& paragraphs);
// The paragraphs' plain text, joined with "\n".
QString plainText(const QList<TextParagraph>& paragraphs);

// Stores paragraphs as the element's "paragraphs" and their plain text as
// its "text".
void setParagraphs(QJsonObject& element, const QList<TextParagraph>& paragraphs);

// The element, or every element of the Deck, without paragraphs that its
// "text" no longer matches.
QJsonObject withoutStaleParagraphs(QJsonObject element);
QJsonObject deckWithoutStaleParagraphs(QJsonObject deck);

// An https link with a host, as it is kept; empty for anything else.
QString safeLink(const QString& url);

// A box-wide alignment, line spacing and "fit", read with their bounds.
QString alignmentOf(const QJsonValue& value);  // empty when not one of the four
double lineSpacingOf(const QJsonValue& value); // 0 when absent or out of bounds
bool shrinksToFit(const QJsonObject& element);
