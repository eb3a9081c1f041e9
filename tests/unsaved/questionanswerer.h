#pragma once

#include "support/whenshown.h"

#include <QAbstractButton>
#include <QMessageBox>

// Answers the next message box the code under test shows, by clicking the
// given button, and remembers its text. Nothing waits for a person.
class QuestionAnswerer {
public:
    explicit QuestionAnswerer(QMessageBox::StandardButton answer)
        : m_shown([this, answer](QMessageBox* box) {
              asked.append(box->text());
              box->button(answer)->click();
          }) {}

    QStringList asked;
    // Event loops running when the question was shown; one the code under
    // test started to wait for the answer would count here.
    int loopLevel() const { return m_shown.loopLevelWhenShown(); }

private:
    WhenShown<QMessageBox> m_shown;
};
