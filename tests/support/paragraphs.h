#pragma once

#include "document/richtext.h"

#include <QStringList>

namespace TestParagraphs {

// Paragraphs in one line, to compare in a test: "list level align:" and
// each run as [text|flags], flags from b i u s, the size, colour, font and
// an "@" before the link: "bullet0:[One|b]/0:[Two|i40#ff0000]".
inline QString described(const QList<TextParagraph>& paragraphs, bool withLook = true) {
    QStringList out;
    for (const TextParagraph& p : paragraphs) {
        QString line = p.list + QString::number(p.level) + p.align + QLatin1Char(':');
        for (const TextRun& r : p.runs) {
            QString flags;
            for (const auto& [on, letter] : {std::pair{r.bold, 'b'}, std::pair{r.italic, 'i'},
                                             std::pair{r.underline, 'u'}, std::pair{r.strike, 's'}})
                if (on)
                    flags += QLatin1Char(letter);
            if (withLook)
                flags += (r.size > 0 ? QString::number(r.size) : QString()) + r.color + r.font;
            if (!r.link.isEmpty())
                flags += QLatin1Char('@') + r.link;
            line += QLatin1Char('[') + r.text + QLatin1Char('|') + flags + QLatin1Char(']');
        }
        out << line;
    }
    return out.join(QLatin1Char('/'));
}

} // namespace TestParagraphs
