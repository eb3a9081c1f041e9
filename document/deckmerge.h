#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QStringList>

// Three-way merge of Decks: base is the version both sides started from,
// theirs what someone else stored since, mine the edits made here.
//
// Slides are matched by their "id" and elements, within a slide, by theirs;
// an item without one is matched by content (an equal item, else the most
// alike one of its kind). Slides and elements added, removed or moved on
// either side all merge. Members merge one by one, objects such as "style"
// member by member, so changes to different members of one element merge;
// a member changed differently on both sides is a conflict, and mine wins.
// An item removed on one side and edited on the other is kept as edited:
// dropping it would lose an edit silently, keeping it loses nothing.
// Members this client does not know merge like any other.

// A member both sides changed differently; the merged Deck holds mine.
struct DeckConflict {
    int slide = -1;   // index in the merged slides; -1 for a member of the Deck
    int element = -1; // index in that slide's elements; -1 for a slide property
    QStringList path; // the member, and within objects the member of that
    QJsonValue mine;  // undefined when mine removed the member
    QJsonValue theirs;

    bool operator==(const DeckConflict&) const = default;
};

struct DeckMerge {
    QJsonObject deck;
    QList<DeckConflict> conflicts;
    // For each merged slide, its index in mine (-1 when it is not mine's);
    // for each merged element of it, the element's index on mine's slide.
    QList<int> mineSlides;
    QList<QList<int>> mineElements;
};

// True when content is a Deck that can take part in a merge.
bool isMergeable(const QJsonObject& content);

DeckMerge mergeDecks(const QJsonObject& base, const QJsonObject& theirs, const QJsonObject& mine);

// How many elements (and slide or Deck properties) the conflicts touch.
int conflictedItems(const QList<DeckConflict>& conflicts);

// deck with their value of each conflict's member, where the member still
// holds mine's value (a later edit of it stays).
QJsonObject takeTheirs(const QJsonObject& deck, const QList<DeckConflict>& conflicts);
