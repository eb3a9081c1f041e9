#include "render/textprompt.h"

#include "document/deckreader.h"
#include "document/slidelayouts.h"
#include "render/elementitem.h"

#include <QColor>
#include <QFont>
#include <QGraphicsTextItem>
#include <QJsonObject>
#include <QTextDocument>
#include <QTextOption>

namespace {

const QColor kPromptColour(0x9a, 0x9a, 0x9a);
// A prompt is one short line; a longer string in a Deck is cut, so it cannot
// cost the canvas a long layout.
constexpr qsizetype kMaxPromptLength = 200;

Qt::Alignment alignmentOf(const QJsonObject& element) {
    const QString align =
        element.value(QStringLiteral("style")).toObject().value(QStringLiteral("align")).toString();
    if (align == QLatin1String("center"))
        return Qt::AlignHCenter;
    if (align == QLatin1String("right"))
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

} // namespace

void addTextPrompt(QGraphicsItem& textItem, const QJsonObject& element) {
    const QJsonValue prompt = element.value(QStringLiteral("prompt"));
    const ElementFields el = readElement(element);
    if (el.type != QLatin1String("text") || !prompt.isString() || !el.text.isEmpty())
        return;
    const QString shown = SlideLayouts::promptText(prompt.toString().left(kMaxPromptLength));
    if (shown.isEmpty())
        return;
    auto* item = new QGraphicsTextItem(&textItem);
    item->setFont(textFontOf(el));
    item->setTextWidth(el.w);
    item->setDefaultTextColor(kPromptColour);
    QTextOption option = item->document()->defaultTextOption();
    option.setAlignment(alignmentOf(element));
    item->document()->setDefaultTextOption(option);
    item->setPlainText(shown);
    item->setAcceptedMouseButtons(Qt::NoButton);
    item->setAcceptHoverEvents(false);
    item->setFlags({});
    // Placed where the box's own text would start.
    item->setPos(textItem.mapFromScene(el.x, el.y));
}
