#include "window/editoractions.h"

#include "document/colourchoices.h"
#include "document/editorsettings.h"
#include "document/presentation.h"
#include "document/slidelayouts.h"
#include "window/canvasview.h"
#include "window/findbar.h"
#include "window/mainwindow.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QToolButton>
#include <memory>

void makeTextActions(MainWindow& window, EditorActions& a); // window/textactions.cpp

namespace {

// A command that takes no value.
struct Command {
    QString caption;
    QString tip;
    // Takes no argument and returns nothing; commandAction supplies the window it is called on.
    void (MainWindow::*run)();
};

// One command of a group whose commands share a member and differ by value.
struct Choice {
    QString caption;
    QString tip;
    // Handed unchanged to the member function given to choiceActions; the caption and tip never
    // reach it.
    QString value;
};

// The callable is copied into the connection, because the caller's std::function is a temporary
// that is gone by the time the action triggers. The window is captured by reference: it is the
// action's parent and the connection's context, so the connection cannot outlast it.
QAction* makeAction(MainWindow& window, const QString& caption, const QString& tip,
                    const std::function<void()>& run) {
    auto* action = new QAction(caption, &window);
    // With no tip set, QAction falls back to its text for the tool tip.
    if (!tip.isEmpty())
        action->setToolTip(tip);
    QObject::connect(action, &QAction::triggered, &window,
                     [&window, run] { window.runCommand(run); });
    // Being the action's parent does not make a shortcut work; the action must also be added to a
    // widget.
    window.addAction(action);
    return action;
}

QAction* commandAction(MainWindow& window, const Command& c) {
    // The member pointer is copied out of the row, which is often a temporary in the caller.
    return makeAction(window, c.caption, c.tip, [&window, run = c.run] { (window.*run)(); });
}

// Named group followed by the caption: "themeBerlin", "transitionFade".
// The captions and tips are English, translated in context (none for names
// that stay as they are); the object names keep the English.
QList<QAction*> choiceActions(MainWindow& window, const QString& group, const char* context,
                              const QList<Choice>& choices,
                              void (MainWindow::*apply)(const QString&)) {
    const auto translated = [context](const QString& text) {
        return context ? QCoreApplication::translate(context, text.toUtf8().constData()) : text;
    };
    QList<QAction*> actions;
    for (const Choice& c : choices) {
        QAction* action = makeAction(window, translated(c.caption), translated(c.tip),
                                     [&window, apply, value = c.value] { (window.*apply)(value); });
        action->setObjectName(group + c.caption);
        actions.append(action);
    }
    return actions;
}

// The theme's text colours and the new slides from a layout.
void makeThemeActions(MainWindow& window, EditorActions& a) {
    a.applyThemeColours = makeAction(
        window, QCoreApplication::translate("EditorActions", "Apply theme colours to text"),
        QCoreApplication::translate(
            "EditorActions",
            "Give text whose colour nobody chose the colour that reads on its slide"),
        [&window] { window.applyThemeColours(); });
    for (const SlideLayouts::Layout layout : SlideLayouts::all()) {
        QAction* action =
            makeAction(window, SlideLayouts::nameOf(layout),
                       QCoreApplication::translate("EditorActions", "New slide from the %1 layout")
                           .arg(SlideLayouts::nameOf(layout)),
                       [&window, layout] { window.addSlideFromLayout(layout); });
        action->setObjectName(SlideLayouts::keyOf(layout));
        a.layouts.append(action);
    }
}

// Keys that act only while a widget showing action has the focus (the slide
// list, the ribbon's button): on the canvas the same keys act on elements, in
// a text field on text.
void keysWhileFocused(QAction* action, const QList<QKeySequence>& keys) {
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
}

// One of the slide list's own commands, with its keys while it has the focus.
QAction* listAction(MainWindow& window, const QString& caption, void (MainWindow::*run)(),
                    const QList<QKeySequence>& keys) {
    auto* action = new QAction(caption, &window);
    keysWhileFocused(action, keys);
    QObject::connect(action, &QAction::triggered, &window, window.command(run));
    return action;
}

// The canvas's: they act at once, as its own keys do, without committing the
// typing first (the in-place editor takes its own keys).
QAction* elementAction(MainWindow& window, const QString& text, const QList<QKeySequence>& keys,
                       const std::function<void(CanvasView&)>& run) {
    auto* action = new QAction(text, &window);
    keysWhileFocused(action, keys);
    QObject::connect(action, &QAction::triggered, &window, [&window, run] { run(*window.canvas); });
    return action;
}

void makeElementActions(MainWindow& window, EditorActions& a) {
    using Stacking::Move;
    const auto key = [](QKeyCombination k) { return QList<QKeySequence>{QKeySequence(k)}; };
    a.cutElements = elementAction(window, EditorActions::tr("Cut"),
                                  QKeySequence::keyBindings(QKeySequence::Cut),
                                  [](CanvasView& c) { c.cutSelected(); });
    a.copyElements = elementAction(window, EditorActions::tr("Copy"),
                                   QKeySequence::keyBindings(QKeySequence::Copy),
                                   [](CanvasView& c) { c.copySelected(); });
    a.pasteElements = elementAction(window, EditorActions::tr("Paste"),
                                    QKeySequence::keyBindings(QKeySequence::Paste),
                                    [](CanvasView& c) { c.paste(); });
    a.duplicateElements =
        elementAction(window, EditorActions::tr("Duplicate"), key(Qt::CTRL | Qt::Key_D),
                      [](CanvasView& c) { c.duplicateSelected(); });
    a.deleteElements = elementAction(window, EditorActions::tr("Delete"), key(Qt::Key_Delete),
                                     [](CanvasView& c) { c.deleteSelected(); });
    // Shift with "]" types "}" on many keyboards: both are taken.
    a.bringToFront = elementAction(window, EditorActions::tr("Bring to Front"),
                                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BraceRight)},
                                   [](CanvasView& c) { c.restackSelected(Move::ToFront); });
    a.bringForward = elementAction(window, EditorActions::tr("Bring Forward"),
                                   key(Qt::CTRL | Qt::Key_BracketRight),
                                   [](CanvasView& c) { c.restackSelected(Move::Forward); });
    a.sendBackward = elementAction(window, EditorActions::tr("Send Backward"),
                                   key(Qt::CTRL | Qt::Key_BracketLeft),
                                   [](CanvasView& c) { c.restackSelected(Move::Backward); });
    a.sendToBack = elementAction(window, EditorActions::tr("Send to Back"),
                                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BraceLeft)},
                                 [](CanvasView& c) { c.restackSelected(Move::ToBack); });
    a.selectAllElements = elementAction(window, EditorActions::tr("Select All"),
                                        QKeySequence::keyBindings(QKeySequence::SelectAll),
                                        [](CanvasView& c) { c.selectAll(); });
}

