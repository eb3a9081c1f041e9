#pragma once

#include "window/mainwindow.h"

#include <QLabel>
#include <QTest>

// Waits until w has opened the presentation id (any, when id is empty) and
// says so on its status line. A failure is the calling test's: check
// QTest::currentTestFailed() after it where going on would mislead.
inline void waitOpened(MainWindow& w, const QString& id = QString()) {
    if (!id.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(w.presentation().id(), id, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(w.status->text(), QStringLiteral("  Opened"), 10000);
}
