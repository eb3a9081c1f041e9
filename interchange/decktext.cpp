#include "interchange/decktext.h"

QList<TextParagraph> exportedParagraphs(const QJsonObject& element) {
    QList<TextParagraph> out = paragraphsOf(element);
    for (TextParagraph& paragraph : out) {
        for (TextRun& run : paragraph.runs) {
            run.text = xmlSafe(run.text);
            run.color = normalColour(run.color);
        }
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
