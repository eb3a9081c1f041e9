/*
 * Turns slide and element JSON into plain structs, passing each default to Qt's typed conversion,
 * so missing and wrongly typed members take the same path.
 */
#include "document/deckreader.h"

SlideFields readSlide(const QJsonObject& slide) {
    SlideFields f;
    f.bg = slide.value(QStringLiteral("bg")).toString(QStringLiteral("#ffffff"));
    f.elements = slide.value(QStringLiteral("elements")).toArray();
    f.transition = slide.value(QStringLiteral("transition")).toString(QStringLiteral("None"));
    return f;
}

ElementFields readElement(const QJsonObject& element) {
    ElementFields f;
    f.type = element.value(QStringLiteral("type")).toString();
    // Numbers stored as strings are not converted: "12" reads as 0. Negative or huge values pass
    // through unchanged.
    f.x = element.value(QStringLiteral("x")).toDouble(0);
    f.y = element.value(QStringLiteral("y")).toDouble(0);
    f.w = element.value(QStringLiteral("w")).toDouble(0);
    f.h = element.value(QStringLiteral("h")).toDouble(0);
    f.text = element.value(QStringLiteral("text")).toString();
    f.shape = element.value(QStringLiteral("shape")).toString(QStringLiteral("rect"));
    f.src = element.value(QStringLiteral("src")).toString();

    // A missing style becomes an empty object, so each lookup below falls back to its default. The
    // size is not capped at kMaxDrawnFontSize here.
    const QJsonObject style = element.value(QStringLiteral("style")).toObject();
    f.size = style.value(QStringLiteral("size")).toDouble(24);
    f.bold = style.value(QStringLiteral("bold")).toBool(false);
    f.color = style.value(QStringLiteral("color")).toString(QStringLiteral("#000000"));
    f.fill = style.value(QStringLiteral("fill")).toString(QStringLiteral("#c43e1c"));
    return f;
}
