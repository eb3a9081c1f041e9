#include "window/mainwindow.h"

#include <QListWidget>
#include <QSignalBlocker>

void MainWindow::renderList() {
    // Blocked, so a rebuild never reaches the row handler and never redraws.
    const QSignalBlocker blocker(slideList);
    slideList->clear();
    const qsizetype count = slides().size();
    for (qsizetype i = 0; i < count; ++i)
        slideList->addItem(QStringLiteral("Slide %1").arg(i + 1));
    slideList->setCurrentRow(cur);
}
