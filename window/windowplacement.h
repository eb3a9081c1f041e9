#pragma once

#include <QRect>
#include <QString>

class QWidget;

// Where the main window opens: where it was when last closed, and always
// within the available area of a screen, whatever the screen's size and
// scale factor.
namespace WindowPlacement {

// Places window, before it is first shown, where it was when last closed:
// its size, position and maximised state as kept in the settings store of
// settingsApp (organisation "Velmora"). With nothing kept it keeps its own
// size, centred on its screen. Either way it is moved and shrunk as little as
// needed to lie within the screen's available area. From then on, each time
// the window closes, where it is goes into the store.
void keep(QWidget& window, const QString& settingsApp);

// wanted moved, and shrunk where it is larger, as little as needed to lie
// within area.
QRect within(const QRect& wanted, const QRect& area);

} // namespace WindowPlacement
