/*
 * Swaps a two-slide deck into the window, starts a show on it, puts the window's own deck back,
 * then times arrow-key events sent straight to the show.
 */
#include "showstep.h"

#include "show/zarovushow.h"
#include "window/mainwindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>

std::vector<double> timeShowSteps(MainWindow& w, int runs, bool withPresenter) {
    const QJsonObject kept = w.presentation().deck();
    QJsonObject slide = w.presentation().slides().at(w.presentation().currentSlide()).toObject();
    slide.insert(QStringLiteral("transition"), QStringLiteral("Push"));
    QJsonObject shown = kept;
    shown.insert(QStringLiteral("zarovu"), QJsonArray{slide, slide});
    w.presentation().setDeck(shown, 0);
    if (withPresenter)
        w.startPresenterView();
    else
        w.startShow(0);
    // Restored before the lookup below, so the early return also leaves the window with its own
    // deck.
    w.presentation().setDeck(kept);
    auto* show = w.findChild<ZarovUhow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!show)
        return {};

    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        // Right on even steps, Left on odd: three runs go Right, Left, Right, so two slides
        // suffice for any count.
        QKeyEvent key(QEvent::KeyPress, i % 2 ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
        timer.start();
        // sendEvent returns once the key is handled, so work left to the event loop is not timed.
        QCoreApplication::sendEvent(show, &key);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    delete show;
    return ms;
}