void makeFindActions(MainWindow& window, EditorActions& a) {
    const auto openBar = [&window](const QString& text, QKeySequence key, bool replacing) {
        auto* action = new QAction(text, &window);
        action->setShortcut(key);
        QObject::connect(action, &QAction::triggered, &window,
                         [&window, replacing] { window.findBar->open(replacing); });
        window.addAction(action);
        return action;
    };
    a.find = openBar(QCoreApplication::translate("EditorActions", "Find…"),
                     QKeySequence(Qt::CTRL | Qt::Key_F), false);
    a.findReplace = openBar(QCoreApplication::translate("EditorActions", "Replace…"),
                            QKeySequence(Qt::CTRL | Qt::Key_H), true);
}

// Each named action is found by its member's name.
void nameActions(const EditorActions& a) {
    const std::pair<QAction*, const char*> named[] = {
        {a.newDeck, "newDeck"},
        {a.save, "save"},
        {a.undo, "undo"},
        {a.redo, "redo"},
        {a.exportPdf, "exportPdf"},
        {a.print, "print"},
        {a.exportPng, "exportPng"},
        {a.exportPptx, "exportPptx"},
        {a.exportOdp, "exportOdp"},
        {a.importPresentation, "importPresentation"},
        {a.quit, "quit"},
        {a.openPresentation, "openPresentation"},
        {a.renamePresentation, "renamePresentation"},
        {a.deletePresentation, "deletePresentation"},
        {a.sharePresentation, "sharePresentation"},
        {a.newSlide, "newSlide"},
        {a.duplicateSlide, "duplicateSlide"},
        {a.deleteSlide, "deleteSlide"},
        {a.moveSlideUp, "moveSlideUp"},
        {a.moveSlideDown, "moveSlideDown"},
        {a.copySlide, "copySlide"},
        {a.cutSlide, "cutSlide"},
        {a.pasteSlides, "pasteSlides"},
        {a.bold, "bold"},
        {a.growFont, "growFont"},
        {a.shrinkFont, "shrinkFont"},
        {a.color, "color"},
        {a.applyThemeColours, "applyThemeColours"},
        {a.insertTextBox, "insertTextBox"},
        {a.insertRectangle, "insertRectangle"},
        {a.insertEllipse, "insertEllipse"},
        {a.insertLine, "insertLine"},
        {a.insertPicture, "insertPicture"},
        {a.showFromStart, "showFromStart"},
        {a.showFromCurrent, "showFromCurrent"},
        {a.presenterView, "presenterView"},
        {a.useSecondScreen, "useSecondScreen"},
        {a.cutElements, "cutElements"},
        {a.copyElements, "copyElements"},
        {a.pasteElements, "pasteElements"},
        {a.duplicateElements, "duplicateElements"},
        {a.deleteElements, "deleteElements"},
        {a.bringToFront, "bringToFront"},
        {a.bringForward, "bringForward"},
        {a.sendBackward, "sendBackward"},
        {a.sendToBack, "sendToBack"},
        {a.selectAllElements, "selectAllElements"},
        {a.find, "find"},
        {a.findReplace, "findReplace"},
    };
    for (const auto& [action, name] : named)
        action->setObjectName(QLatin1String(name));
}

} // namespace

