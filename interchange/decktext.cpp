#include "interchange/decktext.h"

#include <QJsonArray>
#include <QStringList>

namespace {

// A run's members over the box's style, which fills in what the run lacks.
TextRun runOf(const QJsonObject& run, const QJsonObject& style) {
    const auto value = [&](const QString& key) {
        return run.contains(key) ? run.value(key) : style.value(key);
    };
    TextRun out;
    out.text = xmlSafe(run.value(QStringLiteral("text")).toString());
    out.bold = value(QStringLiteral("bold")).toBool();
    out.italic = value(QStringLiteral("italic")).toBool();
    out.underline = value(QStringLiteral("underline")).toBool();
    out.strike = value(QStringLiteral("strike")).toBool();
    out.size = value(QStringLiteral("size")).toDouble(24);
    if (!(out.size > 0 && out.size < 4000))
        out.size = 24;
    out.color = normalColour(value(QStringLiteral("color")).toString(QStringLiteral("#000000")));
    out.font = value(QStringLiteral("font")).toString();
    out.link = safeLink(run.value(QStringLiteral("link")).toString());
    return out;
}

} // namespace

QList<TextParagraph> paragraphsOf(const QJsonObject& element) {
    const QString text = element.value(QStringLiteral("text")).toString();
    const QJsonObject style = element.value(QStringLiteral("style")).toObject();
    const QString boxAlign = style.value(QStringLiteral("align")).toString();
    const double spacing = style.value(QStringLiteral("lineSpacing")).toDouble(0);
    QList<TextParagraph> out;
    QStringList plain;
    for (const QJsonValue& v : element.value(QStringLiteral("paragraphs")).toArray()) {
        const QJsonObject p = v.toObject();
        TextParagraph paragraph;
        QString line;
        for (const QJsonValue& r : p.value(QStringLiteral("runs")).toArray()) {
            paragraph.runs.append(runOf(r.toObject(), style));
            line += paragraph.runs.last().text;
        }
        paragraph.align = p.value(QStringLiteral("align")).toString(boxAlign);
        const QString list = p.value(QStringLiteral("list")).toString();
        if (list == QLatin1String("bullet") || list == QLatin1String("number")) {
            paragraph.list = list;
            paragraph.level = qBound(0, p.value(QStringLiteral("level")).toInt(), 4);
        }
        paragraph.lineSpacing = spacing;
        plain << line;
        out.append(paragraph);
    }
    if (!out.isEmpty() && plain.join(QLatin1Char('\n')) == text)
        return out;
    // Another client changed the text without knowing of paragraphs: the
    // text wins.
    out.clear();
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        TextParagraph paragraph;
        paragraph.runs.append(runOf(QJsonObject{{QStringLiteral("text"), line}}, style));
        paragraph.align = boxAlign;
        paragraph.lineSpacing = spacing;
        out.append(paragraph);
    }
    return out;
}

QString xmlSafe(QString text) {
    text.removeIf([](QChar c) {
        return (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n')) ||
               c.unicode() == 0xfffe || c.unicode() == 0xffff;
    });
    return text;
}
