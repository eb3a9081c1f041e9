#include "window/canvasview.h"

#include "window/textboxeditor.h"

#include <QKeyEvent>

// Typing on a selected text box starts editing it, as a key in a spreadsheet
// cell does: the character replaces the text, which the editor's own undo
// brings back.

bool CanvasView::startTyping(const QKeyEvent* event) {
    // Keys held with Ctrl, Alt or Meta are commands, not characters.
    const Qt::KeyboardModifiers commandKeys =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString text = event->text();
    if ((event->modifiers() & commandKeys) || text.isEmpty())
        return false;
    for (const QChar ch : text) {
        if (!ch.isPrint())
            return false;
    }
    if (!editText())
        return false;
    // The editor opens with its whole text selected.
    textEdit.editor->insertPlainText(text);
    return true;
}
