#pragma once

#include "document/richtext.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Formatting a whole text box, as pure functions on the element: the
// commands of the formatting bar and their keys when the box is selected
// but not being typed in. A box-wide change also takes the same member off
// every run, so the whole box shows it.
namespace TextFormatting {

// Sets style[key] (a flag, "font", "size" or "color") and removes key from
// every run.
void setBoxStyle(QJsonObject& element, const QString& key, const QJsonValue& value);
// Removes key from every run of the element's paragraphs.
void removeRunKey(QJsonObject& element, const QString& key);

// Makes every paragraph an item of a list of kind ("bullet" or "number"),
// or, for an empty kind, takes them all out of lists.
void setBoxList(QJsonObject& element, const QString& kind);
// Moves every list item delta levels in (or out), within 0 to kMaxListLevel.
void shiftBoxLevel(QJsonObject& element, int delta);
// The box's alignment; the paragraphs' own alignments are dropped.
void setBoxAlign(QJsonObject& element, const QString& align);
// A line spacing of 1 is the default and is stored as none.
void setBoxLineSpacing(QJsonObject& element, double spacing);
void setBoxShrink(QJsonObject& element, bool shrink);

// The element with the text of paragraphs, whose runs are each filled in
// (as an editor reads them back): plain text alone when they hold nothing
// the box's own style does not already say, otherwise "paragraphs" whose
// runs and paragraphs name only what differs from the box. Members of the
// stored paragraphs and runs that the model does not know are kept, by
// position.
QJsonObject elementWithParagraphs(QJsonObject element, const QList<TextParagraph>& paragraphs);

// One command of the formatting bar or of its keys, for a whole box or for
// the characters being typed.
struct Change {
    enum class Kind {
        Bold,
        Italic,
        Underline,
        Strike,
        Bullets,
        Numbering,
        Indent,
        Outdent,
        Align,       // text: "left", "center", "right", "justify"
        Font,        // text: a family
        Size,        // number: points
        Color,       // text: "#rrggbb"
        LineSpacing, // number: a multiple
        Shrink,      // number: 1 to shrink text on overflow, 0 not to
    };
    Change() = default;
    Change(Kind kind, QString text = {}, double number = 0)
        : kind(kind), text(std::move(text)), number(number) {}
    Kind kind = Kind::Bold;
    QString text;
    double number = 0;
};

// Applies change to the whole box: a flag is set on the box when it is off,
// off when on; bullets or numbering are taken away when every paragraph
// has them already.
void applyToBox(QJsonObject& element, const Change& change);

} // namespace TextFormatting
