#pragma once

#include <QObject>
#include <QPointer>

class CanvasView;
class Presentation;
class QMenu;
class QPoint;
class SpellingHighlighter;
class SlideSpelling;
class SpellingSession;

// Spelling in the text box being typed in on the canvas: its misspelt words
// underlined, in the Deck's language or the language its paragraphs and
// runs name, and its right-click menu offering the corrections above the
// usual editing commands; and the text boxes drawn on the canvas underlined
// too (SlideSpelling). The show, the presenter view, the slide list and
// exports never show an underline.
class CanvasSpelling : public QObject {
    Q_OBJECT

public:
    CanvasSpelling(CanvasView& canvas, Presentation& presentation, SpellingSession& session);

    // The open editor's highlighter; null while none is open.
    SpellingHighlighter* highlighter() const;
    // The underlines of the text boxes not being typed in.
    SlideSpelling& slides() const { return *m_slides; }
    // The open editor's context menu for a click at pos in its viewport;
    // null while none is open. The caller owns it.
    QMenu* createContextMenu(const QPoint& pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(bool editing);
    void replaceWord(int start, const QString& word, const QString& replacement);

    CanvasView& m_canvas;
    Presentation& m_presentation;
    SpellingSession& m_session;
    QPointer<SpellingHighlighter> m_highlighter;
    SlideSpelling* m_slides;
};
