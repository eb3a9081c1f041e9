#include "richtyping.h"

#include "document/richtext.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"
#include "window/textboxeditor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextCursor>

namespace {

QJsonObject richBox() {
    QList<TextParagraph> paragraphs;
    for (int i = 0; i < 30; ++i) {
        TextParagraph p;
        p.list = i % 3 == 2 ? QStringLiteral("number") : QStringLiteral("bullet");
        p.level = i % 3 == 1 ? 1 : 0;
        TextRun plain;
        plain.text = QStringLiteral("Point %1 about the harvest with ").arg(i);
        TextRun bold;
        bold.text = QStringLiteral("bold words");
        bold.bold = true;
        TextRun italic;
        italic.text = QStringLiteral(" and a few in italics");
        italic.italic = true;
        italic.color = QStringLiteral("#c43e1c");
        p.runs = {plain, bold, italic};
        paragraphs.append(p);
    }
    QJsonObject box{{"type", "text"}, {"x", 40},  {"y", 20},
                    {"w", 880},       {"h", 500}, {"style", QJsonObject{{"size", 14}}}};
    setParagraphs(box, paragraphs);
    return box;
}

} // namespace

std::vector<double> timeRichTyping(MainWindow& w, int keys) {
    const QJsonObject deck = w.presentation().deck();
    w.presentation().setDeck(
        QJsonObject{{"zarovu", QJsonArray{QJsonObject{{"elements", QJsonArray{richBox()}}}}}});
    w.presentation().setCurrentSlide(0);
    w.presentation().select(0);
    w.renderSlide();
    std::vector<double> ms;
    if (!w.canvas->editText())
        return ms;
    TextBoxEditor* editor = w.canvas->textEditor();
    // Typing in the middle of the box, so that the text after it moves too.
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(editor->document()->characterCount() / 2);
    editor->setTextCursor(cursor);
    QApplication::processEvents();
    QElapsedTimer timer;
    for (int i = 0; i < keys; ++i) {
        const QString text(QChar(u'a' + i % 26));
        timer.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, text);
        QApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + i % 26, Qt::NoModifier, text);
        QApplication::sendEvent(editor, &release);
        editor->viewport()->repaint();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    w.canvas->commitText();
    w.presentation().setDeck(deck);
    return ms;
}
