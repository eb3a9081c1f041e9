#include "window/mainwindow.h"
#include "window/splittoolbutton.h"

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>
#include <utility>

namespace {

// A text-only ribbon button for action. The caption and tip also serve as the
// accessible name and description, so assistive technology and automation
// find the button by what it shows.
QToolButton* actionButton(QAction* action, QToolButton* button = nullptr) {
    if (!button)
        button = new QToolButton;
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
    fillPage(page, groups);
    return page;
}

void MainWindow::fillPage(QWidget* page, const QList<QWidget*>& groups) {
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    for (QWidget* group : groups) {
        layout->addWidget(group);
        layout->addWidget(separator());
    }
    layout->addStretch(1);
    // On a page already showing, its parts show now rather than at the next
    // turn of the event loop, after a frame of an empty page.
    for (QWidget* part : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        part->show();
}

QWidget* MainWindow::buildRibbon() {
    auto* ribbon = new QTabWidget;
    m_ribbon = ribbon;
    ribbon->setMaximumHeight(96);

    QWidget* slideGroup =
        makeGroup(QStringLiteral("Zarovu"), actionButtons(editorActions.slideGroup()));
    QList<QWidget*> fontButtons =
        actionButtons({editorActions.bold, editorActions.growFont, editorActions.shrinkFont});
    QFont boldFont = fontButtons.first()->font();
    boldFont.setWeight(QFont::Bold);
    fontButtons.first()->setFont(boldFont);
    // "Color" keeps its click, the cycle, and gains a drop-down of colours.
    QToolButton* colorButton = actionButton(editorActions.color, new SplitToolButton);
    colorButton->setMenu(buildColorMenu(colorButton));
    fontButtons.append(colorButton);
    QWidget* fontGroup = makeGroup(tr("Font (selected)"), fontButtons);
    ribbon->addTab(makePage({slideGroup, fontGroup}), tr("Home"));

    // The other pages are filled the first time their tab is chosen: the
    // window's first frame shows only Home, and their commands are the
    // window's actions, with their shortcuts, from the start.
    addPageWhenChosen(ribbon, tr("Insert"), [this] {
        return QList<QWidget*>{makeGroup(tr("Insert"), actionButtons(editorActions.insertGroup()))};
    });
    addPageWhenChosen(ribbon, tr("Design"), [this] {
        return QList<QWidget*>{
            makeGroup(tr("Themes (all slides)"), actionButtons(editorActions.themes)),
            makeGroup(tr("Background (slide)"), actionButtons(editorActions.backgrounds))};
    });
    addPageWhenChosen(ribbon, tr("Transitions"), [this] {
        QWidget* group =
            makeGroup(tr("Transition: %1").arg(QCoreApplication::translate("Transition", "None")),
                      actionButtons(editorActions.transitions), &transLabel);
        showCurrentTransition();
        return QList<QWidget*>{group};
    });
    addPageWhenChosen(ribbon, tr("Slide Show"), [this] {
        return QList<QWidget*>{
            makeGroup(tr("Start Slide Show"),
                      actionButtons({editorActions.showFromStart, editorActions.showFromCurrent}))};
    });
    // Connected after the pages' own handlers: a page filled just now has
    // its buttons by then.
    connect(ribbon, &QTabWidget::currentChanged, this, &MainWindow::orderFocusChain);
    return ribbon;
}

void MainWindow::addPageWhenChosen(QTabWidget* ribbon, const QString& title,
                                   std::function<QList<QWidget*>()> groups) {
    auto* page = new QWidget;
    const int index = ribbon->addTab(page, title);
    auto filled = std::make_shared<bool>(false);
    connect(ribbon, &QTabWidget::currentChanged, page,
            [page, index, filled, groups = std::move(groups)](int chosen) {
                if (chosen == index && !std::exchange(*filled, true))
                    fillPage(page, groups());
            });
}
