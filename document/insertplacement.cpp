#include "document/insertplacement.h"

#include "document/deckreader.h"

#include <cmath>

namespace InsertPlacement {

namespace {

bool sameKind(const ElementFields& a, const ElementFields& b) {
    return a.type == b.type && (a.type != QLatin1String("shape") || a.shape == b.shape);
}

bool taken(const ElementFields& element, const QJsonArray& existing) {
    for (const QJsonValue& value : existing) {
        const ElementFields other = readElement(value.toObject());
        if (sameKind(element, other) && other.x == element.x && other.y == element.y)
            return true;
    }
    return false;
}

// Whole coordinates stay JSON integers, as the templates write them.
QJsonValue wholeIfWhole(double v) {
    const double whole = std::round(v);
    if (whole == v && std::abs(v) < 1e15)
        return QJsonValue(qint64(whole));
    return QJsonValue(v);
}

} // namespace

QJsonObject placed(QJsonObject element, const QJsonArray& existing) {
    ElementFields fields = readElement(element);
    int steps = 0;
    // Each step needs another element at the new corner, so the walk ends
    // after at most as many steps as there are elements.
    while (taken(fields, existing)) {
        fields.x += kOffset;
        fields.y += kOffset;
        ++steps;
    }
    if (steps == 0)
        return element; // kept exactly as the template wrote it
    element.insert(QStringLiteral("x"), wholeIfWhole(fields.x));
    element.insert(QStringLiteral("y"), wholeIfWhole(fields.y));
    return element;
}

} // namespace InsertPlacement
