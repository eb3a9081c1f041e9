#pragma once

#include <QList>
#include <QString>

class MainWindow;
class QLabel;
class QTabWidget;
class QToolButton;
class QWidget;

// Finds the parts of a window's ribbon by the layout that holds them, so a
// test sees the widget tree a user sees.
namespace RibbonFinder {

QTabWidget* ribbonOf(MainWindow& window);
// The page of the tab at index, chosen first as a user would: a page other
// than the first is filled when its tab is first chosen.
QWidget* pageOf(MainWindow& window, int index);
// The groups of a tab page, left to right.
QList<QWidget*> groupsOf(QWidget* page);
// The buttons of a group, left to right, and its caption label.
QList<QToolButton*> buttonsOf(QWidget* group);
QLabel* captionOf(QWidget* group);
// Shows the tab titled tab and returns its button with the given caption;
// occurrence counts buttons of the same caption from the left. Null if none.
QToolButton* button(MainWindow& window, const QString& tab, const QString& caption,
                    int occurrence = 0);

} // namespace RibbonFinder
