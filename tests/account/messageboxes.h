#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

// Answers every message box that comes up while it lives, so a test never
// waits on a person, and records what each box said.
class MessageBoxes : public QObject {
    Q_OBJECT

public:
    struct Seen {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QWidget* parent;
    };

    explicit MessageBoxes(QObject* parent = nullptr);

    // The button pressed on a box that has it; other boxes get "Ok".
    void answerWith(QMessageBox::StandardButton button) { m_answer = button; }

    QList<Seen> seen;

private:
    void poll();

    QTimer m_poll;
    QPointer<QMessageBox> m_answered;
    QMessageBox::StandardButton m_answer = QMessageBox::No;
};
