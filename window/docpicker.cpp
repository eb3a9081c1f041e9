#include "window/docpicker.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

DocPicker::DocPicker(QWidget* parent) : QComboBox(parent) {
    // Wide enough for a usual title; a long one is elided rather than
    // stretching the toolbar.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(24);
    view()->setTextElideMode(Qt::ElideMiddle);
    // The first click of a double-click opens the list, so the second one
    // lands there.
    view()->viewport()->installEventFilter(this);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { setToolTip(currentText()); });
}

void DocPicker::setTitle(int index, const QString& title) {
    setItemText(index, title);
    setItemData(index, title, Qt::ToolTipRole);
    if (index == currentIndex())
        setToolTip(title);
}

void DocPicker::addEntry(const QString& title, const QString& id) {
    addItem(title, id);
    setItemData(count() - 1, title, Qt::ToolTipRole);
}

void DocPicker::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // With no entry chosen, the placeholder is shown, as a plain combo box
    // shows it (this painting replaces its own).
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.currentText = placeholderText();
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
    }
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    option.currentText =
        fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, field.width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool DocPicker::pressedJustBefore() const {
    return m_lastPress.isValid() && m_lastPress.elapsed() < QApplication::doubleClickInterval();
}

bool DocPicker::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return QComboBox::event(event);
    // A double-click, or the second press of one, renames; the list the
    // first press opened closes again.
    if (type == QEvent::MouseButtonDblClick || pressedJustBefore()) {
        m_lastPress.invalidate();
        hidePopup();
        emit renameRequested();
        return true;
    }
    // Timed from once the list is shown: a second click that came while it
    // opened is still part of the double-click.
    const bool handled = QComboBox::event(event);
    m_lastPress.start();
    return handled;
}

bool DocPicker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return QComboBox::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Only a second click on the entry shown, where the first one was: a
    // quick click on another entry picks it.
    if (mouse->button() == Qt::LeftButton && pressedJustBefore() &&
        view()->indexAt(mouse->position().toPoint()).row() == currentIndex()) {
        m_lastPress.invalidate();
        hidePopup();
        emit renameRequested();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}
