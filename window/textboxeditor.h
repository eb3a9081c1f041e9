#pragma once

#include <QTextEdit>

// The in-place editor of a text box: plain text typed over the canvas in the
// element's own font and colour. It keeps every key while it has the focus,
// so neither the canvas's keys nor the window's undo act on the slide while
// the user types; its own undo works on what is typed.
class TextBoxEditor : public QTextEdit {
    Q_OBJECT

public:
    explicit TextBoxEditor(QWidget* parent);

    // Lays the editor out with its top-left corner at topLeft, width pixels
    // wide, in font and colour, with the document margin the text item has,
    // scaled. The height follows the text.
    void place(QPoint topLeft, int width, const QFont& font, const QColor& colour, double margin);

signals:
    // Ctrl+Enter, or the focus going to another part of the window.
    void commitRequested();
    // Escape.
    void cancelRequested();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void fitHeight();
};
