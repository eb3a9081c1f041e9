#pragma once

class NotesPane;
class Presentation;
class QAction;
class QDockWidget;
class QMainWindow;
template <typename T> class QList;

// The speaker notes pane in a dock under the canvas, which the user can
// hide (its title bar's close button, or the action the dock offers) and
// resize. Whether it is shown and how high it is are remembered in the
// editor's settings and restored here. Its title bar holds the presenter's
// commands, and the window's context menu (on the tool bar) shows a hidden
// pane again.
namespace NotesDock {

constexpr int kDefaultHeight = 90;

QDockWidget* add(QMainWindow& window, Presentation& presentation,
                 const QList<QAction*>& titleActions);

} // namespace NotesDock
