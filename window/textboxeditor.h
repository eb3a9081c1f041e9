#pragma once

#include "document/textformatting.h"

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

    // The text's sizes are points times scale (the canvas's view pixels per
    // slide unit), as the document was written (window/richtextediting.cpp).
    // Fills the editor with element's text, each run in its look, for a
    // view of scale; the editor's undo starts there.
    void load(const QJsonObject& element, double scale);
    double scale() const { return m_scale; }
    // Writes the text again for a view of scale, the cursor where it was.
    // The editor's undo starts again there.
    void rescale(double scale);
    // element with the text as typed: plain text when the typing left it
    // plain, else with its paragraphs.
    QJsonObject typedInto(const QJsonObject& element) const;
    // A formatting command on the selected characters, or on what is typed
    // next; on the selected paragraphs for lists and alignment. One step of
    // the editor's own undo.
    void applyChange(const TextFormatting::Change& change);

signals:
    // Ctrl+Enter, or the focus going to another part of the window.
    void commitRequested();
    // Escape.
    void cancelRequested();

protected:
    bool event(QEvent* event) override;
    // The clipboard's rich text (window/richtextediting.cpp): a paste of
    // HTML keeps its lists, flags and links; a copy gives HTML and plain text.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void fitHeight();
    // The formatting keys (Ctrl+B, Ctrl+Shift+8, Tab in a list, Return on an
    // empty list item...): whether event was one and was handled.
    bool formattingKey(QKeyEvent* event);
    static bool isFormattingShortcut(const QKeyEvent* event);
    void changeLevel(int delta);
    void toggleList(const QString& kind);
    double m_scale = 1;
};
