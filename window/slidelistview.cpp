#include "window/slidelistview.h"

#include "render/slidethumbnails.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// A dragged row held this close to the top or bottom edge scrolls the list,
// a row at each tick, so a slide can go to a place out of sight.
constexpr int kScrollEdge = 12;
constexpr int kScrollTickMs = 60;

// Draws each row's thumbnail as its decoration, beside the row's own text;
// a slide still being drawn keeps its place with a plain one.
class ThumbnailDelegate : public QStyledItemDelegate {
public:
    ThumbnailDelegate(SlideThumbnails& thumbnails, QObject* parent)
        : QStyledItemDelegate(parent), thumbnails(thumbnails), pending(thumbnails.size()) {
        pending.fill(QColor(0xe9, 0xeb, 0xee));
        pendingIcon = QIcon(pending);
    }

protected:
    // The row's size and everything but the picture itself: the list asks
    // every row for its size, and only those painted need their pictures.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = pendingIcon;
        option->decorationSize = thumbnails.size();
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const QPixmap drawn = thumbnails.thumbnail(index.row());
        QPixmap framed = drawn.isNull() ? pending : drawn;
        // A thin frame, so a white slide stands out from the list.
        QPainter frame(&framed);
        frame.setPen(QColor(0xb0, 0xb4, 0xba));
        frame.drawRect(framed.rect().adjusted(0, 0, -1, -1));
        frame.end();
        // The same picture when selected: the row's colour shows that, and
        // the slide keeps its own colours.
        QIcon icon(framed);
        icon.addPixmap(framed, QIcon::Selected);
        row.icon = icon;
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);
    }

private:
    SlideThumbnails& thumbnails;
    QPixmap pending;
    QIcon pendingIcon;
};

} // namespace

SlideListView::SlideListView(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
    scrollTimer.setInterval(kScrollTickMs);
    connect(&scrollTimer, &QTimer::timeout, this, &SlideListView::scrollWhileDragging);
}

void SlideListView::showThumbnails(SlideThumbnails* thumbnails) {
    setItemDelegate(new ThumbnailDelegate(*thumbnails, this));
    setIconSize(thumbnails->size());
    connect(thumbnails, &SlideThumbnails::thumbnailReady, this, [this](int row) {
        if (row < count())
            viewport()->update(visualRect(model()->index(row, 0)));
    });
}

int SlideListView::gapAt(QPoint pos) const {
    // Let go outside the list, the slide stays where it is.
    if (!viewport()->rect().contains(pos))
        return -1;
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) // below the last row
        return count();
    const QRect rect = visualRect(index);
    return pos.y() < rect.center().y() ? index.row() : index.row() + 1;
}

void SlideListView::mousePressEvent(QMouseEvent* event) {
    // Pressing selects the row as ever, which makes its slide current.
    QListWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    drag = RowDrag{};
    if (index.isValid()) {
        drag.row = index.row();
        drag.pressPos = pos;
    }
}

void SlideListView::mouseMoveEvent(QMouseEvent* event) {
    if (drag.row < 0 || !(event->buttons() & Qt::LeftButton)) {
        QListWidget::mouseMoveEvent(event);
        return;
    }
    // The base view would select the rows passed over: the press's row stays
    // the selected one while it is dragged.
    const QPoint pos = event->position().toPoint();
    if (!drag.started &&
        (pos - drag.pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    drag.started = true;
    drag.lastPos = pos;
    drag.gap = gapAt(pos);
    viewport()->update();
    const bool atEdge =
        drag.gap >= 0 && (pos.y() < kScrollEdge || pos.y() >= viewport()->height() - kScrollEdge);
    if (!atEdge)
        scrollTimer.stop();
    else if (!scrollTimer.isActive())
        scrollTimer.start();
}

void SlideListView::scrollWhileDragging() {
    QScrollBar* bar = verticalScrollBar();
    const int step = drag.lastPos.y() < kScrollEdge ? -1 : 1;
    bar->setValue(bar->value() + step * bar->singleStep());
    drag.gap = gapAt(drag.lastPos);
    viewport()->update();
}

void SlideListView::mouseReleaseEvent(QMouseEvent* event) {
    const RowDrag done = drag;
    if (event->button() == Qt::LeftButton)
        endDrag();
    QListWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !done.started)
        return;
    const int gap = gapAt(event->position().toPoint());
    if (gap >= 0)
        emit rowDropped(done.row, gap);
}

void SlideListView::keyPressEvent(QKeyEvent* event) {
    if (drag.started && event->key() == Qt::Key_Escape) {
        endDrag(); // the rest of this press drags nothing
        return;
    }
    QListWidget::keyPressEvent(event);
}

void SlideListView::endDrag() {
    scrollTimer.stop();
    const bool shown = drag.started;
    drag = RowDrag{};
    if (shown)
        viewport()->update();
}

void SlideListView::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (!drag.started || drag.gap < 0 || count() == 0)
        return;
    // A line across the list where the slide would go.
    const bool afterLast = drag.gap >= count();
    const QRect row = visualRect(model()->index(afterLast ? count() - 1 : drag.gap, 0));
    const int y = afterLast ? row.bottom() : row.top();
    QPainter painter(viewport());
    painter.setPen(QPen(palette().highlight().color(), 2));
    painter.drawLine(0, y, viewport()->width(), y);
}
