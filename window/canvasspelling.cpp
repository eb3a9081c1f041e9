#include "window/canvasspelling.h"

#include "document/deck.h"
#include "document/presentation.h"
#include "spelling/dictionaries.h"
#include "spelling/textlanguages.h"
#include "window/canvasview.h"
#include "window/slidespelling.h"
#include "window/spellinghighlighter.h"
#include "window/spellingmenu.h"
#include "window/textboxeditor.h"

#include <QContextMenuEvent>
#include <QJsonArray>
#include <QMenu>
#include <QTextCursor>

SpellingHighlighter* CanvasSpelling::highlighter() const {
    return m_highlighter;
}

CanvasSpelling::CanvasSpelling(CanvasView& canvas, Presentation& presentation,
                               SpellingSession& session)
    : QObject(&canvas), m_canvas(canvas), m_presentation(presentation), m_session(session) {
    connect(&canvas, &CanvasView::textEditingChanged, this, &CanvasSpelling::follow);
    m_slides = new SlideSpelling(canvas, presentation, session);
    // A language chosen while typing applies at once.
    connect(&presentation, &Presentation::deckChanged, this, [this] {
        if (m_highlighter)
            m_highlighter->setLanguage(spellingLanguage(m_presentation.deck()));
    });
}

void CanvasSpelling::follow(bool editing) {
    QTextEdit* editor = m_canvas.textEditor();
    if (!editing || !editor)
        return;
    const QJsonObject element = slidesOf(m_presentation.deck())
                                    .at(m_presentation.currentSlide())
                                    .toObject()
                                    .value(QStringLiteral("elements"))
                                    .toArray()
                                    .at(m_presentation.selectedElement())
                                    .toObject();
    // Before the first key is typed, which takes on the language of the text
    // it is typed into.
    SpellingHighlighter::markLanguages(editor->document(), languageSpans(element));
    // Goes with the editor's document when the editor closes.
    m_highlighter = new SpellingHighlighter(m_session, editor->document());
    m_highlighter->setLanguage(spellingLanguage(m_presentation.deck()));
    editor->viewport()->installEventFilter(this);
}

QMenu* CanvasSpelling::createContextMenu(const QPoint& pos) {
    QTextEdit* editor = m_canvas.textEditor();
    if (!editor || !m_highlighter)
        return nullptr;
    QMenu* menu = editor->createStandardContextMenu(pos);
    addSpellingActions(*menu, editor->cursorForPosition(pos), m_highlighter->checker(),
                       [this](int start, const QString& word, const QString& replacement) {
                           replaceWord(start, word, replacement);
                       });
    return menu;
}

bool CanvasSpelling::eventFilter(QObject* watched, QEvent* event) {
    // Only a right-click asks the canvas for its editor: the editor's
    // viewport also reports events while the canvas is being taken down.
    if (event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    QTextEdit* editor = m_canvas.textEditor();
    if (editor && watched == editor->viewport()) {
        auto* click = static_cast<QContextMenuEvent*>(event);
        QMenu* menu = createContextMenu(click->pos());
        if (!menu)
            return false;
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(click->globalPos());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void CanvasSpelling::replaceWord(int start, const QString& word, const QString& replacement) {
    // The editor may have closed, or its text changed, while the menu was
    // open: a word no longer there is not replaced.
    QTextEdit* editor = m_canvas.textEditor();
    if (!editor || editor->toPlainText().mid(start, word.size()) != word)
        return;
    QTextCursor cursor(editor->document());
    cursor.setPosition(start);
    cursor.setPosition(start + int(word.size()), QTextCursor::KeepAnchor);
    cursor.insertText(replacement);
    editor->setTextCursor(cursor);
}
