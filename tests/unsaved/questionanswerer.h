#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

// Answers the next message box the code under test opens, by clicking the
// given button, and remembers its text. Nothing waits for a person.
class QuestionAnswerer : public QObject {
public:
    explicit QuestionAnswerer(QMessageBox::StandardButton answer) : m_answer(answer) {
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            m_poll.stop();
            asked.append(box->text());
            loopLevel = QThread::currentThread()->loopLevel();
            box->button(m_answer)->click();
        });
        m_poll.start();
    }

    QStringList asked;
    // Event loops running when the question was answered; one the code under
    // test started to wait for the answer counts here.
    int loopLevel = -1;

private:
    QMessageBox::StandardButton m_answer;
    QTimer m_poll;
};
