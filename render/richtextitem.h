#pragma once

#include <QGraphicsTextItem>

// A text item whose document was written with Markers::Drawn: it paints the
// bullets of its lists itself, each in the size and colour of its item's
// first run (the document's own markers are filled with one colour for the
// whole box). Its type stays that of a text item.
class RichTextItem : public QGraphicsTextItem {
public:
    using QGraphicsTextItem::QGraphicsTextItem;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};
