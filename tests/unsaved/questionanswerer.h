#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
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
            box->button(m_answer)->click();
        });
        m_poll.start();
    }

    QStringList asked;

private:
    QMessageBox::StandardButton m_answer;
    QTimer m_poll;
};
