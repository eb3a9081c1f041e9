#pragma once

#include <QLineEdit>

// Edits a title in place, over the widget that shows it: typing replaces the
// title (it opens all selected), Return or a click elsewhere keeps what was
// typed, Escape keeps the title as it was. It deletes itself when done.
class TitleEditor : public QLineEdit {
    Q_OBJECT

public:
    // Opens over over, the same size, with the keyboard focus.
    TitleEditor(QWidget* over, const QString& title, int maxLength);

signals:
    // What was typed, when it is to be kept; not sent after Escape.
    void committed(const QString& title);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void finish(bool keep);

    bool m_done = false;
};
