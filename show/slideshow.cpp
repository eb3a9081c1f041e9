#include "render/elementitem.h"
#include "show/fullscreenon.h"
#include "show/zarovushow.h"

#include <QScreen>
#include <algorithm>

ZarovUhow* ZarovUhow::present(QWidget* window, PictureCache& pictures, const QJsonArray& slides,
                              int from) {
    // Full screen on the screen that holds the window: the window manager
    // fills the screen the window lies on.
    QScreen* here = window->screen();
    return presentOn(window, pictures, slides, from, here, here->geometry(), true);
}

ZarovUhow* ZarovUhow::presentOn(QWidget* window, PictureCache& pictures, const QJsonArray& slides,
                                int from, QScreen* screen, const QRect& geometry, bool fullScreen) {
    // A deck without slides has nothing to show.
    if (slides.isEmpty())
        return nullptr;

    auto* show = new ZarovUhow(window, pictures);
    show->zarovu = slides;
    show->index = std::max(0, std::min(from, int(slides.size()) - 1));
    // The first slide appears at once, whatever its own transition.
    show->renderSlide(QString());

    show->setAttribute(Qt::WA_DeleteOnClose);
    show->setScreen(screen);
    show->setGeometry(geometry);
    if (fullScreen)
        show->showFullScreen();
    else
        show->show();
    // Keys go to the show from the start, not to the window behind it.
    show->activateWindow();
    show->fitInView(kSlideRect, Qt::KeepAspectRatio);
    return show;
}

void ZarovUhow::moveToScreen(QScreen* screen) {
    showFullScreenOn(this, screen);
}
