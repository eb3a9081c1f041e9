#pragma once

#include <QString>
#include <functional>

class QMenu;
class QTextCursor;
class SpellChecker;

// Puts the corrections of the misspelt word at (a cursor where the user
// right-clicked) above the first entry of menu: up to five suggestions,
// "Ignore All" and "Add to Dictionary". A suggestion chosen calls replace
// with where the word begins in the document, the word and the suggestion;
// the menu stays open while the text may change, so replace checks the word
// is still there. Nothing is added on a word spelt right. True when
// something was added.
bool addSpellingActions(
    QMenu& menu, const QTextCursor& at, SpellChecker& checker,
    const std::function<void(int start, const QString& word, const QString& replacement)>& replace);
