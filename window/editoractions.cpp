#include "window/editoractions.h"

#include "document/colourchoices.h"
#include "document/editorsettings.h"
#include "document/presentation.h"
#include "window/canvasview.h"
#include "window/mainwindow.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QToolButton>

namespace {

// A command that takes no value.
struct Command {
    QString caption;
    QString tip;
    void (MainWindow::*run)();
};

// One command of a group whose commands share a member and differ by value.
struct Choice {
    QString caption;
    QString tip;
    QString value;
};

QAction* makeAction(MainWindow& window, const QString& caption, const QString& tip,
                    const std::function<void()>& run) {
    auto* action = new QAction(caption, &window);
    if (!tip.isEmpty())
        action->setToolTip(tip);
    QObject::connect(action, &QAction::triggered, &window,
                     [&window, run] { window.runCommand(run); });
    window.addAction(action);
    return action;
}

QAction* commandAction(MainWindow& window, const Command& c) {
    return makeAction(window, c.caption, c.tip, [&window, run = c.run] { (window.*run)(); });
}

QList<QAction*> commandActions(MainWindow& window, const QList<Command>& commands) {
    QList<QAction*> actions;
    for (const Command& c : commands)
        actions.append(commandAction(window, c));
    return actions;
}

QList<QAction*> choiceActions(MainWindow& window, const QList<Choice>& choices,
                              void (MainWindow::*apply)(const QString&)) {
    QList<QAction*> actions;
    for (const Choice& c : choices)
        actions.append(makeAction(window, c.caption, c.tip,
                                  [&window, apply, value = c.value] { (window.*apply)(value); }));
    return actions;
}

} // namespace

