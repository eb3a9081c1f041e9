#include "account/accentstyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QTabBar>

namespace {

// The one instance, owned by the application once installed.
QPointer<AccentStyle> installed;

constexpr int kPressedDarker = 115;
constexpr int kHoverLighter = 110;
constexpr double kDisabledAlpha = 0.45;
constexpr double kCornerRadius = 3;

bool isPrimaryButton(const QWidget* widget) {
    return widget && widget->objectName() == QLatin1String("vlPrimary");
}

} // namespace

AccentStyle::AccentStyle(QStyle* base) : QProxyStyle(base) {}

void AccentStyle::apply(const QColor& colour) {
    if (!installed) {
        if (!colour.isValid())
            return;
        // The wrapped style becomes the proxy's; the application owns the
        // proxy from now on.
        installed = new AccentStyle(QApplication::style());
        QApplication::setStyle(installed);
    }
    installed->accent = colour;
    // Only the colour changed: what carries it is drawn again, nothing is
    // laid out anew.
    const QList<QWidget*> widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets)
        if (qobject_cast<QTabBar*>(widget) || isPrimaryButton(widget))
            widget->update();
}

void AccentStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    if (accent.isValid() && element == CE_TabBarTabLabel && (option->state & State_Selected)) {
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
            QStyleOptionTab accented(*tab);
            accented.palette.setColor(QPalette::WindowText, accent);
            accented.palette.setColor(QPalette::ButtonText, accent);
            QProxyStyle::drawControl(element, &accented, painter, widget);
            return;
        }
    }
    if (accent.isValid() && isPrimaryButton(widget) && element == CE_PushButtonBevel) {
        // Filled with the accent, as a primary action stands out; styles
        // tint a button's own colour too faintly to carry white text.
        QColor fill = accent;
        if (option->state & State_Sunken)
            fill = accent.darker(kPressedDarker);
        else if (option->state & State_MouseOver)
            fill = accent.lighter(kHoverLighter);
        if (!(option->state & State_Enabled))
            fill.setAlphaF(kDisabledAlpha);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(QRectF(option->rect).adjusted(1, 1, -1, -1), kCornerRadius,
                                 kCornerRadius);
        painter->restore();
        return;
    }
    if (accent.isValid() && isPrimaryButton(widget) && element == CE_PushButtonLabel) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            QStyleOptionButton accented(*button);
            accented.palette.setColor(QPalette::ButtonText, Qt::white);
            QProxyStyle::drawControl(element, &accented, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
