/*
 * Turns copied elements into clipboard data and back, and works out where pasted ones land.
 * toMimeData writes a JSON payload of the elements with the presentation and slide they came from;
 * fromMimeData reads the same keys, so the two must change together. The origin lets a caller
 * decide the ownSlide that placed needs.
 */
#include "document/elementclipboard.h"

#include "document/elementset.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QStringList>
#include <algorithm>
#include <numeric>

namespace ElementClipboard {

namespace {

QList<int> allOf(const QJsonArray& elements) {
    QList<int> all(elements.size());
    std::iota(all.begin(), all.end(), 0);
    return all;
}

// Compares whole elements, every member included, so a copy that was edited after its paste no
// longer counts as in place. One missing element is enough to make the answer false.
bool holdsAll(const QJsonArray& slideElements, const QJsonArray& copies) {
    return std::all_of(copies.begin(), copies.end(),
                       [&](const QJsonValue& el) { return slideElements.contains(el); });
}

} // namespace

QMimeData* toMimeData(const Copied& copied) {
    const QJsonObject payload{{QStringLiteral("elements"), copied.elements},
                              {QStringLiteral("presentation"), copied.presentation},
                              {QStringLiteral("slide"), copied.slide}};
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kMimeType),
                  QJsonDocument(payload).toJson(QJsonDocument::Compact));
    const QString text = plainTextOf(copied.elements);
    // Without this check a copy of shapes or pictures alone would offer other programs an empty
    // plain text.
    if (!text.isEmpty())
        data->setText(text);
    return data;
}

std::optional<Copied> fromMimeData(const QMimeData& data) {
    const QString type = QString::fromLatin1(kMimeType);
    if (!data.hasFormat(type))
        return std::nullopt;
    // Data that does not parse gives an empty object, which ends as an empty element list and so
    // as nothing below.
    const QJsonObject payload = QJsonDocument::fromJson(data.data(type)).object();
    Copied copied;
    for (const QJsonValue& el : payload.value(QStringLiteral("elements")).toArray()) {
        if (el.isObject())
            copied.elements.append(el);
    }
    if (copied.elements.isEmpty())
        return std::nullopt;
    copied.presentation = payload.value(QStringLiteral("presentation")).toString();
    // A payload without a numeric slide reads as -1, which matches no slide index, whereas 0 would
    // name the first slide.
    copied.slide = payload.value(QStringLiteral("slide")).toInt(-1);
    return copied;
}

QString plainTextOf(const QJsonArray& elements) {
    QStringList lines;
    for (const QJsonValue& el : elements) {
        const QJsonObject o = el.toObject();
        if (o.value(QStringLiteral("type")).toString() == QLatin1String("text"))
            lines.append(o.value(QStringLiteral("text")).toString());
    }
    return lines.join(QLatin1Char('\n'));
}

QJsonArray placed(const QJsonArray& slideElements, const QJsonArray& copied, bool ownSlide) {
    if (!ownSlide || copied.isEmpty())
        return copied;
    const QList<int> all = allOf(copied);
    // Each step found in place takes one element of the slide at least, so
    // there are no more steps than elements.
    for (qsizetype step = 0; step <= slideElements.size(); ++step) {
        // The originals are compared as they are, not as rewritten.
        const QJsonArray candidate =
            step == 0 ? copied
                      : ElementSet::translated(copied, all, QPointF(step, step) * kPasteStep);
        if (!holdsAll(slideElements, candidate))
            return candidate;
    }
    return copied;
}

} // namespace ElementClipboard
