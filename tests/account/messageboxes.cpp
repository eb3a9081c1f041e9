/*
 * Looks every 10 ms for the active modal message box, records it and clicks a button in it; the
 * timer also fires inside the box's own event loop, so a blocking exec() gets its answer.
 */
#include "messageboxes.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxes::MessageBoxes(QObject* parent) : QObject(parent) {
    connect(&m_poll, &QTimer::timeout, this, &MessageBoxes::poll);
    m_poll.start(10);
}

void MessageBoxes::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box == m_answered)
        return;
    // Noted before the click, so a box still closing is not recorded twice.
    m_answered = box;
    seen.append({box->icon(), box->windowTitle(), box->text(), box->standardButtons(),
                 box->parentWidget()});
    QAbstractButton* button = box->button(m_answer);
    if (!button)
        button = box->button(QMessageBox::Ok);
    if (button)
        button->click();
    else
        box->reject();
}
