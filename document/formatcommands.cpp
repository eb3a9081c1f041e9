#include "document/formatcommands.h"

#include "document/deckreader.h"
#include "document/textformatting.h"

#include <algorithm>

namespace FormatCommands {

namespace {

// The style is taken out as a copy, so the change reaches the element only with the second insert.
void setStyle(QJsonObject& element, const QString& key, const QJsonValue& value) {
    QJsonObject style = element.value(QStringLiteral("style")).toObject();
    style.insert(key, value);
    element.insert(QStringLiteral("style"), style);
}

} // namespace

void toggleBold(QJsonObject& element) {
    setBold(element, !readElement(element).bold);
}

bool boldForAll(const QList<QJsonObject>& elements) {
    return !std::all_of(elements.begin(), elements.end(),
                        [](const QJsonObject& element) { return readElement(element).bold; });
}

void setBold(QJsonObject& element, bool bold) {
    // The whole box: words made bold on their own follow it.
    TextFormatting::setBoxStyle(element, QStringLiteral("bold"), bold);
}

void growFont(QJsonObject& element) {
    setStyle(element, QStringLiteral("size"),
             std::min(readElement(element).size + kSizeStep, kMaxSize));
}

void shrinkFont(QJsonObject& element) {
    setStyle(element, QStringLiteral("size"),
             std::max(readElement(element).size - kSizeStep, kMinSize));
}

int nextPaletteIndex(int colorIdx) {
    // Stays within the palette for any colorIdx, negative ones included.
    const int count = int(kPalette.size());
    // The remainder keeps the sign of colorIdx, hence the added count: with six colours, 5 gives
    // 0, -1 gives 0 and -8 gives 5.
    return (colorIdx % count + count + 1) % count;
}

void applyColor(QJsonObject& element, const QString& color) {
    const bool shape = element.value(QStringLiteral("type")).toString() == QLatin1String("shape");
    if (shape)
        setStyle(element, QStringLiteral("fill"), color);
    else
        TextFormatting::setBoxStyle(element, QStringLiteral("color"), color);
}

} // namespace FormatCommands
