#include "render/richtextitem.h"

#include "render/richtextdocument.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

void RichTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                         QWidget* widget) {
    QGraphicsTextItem::paint(painter, option, widget);
    const QTextDocument* doc = document();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QTextList* list = block.textList();
        if (!list || list->format().style() != QTextListFormat::ListStyleUndefined)
            continue;
        const QTextListFormat::Style style = bulletStyleOf(list->format());
        const QTextLayout* layout = block.layout();
        if (style == QTextListFormat::ListStyleUndefined || !layout || layout->lineCount() == 0)
            continue;
        // Placed as the document places its own markers: left of the first
        // line by a space, centred on the line's height.
        const QTextCharFormat format = block.charFormat();
        const QFontMetricsF metrics(format.font());
        const double side = metrics.lineSpacing() / 3;
        const QPointF lineTop = layout->position() + layout->lineAt(0).naturalTextRect().topLeft();
        const QRectF r(lineTop.x() - metrics.horizontalAdvance(QLatin1Char(' ')) - side,
                       lineTop.y() + metrics.height() / 2 - side / 2, side, side);
        const QColor colour = format.hasProperty(QTextFormat::ForegroundBrush)
                                  ? format.foreground().color()
                                  : defaultTextColor();
        painter->setPen(style == QTextListFormat::ListCircle ? QPen(colour, side / 8)
                                                             : QPen(Qt::NoPen));
        painter->setBrush(style == QTextListFormat::ListCircle ? QBrush(Qt::NoBrush)
                                                               : QBrush(colour));
        if (style == QTextListFormat::ListSquare)
            painter->drawRect(r);
        else
            painter->drawEllipse(r);
    }
    painter->restore();
}
