#include "window/canvasview.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

// The commands on the selected elements: actions the canvas is given, whose
// keys act only while it has the focus (the text editors, the notes and the
// slide list keep theirs), and the right-click menu that shows them.

void CanvasView::useActions(const ElementActions& given) {
    actions = given;
    addActions({actions.cut, actions.copy, actions.paste, actions.duplicate, actions.remove,
                actions.bringToFront, actions.bringForward, actions.sendBackward,
                actions.sendToBack, actions.selectAll});
}

void CanvasView::contextMenuEvent(QContextMenuEvent* event) {
    if (gesture || band || isEditingText() || !actions.cut) {
        QGraphicsView::contextMenuEvent(event);
        return;
    }
    // Those that act on a selection are greyed without one, as they are
    // whenever nothing is selected. The menu has no loop of its own and
    // goes once an entry is chosen or it is dismissed.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions({actions.cut, actions.copy, actions.paste, actions.duplicate, actions.remove});
    menu->addSeparator();
    menu->addActions(
        {actions.bringToFront, actions.bringForward, actions.sendBackward, actions.sendToBack});
    menu->popup(event->globalPos());
}
