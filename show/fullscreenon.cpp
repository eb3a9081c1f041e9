#include "show/fullscreenon.h"

#include <QScreen>
#include <QWidget>

void showFullScreenOn(QWidget* window, QScreen* screen) {
    if (window->isVisible() && window->screen() == screen && window->isFullScreen())
        return;
    // A visible window moved to a screen outside its desktop is destroyed and
    // made anew hidden, and a later show does not bring it back; a full-screen
    // one keeps its screen. Hidden first, it moves and shows like a new one.
    if (window->isVisible())
        window->hide();
    window->setScreen(screen);
    window->setGeometry(screen->geometry());
    window->showFullScreen();
}
