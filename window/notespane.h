#pragma once

#include <QPlainTextEdit>

class Presentation;

// The current slide's speaker notes, edited in place. It follows the
// presentation like every other view: a move to another slide or an undo
// shows that slide's notes, and typing changes the slide's "notes" through
// the presentation, a burst of typing being one undo step. Tab moves the
// focus on; Ctrl+Tab types a tab.
class NotesPane : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit NotesPane(Presentation& presentation, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Shows the current slide's notes unless they are shown already.
    void showNotes();
    void storeTyped();

    Presentation& m_presentation;
    // True while the pane itself sets its text: that is no typing.
    bool m_showing = false;
};
