#include "window/mainwindow.h"

#include <QAction>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A text-only ribbon button for action. The caption and tip also serve as the
// accessible name and description, so assistive technology and automation
// find the button by what it shows.
QToolButton* actionButton(QAction* action) {
    auto* button = new QToolButton;
    button->setDefaultAction(action);
    button->setAccessibleName(action->text());
    button->setAccessibleDescription(action->toolTip());
    button->setAutoRaise(true);
    button->setMinimumWidth(30);
    return button;
}

QList<QWidget*> actionButtons(const QList<QAction*>& actions) {
    QList<QWidget*> buttons;
    for (QAction* action : actions)
        buttons.append(actionButton(action));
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

    QWidget* slideGroup = makeGroup(QStringLiteral("Zarovu"), actionButtons(editorActions.slides));
    const QList<QWidget*> fontButtons = actionButtons(editorActions.font);
    QFont boldFont = fontButtons.first()->font();
    boldFont.setWeight(QFont::Bold);
    fontButtons.first()->setFont(boldFont);
    // "Color" keeps its click, the cycle, and gains a drop-down of colours.
    auto* colorButton = static_cast<QToolButton*>(fontButtons.last());
    colorButton->setMenu(buildColorMenu(colorButton));
    colorButton->setPopupMode(QToolButton::MenuButtonPopup);
    QWidget* fontGroup = makeGroup(QStringLiteral("Font (selected)"), fontButtons);
    ribbon->addTab(makePage({slideGroup, fontGroup}), QStringLiteral("Home"));

    QWidget* insertGroup = makeGroup(QStringLiteral("Insert"), actionButtons(editorActions.insert));
    ribbon->addTab(makePage({insertGroup}), QStringLiteral("Insert"));

    QWidget* themeGroup =
        makeGroup(QStringLiteral("Themes (all slides)"), actionButtons(editorActions.themes));
    QWidget* backgroundGroup =
        makeGroup(QStringLiteral("Background (slide)"), actionButtons(editorActions.backgrounds));
    ribbon->addTab(makePage({themeGroup, backgroundGroup}), QStringLiteral("Design"));

    QWidget* transitionGroup = makeGroup(QStringLiteral("Transition: None"),
                                         actionButtons(editorActions.transitions), &transLabel);
    ribbon->addTab(makePage({transitionGroup}), QStringLiteral("Transitions"));

    QWidget* showGroup =
        makeGroup(QStringLiteral("Start Slide Show"), actionButtons(editorActions.show));
    ribbon->addTab(makePage({showGroup}), QStringLiteral("Slide Show"));

    return ribbon;
}
