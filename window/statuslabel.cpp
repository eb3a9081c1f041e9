/*
 * Takes its width from the font rather than the text, then fits the text to the width the layout
 * gives: painting elides it, and the tool tip shows it whole when it is cut.
 */
#include "window/statuslabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace {

// The room asked for, and the least kept, in average characters: enough for
// the usual messages, little enough for a narrow window.
constexpr int kPreferredChars = 32;
constexpr int kLeastChars = 6;

} // namespace

StatusLabel::StatusLabel(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Markup in a message is shown literally, matching the raw characters that are measured and
    // elided.
    setTextFormat(Qt::PlainText);
}

QSize StatusLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    // With an average character of 7 pixels and no margins, this asks for 224 pixels.
    return {fontMetrics().averageCharWidth() * kPreferredChars + margins.left() + margins.right(),
            QLabel::sizeHint().height()};
}

QSize StatusLabel::minimumSizeHint() const {
    const QMargins margins = contentsMargins();
    return {fontMetrics().averageCharWidth() * kLeastChars + margins.left() + margins.right(),
            QLabel::minimumSizeHint().height()};
}

bool StatusLabel::isCut() const {
    // Text exactly as wide as the room is not cut.
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

bool StatusLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (isCut())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        // Handled in both cases, so QLabel's own tool tip handling never runs.
        return true;
    }
    return QLabel::event(event);
}

void StatusLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect room = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}
