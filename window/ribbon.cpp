#include "window/mainwindow.h"

#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

namespace {

// A button of one colour or name, for the groups whose buttons share a command.
struct Choice {
    QString caption;
    QString tip;
    QString value;
};

// A text-only ribbon button that runs command through the window. The caption
// and tip also serve as the accessible name and description, so assistive
// technology and automation find the button by what it shows.
QToolButton* commandButton(MainWindow* window, const QString& caption, const QString& tip,
                           const std::function<void()>& command) {
    auto* button = new QToolButton;
    button->setText(caption);
    button->setToolTip(tip);
    button->setAccessibleName(caption);
    button->setAccessibleDescription(tip);
    button->setAutoRaise(true);
    button->setMinimumWidth(30);
    QObject::connect(button, &QAbstractButton::clicked, window,
                     [window, command] { window->runCommand(command); });
    return button;
}

// A button whose command takes no value.
struct Command {
    QString caption;
    QString tip;
    void (MainWindow::*run)();
};

QList<QWidget*> commandButtons(MainWindow* window, const QList<Command>& commands) {
    QList<QWidget*> buttons;
    for (const Command& command : commands)
        buttons.append(commandButton(window, command.caption, command.tip,
                                     [window, run = command.run] { (window->*run)(); }));
    return buttons;
}

// One button per choice, each calling apply with its value.
QList<QWidget*> choiceButtons(MainWindow* window, const QList<Choice>& choices,
                              void (MainWindow::*apply)(const QString&)) {
    QList<QWidget*> buttons;
    for (const Choice& choice : choices) {
        const QString value = choice.value;
        buttons.append(commandButton(window, choice.caption, choice.tip,
                                     [window, apply, value] { (window->*apply)(value); }));
    }
    return buttons;
}

QFrame* separator() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setStyleSheet(QStringLiteral("color:#E3E6EA"));
    return line;
}

} // namespace

QWidget* MainWindow::makeGroup(const QString& caption, const QList<QWidget*>& widgets,
                               QLabel** captionLabel) {
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(2);
    for (QWidget* widget : widgets)
        rowLayout->addWidget(widget);

    auto* label = new QLabel(caption);
    label->setAlignment(Qt::AlignHCenter);
    label->setStyleSheet(QStringLiteral("color:#888;font-size:10px"));
    if (captionLabel)
        *captionLabel = label;

    auto* group = new QWidget;
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(2);
    layout->addWidget(row);
    layout->addWidget(label);
    return group;
}

QWidget* MainWindow::makePage(const QList<QWidget*>& groups) {
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    for (QWidget* group : groups) {
        layout->addWidget(group);
        layout->addWidget(separator());
    }
    layout->addStretch(1);
    return page;
}

