/*
 * Reaches the ribbon's widgets by their positions in the window's layouts and casts them to the
 * expected types. ribbonOf and pageOf lead to a page, groupsOf splits it into groups, and
 * buttonsOf and captionOf take a group apart; button chains these to search by text. The positions
 * are fixed here, so a change to the ribbon's layout needs a matching change in these functions.
 */
#include "ribbonfinder.h"

#include "window/mainwindow.h"

#include <QLabel>
#include <QLayout>
#include <QTabWidget>
#include <QToolButton>

namespace RibbonFinder {

QTabWidget* ribbonOf(MainWindow& window) {
    return qobject_cast<QTabWidget*>(window.centralWidget()->layout()->itemAt(0)->widget());
}

QWidget* pageOf(MainWindow& window, int index) {
    QTabWidget* ribbon = ribbonOf(window);
    ribbon->setCurrentIndex(index);
    return ribbon->widget(index);
}

QList<QWidget*> groupsOf(QWidget* page) {
    // A page holds group, separator, group, separator, ..., stretch.
    QList<QWidget*> groups;
    QLayout* layout = page->layout();
    // With two groups the layout has five items and i takes the values 0 and 2. The bound leaves
    // out the stretch at index 4, which has no widget.
    for (int i = 0; i + 1 < layout->count(); i += 2)
        groups.append(layout->itemAt(i)->widget());
    return groups;
}

QList<QToolButton*> buttonsOf(QWidget* group) {
    QList<QToolButton*> buttons;
    QLayout* row = group->layout()->itemAt(0)->widget()->layout();
    for (int i = 0; i < row->count(); ++i)
        buttons.append(qobject_cast<QToolButton*>(row->itemAt(i)->widget()));
    return buttons;
}

QLabel* captionOf(QWidget* group) {
    return qobject_cast<QLabel*>(group->layout()->itemAt(1)->widget());
}

QToolButton* button(MainWindow& window, const QString& tab, const QString& caption,
                    int occurrence) {
    QTabWidget* ribbon = ribbonOf(window);
    for (int t = 0; t < ribbon->count(); ++t) {
        if (ribbon->tabText(t) != tab)
            continue;
        // Comes before groupsOf, because a page not yet chosen may still be empty.
        ribbon->setCurrentIndex(t);
        for (QWidget* group : groupsOf(ribbon->widget(t))) {
            for (QToolButton* b : buttonsOf(group)) {
                // The count goes down only when the text matches, so an occurrence of 1 passes
                // over the first match and returns the second.
                if (b->text() == caption && occurrence-- == 0)
                    return b;
            }
        }
    }
    return nullptr;
}

} // namespace RibbonFinder
