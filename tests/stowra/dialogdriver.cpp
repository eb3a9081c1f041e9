#include "stowra/dialogdriver.h"

#include "account/drivedialog.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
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
        : QObject(qApp), m_act(std::move(act)) {
        qApp->installEventFilter(this);
        QTimer::singleShot(20000, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (m_seen || !dialog || event->type() != QEvent::Show || event->spontaneous() ||
            !dialog->isModal() || dialog->windowTitle() != QStringLiteral("Stowra"))
            return false;
        m_seen = true;
        QMetaObject::invokeMethod(
            this, [this, guard = QPointer<QDialog>(dialog)] { answer(guard); },
            Qt::QueuedConnection);
        return false;
    }

private:
    void answer(const QPointer<QDialog>& dialog) {
        if (dialog) {
            m_act(dialog);
            // A failed check inside act returns early: never leave the dialog
            // waiting for a person.
            if (dialog && dialog->isVisible())
                dialog->reject();
        }
        deleteLater();
    }

    std::function<void(QDialog*)> m_act;
    bool m_seen = false;
};

} // namespace

void whenDialogShows(std::function<void(QDialog*)> act) {
    new ShownDialogWatch(std::move(act));
}

QPushButton* dialogButton(QDialog* dialog, const QString& text) {
    auto* box = dialog->findChild<QDialogButtonBox*>();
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