QWidget* MainWindow::buildRibbon() {
    auto* ribbon = new QTabWidget;
    ribbon->setMaximumHeight(96);

    QWidget* slideGroup = makeGroup(
        QStringLiteral("Zarovu"),
        commandButtons(
            this,
            {{QStringLiteral("New Slide"), QStringLiteral("Add slide"), &MainWindow::addSlide},
             {QStringLiteral("Duplicate"), QStringLiteral("Duplicate slide"),
              &MainWindow::duplicateSlide},
             {QStringLiteral("Delete"), QStringLiteral("Delete slide"), &MainWindow::deleteSlide},
             {QStringLiteral("\u2191 Up"), QStringLiteral("Move slide up"),
              &MainWindow::moveSlideUp},
             {QStringLiteral("\u2193 Down"), QStringLiteral("Move slide down"),
              &MainWindow::moveSlideDown}}));
    const QList<QWidget*> fontButtons = commandButtons(
        this,
        {{QStringLiteral("B"), QStringLiteral("Bold"), &MainWindow::toggleBold},
         {QStringLiteral("A+"), QStringLiteral("Grow font"), &MainWindow::growFont},
         {QStringLiteral("A-"), QStringLiteral("Shrink font"), &MainWindow::shrinkFont},
         {QStringLiteral("Color"), QStringLiteral("Font/fill color"), &MainWindow::nextColor}});
    QFont boldFont = fontButtons.first()->font();
    boldFont.setWeight(QFont::Bold);
    fontButtons.first()->setFont(boldFont);
    QWidget* fontGroup = makeGroup(QStringLiteral("Font (selected)"), fontButtons);
    ribbon->addTab(makePage({slideGroup, fontGroup}), QStringLiteral("Home"));

    QWidget* insertGroup = makeGroup(
        QStringLiteral("Insert"),
        commandButtons(
            this, {{QStringLiteral("Text Box"), QStringLiteral("Insert text"),
                    &MainWindow::insertTextBox},
                   {QStringLiteral("Rectangle"), QStringLiteral("Insert rectangle"),
                    &MainWindow::insertRectangle},
                   {QStringLiteral("Ellipse"), QStringLiteral("Insert ellipse"),
                    &MainWindow::insertEllipse},
                   {QStringLiteral("Line"), QStringLiteral("Insert line"), &MainWindow::insertLine},
                   {QStringLiteral("Picture"), QStringLiteral("Insert image"),
                    &MainWindow::insertPicture}}));
    ribbon->addTab(makePage({insertGroup}), QStringLiteral("Insert"));

    QWidget* themeGroup = makeGroup(
        QStringLiteral("Themes (all slides)"),
        choiceButtons(
            this,
            {{QStringLiteral("Office"), QStringLiteral("Office theme"), QStringLiteral("#ffffff")},
             {QStringLiteral("Berlin"), QStringLiteral("Berlin theme"), QStringLiteral("#1f1f1f")},
             {QStringLiteral("Accent"), QStringLiteral("Accent theme"), QStringLiteral("#c43e1c")},
             {QStringLiteral("Ion"), QStringLiteral("Ion theme"), QStringLiteral("#0f2b46")},
             {QStringLiteral("Madison"), QStringLiteral("Madison theme"),
              QStringLiteral("#f2efe6")}},
            &MainWindow::applyTheme));
    QWidget* backgroundGroup = makeGroup(
        QStringLiteral("Background (slide)"),
        choiceButtons(
            this,
            {{QStringLiteral("White"), QStringLiteral("White"), QStringLiteral("#ffffff")},
             {QStringLiteral("Dark"), QStringLiteral("Dark"), QStringLiteral("#1f1f1f")},
             {QStringLiteral("Accent"), QStringLiteral("Accent"), QStringLiteral("#c43e1c")},
             {QStringLiteral("Light"), QStringLiteral("Light gray"), QStringLiteral("#f1f1f1")}},
            &MainWindow::setBackground));
    ribbon->addTab(makePage({themeGroup, backgroundGroup}), QStringLiteral("Design"));

    // Each transition button stores its own caption as the slide's transition.
    QWidget* transitionGroup = makeGroup(
        QStringLiteral("Transition: None"),
        choiceButtons(
            this,
            {{QStringLiteral("None"), QStringLiteral("No transition"), QStringLiteral("None")},
             {QStringLiteral("Fade"), QStringLiteral("Fade"), QStringLiteral("Fade")},
             {QStringLiteral("Push"), QStringLiteral("Push"), QStringLiteral("Push")},
             {QStringLiteral("Wipe"), QStringLiteral("Wipe"), QStringLiteral("Wipe")}},
            &MainWindow::setTransition),
        &transLabel);
    ribbon->addTab(makePage({transitionGroup}), QStringLiteral("Transitions"));

    QWidget* showGroup = makeGroup(
        QStringLiteral("Start Slide Show"),
        commandButtons(
            this, {{QStringLiteral("From Start"), QStringLiteral("Present from slide 1"),
                    &MainWindow::showFromStart},
                   {QStringLiteral("From Current"), QStringLiteral("Present from current slide"),
                    &MainWindow::showFromCurrent}}));
    ribbon->addTab(makePage({showGroup}), QStringLiteral("Slide Show"));

    return ribbon;
}
