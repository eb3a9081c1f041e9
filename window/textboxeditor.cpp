#include "window/textboxeditor.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QScrollBar>
#include <QTextDocument>

namespace {

bool isRedoY(const QKeyEvent* key) {
    return key->key() == Qt::Key_Y && key->modifiers() == Qt::ControlModifier;
}

} // namespace

TextBoxEditor::TextBoxEditor(QWidget* parent) : QTextEdit(parent) {
    setObjectName(QStringLiteral("textBoxEditor"));
    setAcceptRichText(false);
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setContentsMargins(0, 0, 0, 0);
    viewport()->setAutoFillBackground(false);
    connect(document(), &QTextDocument::contentsChanged, this, &TextBoxEditor::fitHeight);
}

void TextBoxEditor::place(QPoint topLeft, int width, const QFont& font, const QColor& colour,
                          double margin) {
    setFont(font);
    document()->setDefaultFont(font);
    document()->setDocumentMargin(margin);
    QPalette pal = palette();
    // The slide shows through; the text has the element's colour.
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Text, colour);
    setPalette(pal);
    move(topLeft);
    resize(width, height());
    fitHeight();
}

void TextBoxEditor::fitHeight() {
    document()->setTextWidth(viewport()->width());
    const int h = int(document()->size().height()) + 1;
    if (h != height())
        resize(width(), h);
    verticalScrollBar()->setValue(0);
}

bool TextBoxEditor::event(QEvent* event) {
    // Keys that are also the window's shortcuts (undo, redo, show, save...)
    // stay with the editor while it has the focus; those with Ctrl that it
    // does not know (Ctrl+S) still reach the window, which first commits.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods == Qt::NoModifier || mods == Qt::ShiftModifier || key == QKeySequence::Undo ||
            key == QKeySequence::Redo || isRedoY(key) || isFormattingShortcut(key)) {
            event->accept();
            return true;
        }
    }
    return QTextEdit::event(event);
}

void TextBoxEditor::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_Escape) {
        emit cancelRequested();
    } else if (enter && (event->modifiers() & Qt::ControlModifier)) {
        emit commitRequested();
    } else if (isRedoY(event)) {
        redo();
    } else if (!formattingKey(event)) {
        QTextEdit::keyPressEvent(event);
    }
    // Never passed on to the canvas behind, even when the cursor cannot move.
    event->accept();
}

void TextBoxEditor::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    // Another window or a context menu taking the focus is no commit.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit commitRequested();
}
