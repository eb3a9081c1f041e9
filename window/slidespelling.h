#pragma once

#include "spelling/wordranges.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class CanvasView;
class Presentation;
class QGraphicsTextItem;
class QTextDocument;
class SpellChecker;
class SpellingSession;

// Underlines the misspelt words of the text boxes drawn on the canvas, those
// not being typed in. Their texts are checked together off the GUI thread
// after each redraw, and what was found is kept, so a text already checked
// is underlined at once when its slide is drawn again and nothing flickers.
// Only the canvas's own items are touched: the slide list, the show, the
// presenter view and exports draw items of their own.
class SlideSpelling : public QObject {
    Q_OBJECT

public:
    SlideSpelling(CanvasView& canvas, Presentation& presentation, SpellingSession& session);
    ~SlideSpelling() override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // Underlines the current slide's text boxes: at once those checked
    // before, the others when their check is in.
    void underlineSlide();

    // Shows ranges with a red wavy line in document, which nothing else
    // underlines this way.
    static void underline(QTextDocument* document, const QList<TextRange>& ranges);

signals:
    // The text boxes of the slide drawn show their underlines.
    void underlined();

private:
    struct Box {
        QPointer<QGraphicsTextItem> item;
        QString key;
        QString text;
        int offset = 0;
    };
    void showChecked(const QString& text, const QList<TextRange>& misspelt);
    void forgetChecks();

    CanvasView& m_canvas;
    Presentation& m_presentation;
    SpellChecker* m_checker;
    bool m_enabled = true;
    // Misspelt words by language and text.
    QHash<QString, QList<TextRange>> m_checked;
    // The boxes of the check running, and the text it checks.
    QList<Box> m_waiting;
    QString m_asked;
};
