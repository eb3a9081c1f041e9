#pragma once

#include <QPlainTextEdit>

class Presentation;
class QMenu;
class SpellingHighlighter;

// The current slide's speaker notes, edited in place. It follows the
// presentation like every other view: a move to another slide or an undo
// shows that slide's notes, and typing changes the slide's "notes" through
// the presentation, a burst of typing being one undo step. Tab moves the
// focus on; Ctrl+Tab types a tab. Misspelt words, in the Deck's language or
// else the desktop's, are underlined, and the context menu on one offers
// its corrections.
class NotesPane : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit NotesPane(Presentation& presentation, QWidget* parent = nullptr);

    SpellingHighlighter& spelling() const { return *m_spelling; }
    // The context menu for a click at pos (in the viewport): on a misspelt
    // word, up to five corrections, "Ignore All" and "Add to Dictionary"
    // above the usual editing commands. The caller owns it.
    QMenu* createContextMenu(const QPoint& pos);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Shows the current slide's notes unless they are shown already.
    void showNotes();
    void storeTyped();
    void followLanguage();
    // Puts replacement in place of word at start, as an undo step of its
    // own, if word is still there.
    void replaceWord(int start, const QString& word, const QString& replacement);

    Presentation& m_presentation;
    SpellingHighlighter* m_spelling;
    // True while the pane itself sets its text: that is no typing.
    bool m_showing = false;
};
