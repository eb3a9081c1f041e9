#include "canvastyping.h"

#include "window/canvasspelling.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"
#include "window/slidespelling.h"
#include "window/spellinghighlighter.h"
#include "window/textboxeditor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QKeyEvent>
#include <QStringList>
#include <QTextCursor>
#include <QTextEdit>

namespace {

double msSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// Waits until shown is set, for at most a second.
bool waitFor(const bool& shown) {
    QElapsedTimer bound;
    bound.start();
    while (!shown && bound.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return shown;
}

} // namespace

TypingTimes timeTyping(MainWindow& w, int paragraphs, int runs, bool spelling) {
    QStringList lines;
    for (int i = 0; i < paragraphs; ++i)
        lines
            << QStringLiteral("Paragraph %1 says what the slide is abuot, in a few words.").arg(i);
    const QJsonObject box{{"type", "text"},
                          {"x", 40},
                          {"y", 20},
                          {"w", 880},
                          {"h", 500},
                          {"text", lines.join('\n')},
                          {"style", QJsonObject{{"size", 10}}}};
    w.presentation().setDeck(QJsonObject{
        {"language", "en-US"}, {"zarovu", QJsonArray{QJsonObject{{"elements", QJsonArray{box}}}}}});
    w.presentation().select(0);
    QApplication::processEvents();
    TypingTimes times;
    if (!w.canvas->editText())
        return times;
    QTextEdit* editor = w.canvas->textEditor();
    auto* canvasSpelling = w.canvas->findChild<CanvasSpelling*>();
    SpellingHighlighter* highlighter = canvasSpelling ? canvasSpelling->highlighter() : nullptr;
    bool shown = false;
    // Goes with this function, and the connection to shown with it.
    QObject guard;
    if (!spelling)
        delete highlighter;
    else if (highlighter)
        QObject::connect(highlighter, &SpellingHighlighter::underlined, &guard,
                         [&shown] { shown = true; });
    if (spelling)
        waitFor(shown);

    // In the middle paragraph, after its first word.
    QTextCursor cursor(editor->document()->findBlockByNumber(paragraphs / 2));
    cursor.movePosition(QTextCursor::EndOfWord);
    editor->setTextCursor(cursor);
    editor->viewport()->repaint();
    const QString typed = QStringLiteral("and teh nmae ");
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        const QString ch = typed.mid(i % typed.size(), 1);
        shown = false;
        timer.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ch);
        QApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, ch);
        QApplication::sendEvent(editor, &release);
        editor->viewport()->repaint();
        times.keys.push_back(msSince(timer));
        if (spelling && waitFor(shown)) {
            editor->viewport()->repaint();
            times.underline.push_back(msSince(timer));
        }
    }
    w.canvas->cancelText();
    return times;
}

SlideSpellingTimes timeSpelledRedraws(MainWindow& w, int boxes, int runs) {
    QJsonArray elements;
    for (int i = 0; i < boxes; ++i)
        elements.append(QJsonObject{
            {"type", "text"},
            {"x", 20 + (i % 4) * 235},
            {"y", 20 + (i / 4) * 100},
            {"w", 225},
            {"text", QStringLiteral("Box %1 holds a mispelt word and a few more").arg(i)},
            {"style", QJsonObject{{"size", 12}}}});
    w.presentation().setDeck(QJsonObject{
        {"language", "en-US"}, {"zarovu", QJsonArray{QJsonObject{{"elements", elements}}}}});
    SlideSpellingTimes times;
    auto* canvasSpelling = w.canvas->findChild<CanvasSpelling*>();
    if (!canvasSpelling)
        return times;
    SlideSpelling& slides = canvasSpelling->slides();
    bool shown = false;
    QObject guard;
    QObject::connect(&slides, &SlideSpelling::underlined, &guard, [&shown] { shown = true; });
    QElapsedTimer timer;
    timer.start();
    shown = false;
    slides.underlineSlide();
    if (waitFor(shown)) {
        w.view->viewport()->repaint();
        times.coldUnderlines = msSince(timer);
    }
    for (bool on : {true, false}) {
        slides.setEnabled(on);
        for (int i = 0; i < runs; ++i) {
            timer.start();
            w.renderSlide();
            slides.underlineSlide();
            w.view->viewport()->repaint();
            (on ? times.underlined : times.plain).push_back(msSince(timer));
        }
    }
    slides.setEnabled(true);
    return times;
}
