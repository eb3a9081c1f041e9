#include "window/mainwindow.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

// New slides from a layout: the menu of layouts, in the slide list's menu and
// behind the "Layouts" tool bar's button, beside the main tool bar (on the
// same row, so the window stays as short as it was).

QMenu* MainWindow::buildLayoutMenu(QWidget* parent) {
    auto* menu = new QMenu(tr("New Slide from Layout"), parent);
    menu->setObjectName(QStringLiteral("layoutMenu"));
    menu->addActions(editorActions.layouts);
    return menu;
}

void MainWindow::addLayoutsBar() {
    auto* bar = new QToolBar(tr("Layouts"), this);
    bar->setObjectName(QStringLiteral("layoutsBar"));
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("layoutButton"));
    button->setText(tr("New Slide from Layout"));
    button->setToolTip(tr("Add a slide from a layout after the current one"));
    button->setAccessibleName(button->text());
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(buildLayoutMenu(button));
    bar->addWidget(button);
    addToolBar(bar);
    m_layoutsBar = bar;
}
