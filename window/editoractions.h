#pragma once

#include <QList>

class CanvasView;
class MainWindow;
class Presentation;
class QAction;
class QToolButton;

// The editor's commands, one QAction each, made here and nowhere else: the
// ribbon's buttons, the toolbar and the keyboard shortcuts all trigger these
// actions, and each runs through MainWindow::runCommand, so text being typed
// on the canvas is committed first. The ribbon shows an action's text as its
// caption and its tool tip as its tip.
struct EditorActions {
    // Owned by window, which holds every one, so a shortcut works whichever
    // ribbon tab is shown.
    static EditorActions make(MainWindow& window);

    // Undo and Redo are enabled only when there is something to undo or
    // redo; text being typed is something to undo.
    void followUndoState(const Presentation& presentation, const CanvasView& canvas);

    QAction* newDeck = nullptr;
    QAction* save = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    // Getting the presentation out: a PDF, a print run, the slide as a picture.
    QAction* exportPdf = nullptr;
    QAction* print = nullptr;
    QAction* exportPng = nullptr;
    // Ends the editor (Ctrl+Q) as closing the window does: unsaved edits are
    // asked about first.
    QAction* quit = nullptr;
    // The toolbar's "Export" button, whose menu holds the three above.
    QToolButton* makeExportButton() const;
    // The picker's: finding, naming and deleting presentations. F2 renames
    // only while the picker has the focus; on the canvas it edits text.
    QAction* openPresentation = nullptr;
    QAction* renamePresentation = nullptr;
    QAction* deletePresentation = nullptr;
    // The ribbon's groups, left to right.
    QList<QAction*> slides;
    QList<QAction*> font;
    QList<QAction*> insert;
    QList<QAction*> themes;
    QList<QAction*> backgrounds;
    QList<QAction*> transitions;
    QList<QAction*> show;
    // The presenter's, shown on the speaker notes pane: the show with the
    // presenter view (Alt+F5), and whether F5 and Shift+F5 use it when a
    // second screen is attached.
    QList<QAction*> presenter;
};
