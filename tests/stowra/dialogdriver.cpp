#include "stowra/dialogdriver.h"

#include "account/drivedialog.h"
#include "support/whenshown.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Runs act once on the first Stowra dialog shown while it lives, right after
// the code that showed it has gone on; gives up after a while.
class ShownDialogWatch : public QObject {
public:
    explicit ShownDialogWatch(std::function<void(QDialog*)> act)
        : QObject(qApp),
          m_shown([this, act = std::move(act)](QDialog* dialog) { answer(dialog, act); },
                  [](QDialog* dialog) {
                      return dialog->isModal() && dialog->windowTitle() == QStringLiteral("Stowra");
                  }) {
        QTimer::singleShot(20000, this, &QObject::deleteLater);
    }

private:
    void answer(QDialog* shown, const std::function<void(QDialog*)>& act) {
        const QPointer<QDialog> dialog(shown);
        act(dialog);
        // A failed check inside act returns early: never leave the dialog
        // waiting for a person.
        if (dialog && dialog->isVisible())
            dialog->reject();
        deleteLater();
    }

    WhenShown<QDialog> m_shown;
};

} // namespace

void whenDialogShows(std::function<void(QDialog*)> act) {
    new ShownDialogWatch(std::move(act));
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
