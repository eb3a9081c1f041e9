#include "spelling/wordranges.h"

#include <QTextBoundaryFinder>
#include <algorithm>

QList<TextRange> wordsOf(const QString& text) {
    QList<TextRange> words;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() >= 0) {
        const qsizetype end = finder.position();
        const QStringView piece = QStringView(text).mid(start, end - start);
        const bool hasLetter =
            std::any_of(piece.begin(), piece.end(), [](QChar c) { return c.isLetter(); });
        const bool hasDigit =
            std::any_of(piece.begin(), piece.end(), [](QChar c) { return c.isDigit(); });
        if (hasLetter && !hasDigit)
            words.append({int(start), int(end - start)});
        start = end;
    }
    return words;
}

QList<TextRange> misspeltRanges(const QString& text,
                                const std::function<bool(const QString&)>& isMisspelt,
                                const std::function<bool()>& stop) {
    QList<TextRange> misspelt;
    const QList<TextRange> words = wordsOf(text);
    for (const TextRange& word : words) {
        if (stop && stop())
            break;
        if (isMisspelt(text.mid(word.start, word.length)))
            misspelt.append(word);
    }
    return misspelt;
}

std::optional<TextRange> wordAt(const QString& text, int position) {
    const QList<TextRange> words = wordsOf(text);
    for (const TextRange& word : words) {
        if (position >= word.start && position <= word.start + word.length)
            return word;
    }
    return std::nullopt;
}

QList<TextRange> shiftedRanges(const QList<TextRange>& ranges, int position, int removed,
                               int added) {
    QList<TextRange> shifted;
    for (const TextRange& r : ranges) {
        if (r.start + r.length < position)
            shifted.append(r);
        else if (r.start > position + removed)
            shifted.append({r.start + added - removed, r.length});
    }
    return shifted;
}
