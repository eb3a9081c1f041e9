#pragma once

#include <QCoreApplication>
#include <QList>

class MainWindow;
class QAction;
class QToolButton;

// The editor's commands, one QAction each, made here and nowhere else: the
// ribbon's buttons, the toolbar, the slide list, the canvas and the keyboard
// shortcuts all trigger these actions. The window's commands run through
// MainWindow::runCommand, so text being typed on the canvas is committed
// first. The ribbon shows an action's text as its caption and its tool tip as
// its tip. Each action's object name is its member's name, or for a group
// of choices the group and the caption ("transitionFade").
struct EditorActions {
    Q_DECLARE_TR_FUNCTIONS(EditorActions)

public:
    // Owned by window, which holds every one, so a shortcut works whichever
    // ribbon tab is shown.
    static EditorActions make(MainWindow& window);

    // What the enabled states depend on.
    struct Situation {
        bool canUndo = false;
        bool canRedo = false;
        // Text is being typed on the canvas: something to undo.
        bool editingText = false;
        bool exporting = false;
        // At least one element of the current slide is selected.
        bool anySelected = false;
        // The clipboard holds something the canvas can paste.
        bool canvasCanPaste = false;
        // The presentation is shared with the user to view only: nothing
        // that would change it runs; showing, exporting and copying do, and
        // Save stays to say why it stores nothing.
        bool viewOnly = false;
    };
    // The one place an action is enabled or disabled. A command that says
    // why it refuses (a formatting command with nothing selected, Up on the
    // first slide, the slide list's Paste of what are no slides) stays
    // enabled and says so when it runs; the others are disabled while they
    // have nothing to act on.
    void setEnabledFor(const Situation& situation);
    // Keeps the enabled states following window's presentation, canvas,
    // clipboard and exports.
    void follow(MainWindow& window);
    // Every action above and below, in no particular order.
    QList<QAction*> all() const;

    QAction* newDeck = nullptr;
    QAction* save = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    // Getting the presentation out: a PDF, a print run, the slide as a
    // picture, a file other editors open.
    QAction* exportPdf = nullptr;
    QAction* print = nullptr;
    QAction* exportPng = nullptr;
    QAction* exportPptx = nullptr;
    QAction* exportOdp = nullptr;
    // A .pptx or .odp file made a new presentation on the service (Ctrl+Shift+O).
    QAction* importPresentation = nullptr;
    // Ends the editor (Ctrl+Q) as closing the window does: unsaved edits are
    // asked about first.
    QAction* quit = nullptr;
    // The toolbar's "Export" button, whose menu holds the exports above.
    QToolButton* makeExportButton() const;
    // The picker's: finding, naming and deleting presentations. F2 renames
    // only while the picker has the focus; on the canvas it edits text.
    QAction* openPresentation = nullptr;
    QAction* renamePresentation = nullptr;
    QAction* deletePresentation = nullptr;
    // Who the open presentation is shared with, in the picker's menu and
    // the account menu.
    QAction* sharePresentation = nullptr;

    // The ribbon's "Zarovu" group, also in the slide list's menu; Duplicate
    // (Ctrl+D) and Delete keep their keys to the slide list, where the canvas
    // has keys of its own for elements. New Slide is Ctrl+M anywhere.
    QAction* newSlide = nullptr;
    QAction* duplicateSlide = nullptr;
    QAction* deleteSlide = nullptr;
    QAction* moveSlideUp = nullptr;
    QAction* moveSlideDown = nullptr;
    QList<QAction*> slideGroup() const;
    // The slide list's clipboard, with their keys while it has the focus.
    QAction* copySlide = nullptr;
    QAction* cutSlide = nullptr;
    QAction* pasteSlides = nullptr;

    // The formatting commands on the selected elements.
    QAction* bold = nullptr;
    QAction* growFont = nullptr;
    QAction* shrinkFont = nullptr;
    QAction* color = nullptr;
    // In the colour drop-down: text nobody coloured takes the colour that
    // reads on its slide's background, on every slide, as one undo step.
    QAction* applyThemeColours = nullptr;

    // The formatting bar's, on the characters being typed or else on the
    // selected text boxes (window/textactions.cpp). Their keys (Ctrl+B,
    // Ctrl+I, Ctrl+U, Ctrl+Shift+8, Ctrl+Shift+7, Ctrl+L, Ctrl+E, Ctrl+R,
    // Ctrl+J) act while the canvas has the focus.
    QAction* textBold = nullptr;
    QAction* textItalic = nullptr;
    QAction* textUnderline = nullptr;
    QAction* textStrike = nullptr;
    QAction* bullets = nullptr;
    QAction* numbering = nullptr;
    QAction* decreaseIndent = nullptr;
    QAction* increaseIndent = nullptr;
    QAction* alignLeft = nullptr;
    QAction* alignCenter = nullptr;
    QAction* alignRight = nullptr;
    QAction* alignJustify = nullptr;
    // "1.0", "1.15", "1.5", "2.0": named "lineSpacing" and the caption.
    QList<QAction*> lineSpacings;
    QAction* shrinkOnOverflow = nullptr;
    QList<QAction*> textGroup() const;

    QAction* insertTextBox = nullptr;
    QAction* insertRectangle = nullptr;
    QAction* insertEllipse = nullptr;
    QAction* insertLine = nullptr;
    QAction* insertPicture = nullptr;
    QList<QAction*> insertGroup() const;

    // Groups of one command with a value each, left to right: the theme's
    // colour, the background's colour, the transition's name.
    QList<QAction*> themes;
    QList<QAction*> backgrounds;
    QList<QAction*> transitions;
    // A new slide from each layout (SlideLayouts::all), after the current
    // one; in the slide list's menu and the "Layouts" tool bar.
    QList<QAction*> layouts;

    // The show (F5, Shift+F5).
    QAction* showFromStart = nullptr;
    QAction* showFromCurrent = nullptr;
    // The presenter's, shown on the speaker notes pane: the show with the
    // presenter view (Alt+F5), and whether F5 and Shift+F5 use it when a
    // second screen is attached.
    QAction* presenterView = nullptr;
    QAction* useSecondScreen = nullptr;

    // The canvas's commands on its selected elements, with their keys while
    // it has the focus and in its right-click menu.
    QAction* cutElements = nullptr;
    QAction* copyElements = nullptr;
    QAction* pasteElements = nullptr;
    QAction* duplicateElements = nullptr;
    QAction* deleteElements = nullptr;
    QAction* bringToFront = nullptr;
    QAction* bringForward = nullptr;
    QAction* sendBackward = nullptr;
    QAction* sendToBack = nullptr;
    QAction* selectAllElements = nullptr;
    QList<QAction*> elementActions() const;

    // The find bar over the canvas (Ctrl+F), with its replace row (Ctrl+H).
    // They leave text being typed open, so its selection can be looked for.
    QAction* find = nullptr;
    QAction* findReplace = nullptr;
};
