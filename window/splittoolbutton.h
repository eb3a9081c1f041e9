#pragma once

#include <QToolButton>

// A tool button whose click runs its action and whose arrow opens its menu.
// Assistive technology is offered both: "Press" runs the action and
// "ShowMenu" opens the menu, where a plain tool button with a menu offers
// only the menu.
class SplitToolButton : public QToolButton {
    Q_OBJECT

public:
    explicit SplitToolButton(QWidget* parent = nullptr);
};