EditorActions EditorActions::make(MainWindow& window) {
    EditorActions a;
    a.newDeck = commandAction(window, {tr("New Deck"), {}, &MainWindow::onNewDeckClicked});
    a.newDeck->setShortcut(QKeySequence::New);
    a.save = commandAction(window, {tr("Save"), {}, &MainWindow::save});
    a.save->setShortcut(QKeySequence::Save);
    a.undo = commandAction(window, {tr("Undo"), {}, &MainWindow::undo});
    a.undo->setShortcuts(QKeySequence::keyBindings(QKeySequence::Undo));
    a.redo = commandAction(window, {tr("Redo"), {}, &MainWindow::redo});
    // Ctrl+Y as well, where the platform's bindings lack it; a key bound twice
    // would be ambiguous and trigger nothing.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    a.redo->setShortcuts(redoKeys);

    a.exportPdf =
        commandAction(window, {tr("Export as PDF…"), tr("Save every slide as a page of a PDF"),
                               &MainWindow::exportPdf});
    a.exportPdf->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    a.print =
        commandAction(window, {tr("Print…"), tr("Print the slides"), &MainWindow::printSlides});
    a.print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    a.exportPng = commandAction(window, {tr("Export slide as PNG…"),
                                         tr("Save the current slide as a picture"),
                                         &MainWindow::exportSlidePng});
    a.exportPptx = commandAction(window, {tr("Export as PowerPoint (.pptx)…"),
                                          tr("Save the presentation for other editors, as .pptx"),
                                          &MainWindow::exportPptx});
    a.exportOdp = commandAction(window, {tr("Export as OpenDocument (.odp)…"),
                                         tr("Save the presentation for other editors, as .odp"),
                                         &MainWindow::exportOdp});
    a.importPresentation =
        commandAction(window, {tr("Import presentation…"),
                               tr("Make a .pptx or .odp file a new presentation on the service"),
                               &MainWindow::importPresentation});
    a.importPresentation->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    a.quit = commandAction(window, {tr("Quit"), tr("Quit Velmora Zarovu"), &MainWindow::quit});
    a.quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    a.quit->setMenuRole(QAction::QuitRole);
    a.openPresentation =
        commandAction(window, {tr("Open presentation…"), {}, &MainWindow::openPresentation});
    a.openPresentation->setShortcut(QKeySequence::Open);
    a.renamePresentation =
        commandAction(window, {tr("Rename…"), {}, &MainWindow::renamePresentation});
    a.renamePresentation->setShortcut(QKeySequence(Qt::Key_F2));
    a.renamePresentation->setShortcutContext(Qt::WidgetShortcut);
    a.sharePresentation = commandAction(window, {tr("Share…"), {}, &MainWindow::sharePresentation});
    a.deletePresentation =
        commandAction(window, {tr("Delete presentation…"), {}, &MainWindow::deletePresentation});

    a.newSlide = commandAction(window, {tr("New Slide"), tr("Add slide"), &MainWindow::addSlide});
    a.newSlide->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    a.duplicateSlide = commandAction(
        window, {tr("Duplicate"), tr("Duplicate slide"), &MainWindow::duplicateSlide});
    keysWhileFocused(a.duplicateSlide, {QKeySequence(Qt::CTRL | Qt::Key_D)});
    a.deleteSlide =
        commandAction(window, {tr("Delete"), tr("Delete slide"), &MainWindow::deleteSlide});
    keysWhileFocused(a.deleteSlide, {QKeySequence(Qt::Key_Delete)});
    a.moveSlideUp =
        commandAction(window, {tr("\u2191 Up"), tr("Move slide up"), &MainWindow::moveSlideUp});
    a.moveSlideDown = commandAction(
        window, {tr("\u2193 Down"), tr("Move slide down"), &MainWindow::moveSlideDown});
    a.copySlide =
        listAction(window, tr("Copy"), &MainWindow::copySlide, {QKeySequence(QKeySequence::Copy)});
    a.cutSlide =
        listAction(window, tr("Cut"), &MainWindow::cutSlide, {QKeySequence(QKeySequence::Cut)});
    a.pasteSlides = listAction(window, tr("Paste"), &MainWindow::pasteSlides,
                               {QKeySequence(QKeySequence::Paste)});

    a.bold = commandAction(window, {tr("B"), tr("Bold"), &MainWindow::toggleBold});
    a.growFont =
        commandAction(window, {QStringLiteral("A+"), tr("Grow font"), &MainWindow::growFont});
    a.shrinkFont =
        commandAction(window, {QStringLiteral("A-"), tr("Shrink font"), &MainWindow::shrinkFont});
    a.color = commandAction(window, {tr("Color"), tr("Font/fill color"), &MainWindow::nextColor});

    makeTextActions(window, a);

    a.insertTextBox =
        commandAction(window, {tr("Text Box"), tr("Insert text"), &MainWindow::insertTextBox});
    a.insertRectangle = commandAction(
        window, {tr("Rectangle"), tr("Insert rectangle"), &MainWindow::insertRectangle});
    a.insertEllipse =
        commandAction(window, {tr("Ellipse"), tr("Insert ellipse"), &MainWindow::insertEllipse});
    a.insertLine = commandAction(window, {tr("Line"), tr("Insert line"), &MainWindow::insertLine});
    a.insertPicture =
        commandAction(window, {tr("Picture"), tr("Insert image"), &MainWindow::insertPicture});

    QList<Choice> themes;
    for (const ColourChoices::Named& theme : ColourChoices::themes())
        themes.append({theme.name, tr("%1 theme").arg(theme.name), theme.color});
    a.themes =
        choiceActions(window, QStringLiteral("theme"), nullptr, themes, &MainWindow::applyTheme);
    a.backgrounds =
        choiceActions(window, QStringLiteral("background"), "Background",
                      {{QT_TRANSLATE_NOOP("Background", "White"),
                        QT_TRANSLATE_NOOP("Background", "White"), QStringLiteral("#ffffff")},
                       {QT_TRANSLATE_NOOP("Background", "Dark"),
                        QT_TRANSLATE_NOOP("Background", "Dark"), QStringLiteral("#1f1f1f")},
                       {QT_TRANSLATE_NOOP("Background", "Accent"),
                        QT_TRANSLATE_NOOP("Background", "Accent"), QStringLiteral("#c43e1c")},
                       {QT_TRANSLATE_NOOP("Background", "Light"),
                        QT_TRANSLATE_NOOP("Background", "Light gray"), QStringLiteral("#f1f1f1")}},
                      &MainWindow::setBackground);
    // Each transition stores its own caption as the slide's transition.
    a.transitions =
        choiceActions(window, QStringLiteral("transition"), "Transition",
                      {{QT_TRANSLATE_NOOP("Transition", "None"),
                        QT_TRANSLATE_NOOP("Transition", "No transition"), QStringLiteral("None")},
                       {QT_TRANSLATE_NOOP("Transition", "Fade"),
                        QT_TRANSLATE_NOOP("Transition", "Fade"), QStringLiteral("Fade")},
                       {QT_TRANSLATE_NOOP("Transition", "Push"),
                        QT_TRANSLATE_NOOP("Transition", "Push"), QStringLiteral("Push")},
                       {QT_TRANSLATE_NOOP("Transition", "Wipe"),
                        QT_TRANSLATE_NOOP("Transition", "Wipe"), QStringLiteral("Wipe")}},
                      &MainWindow::setTransition);

    a.showFromStart = commandAction(
        window, {tr("From Start"), tr("Present from slide 1"), &MainWindow::showFromStart});
    a.showFromStart->setShortcut(QKeySequence(Qt::Key_F5));
    a.showFromCurrent = commandAction(window, {tr("From Current"), tr("Present from current slide"),
                                               &MainWindow::showFromCurrent});
    a.showFromCurrent->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
    a.presenterView = commandAction(
        window, {tr("Presenter View"), tr("Present from current slide with the presenter view"),
                 &MainWindow::startPresenterView});
    a.presenterView->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F5));
    a.useSecondScreen = new QAction(tr("Use Second Screen"), &window);
    a.useSecondScreen->setToolTip(
        tr("With a second screen attached, show the slides there and the presenter view here"));
    a.useSecondScreen->setCheckable(true);
    a.useSecondScreen->setChecked(presenterOnSecondScreen());
    QObject::connect(a.useSecondScreen, &QAction::toggled, &window, &setPresenterOnSecondScreen);
    window.addAction(a.useSecondScreen);

    makeThemeActions(window, a);
    makeElementActions(window, a);
    makeFindActions(window, a);
    nameActions(a);
    return a;
}

