#include "spelling/textlanguages.h"

#include <QJsonArray>
#include <QStringList>

namespace {

QString tagOf(const QJsonObject& o) {
    return o.value(QStringLiteral("language")).toString().trimmed();
}

} // namespace

QList<LanguageSpan> languageSpans(const QJsonObject& element) {
    const QString text = QStringLiteral("text");
    QList<LanguageSpan> spans;
    QStringList lines;
    int at = 0;
    const QJsonArray paragraphs = element.value(QStringLiteral("paragraphs")).toArray();
    for (const QJsonValue& p : paragraphs) {
        const QJsonObject paragraph = p.toObject();
        const QString own = tagOf(paragraph);
        QString line;
        for (const QJsonValue& r : paragraph.value(QStringLiteral("runs")).toArray()) {
            const QJsonObject run = r.toObject();
            const QString piece = run.value(text).toString();
            const QString tag = tagOf(run).isEmpty() ? own : tagOf(run);
            const int start = at + int(line.size());
            if (!tag.isEmpty() && !piece.isEmpty()) {
                // Runs of one language next to each other make one span.
                if (!spans.isEmpty() && spans.last().tag == tag &&
                    spans.last().start + spans.last().length == start)
                    spans.last().length += int(piece.size());
                else
                    spans.append({start, int(piece.size()), tag});
            }
            line += piece;
        }
        lines << line;
        at += int(line.size()) + 1;
    }
    if (lines.join(QLatin1Char('\n')) != element.value(text).toString())
        return {};
    return spans;
}

QString languageAt(const QList<LanguageSpan>& spans, int position, const QString& fallback) {
    for (const LanguageSpan& s : spans) {
        if (position >= s.start && position < s.start + s.length)
            return s.tag;
    }
    return fallback;
}
