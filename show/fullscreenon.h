#pragma once

class QScreen;
class QWidget;

// Shows window full screen on screen, whether it is hidden, shown on that
// screen already or full screen on another. Where the platform must make the
// window anew to move it (two X screens that are not one desktop), it comes
// back shown rather than hidden.
void showFullScreenOn(QWidget* window, QScreen* screen);
