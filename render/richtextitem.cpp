#include "render/richtextitem.h"

#include "render/richtextdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

namespace {

QString bulletCharacter(QTextListFormat::Style style) {
    switch (style) {
    case QTextListFormat::ListCircle:
        return QStringLiteral("\u25e6");
    case QTextListFormat::ListSquare:
        return QStringLiteral("\u25aa");
    default:
        return QStringLiteral("\u2022");
    }
}

} // namespace

void RichTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                         QWidget* widget) {
    QGraphicsTextItem::paint(painter, option, widget);
    const QTextDocument* doc = document();
    painter->save();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QTextList* list = block.textList();
        if (!list || list->format().style() != QTextListFormat::ListStyleUndefined)
            continue;
        const QTextListFormat::Style style = bulletStyleOf(list->format());
        const QTextLayout* layout = block.layout();
        if (style == QTextListFormat::ListStyleUndefined || !layout || layout->lineCount() == 0)
            continue;
        // A character, so that an exported page keeps the bullet as text;
        // placed as the document places its own markers, a space left of
        // the first line, on its baseline.
        const QTextCharFormat format = block.charFormat();
        // Laid out as the document lays out its text, for its own device,
        // so that a page of another resolution draws it at the same size.
        QTextLayout marker(bulletCharacter(style), format.font(),
                           doc->documentLayout()->paintDevice());
        marker.beginLayout();
        QTextLine markerLine = marker.createLine();
        marker.endLayout();
        const QTextLine line = layout->lineAt(0);
        const QPointF lineTop = layout->position() + line.naturalTextRect().topLeft();
        const double space = markerLine.naturalTextWidth() / 2;
        painter->setPen(format.hasProperty(QTextFormat::ForegroundBrush)
                            ? format.foreground().color()
                            : defaultTextColor());
        // On the first line's baseline, a half bullet's width left of it.
        marker.draw(painter, QPointF(lineTop.x() - space - markerLine.naturalTextWidth(),
                                     lineTop.y() + line.ascent() - markerLine.ascent()));
    }
    painter->restore();
}
