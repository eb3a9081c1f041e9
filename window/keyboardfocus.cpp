#include "window/mainwindow.h"

#include "window/canvasview.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

// The keyboard reaches every part of the window: Tab walks top to bottom
// (the tool bar, the ribbon's tabs and then its buttons, the slide list, the
// canvas, the notes), and F6 / Shift+F6 jump from pane to pane, as in other
// desktop editors.

QList<MainWindow::FocusPane> MainWindow::focusPanes() const {
    QList<FocusPane> panes;
    const auto add = [&panes](QWidget* area, QWidget* target) {
        if (area && target && target->isVisible() && target->isEnabled())
            panes.append(FocusPane{area, target});
    };
    add(m_toolBar, docPicker);
    add(m_ribbon, m_ribbon ? m_ribbon->tabBar() : nullptr);
    add(slideList, slideList);
    add(canvas, canvas);
    if (m_notesDock)
        add(m_notesDock, m_notesDock->widget());
    return panes;
}

void MainWindow::cycleFocus(bool forward) {
    const QList<FocusPane> panes = focusPanes();
    if (panes.isEmpty())
        return;
    QWidget* focused = QApplication::focusWidget();
    qsizetype current = -1;
    for (qsizetype i = 0; i < panes.size(); ++i) {
        if (focused && (panes.at(i).area == focused || panes.at(i).area->isAncestorOf(focused)))
            current = i;
    }
    const qsizetype count = panes.size();
    const qsizetype next =
        current < 0 ? (forward ? 0 : count - 1) : (current + (forward ? 1 : count - 1)) % count;
    panes.at(next).target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void MainWindow::orderFocusChain() {
    QList<QWidget*> chain;
    for (QToolBar* bar : {m_toolBar, m_layoutsBar}) {
        if (!bar)
            continue;
        for (QWidget* part : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (part->focusPolicy() & Qt::TabFocus)
                chain.append(part);
        }
    }
    if (m_ribbon) {
        chain.append(m_ribbon->tabBar());
        // Page by page, each page's buttons left to right; those of the
        // pages not shown are skipped by Tab.
        for (int i = 0; i < m_ribbon->count(); ++i)
            for (QToolButton* button : m_ribbon->widget(i)->findChildren<QToolButton*>())
                chain.append(button);
    }
    chain.append(slideList);
    chain.append(canvas);
    if (m_notesDock && m_notesDock->widget()) {
        chain.append(m_notesDock->widget());
        // Then the buttons on the notes' title bar.
        if (QWidget* title = m_notesDock->titleBarWidget())
            for (QToolButton* button : title->findChildren<QToolButton*>())
                chain.append(button);
    }
    // Round again to the start.
    chain.append(chain.first());
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
}

void MainWindow::addPaneKeys() {
    auto* nextPane = new QAction(tr("Next Pane"), this);
    nextPane->setShortcut(QKeySequence(Qt::Key_F6));
    connect(nextPane, &QAction::triggered, this, [this] { cycleFocus(true); });
    auto* previousPane = new QAction(tr("Previous Pane"), this);
    previousPane->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    connect(previousPane, &QAction::triggered, this, [this] { cycleFocus(false); });
    addActions({nextPane, previousPane});
}
