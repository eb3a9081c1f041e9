#include "window/mainwindow.h"

#include "document/doclabels.h"
#include "window/canvasview.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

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
    setWindowTitle(isModified() ? QLatin1Char('*') + kTitle : kTitle);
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
    // Text still being typed counts as an edit.
    canvas->commitText();
    if (!isModified()) {
        proceed();
        return;
    }
    QMessageBox box(QMessageBox::Question, kTitle,
                    QStringLiteral("Save changes to “%1”?").arg(openDocTitle()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Discard:
        recovery.drop();
        proceed();
        return;
    case QMessageBox::Save:
        // Goes on once the service has stored the Deck; a failed save
        // cancels, and the status line says why.
        afterSave = AfterSave{proceed, cancelled};
        save();
        return;
    default:
        if (cancelled)
            cancelled();
        return;
    }
}

void MainWindow::finishAfterSave(bool stored) {
    if (!afterSave)
        return;
    const AfterSave next = std::exchange(afterSave, std::nullopt).value();
    if (!stored) {
        if (next.cancelled)
            next.cancelled();
        return;
    }
    // Edits made while the save was on its way are asked about again.
    whenDiscardable(next.proceed, next.cancelled);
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

void MainWindow::offerRecovery(const QList<DocEntry>& listed) {
    QList<RecoveryStore::Entry> offers;
    const QList<RecoveryStore::Entry> kept = recovery.store().entries(base());
    for (const RecoveryStore::Entry& entry : kept) {
        // Another account's presentation is not listed here: left alone.
        if (std::any_of(listed.begin(), listed.end(),
                        [&](const DocEntry& d) { return d.id == entry.docId; }))
            offers.append(entry);
    }
    offerNextRecovery(offers, listed);
}

void MainWindow::offerNextRecovery(QList<RecoveryStore::Entry> offers,
                                   const QList<DocEntry>& listed) {
    if (offers.isEmpty()) {
        if (!listed.isEmpty())
            openDoc(listed.first().id);
        else
            newDeck();
        return;
    }
    const RecoveryStore::Entry entry = offers.takeFirst();
    // Named as the service lists it now, with the time it was last saved.
    const auto found = std::find_if(listed.begin(), listed.end(),
                                    [&](const DocEntry& d) { return d.id == entry.docId; });
    const DocEntry doc = found != listed.end() ? *found : DocEntry{};
    const QString title = doc.title.isEmpty() ? entry.title : doc.title;
    // Modal to the user; the answer comes back as a signal.
    auto* box = new QMessageBox(
        QMessageBox::Question, kTitle,
        QStringLiteral("Restore unsaved changes to %1?").arg(namedWithTime(title, doc.savedAt)),
        QMessageBox::Yes | QMessageBox::No, this);
    box->setDefaultButton(QMessageBox::Yes);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this, box, entry, offers, listed] {
        if (box->standardButton(box->clickedButton()) == QMessageBox::Yes) {
            pendingRestore = entry;
            openDoc(entry.docId);
            return;
        }
        recovery.store().discard(entry);
        offerNextRecovery(offers, listed);
    });
    box->open();
}

void MainWindow::resolveSaveConflict() {
    QMessageBox box(
        QMessageBox::Warning, kTitle,
        QStringLiteral("%1 was changed elsewhere since you opened it.").arg(describeOpenDoc()),
        QMessageBox::Cancel, this);
    box.setInformativeText(
        QStringLiteral("Save your version as a new presentation, or overwrite the other changes?"));
    QPushButton* asNew = box.addButton(QStringLiteral("Save as New"), QMessageBox::AcceptRole);
    QPushButton* overwrite =
        box.addButton(QStringLiteral("Overwrite"), QMessageBox::DestructiveRole);
    box.setDefaultButton(asNew);
    box.exec();
    if (box.clickedButton() == asNew) {
        status->setText(QStringLiteral("  Saving…"));
        documents->create(m_presentation.deck(), true);
    } else if (box.clickedButton() == overwrite) {
        status->setText(QStringLiteral("  Saving…"));
        documents->overwrite(m_presentation.id(), openDocTitle(), m_presentation.deck());
    } else {
        status->setText(QStringLiteral("  Not saved: changed elsewhere"));
        finishAfterSave(false);
    }
}
