#include "messageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>

MessageBoxes::MessageBoxes(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

MessageBoxes::~MessageBoxes() {
    qApp->removeEventFilter(this);
}

bool MessageBoxes::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box && event->type() == QEvent::Show && !event->spontaneous()) {
        ++m_unanswered;
        // Answered once the code that showed it has gone on, as a person
        // would.
        QMetaObject::invokeMethod(
            this, [this, shown = QPointer<QMessageBox>(box)] { answer(shown); },
            Qt::QueuedConnection);
    }
    return false;
}

void MessageBoxes::answer(QMessageBox* box) {
    if (!box) {
        --m_unanswered;
        return;
    }
    seen.append({box->icon(), box->windowTitle(), box->text(), box->standardButtons(),
                 box->parentWidget(), box->windowModality(),
                 QThread::currentThread()->loopLevel()});
    QAbstractButton* button = box->button(m_answer);
    if (!button)
        button = box->button(QMessageBox::Ok);
    if (button)
        button->click();
    else
        box->reject();
    // Counted as answered only now, once what the answer started is under way.
    --m_unanswered;
}
