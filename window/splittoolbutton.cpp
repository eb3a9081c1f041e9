#include "window/splittoolbutton.h"

#include <QAccessibleWidget>
#include <QMenu>

namespace {

class AccessibleSplitButton : public QAccessibleWidget {
public:
    explicit AccessibleSplitButton(SplitToolButton* button)
        : QAccessibleWidget(button, QAccessible::ButtonDropDown) {}

    QToolButton* button() const { return static_cast<QToolButton*>(widget()); }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        state.hasPopup = button()->menu() != nullptr;
        return state;
    }

    QStringList actionNames() const override {
        if (!widget()->isEnabled())
            return {};
        QStringList names{pressAction()};
        if (button()->menu())
            names.append(showMenuAction());
        // Focus, as for any focusable widget.
        names.append(QAccessibleWidget::actionNames());
        return names;
    }

    void doAction(const QString& name) override {
        if (!widget()->isEnabled())
            return;
        if (name == pressAction()) {
            button()->click();
        } else if (name == showMenuAction()) {
            // The menu runs its own event loop; the caller gets its answer
            // first.
            QMetaObject::invokeMethod(button(), &QToolButton::showMenu, Qt::QueuedConnection);
        } else {
            QAccessibleWidget::doAction(name);
        }
    }
};

QAccessibleInterface* splitButtonFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("SplitToolButton") && object && object->isWidgetType())
        return new AccessibleSplitButton(static_cast<SplitToolButton*>(object));
    return nullptr;
}

} // namespace

SplitToolButton::SplitToolButton(QWidget* parent) : QToolButton(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(splitButtonFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setPopupMode(QToolButton::MenuButtonPopup);
}
