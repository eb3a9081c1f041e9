#include "showstep.h"

#include "show/zarovushow.h"
#include "window/mainwindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>

std::vector<double> timeShowSteps(MainWindow& w, int runs) {
    const QJsonObject kept = w.deck;
    QJsonObject slide = w.slides().at(w.cur).toObject();
    slide.insert(QStringLiteral("transition"), QStringLiteral("Push"));
    w.deck.insert(QStringLiteral("zarovu"), QJsonArray{slide, slide});
    w.startShow(0);
    w.deck = kept;
    auto* show = w.findChild<ZarovUhow*>();
    if (!show)
        return {};

    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        QKeyEvent key(QEvent::KeyPress, i % 2 ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
        timer.start();
        QCoreApplication::sendEvent(show, &key);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    delete show;
    return ms;
}
