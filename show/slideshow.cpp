#include "show/zarovushow.h"
#include "window/elementitem.h"
#include "window/mainwindow.h"

#include <QScreen>
#include <algorithm>

void MainWindow::startShow(int from) {
    // A deck without slides has nothing to show.
    const QJsonArray shown = slides();
    if (shown.isEmpty())
        return;

    auto* show = new ZarovUhow(this, pictures);
    show->zarovu = shown;
    show->index = std::max(0, std::min(from, int(shown.size()) - 1));
    // The first slide appears at once, whatever its own transition.
    show->renderSlide(QString());

    show->setAttribute(Qt::WA_DeleteOnClose);
    // Full screen on the screen that holds this window: the window manager
    // fills the screen the window lies on.
    QScreen* here = screen();
    show->setScreen(here);
    show->setGeometry(here->geometry());
    show->showFullScreen();
    // Keys go to the show from the start, not to the window behind it.
    show->activateWindow();
    show->fitInView(kSlideRect, Qt::KeepAspectRatio);
}
