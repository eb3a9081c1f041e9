#pragma once

#include <QLabel>

// The status line in the toolbar. It takes the room the toolbar has to
// spare, whatever its text, so a new message never moves the controls
// beside it; a text longer than the room is cut short with an ellipsis and
// shown whole in the tool tip.
class StatusLabel : public QLabel {
    Q_OBJECT

public:
    explicit StatusLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether the text is wider than the room it has.
    bool isCut() const;
};