QList<QAction*> EditorActions::slideGroup() const {
    return {newSlide, duplicateSlide, deleteSlide, moveSlideUp, moveSlideDown};
}

QList<QAction*> EditorActions::insertGroup() const {
    return {insertTextBox, insertRectangle, insertEllipse, insertLine, insertPicture};
}

QList<QAction*> EditorActions::elementActions() const {
    return {cutElements,  copyElements, pasteElements, duplicateElements, deleteElements,
            bringToFront, bringForward, sendBackward,  sendToBack,        selectAllElements};
}

QList<QAction*> EditorActions::all() const {
    QList<QAction*> every{newDeck,
                          save,
                          undo,
                          redo,
                          exportPdf,
                          print,
                          exportPng,
                          exportPptx,
                          exportOdp,
                          importPresentation,
                          quit,
                          openPresentation,
                          renamePresentation,
                          deletePresentation,
                          sharePresentation,
                          copySlide,
                          cutSlide,
                          pasteSlides,
                          bold,
                          growFont,
                          shrinkFont,
                          color,
                          showFromStart,
                          showFromCurrent,
                          presenterView,
                          useSecondScreen,
                          find,
                          findReplace};
    every << slideGroup() << insertGroup() << textGroup() << themes << backgrounds << transitions
          << elementActions();
    every << applyThemeColours << layouts;
    return every;
}

