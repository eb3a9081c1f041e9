/*
 * Drives the Stowra dialog with a repeating timer and synthetic mouse clicks. whenDialogShows has
 * to be called before the click that opens the dialog: it returns at once, and its timer fires
 * from whatever event loop runs next, including a nested modal one. The callback it runs can then
 * use the other helpers on the dialog, while runDrive starts the work from the window's button and
 * waits for its end.
 */
#include "stowra/dialogdriver.h"

#include "account/drivedialog.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

void whenDialogShows(std::function<void(QDialog*)> act) {
    auto* poll = new QTimer(qApp);
    auto* since = new QElapsedTimer;
    since->start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, since, act = std::move(act)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        const bool shown =
            dialog && dialog->isVisible() && dialog->windowTitle() == QStringLiteral("Stowra");
        if (!shown && since->elapsed() < 20000)
            return;
        // Stopped before act runs: if act spins the event loop, another timeout would run it again
        // and read the freed clock.
        poll->stop();
        // Deferred, since deleting the timer here would destroy the lambda while it is still
        // running.
        poll->deleteLater();
        delete since;
        if (!shown)
            return;
        const QPointer<QDialog> guard(dialog);
        act(dialog);
        // A failed check inside act returns early: never leave the dialog
        // waiting for a person.
        if (guard && guard->isVisible())
            guard->reject();
    });
    poll->start();
}

QPushButton* dialogButton(QDialog* dialog, const QString& text) {
    auto* box = dialog->findChild<QDialogButtonBox*>();
    // Looked up by role, as the label of a standard button can vary with platform and language.
    if (text == QStringLiteral("Cancel"))
        return box->button(QDialogButtonBox::Cancel);
    for (QAbstractButton* button : box->buttons())
        if (button->text() == text)
            return qobject_cast<QPushButton*>(button);
    return nullptr;
}

bool runDrive(QPushButton* drive) {
    drive->click();
    auto* work = drive->window()->findChild<DriveDialog*>();
    if (!work)
        return true; // ended at once
    QSignalSpy ended(work, &DriveDialog::finished);
    return ended.wait(30000);
}

void doubleClickRow(QDialog* dialog, int row) {
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("files"));
    // visualItemRect gives viewport coordinates, so the clicks go to the viewport and not to the
    // list itself.
    const QPoint at = list->visualItemRect(list->item(row)).center();
    // The first click of a double-click, then the second.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

void selectAndOpen(QDialog* dialog, int row) {
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("files"));
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseClick(dialogButton(dialog, QStringLiteral("Open")), Qt::LeftButton);
}
