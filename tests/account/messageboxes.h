#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>

// Answers every message box shown while it lives, as soon as the box is
// shown, so a test never waits on a person, and records what each box said.
class MessageBoxes : public QObject {
    Q_OBJECT

public:
    struct Seen {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QWidget* parent;
        Qt::WindowModality modality;
        // Event loops running when the box was answered: a loop the code
        // under test ran to wait for the answer counts here.
        int loopLevel;
    };

    explicit MessageBoxes(QObject* parent = nullptr);
    ~MessageBoxes() override;

    // The button pressed on a box that has it; other boxes get "Ok".
    void answerWith(QMessageBox::StandardButton button) { m_answer = button; }

    // Boxes shown and not yet answered.
    int unanswered() const { return m_unanswered; }

    QList<Seen> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(QMessageBox* box);

    QMessageBox::StandardButton m_answer = QMessageBox::No;
    int m_unanswered = 0;
};
