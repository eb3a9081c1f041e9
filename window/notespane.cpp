#include "window/notespane.h"

#include "document/deck.h"
#include "document/presentation.h"
#include "spelling/dictionaries.h"
#include "spelling/spellingsession.h"
#include "window/spellinghighlighter.h"
#include "window/spellingmenu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTextCursor>
#include <algorithm>

NotesPane::NotesPane(Presentation& presentation, QWidget* parent)
    : QPlainTextEdit(parent), m_presentation(presentation),
      m_spelling(new SpellingHighlighter(SpellingSession::shared(), document())) {
    setObjectName(QStringLiteral("notesPane"));
    setPlaceholderText(tr("Click to add speaker notes"));
    // Undo belongs to the presentation, so that the notes and the slides
    // share one history.
    setUndoRedoEnabled(false);
    // Tab moves on through the window, as in a form; Ctrl+Tab types a tab.
    setTabChangesFocus(true);
    connect(&presentation, &Presentation::deckChanged, this, &NotesPane::showNotes);
    connect(&presentation, &Presentation::currentSlideChanged, this, &NotesPane::showNotes);
    connect(this, &QPlainTextEdit::textChanged, this, &NotesPane::storeTyped);
    connect(&presentation, &Presentation::deckChanged, this, &NotesPane::followLanguage);
    showNotes();
    followLanguage();
}

void NotesPane::followLanguage() {
    m_spelling->setLanguage(spellingLanguage(m_presentation.deck()));
}

void NotesPane::showNotes() {
    const QString notes =
        notesOf(m_presentation.slides().at(m_presentation.currentSlide()).toObject());
    if (notes == toPlainText())
        return;
    // The cursor stays where it was as far as the new text allows, so an
    // undo while typing does not throw it to the start.
    const int position = textCursor().position();
    m_showing = true;
    setPlainText(notes);
    m_showing = false;
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::min(position, int(notes.size())));
    setTextCursor(cursor);
}

void NotesPane::storeTyped() {
    if (m_showing)
        return;
    const int slide = m_presentation.currentSlide();
    const QString text = toPlainText();
    // Underlining a word changes the document's formats, which reports a
    // change as well: that is no typing.
    if (text == notesOf(m_presentation.slides().at(slide).toObject()))
        return;
    QJsonObject next = m_presentation.deck();
    if (!editSlide(next, slide,
                   [&text](QJsonObject& s) { s.insert(QStringLiteral("notes"), text); }))
        return;
    m_presentation.changeInRun(next, slide, QStringLiteral("notes %1").arg(slide));
}

void NotesPane::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Undo)) {
        m_presentation.undo();
        return;
    }
    if (event->matches(QKeySequence::Redo) ||
        (event->key() == Qt::Key_Y && event->modifiers() == Qt::ControlModifier)) {
        m_presentation.redo();
        return;
    }
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier) {
        insertPlainText(QStringLiteral("\t"));
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NotesPane::focusOutEvent(QFocusEvent* event) {
    // Typing after coming back is a step of its own.
    m_presentation.endRun();
    QPlainTextEdit::focusOutEvent(event);
}

QMenu* NotesPane::createContextMenu(const QPoint& pos) {
    QMenu* menu = createStandardContextMenu(pos);
    addSpellingActions(*menu, cursorForPosition(pos), m_spelling->checker(),
                       [this](int start, const QString& word, const QString& replacement) {
                           replaceWord(start, word, replacement);
                       });
    return menu;
}

void NotesPane::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createContextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void NotesPane::replaceWord(int start, const QString& word, const QString& replacement) {
    // The menu stays open while the notes may change (an undo, another
    // slide): a word no longer there is not replaced.
    if (toPlainText().mid(start, word.size()) != word)
        return;
    m_presentation.endRun();
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(start + int(word.size()), QTextCursor::KeepAnchor);
    cursor.insertText(replacement);
    m_presentation.endRun();
}
