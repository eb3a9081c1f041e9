#pragma once

#include <QJsonArray>
#include <QList>

class PictureCache;
class PresenterView;
class QScreen;
class QWidget;

// Starting a show with the presenter's view.
namespace PresenterShow {

// Where each window of a presented show goes.
struct Screens {
    QScreen* audience = nullptr;
    QScreen* presenter = nullptr;
};

// The presenter keeps the screen of the window they work in; the audience
// gets the largest other screen. swapped trades the two. Both are null with
// fewer than two screens.
Screens choose(QScreen* windowScreen, const QList<QScreen*>& screens, bool swapped);

// Whether the presenter view's two screens are swapped (editor settings).
bool swapped();

// Opens the show of slides from slide from over window with the
// presenter's view: with two or more screens each full screen on its own
// screen, otherwise both as windows side by side on window's screen, to
// rehearse. nullptr when there are no slides.
PresenterView* start(QWidget* window, PictureCache& pictures, const QJsonArray& slides, int from);

} // namespace PresenterShow
