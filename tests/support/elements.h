#pragma once

#include "document/deck.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Elements and decks in the Deck's format, as the client's tests build them.
namespace TestElements {

// An element of type at x, y, w by h.
inline QJsonObject placed(const QString& type, double x, double y, double w, double h) {
    return QJsonObject{{"type", type}, {"x", x}, {"y", y}, {"w", w}, {"h", h}};
}

// element with key set to value.
inline QJsonObject with(QJsonObject element, const QString& key, const QJsonValue& value) {
    element.insert(key, value);
    return element;
}

// A shape at x, y, w by h (a rectangle, having no "shape"), with fill as its
// style's "fill" when one is given.
inline QJsonObject shape(double x, double y, double w, double h, const QString& fill = {}) {
    const QJsonObject plain = placed(QStringLiteral("shape"), x, y, w, h);
    return fill.isEmpty() ? plain
                          : with(plain, QStringLiteral("style"), QJsonObject{{"fill", fill}});
}

// A text box reading text, placed nowhere in particular.
inline QJsonObject textBox(const QString& text) {
    return QJsonObject{{"type", "text"}, {"text", text}};
}

// A deck of one fresh slide whose only element is a text box reading marker:
// presentations told apart by what they say.
inline QJsonObject markedDeck(const QString& marker) {
    QJsonObject slide = newSlide();
    slide.insert(QStringLiteral("elements"), QJsonArray{textBox(marker)});
    return QJsonObject{{"theme", "office"}, {"zarovu", QJsonArray{slide}}};
}

} // namespace TestElements
