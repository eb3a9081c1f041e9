#include "window/titleeditor.h"

#include <QFocusEvent>
#include <QKeyEvent>

TitleEditor::TitleEditor(QWidget* over, const QString& title, int maxLength)
    : QLineEdit(title, over) {
    setObjectName(QStringLiteral("titleEditor"));
    setAccessibleName(tr("Presentation title"));
    setMaxLength(maxLength);
    setGeometry(over->rect());
    selectAll();
    show();
    setFocus(Qt::OtherFocusReason);
    connect(this, &QLineEdit::returnPressed, this, [this] { finish(true); });
}

void TitleEditor::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        finish(false);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TitleEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The line's own context menu takes the focus for a moment only.
    if (event->reason() != Qt::PopupFocusReason)
        finish(true);
}

void TitleEditor::finish(bool keep) {
    if (m_done)
        return;
    // Set before hide(), which can take the focus away and re-enter through focusOutEvent();
    // otherwise Escape would commit the text.
    m_done = true;
    hide();
    // Deferred because this runs inside the editor's own event handlers, and text() is still read
    // below.
    deleteLater();
    if (keep)
        emit committed(text());
}
