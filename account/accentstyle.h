#pragma once

#include <QColor>
#include <QProxyStyle>

// The application's style with the accent on it: the label of the selected
// tab of every tab bar and push buttons named vlPrimary take the accent
// colour, and everything else, shapes and sizes included, is drawn by the
// style it wraps. A style sheet would do the colouring too, but it takes
// over the drawing and the sizes of every widget it reaches.
class AccentStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Puts colour on the application, wrapping its style the first time;
    // an invalid colour takes the accent off again.
    static void apply(const QColor& colour);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

private:
    explicit AccentStyle(QStyle* base);

    QColor accent;
};
