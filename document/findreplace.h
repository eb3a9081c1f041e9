#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

class Presentation;

// Finding and replacing text across a Deck: the "text" of every text box and
// every slide's speaker notes. In a text box with "paragraphs" the
// replacement goes into the runs, in the formatting of the run each match
// begins in, and "text" stays their plain text.

struct FindOptions {
    bool matchCase = false;
    // A match must not be part of a longer word: no letter, digit or
    // underscore right before or after it.
    bool wholeWords = false;
};

struct TextMatch {
    // element's value for a match in the slide's speaker notes.
    static constexpr int kNotes = -1;

    int slide = 0;
    // The text box's index in the slide's "elements", or kNotes.
    int element = kNotes;
    // Where the match is in that text, in UTF-16 units.
    int offset = 0;
    int length = 0;

    bool inNotes() const { return element == kNotes; }
    friend bool operator==(const TextMatch&, const TextMatch&) = default;
};

// Where needle stands in text, in order, none overlapping; none for an empty
// needle.
QList<int> findInText(const QString& text, const QString& needle, const FindOptions& options);

// Every match in the Deck in reading order: slide by slide, on a slide the
// text boxes in the order of "elements" and then the notes.
QList<TextMatch> findInDeck(const QJsonObject& deck, const QString& needle,
                            const FindOptions& options);

// deck with match replaced by replacement; none when the match no longer
// stands where it was found (the text changed since).
std::optional<QJsonObject> replaceMatch(const QJsonObject& deck, const TextMatch& match,
                                        const QString& needle, const QString& replacement,
                                        const FindOptions& options);

// deck with every match replaced; replaced says how many there were.
QJsonObject replaceAllMatches(const QJsonObject& deck, const QString& needle,
                              const QString& replacement, const FindOptions& options,
                              int* replaced = nullptr);

// The same as edits of the open presentation, each one undo step. replaceOne
// is false, and changes nothing, when the match no longer stands;
// replaceAll returns how many it replaced. Neither replaces anything in a
// presentation shared to view only.
bool replaceOne(Presentation& presentation, const TextMatch& match, const QString& needle,
                const QString& replacement, const FindOptions& options);
int replaceAll(Presentation& presentation, const QString& needle, const QString& replacement,
               const FindOptions& options);
