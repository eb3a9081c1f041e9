#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// A stretch of a text: start offset and length, in UTF-16 units.
struct TextRange {
    int start = 0;
    int length = 0;
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// The words of text as the Unicode word rules split it, leaving out those
// that hold a digit (numbers, codes) and punctuation.
QList<TextRange> wordsOf(const QString& text);

// The words of text that isMisspelt says are misspelt. stop is asked before
// each word; when it says true the search gives up and returns what it has.
QList<TextRange> misspeltRanges(const QString& text,
                                const std::function<bool(const QString&)>& isMisspelt,
                                const std::function<bool()>& stop = {});

// The word of text that covers position (or ends at it); none when there is
// no word there.
std::optional<TextRange> wordAt(const QString& text, int position);

// ranges after an edit that removed removed characters at position and put
// added in their place: those after the edit move with it, those it touched
// are dropped, since their word changed.
QList<TextRange> shiftedRanges(const QList<TextRange>& ranges, int position, int removed,
                               int added);