EditorActions EditorActions::make(MainWindow& window) {
    EditorActions a;
    a.newDeck =
        commandAction(window, {QStringLiteral("New Deck"), {}, &MainWindow::onNewDeckClicked});
    a.newDeck->setShortcut(QKeySequence::New);
    a.save = commandAction(window, {QStringLiteral("Save"), {}, &MainWindow::save});
    a.save->setShortcut(QKeySequence::Save);
    a.undo = commandAction(window, {QStringLiteral("Undo"), {}, &MainWindow::undo});
    a.undo->setShortcuts(QKeySequence::keyBindings(QKeySequence::Undo));
    a.redo = commandAction(window, {QStringLiteral("Redo"), {}, &MainWindow::redo});
    // Ctrl+Y as well, where the platform's bindings lack it; a key bound twice
    // would be ambiguous and trigger nothing.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    a.redo->setShortcuts(redoKeys);

    a.exportPdf = commandAction(window, {QStringLiteral("Export as PDF…"),
                                         QStringLiteral("Save every slide as a page of a PDF"),
                                         &MainWindow::exportPdf});
    a.exportPdf->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    a.print = commandAction(window, {QStringLiteral("Print…"), QStringLiteral("Print the slides"),
                                     &MainWindow::printSlides});
    a.print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    a.exportPng = commandAction(window, {QStringLiteral("Export slide as PNG…"),
                                         QStringLiteral("Save the current slide as a picture"),
                                         &MainWindow::exportSlidePng});
    a.quit = commandAction(
        window, {QStringLiteral("Quit"), QStringLiteral("Quit Velmora Zarovu"), &MainWindow::quit});
    a.quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    a.quit->setMenuRole(QAction::QuitRole);
    a.openPresentation = commandAction(
        window, {QStringLiteral("Open presentation…"), {}, &MainWindow::openPresentation});
    a.openPresentation->setShortcut(QKeySequence::Open);
    a.renamePresentation =
        commandAction(window, {QStringLiteral("Rename…"), {}, &MainWindow::renamePresentation});
    a.renamePresentation->setShortcut(QKeySequence(Qt::Key_F2));
    a.renamePresentation->setShortcutContext(Qt::WidgetShortcut);
    a.deletePresentation = commandAction(
        window, {QStringLiteral("Delete presentation…"), {}, &MainWindow::deletePresentation});

    a.slides = commandActions(
        window,
        {{QStringLiteral("New Slide"), QStringLiteral("Add slide"), &MainWindow::addSlide},
         {QStringLiteral("Duplicate"), QStringLiteral("Duplicate slide"),
          &MainWindow::duplicateSlide},
         {QStringLiteral("Delete"), QStringLiteral("Delete slide"), &MainWindow::deleteSlide},
         {QStringLiteral("\u2191 Up"), QStringLiteral("Move slide up"), &MainWindow::moveSlideUp},
         {QStringLiteral("\u2193 Down"), QStringLiteral("Move slide down"),
          &MainWindow::moveSlideDown}});
    a.slides.at(0)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    a.font = commandActions(
        window,
        {{QStringLiteral("B"), QStringLiteral("Bold"), &MainWindow::toggleBold},
         {QStringLiteral("A+"), QStringLiteral("Grow font"), &MainWindow::growFont},
         {QStringLiteral("A-"), QStringLiteral("Shrink font"), &MainWindow::shrinkFont},
         {QStringLiteral("Color"), QStringLiteral("Font/fill color"), &MainWindow::nextColor}});
    a.insert = commandActions(
        window,
        {{QStringLiteral("Text Box"), QStringLiteral("Insert text"), &MainWindow::insertTextBox},
         {QStringLiteral("Rectangle"), QStringLiteral("Insert rectangle"),
          &MainWindow::insertRectangle},
         {QStringLiteral("Ellipse"), QStringLiteral("Insert ellipse"), &MainWindow::insertEllipse},
         {QStringLiteral("Line"), QStringLiteral("Insert line"), &MainWindow::insertLine},
         {QStringLiteral("Picture"), QStringLiteral("Insert image"), &MainWindow::insertPicture}});
    QList<Choice> themes;
    for (const ColourChoices::Named& theme : ColourChoices::themes())
        themes.append({theme.name, QString(theme.name + QStringLiteral(" theme")), theme.color});
    a.themes = choiceActions(window, themes, &MainWindow::applyTheme);
    a.backgrounds = choiceActions(
        window,
        {{QStringLiteral("White"), QStringLiteral("White"), QStringLiteral("#ffffff")},
         {QStringLiteral("Dark"), QStringLiteral("Dark"), QStringLiteral("#1f1f1f")},
         {QStringLiteral("Accent"), QStringLiteral("Accent"), QStringLiteral("#c43e1c")},
         {QStringLiteral("Light"), QStringLiteral("Light gray"), QStringLiteral("#f1f1f1")}},
        &MainWindow::setBackground);
    // Each transition stores its own caption as the slide's transition.
    a.transitions = choiceActions(
        window,
        {{QStringLiteral("None"), QStringLiteral("No transition"), QStringLiteral("None")},
         {QStringLiteral("Fade"), QStringLiteral("Fade"), QStringLiteral("Fade")},
         {QStringLiteral("Push"), QStringLiteral("Push"), QStringLiteral("Push")},
         {QStringLiteral("Wipe"), QStringLiteral("Wipe"), QStringLiteral("Wipe")}},
        &MainWindow::setTransition);
    a.show = commandActions(
        window, {{QStringLiteral("From Start"), QStringLiteral("Present from slide 1"),
                  &MainWindow::showFromStart},
                 {QStringLiteral("From Current"), QStringLiteral("Present from current slide"),
                  &MainWindow::showFromCurrent}});
    a.show.at(0)->setShortcut(QKeySequence(Qt::Key_F5));
    a.show.at(1)->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
    QAction* presenterView =
        commandAction(window, {QStringLiteral("Presenter View"),
                               QStringLiteral("Present from current slide with the presenter view"),
                               &MainWindow::startPresenterView});
    presenterView->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F5));
    auto* twoScreens = new QAction(QStringLiteral("Use Second Screen"), &window);
    twoScreens->setToolTip(QStringLiteral("With a second screen attached, show the slides there "
                                          "and the presenter view here"));
    twoScreens->setCheckable(true);
    twoScreens->setChecked(presenterOnSecondScreen());
    QObject::connect(twoScreens, &QAction::toggled, &window, &setPresenterOnSecondScreen);
    window.addAction(twoScreens);
    a.presenter = {presenterView, twoScreens};
    return a;
}

QToolButton* EditorActions::makeExportButton() const {
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("export"));
    button->setText(QStringLiteral("Export"));
    button->setToolTip(QStringLiteral("Export as PDF, print, or save the slide as a picture"));
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    menu->addActions({exportPdf, print, exportPng});
    button->setMenu(menu);
    return button;
}

void EditorActions::followUndoState(const Presentation& presentation, const CanvasView& canvas) {
    const auto update = [undo = undo, redo = redo, &presentation, &canvas] {
        // Undo while typing commits the typing and takes it back.
        undo->setEnabled(presentation.canUndo() || canvas.isEditingText());
        redo->setEnabled(presentation.canRedo());
    };
    QObject::connect(&presentation, &Presentation::undoStateChanged, undo, update);
    QObject::connect(&canvas, &CanvasView::textEditingChanged, undo, update);
    update();
}
