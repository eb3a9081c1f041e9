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

// Acts on the Stowra dialog once it shows, then goes; gives up after a while,
// so that a dialog that never comes cannot meet a later test's act.
class StowraShown : public QObject {
public:
    explicit StowraShown(std::function<void(QDialog*)> act) : m_act(std::move(act)) {
        qApp->installEventFilter(this);
        QTimer::singleShot(20000, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (m_done || event->type() != QEvent::Show || !dialog ||
            dialog->windowTitle() != QStringLiteral("Stowra"))
            return false;
        m_done = true;
        // Once the code that showed it has returned, as a person would.
        QMetaObject::invokeMethod(
            this,
            [this, guard = QPointer<QDialog>(dialog)] {
                if (guard)
                    m_act(guard);
                // A failed check inside act returns early: never leave the
                // dialog waiting for a person.
                if (guard && guard->isVisible())
                    guard->reject();
                deleteLater();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void(QDialog*)> m_act;
    bool m_done = false;
};

} // namespace

void whenDialogShows(std::function<void(QDialog*)> act) {
    new StowraShown(std::move(act));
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
