#include "window/canvasview.h"

#include "document/presentation.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>

// The commands on the selected elements: actions of the canvas itself, so
// their keys act only while it has the focus (the text editors, the notes
// and the slide list keep theirs), and the right-click menu that shows them.

namespace {

QAction* canvasAction(CanvasView* view, const QString& text, const QList<QKeySequence>& keys,
                      const std::function<void()>& run) {
    auto* action = new QAction(text, view);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(action, &QAction::triggered, view, run);
    view->addAction(action);
    return action;
}

} // namespace

void CanvasView::makeActions() {
    using Stacking::Move;
    const auto key = [](QKeyCombination k) { return QList<QKeySequence>{QKeySequence(k)}; };
    actions.cut =
        canvasAction(this, QStringLiteral("Cut"), QKeySequence::keyBindings(QKeySequence::Cut),
                     [this] { cutSelected(); });
    actions.copy =
        canvasAction(this, QStringLiteral("Copy"), QKeySequence::keyBindings(QKeySequence::Copy),
                     [this] { copySelected(); });
    actions.paste =
        canvasAction(this, QStringLiteral("Paste"), QKeySequence::keyBindings(QKeySequence::Paste),
                     [this] { paste(); });
    actions.duplicate = canvasAction(this, QStringLiteral("Duplicate"), key(Qt::CTRL | Qt::Key_D),
                                     [this] { duplicateSelected(); });
    actions.remove = canvasAction(this, QStringLiteral("Delete"), key(Qt::Key_Delete),
                                  [this] { deleteSelected(); });
    // Shift with "]" types "}" on many keyboards: both are taken.
    actions.bringToFront = canvasAction(this, QStringLiteral("Bring to Front"),
                                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight),
                                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BraceRight)},
                                        [this] { restackSelected(Move::ToFront); });
    actions.bringForward =
        canvasAction(this, QStringLiteral("Bring Forward"), key(Qt::CTRL | Qt::Key_BracketRight),
                     [this] { restackSelected(Move::Forward); });
    actions.sendBackward =
        canvasAction(this, QStringLiteral("Send Backward"), key(Qt::CTRL | Qt::Key_BracketLeft),
                     [this] { restackSelected(Move::Backward); });
    actions.sendToBack = canvasAction(this, QStringLiteral("Send to Back"),
                                      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft),
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BraceLeft)},
                                      [this] { restackSelected(Move::ToBack); });
    actions.selectAll =
        canvasAction(this, QStringLiteral("Select All"),
                     QKeySequence::keyBindings(QKeySequence::SelectAll), [this] { selectAll(); });
}

void CanvasView::contextMenuEvent(QContextMenuEvent* event) {
    if (gesture || band || isEditingText()) {
        QGraphicsView::contextMenuEvent(event);
        return;
    }
    // Those that act on a selection are greyed without one while the menu
    // shows; their keys stay on whatever is selected when they are pressed.
    const QList<QAction*> onSelection{
        actions.cut,          actions.copy,         actions.duplicate,    actions.remove,
        actions.bringToFront, actions.bringForward, actions.sendBackward, actions.sendToBack};
    const bool any = !presentation.selectedElements().isEmpty();
    for (QAction* a : onSelection)
        a->setEnabled(any);
    // Shown without a loop of its own; the actions are whole again once it
    // closes, before the chosen one runs.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions({actions.cut, actions.copy, actions.paste, actions.duplicate, actions.remove});
    menu->addSeparator();
    menu->addActions(
        {actions.bringToFront, actions.bringForward, actions.sendBackward, actions.sendToBack});
    connect(menu, &QMenu::aboutToHide, this, [onSelection] {
        for (QAction* a : onSelection)
            a->setEnabled(true);
    });
    menu->popup(event->globalPos());
}