void EditorActions::setEnabledFor(const Situation& s) {
    // Those with nothing to act on; every other action is enabled.
    QList<QAction*> idle;
    // Undo while typing commits the typing and takes it back.
    if (!s.canUndo && !s.editingText)
        idle << undo;
    if (!s.canRedo)
        idle << redo;
    // One export at a time.
    if (s.exporting)
        idle << exportPdf << print << exportPng << exportPptx << exportOdp;
    if (!s.anySelected)
        idle << cutElements << copyElements << duplicateElements << deleteElements << bringToFront
             << bringForward << sendBackward << sendToBack;
    if (!s.canvasCanPaste)
        idle << pasteElements;
    if (s.viewOnly) {
        idle << undo << redo << renamePresentation << deletePresentation << cutSlide << pasteSlides
             << bold << growFont << shrinkFont << color << cutElements << pasteElements
             << duplicateElements << deleteElements << bringToFront << bringForward << sendBackward
             << sendToBack << slideGroup() << insertGroup() << themes << backgrounds << transitions
             << applyThemeColours << layouts;
    }
    const QList<QAction*> every = all();
    for (QAction* action : every)
        action->setEnabled(!idle.contains(action));
}

void EditorActions::follow(MainWindow& window) {
    // The clipboard is read when it changes only: another program may own
    // it, and asking it is a round trip.
    auto canPaste = std::make_shared<bool>(false);
    const auto update = [&window, canPaste] {
        const Presentation& presentation = window.presentation();
        Situation s;
        s.canUndo = presentation.canUndo();
        s.canRedo = presentation.canRedo();
        s.editingText = window.canvas->isEditingText();
        s.exporting = !window.runningExport.isNull();
        s.anySelected = !presentation.selectedElements().isEmpty();
        s.canvasCanPaste = *canPaste;
        s.viewOnly = presentation.isReadOnly();
        window.editorActions.setEnabledFor(s);
    };
    const auto clipboardChanged = [canPaste, update] {
        *canPaste = CanvasView::canPaste(QGuiApplication::clipboard()->mimeData());
        update();
    };
    const Presentation& presentation = window.presentation();
    QObject::connect(&presentation, &Presentation::undoStateChanged, &window, update);
    QObject::connect(&presentation, &Presentation::selectionChanged, &window, update);
    QObject::connect(&presentation, &Presentation::readOnlyChanged, &window, update);
    QObject::connect(window.canvas, &CanvasView::textEditingChanged, &window, update);
    QObject::connect(&window, &MainWindow::exportRunningChanged, &window, update);
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &window,
                     clipboardChanged);
    clipboardChanged();
}

QToolButton* EditorActions::makeExportButton() const {
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("export"));
    button->setText(tr("Export"));
    button->setToolTip(
        tr("Export as PDF, print, save the slide as a picture, or export for other editors"));
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    menu->addActions({exportPdf, print, exportPng});
    menu->addSeparator();
    menu->addActions({exportPptx, exportOdp});
    button->setMenu(menu);
    return button;
}
