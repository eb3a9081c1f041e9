#pragma once

#include "support/elements.h"
#include "support/silentservice.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSize>

class QWidget;

// A rectangle with a member this client does not know, an ellipse, a text
// box and a line of no height.
QJsonArray fourElements();

// A shown, active window whose first slide holds the given elements, stored
// as they are, with a service that never answers.
class CanvasWindow {
public:
    explicit CanvasWindow(const QJsonArray& elements, QSize windowSize = QSize(1080, 700));

    // Makes the canvas show the slide at exactly one pixel per unit.
    bool atScaleOne();
    QJsonArray elements() const;
    // Selects element index as a click would.
    void select(int index);
    QWidget* viewport() const;
    // The viewport pixel where the scene point lies.
    QPoint pixel(QPointF scenePoint) const;
    // Presses at from, moves to to and releases there, holding modifiers.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {});

    // Types text into widget as key presses carrying it, line breaks as
    // Enter; QTest's own typing knows only ASCII.
    static void type(QWidget* widget, const QString& text);

    SilentService service;
    MainWindow w{service.account};
};
