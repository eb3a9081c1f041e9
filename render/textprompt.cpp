#include "render/textprompt.h"

#include "document/deckreader.h"
#include "document/slidelayouts.h"
#include "render/elementitem.h"

#include <QGraphicsItem>
#include <QJsonArray>
#include <QJsonObject>

namespace {

const QString kPromptColour = QStringLiteral("#9a9a9a");
// A prompt is one short line; a longer string in a Deck is cut, so it cannot
// cost the canvas a long layout.
constexpr qsizetype kMaxPromptLength = 200;

// element with shown as its only text, in the prompt's grey: its first
// paragraph (a list item keeps its bullet and indent) with one run.
QJsonObject promptedBox(QJsonObject element, const QString& shown) {
    element.insert(QStringLiteral("text"), shown);
    QJsonObject style = element.value(QStringLiteral("style")).toObject();
    style.insert(QStringLiteral("color"), kPromptColour);
    element.insert(QStringLiteral("style"), style);
    const QJsonArray paragraphs = element.value(QStringLiteral("paragraphs")).toArray();
    if (!paragraphs.isEmpty()) {
        QJsonObject first = paragraphs.first().toObject();
        first.insert(QStringLiteral("runs"),
                     QJsonArray{QJsonObject{{QStringLiteral("text"), shown}}});
        element.insert(QStringLiteral("paragraphs"), QJsonArray{first});
    }
    return element;
}

} // namespace

bool awaitsText(const QJsonObject& element) {
    const ElementFields el = readElement(element);
    return el.type == QLatin1String("text") && el.text.isEmpty() &&
           element.value(QStringLiteral("prompt")).isString();
}

void addTextPrompt(QGraphicsItem& textItem, const QJsonObject& element, PictureCache& pictures) {
    if (!awaitsText(element))
        return;
    const QString shown = SlideLayouts::promptText(
        element.value(QStringLiteral("prompt")).toString().left(kMaxPromptLength));
    if (shown.isEmpty())
        return;
    // Drawn by the show's rules: no flags, no data, no prompt of its own.
    QGraphicsItem* item =
        buildElementItem(promptedBox(element, shown), -1, DrawRules::Show, pictures);
    if (!item)
        return;
    const QPointF at = textItem.mapFromScene(item->pos());
    item->setParentItem(&textItem);
    item->setPos(at);
    item->setAcceptedMouseButtons(Qt::NoButton);
    item->setAcceptHoverEvents(false);
}
