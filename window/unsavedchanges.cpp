#include "window/mainwindow.h"

#include "document/documentcontroller.h"
#include "window/canvasview.h"

#include <QApplication>
#include <QCloseEvent>

// Nothing the user typed is lost: the window knows when the Deck differs from
// what the service last stored, asks before anything would drop it, keeps an
// undo history, and keeps unsaved edits on disk until they are saved or
// discarded.

namespace {

const QString kTitle = QStringLiteral("Velmora Zarovu");

} // namespace

bool MainWindow::isModified() const {
    return m_presentation.isModified();
}

void MainWindow::showModified() {
    const QString title = m_presentation.isReadOnly() ? kTitle + tr(" — View only") : kTitle;
    setWindowTitle(isModified() ? QLatin1Char('*') + title : title);
}

void MainWindow::keepEditsForRecovery() {
    recovery.keepNow();
}

void MainWindow::undo() {
    m_presentation.undo();
}

void MainWindow::redo() {
    m_presentation.redo();
}

void MainWindow::whenDiscardable(const std::function<void()>& proceed,
                                 const std::function<void()>& cancelled) {
    controller->whenDiscardable(proceed, cancelled);
}

void MainWindow::quit() {
    quitting = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    canvas->commitText();
    if (!closeApproved && isModified()) {
        // Discard answers at once; Save closes the window later, once stored,
        // when this event is long gone. The answer decides, not the state
        // after it: a save that completes while the question is shown must
        // not turn Cancel into a close.
        inCloseEvent = true;
        whenDiscardable([this] {
            closeApproved = true;
            if (!inCloseEvent)
                close();
        });
        inCloseEvent = false;
        if (!closeApproved) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
    // The show's windows are the window's own, but they are windows still
    // open; Quit ends them too.
    if (quitting)
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void MainWindow::onNewDeckClicked() {
    // Typing names the new presentation at once; Escape keeps the default.
    whenDiscardable([this] {
        newDeck();
        renamePresentation();
    });
}
