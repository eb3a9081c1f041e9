#include "canvaswindow.h"

#include <QApplication>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

using TestElements::placed;

QJsonArray fourElements() {
    QJsonObject rect = placed("shape", 100, 100, 200, 100);
    rect["shape"] = "rect";
    rect["style"] = QJsonObject{{"fill", "#336699"}};
    rect["note"] = "kept";
    QJsonObject ellipse = placed("shape", 500, 300, 200, 100);
    ellipse["shape"] = "ellipse";
    QJsonObject text = placed("text", 120, 400, 300, 90);
    text["text"] = "Hello";
    QJsonObject line = placed("shape", 600, 60, 300, 0);
    line["shape"] = "line";
    return {rect, ellipse, text, line};
}

CanvasWindow::CanvasWindow(const QJsonArray& elements, QSize windowSize) {
    w.resize(windowSize);
    w.show();
    w.activateWindow();
    // On failure QVERIFY only records it and returns from this constructor, so the Deck is not set
    // and the caller carries on.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QJsonObject deck{{"theme", "office"},
                           {"zarovu", QJsonArray{QJsonObject{{"elements", elements}}}}};
    w.presentation().setDeck(deck);
    w.presentation().markStored(deck);
    w.view->setFocus();
}

bool CanvasWindow::atScaleOne() {
    // The slide is fitted with two pixels to spare on each side.
    const int frame = 2 * w.view->frameWidth();
    // With a frame one pixel wide this asks for 966 by 546, which leaves 964 by 544 for the
    // viewport.
    w.view->setFixedSize(960 + 4 + frame, 540 + 4 + frame);
    QApplication::processEvents();
    return w.canvas->slideScale() == 1.0;
}

QJsonArray CanvasWindow::elements() const {
    return w.presentation().slides().at(0).toObject().value("elements").toArray();
}

void CanvasWindow::select(int index) {
    w.presentation().select(index);
}

QWidget* CanvasWindow::viewport() const {
    return w.view->viewport();
}

QPoint CanvasWindow::pixel(QPointF scenePoint) const {
    // Rounded to a whole pixel, so the result can be off by up to half a pixel each way.
    return w.view->viewportTransform().map(scenePoint).toPoint();
}

void CanvasWindow::drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers) {
    QWidget* vp = viewport();
    QTest::mousePress(vp, Qt::LeftButton, modifiers, from);
    // QTest moves carry neither buttons nor modifiers: sent by hand, halfway
    // and at the end.
    for (QPoint at : {(from + to) / 2, to}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), vp->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::LeftButton, modifiers);
        QApplication::sendEvent(vp, &move);
    }
    QTest::mouseRelease(vp, Qt::LeftButton, modifiers, to);
}

void CanvasWindow::type(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\n')) {
            QTest::keyClick(widget, Qt::Key_Return);
            continue;
        }
        // The letter travels as the event's text; the key code is the same for each, so a receiver
        // has to read the text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}
